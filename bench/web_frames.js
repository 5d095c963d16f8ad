#!/usr/bin/env node
// What the page costs a phone: headless chromium at 390×844 with touch and software WebGL (as the
// end-to-end tests run it), a fresh profile, build-web/site served by tools/web/serve.py on loopback.
//   node bench/web_frames.js [--site build-web/site] [--runs N] [--out FILE.json] [--no-wire]
// Builds nothing. Times are the page's own performance.now(), whose zero is the navigation's start:
// - first frame: the end of the first frame the game drew (the page loop's record, Module.lexitroFrames);
// - first tap answered: the end of the first frame drawn after the first tap the game took, a tap on
//   level 1's first key made as soon as the driver says the board takes keys (so it includes the
//   bench's polling, every 20 ms);
// - frames while typing (taps on the keys, 0.15 s apart), while a row reveals (Enter to the next row
//   taking keys), and during the win (state.congratulating: the winning row's reveal, then the
//   congratulations panel and its confetti): "work" is the game's own work in a frame that drew
//   (events, steps, drawing, as the page loop times it), "interval" the time between animation
//   frames (the browser's own frame, the compositor's share included);
// - memory after the win: JSHeapUsedSize from CDP's Performance.getMetrics and the program's memory;
// - wire: bench/web_wire.js's first load and second visit, once after the runs.
// The page runs with ?driver (the driver only reads state and sets the answer; the keys are touched).
// playwright-core comes from the npm folder scripts/web.sh fills (LEXITRO_WEB_CACHE/npm).
"use strict";
const childProcess = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");

const root = path.resolve(__dirname, "..");
const args = process.argv.slice(2);
function option(name, fallback) {
  const i = args.indexOf(name);
  return i >= 0 ? args[i + 1] : fallback;
}
const site = path.resolve(option("--site", path.join(root, "build-web", "site")));
const runs = Number(option("--runs", "1"));
const outFile = option("--out", "");
const wire = !args.includes("--no-wire");
const cache = process.env.LEXITRO_WEB_CACHE ||
    path.join(process.env.XDG_CACHE_HOME || path.join(os.homedir(), ".cache"), "lexitro-web");
const {chromium} = require(path.join(cache, "npm", "node_modules", "playwright-core"));

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function waitFor(what, check, timeoutMs = 120000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > end) throw new Error("timed out waiting for " + what);
    await sleep(20);
  }
}

function startServer() {
  return new Promise((resolve, reject) => {
    const server = childProcess.spawn("python3", [path.join(root, "tools/web/serve.py"), site, "--port", "0"],
                                      {stdio: ["ignore", "pipe", "inherit"]});
    server.stdout.on("data", (chunk) => {
      const m = /127\.0\.0\.1:(\d+)/.exec(chunk.toString());
      if (m) resolve({server, url: `http://127.0.0.1:${m[1]}/`});
    });
    server.on("exit", (code) => reject(new Error("serve.py ended: " + code)));
  });
}

function quantile(sorted, q) {
  if (!sorted.length) return NaN;
  return sorted[Math.min(sorted.length - 1, Math.ceil(q * sorted.length) - 1)];
}

function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return {n: sorted.length, median: quantile(sorted, 0.5), p99: quantile(sorted, 0.99), max: sorted[sorted.length - 1]};
}

