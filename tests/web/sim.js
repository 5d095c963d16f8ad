// lexitro-sim, the desktop's headless driver, as a session of the same shape as the page's Game:
// driver(line) sends one command and resolves with its parsed answer, throwing on an error answer.
"use strict";
const {spawn} = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const readline = require("node:readline");
const {root} = require("./support.js");

// LEXITRO_SIM, else the native build's own, or null when neither is there.
function simPath() {
  const file = process.env.LEXITRO_SIM || path.join(root, "build", "bin", "lexitro-sim");
  try {
    fs.accessSync(file, fs.constants.X_OK);
    return file;
  } catch (e) {
    return null;
  }
}

// The page names no server unless built for one; the sim gets the same settings with none.
function settingsWithoutServer(dir) {
  const settings = JSON.parse(fs.readFileSync(path.join(root, "assets", "settings.json"), "utf8"));
  settings.serverBaseUrl = "";
  const file = path.join(dir, "settings.json");
  fs.writeFileSync(file, JSON.stringify(settings, null, 2));
  return file;
}

class SimSession {
  constructor(child, dir) {
    this.child = child;
    this.dir = dir;
    this.waiting = [];
    this.ended = new Promise((resolve) => child.once("exit", resolve));
    // Its log, kept for a failure's message rather than printed among the test's lines.
    this.log = "";
    child.stderr.on("data", (chunk) => { this.log = (this.log + chunk).slice(-20000); });
    const lines = readline.createInterface({input: child.stdout});
    lines.on("line", (line) => {
      const next = this.waiting.shift();
      if (next) next.resolve(line);
    });
    child.once("exit", (code, signal) => {
      for (const w of this.waiting.splice(0)) {
        w.reject(new Error(`lexitro-sim ended (${code ?? signal}); its log ends:\n${this.log.slice(-2000)}`));
      }
    });
  }

  // A fresh data folder of its own, removed by close().
  static open(file, ...args) {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), "lexitro-e2e-sim-"));
    const data = path.join(dir, "data");
    const child = spawn(file, ["--data-dir", data, "--settings", settingsWithoutServer(dir), ...args],
                        {stdio: ["pipe", "pipe", "pipe"]});
    return new SimSession(child, dir);
  }

  async driver(line) {
    const text = await new Promise((resolve, reject) => {
      this.waiting.push({resolve, reject});
      this.child.stdin.write(`${line}\n`);
    });
    const answer = JSON.parse(text);
    if (answer && answer.error) throw new Error(`lexitro-sim "${line}": ${answer.error}`);
    return answer;
  }

  async close() {
    if (this.child.exitCode === null && this.child.signalCode === null) {
      this.child.stdin.end("quit\n");
      await this.ended;
    }
    fs.rmSync(this.dir, {recursive: true, force: true});
  }
}

module.exports = {SimSession, simPath};
