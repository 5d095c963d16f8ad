// What the browser runs share: the page's server on a free loopback port, the browser tools from the
// cache scripts/web.sh fills, waits on conditions and taps on the game's objects.
"use strict";
const {spawn} = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");

const root = path.resolve(__dirname, "../..");
const site = path.join(root, "build-web", "site");
const artefacts = path.join(root, "build-web", "e2e");
const cacheRoot = process.env.LEXITRO_WEB_CACHE ||
    path.join(process.env.XDG_CACHE_HOME || path.join(os.homedir(), ".cache"), "lexitro-web");
const modules = path.join(cacheRoot, "npm", "node_modules");

// A browser tool installed by scripts/web.sh, or null when it is not there.
function tool(name) {
  try {
    return require(path.join(modules, name));
  } catch (e) {
    return null;
  }
}

// The first of NAMES found on PATH, or null.
function onPath(...names) {
  for (const name of names) {
    for (const dir of (process.env.PATH || "").split(path.delimiter)) {
      const file = path.join(dir, name);
      try {
        fs.accessSync(file, fs.constants.X_OK);
        return file;
      } catch (e) {
        // not in this folder
      }
    }
  }
  return null;
}

// Polls CHECK until it answers something truthy, which it returns; past the deadline it throws,
// saying what it waited for and what it saw last. Deadlines are generous: a slow machine only waits.
async function waitFor(what, check, timeoutMs = 60000) {
  const end = Date.now() + timeoutMs;
  let last;
  for (;;) {
    try {
      last = await check();
      if (last) return last;
    } catch (e) {
      last = e;
    }
    if (Date.now() > end) {
      const seen = last instanceof Error ? last.message : JSON.stringify(last);
      throw new Error(`timed out waiting for ${what} (last seen: ${seen})`);
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// Servers still running when the process ends are stopped all the same; scripts/web-e2e.sh also
// stops any whose id is left in SERVERS_FILE.
const running = new Set();
process.on("exit", () => {
  for (const child of running) child.kill("SIGKILL");
});
for (const signal of ["SIGINT", "SIGTERM"]) {
  process.on(signal, () => process.exit(1));
}

// tools/web/serve.py on a port the system picks, on 127.0.0.1 only.
async function startServer() {
  if (!fs.existsSync(path.join(site, "index.html"))) {
    throw new Error(`no page in ${site}: build it with scripts/web.sh --build-only`);
  }
  const child = spawn("python3", [path.join(root, "tools/web/serve.py"), site, "--host", "127.0.0.1", "--port", "0"],
                      {stdio: ["ignore", "pipe", "inherit"]});
  running.add(child);
  if (process.env.SERVERS_FILE) fs.appendFileSync(process.env.SERVERS_FILE, `${child.pid}\n`);
  const exited = new Promise((resolve) => child.once("exit", resolve));
  exited.then(() => running.delete(child));
  let out = "";
  child.stdout.on("data", (chunk) => { out += chunk; });
  const port = await waitFor("the server's address", () => {
    if (child.exitCode !== null) throw new Error(`serve.py exited with ${child.exitCode}`);
    const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(out);
    return m && Number(m[1]);
  });
  const url = `http://127.0.0.1:${port}/`;
  return {
    url,
    async stop() {
      if (child.exitCode === null && child.signalCode === null) child.kill("SIGTERM");
      await exited;
      // Gone for the browser too: nothing answers on the port any more.
      await waitFor("the port to close", () => fetch(url).then(() => false, () => true));
    },
  };
}

function freshProfile(browser) {
  return fs.mkdtempSync(path.join(os.tmpdir(), `lexitro-e2e-${browser}-`));
}

// A browser console that reports errors, and errors the page itself throws, gathered for one check.
class ErrorLog {
  constructor() { this.errors = []; }
  add(where, text) { this.errors.push(`${where}: ${text}`); }
}

// The game in one page: EVALUATE(fn, arg) runs fn in the page, TAP(x, y) touches it at CSS pixels.
class Game {
  constructor(evaluate, tap) {
    this.evaluate = evaluate;
    this.tapAt = tap;
  }

  // The game running and past its splash: the state of its play screen.
  async ready() {
    await this.evaluate(() => window.lexitro.ready);
    return waitFor("the play screen", () => this.state());
  }

  async driver(line) {
    const text = await this.evaluate((l) => window.lexitro.driver(l), line);
    const answer = JSON.parse(text);
    if (answer && answer.error) throw new Error(`driver "${line}": ${answer.error}`);
    return answer;
  }

  state() { return this.driver("state"); }

  // A touch at the centre of the object at PATH: its rectangle on the 1080×1920 reference canvas,
  // which the game scales uniformly into the canvas element and centres there.
  async tap(objectPath) {
    const found = await this.driver(`find ${objectPath}`);
    if (!found.rect) throw new Error(`${objectPath} is not in the scene`);
    const [x, y, w, h] = found.rect;
    const box = await this.evaluate(() => {
      const r = document.getElementById("canvas").getBoundingClientRect();
      return {left: r.left, top: r.top, width: r.width, height: r.height};
    });
    const scale = Math.min(box.width / 1080, box.height / 1920);
    const left = box.left + (box.width - 1080 * scale) / 2;
    const top = box.top + (box.height - 1920 * scale) / 2;
    await this.tapAt(left + (x + w / 2) * scale, top + (y + h / 2) * scale);
  }

  // The first row's letters as the board shows them.
  async row(n = 0) {
    const s = await this.state();
    return s.board.slice(5 * n, 5 * n + 5).map((c) => c.letter).join("");
  }

  // Row N made to read WORD by touches on the on-screen keys (the letters it lacks), each key waited
  // for on the board.
  async typeByTaps(word, n) {
    // Keys count only once the row is open to typing (a reveal ends first).
    await waitFor(`row ${n} to take keys`, async () => {
      const s = await this.state();
      return s.canType && s.row === n;
    });
    const have = await this.row(n);
    if (!word.startsWith(have)) throw new Error(`row ${n} reads ${have}, not the start of ${word}`);
    for (let i = have.length; i < word.length; ++i) {
      await this.tap(`PlayScreen/Keyboard/Key_${word[i]}`);
      const want = word.slice(0, i + 1);
      await waitFor(`row ${n} to read ${want}`, async () => (await this.row(n)) === want);
    }
  }

  async enterByTap() {
    await this.tap("PlayScreen/Keyboard/Key_Enter");
  }
}

// Steps of one run in order, as subtests of T: once one fails the rest are skipped, since each
// starts where the one before left the page.
function stepper(t) {
  let failed = null;
  return async (name, fn) => {
    await t.test(name, async (st) => {
      if (failed) {
        st.skip(`after "${failed}" failed`);
        return;
      }
      try {
        await fn(st);
      } catch (e) {
        failed = name;
        throw e;
      }
    });
  };
}

// Level 1's typing tutorial played by touches: the key it lifts, one after another, then Enter,
// which wins the level (its answer is the word the lifts spell).
async function playTutorial(game) {
  await waitFor("level 1's tutorial", async () => {
    const s = await game.state();
    return s.level === 1 && s.screen === "PlayScreen" && s.tutorial.typing === "W" && s.canType;
  });
  let typed = "";
  for (;;) {
    const lifted = (await game.state()).tutorial.typing;
    if (lifted === "Return") break;
    await game.tap(`PlayScreen/Keyboard/Key_${lifted}`);
    typed += lifted;
    await waitFor(`the tutorial past ${lifted}`, async () => (await game.state()).tutorial.typing !== lifted);
    if (typed.length > 5) throw new Error(`the tutorial lifted more than five letters: ${typed}`);
  }
  const before = await game.state();
  await game.enterByTap();
  const won = await waitFor("level 1 won", async () => {
    const s = await game.state();
    return s.level === 2 && s;
  });
  return {typed, row: before.board.slice(0, 5).map((c) => c.letter).join(""), won};
}

module.exports = {stepper, playTutorial, root, site, artefacts, tool, onPath, waitFor, startServer, freshProfile, ErrorLog, Game};