// One run in a fresh profile: the timings, the frames of each phase, the memory.
async function run(url) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "lexitro-frames-"));
  const flags = ["--disable-gpu", "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--no-first-run"];
  if (process.getuid && process.getuid() === 0) flags.push("--no-sandbox");
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: "/usr/bin/chromium", headless: true, args: flags,
    viewport: {width: 390, height: 844}, hasTouch: true, isMobile: true, deviceScaleFactor: 1,
  });
  try {
    const page = context.pages()[0] || await context.newPage();
    // Every touch's end, in the page's time, from before the game exists.
    await page.addInitScript(() => {
      window.lexitroTouchEnds = [];
      window.addEventListener("touchend", (e) => window.lexitroTouchEnds.push(e.timeStamp), true);
    });
    const drive = async (line) => JSON.parse(await page.evaluate((l) => window.lexitro.driver(l), line));
    const now = () => page.evaluate(() => performance.now());
    const state = () => drive("state");
    const row = async (n) => (await state()).board.slice(5 * n, 5 * n + 5).map((c) => c.letter).join("");
    let canvasBox = null;
    const tap = async (objectPath) => {
      const found = await drive("find " + objectPath);
      if (!found.rect) throw new Error(objectPath + " is not in the scene");
      const [x, y, w, h] = found.rect;
      if (!canvasBox) {
        canvasBox = await page.evaluate(() => {
          const r = document.getElementById("canvas").getBoundingClientRect();
          return {left: r.left, top: r.top, width: r.width, height: r.height};
        });
      }
      const scale = Math.min(canvasBox.width / 1080, canvasBox.height / 1920);
      const left = canvasBox.left + (canvasBox.width - 1080 * scale) / 2;
      const top = canvasBox.top + (canvasBox.height - 1920 * scale) / 2;
      await page.touchscreen.tap(left + (x + w / 2) * scale, top + (y + h / 2) * scale);
    };

    await page.goto(url + "?driver", {waitUntil: "commit"});
    await page.waitForFunction(() => window.lexitro);
    await page.evaluate(() => window.lexitro.ready);
    const firstFrame = await page.evaluate(() => Module.lexitroFrames.firstDrawn);
    await waitFor("level 1's first key", async () => {
      const s = await state();
      return s.level === 1 && s.canType && s.tutorial.typing === "W";
    });
    const keysTaken = await now();
    const touchesBefore = await page.evaluate(() => window.lexitroTouchEnds.length);
    await tap("PlayScreen/Keyboard/Key_W");
    await waitFor("W on the board", async () => (await row(0)) === "W");
    const firstTap = await page.evaluate((i) => {
      const up = window.lexitroTouchEnds[i];
      const log = Module.lexitroFrames;
      for (let k = Math.max(0, log.count - log.size); k < log.count; ++k) {
        const at = k % log.size;
        if (log.drew[at] && log.start[at] > up) return {up, answered: log.start[at] + log.work[at]};
      }
      return null;
    }, touchesBefore);
    const renderer = await page.evaluate(() => {
      const canvas = document.getElementById("canvas");
      const gl = canvas.getContext("webgl2") || canvas.getContext("webgl");
      if (!gl) return "not WebGL";
      const info = gl.getExtension("WEBGL_debug_renderer_info");
      return info ? gl.getParameter(info.UNMASKED_RENDERER_WEBGL) : gl.getParameter(gl.RENDERER);
    });

    // The rest of level 1's tutorial, then level 2 past its hint.
    for (;;) {
      const lifted = (await state()).tutorial.typing;
      if (lifted === "Return" || lifted === null) break;
      await tap("PlayScreen/Keyboard/Key_" + lifted);
      await waitFor("the tutorial past " + lifted, async () => (await state()).tutorial.typing !== lifted);
    }
    await tap("PlayScreen/Keyboard/Key_Enter");
    await waitFor("level 2", async () => (await state()).level === 2);
    if ((await state()).tutorial.hint) {
      await tap("HowToPlay/OpenButton");
      await waitFor("how-to-play", async () => (await state()).panels.includes("HowToPlay"));
      await tap("HowToPlay/CloseButton");
      await waitFor("the hint gone", async () => !(await state()).tutorial.hint);
    }
    await drive("answer CRANE");

    const windows = {typing: [], reveal: [], win: []};
    const guesses = ["SLATE", "MOIST", "PRICE", "CRANE"];
    for (let n = 0; n < guesses.length; ++n) {
      const word = guesses[n];
      await waitFor(`row ${n} to take keys`, async () => {
        const s = await state();
        return s.canType && s.row === n;
      });
      const typingFrom = await now();
      for (let i = 0; i < word.length; ++i) {
        await tap("PlayScreen/Keyboard/Key_" + word[i]);
        await sleep(150);
        await waitFor(`row ${n} to read ${word.slice(0, i + 1)}`, async () => (await row(n)) === word.slice(0, i + 1));
      }
      windows.typing.push([typingFrom, await now()]);
      const revealFrom = await now();
      await tap("PlayScreen/Keyboard/Key_Enter");
      if (word === "CRANE") {
        await waitFor("the congratulations", async () => (await state()).congratulating, 60000);
        const winFrom = await now();
        windows.reveal.push([revealFrom, winFrom]);
        await waitFor("the congratulations' end", async () => {
          await sleep(80);
          return !(await state()).congratulating;
        }, 60000);
        windows.win.push([winFrom, await now()]);
      } else {
        await waitFor(`row ${n} revealed`, async () => {
          await sleep(80);
          const s = await state();
          return s.canType && s.row === n + 1;
        });
        windows.reveal.push([revealFrom, await now()]);
      }
    }

    const phases = {};
    for (const [name, spans] of Object.entries(windows)) {
      phases[name] = await page.evaluate((list) => {
        const log = Module.lexitroFrames;
        const work = [];
        const interval = [];
        const worst = [];  // [ms into the phase's span, work]
        let frames = 0;
        for (let k = Math.max(1, log.count - log.size + 1); k < log.count; ++k) {
          const at = k % log.size;
          const start = log.start[at];
          const span = list.find(([from, to]) => start >= from && start <= to);
          if (!span) continue;
          ++frames;
          interval.push(start - log.start[(k - 1) % log.size]);
          if (log.drew[at]) {
            work.push(log.work[at]);
            worst.push([Math.round(start - span[0]), log.work[at]]);
          }
        }
        worst.sort((a, b) => b[1] - a[1]);
        return {frames, work, interval, worst: worst.slice(0, 5)};
      }, spans);
    }
    const cdp = await context.newCDPSession(page);
    await cdp.send("Performance.enable");
    const {metrics: list} = await cdp.send("Performance.getMetrics");
    const metrics = Object.fromEntries(list.map((m) => [m.name, m.value]));
    const memory = {
      jsHeapUsed: metrics.JSHeapUsedSize,
      jsHeapTotal: metrics.JSHeapTotalSize,
      wasm: await page.evaluate(() => Module.lexitroWasmBytes()),
    };
    return {firstFrame, keysTaken, firstTap, renderer, phases, memory};
  } finally {
    await context.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
}

function wireFigures() {
  const out = path.join(fs.mkdtempSync(path.join(os.tmpdir(), "lexitro-frames-wire-")), "wire.json");
  const done = childProcess.spawnSync(process.execPath, [path.join(__dirname, "web_wire.js"), "--site", site,
                                                         "--out", out], {stdio: ["ignore", "ignore", "inherit"]});
  if (done.status !== 0) throw new Error("bench/web_wire.js failed");
  const report = JSON.parse(fs.readFileSync(out, "utf8"));
  fs.rmSync(path.dirname(out), {recursive: true, force: true});
  return {firstLoad: report.firstLoad.bytes, secondVisit: report.secondVisit.bytes};
}

const ms = (v) => (Number.isFinite(v) ? v.toFixed(2) : "-");

function print(result, index) {
  console.log(`run ${index + 1} (WebGL: ${result.renderer})`);
  console.log(`  first frame drawn      ${ms(result.firstFrame)} ms after navigation`);
  console.log(`  board takes keys       ${ms(result.keysTaken)} ms after navigation (as the bench saw it)`);
  if (result.firstTap) {
    console.log(`  first tap answered     ${ms(result.firstTap.answered)} ms after navigation ` +
                `(${ms(result.firstTap.answered - result.firstTap.up)} ms after the touch ended)`);
  } else {
    console.log("  first tap answered     no drawn frame after the touch was found");
  }
  console.log("  phase    frames  drawn  work median   p99    max  | interval median   p99    max   (ms)");
  for (const [name, p] of Object.entries(result.phases)) {
    const w = summary(p.work);
    const i = summary(p.interval);
    console.log(`  ${name.padEnd(7)} ${String(p.frames).padStart(7)} ${String(w.n).padStart(6)}  ` +
                `${ms(w.median).padStart(10)} ${ms(w.p99).padStart(6)} ${ms(w.max).padStart(6)}  | ` +
                `${ms(i.median).padStart(14)} ${ms(i.p99).padStart(6)} ${ms(i.max).padStart(6)}`);
  }
  const mb = (b) => (b / 1048576).toFixed(1) + " MiB";
  const memory = result.memory;
  console.log(`  memory after the win   JS heap used ${mb(memory.jsHeapUsed)} of ${mb(memory.jsHeapTotal)}, ` +
              `wasm memory ${mb(memory.wasm)}`);
}

async function main() {
  if (!fs.existsSync(path.join(site, "index.html"))) {
    throw new Error(`no page in ${site}: build it with scripts/web.sh --build-only`);
  }
  const {server, url} = await startServer();
  const results = [];
  try {
    for (let i = 0; i < runs; ++i) {
      const result = await run(url);
      print(result, i);
      results.push(result);
    }
  } finally {
    server.kill();
  }
  let bytes = null;
  if (wire) {
    bytes = wireFigures();
    console.log(`wire: first load ${(bytes.firstLoad / 1e6).toFixed(3)} MB, second visit ` +
                `${(bytes.secondVisit / 1e6).toFixed(3)} MB (bench/web_wire.js)`);
  }
  if (outFile) {
    const brief = results.map((r) => ({
      firstFrame: r.firstFrame, keysTaken: r.keysTaken, firstTap: r.firstTap, renderer: r.renderer, memory: r.memory,
      phases: Object.fromEntries(Object.entries(r.phases).map(([k, p]) => [k, {frames: p.frames,
        work: summary(p.work), interval: summary(p.interval), worst: p.worst}])),
    }));
    fs.writeFileSync(outFile, JSON.stringify({site, runs: brief, wire: bytes}, null, 2) + "\n");
  }
}

main().catch((e) => { console.error(e); process.exit(1); });
