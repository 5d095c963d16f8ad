#!/usr/bin/env node
// What the page costs on the wire: a first visit in a fresh browser profile and a second visit, in
// headless chromium at a phone's viewport. Every byte between the browser and tools/web/serve.py goes
// through a counting relay (requests and answers, heads included), and the server's log says which
// files each visit downloaded, so a service worker that fetches a file the page already loaded shows.
//   node bench/web_wire.js [--site build-web/site] [--out FILE.json] [--shots DIR] [--check]
// --shots DIR then stops the server and, from the service worker alone, opens each panel with text
// through ?driver and keeps a screenshot of each. --check exits 1 when the first load passes 2.5 MB,
// a file is downloaded twice, or the second visit downloads any of the program's files.
// playwright-core comes from the npm folder scripts/web.sh fills (LEXITRO_WEB_CACHE/npm).
"use strict";
const childProcess = require("child_process");
const fs = require("fs");
const net = require("net");
const os = require("os");
const path = require("path");

const root = path.resolve(__dirname, "..");
const args = process.argv.slice(2);
function option(name, fallback) {
  const i = args.indexOf(name);
  return i >= 0 ? args[i + 1] : fallback;
}
const site = path.resolve(option("--site", path.join(root, "build-web", "site")));
const outFile = option("--out", "");
const shotsDir = option("--shots", "");
const check = args.includes("--check");
const kFirstLoadLimit = 2.5e6;
const cache = process.env.LEXITRO_WEB_CACHE ||
    path.join(process.env.XDG_CACHE_HOME || path.join(os.homedir(), ".cache"), "lexitro-web");
const {chromium} = require(path.join(cache, "npm", "node_modules", "playwright-core"));

function startServer(log) {
  return new Promise((resolve, reject) => {
    const server = childProcess.spawn("python3", [path.join(root, "tools/web/serve.py"), site, "--port", "0",
      "--log", log], {stdio: ["ignore", "pipe", "inherit"]});
    server.stdout.on("data", (chunk) => {
      const m = /127\.0\.0\.1:(\d+)/.exec(chunk.toString());
      if (m) resolve({server, port: Number(m[1])});
    });
    server.on("exit", (code) => reject(new Error("serve.py ended: " + code)));
  });
}

// A relay in front of the server that counts every byte each way.
function startRelay(port) {
  const counts = {up: 0, down: 0};
  const relay = net.createServer((client) => {
    const upstream = net.connect(port, "127.0.0.1");
    client.on("data", (d) => { counts.up += d.length; upstream.write(d); });
    upstream.on("data", (d) => { counts.down += d.length; client.write(d); });
    client.on("close", () => upstream.destroy());
    upstream.on("close", () => client.destroy());
    client.on("error", () => upstream.destroy());
    upstream.on("error", () => client.destroy());
  });
  return new Promise((resolve) => relay.listen(0, "127.0.0.1", () => resolve({relay, counts})));
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Waits until nothing has crossed the relay for `quietMs`.
async function settle(counts, quietMs) {
  let last = -1;
  let since = Date.now();
  for (;;) {
    const now = counts.up + counts.down;
    if (now !== last) { last = now; since = Date.now(); }
    if (Date.now() - since >= quietMs) return;
    await sleep(100);
  }
}

function readLog(log, from) {
  const lines = fs.existsSync(log) ? fs.readFileSync(log, "utf8").split("\n").filter(Boolean) : [];
  return {entries: lines.slice(from).map((l) => JSON.parse(l)), next: lines.length};
}

async function visit(context, url, counts, log, logFrom) {
  const before = {up: counts.up, down: counts.down};
  const page = await context.newPage();
  const errors = [];
  page.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });
  const started = Date.now();
  await page.goto(url, {waitUntil: "load"});
  const controlled = await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    return !!navigator.serviceWorker.controller;
  });
  await settle(counts, 2000);
  const {entries, next} = readLog(log, logFrom);
  // The browser fetches the favicon and the manifest's icon itself, outside the page's HTTP cache.
  const files = {};
  for (const e of entries) if (e.dest !== "image") files[e.path] = (files[e.path] || 0) + 1;
  return {
    page, next,
    result: {
      bytes: counts.up - before.up + counts.down - before.down,
      sent: counts.up - before.up,
      received: counts.down - before.down,
      seconds: (Date.now() - started) / 1000,
      controlledAtLoad: controlled,
      acceptEncoding: entries.length ? entries[0].accepts : "",
      answers: entries.map((e) => ({path: e.path, status: e.status, encoding: e.encoding, dest: e.dest, bytes: e.bytes})),
      downloadedTwice: Object.keys(files).filter((f) => files[f] > 1),
      consoleErrors: errors,
    },
  };
}

// Each panel with text, opened as a player would, then a picture of the page as the browser shows it.
async function panels(page, dir) {
  fs.mkdirSync(dir, {recursive: true});
  const drive = async (line) => JSON.parse(await page.evaluate((l) => window.lexitro.driver(l), line));
  const shoot = async (name) => {
    await drive("advance 1.5");
    await page.screenshot({path: path.join(dir, name + ".png")});
  };
  await page.waitForFunction(() => window.lexitro && window.lexitro.ready);
  await page.evaluate(() => window.lexitro.ready);
  const words = fs.readFileSync(path.join(root, "assets/words/word5Dict.txt"), "utf8").split(/\s+/)
    .filter((w) => /^[a-z]{5}$/i.test(w)).map((w) => w.toUpperCase());
  const wrong = words.filter((w) => w !== "CRANE").slice(0, 6);
  const steps = [
    ["tutorial", ["advance 2"]],
    ["how-to-play", ["type WORDS", "enter", "advance 8", "click HowToPlay/OpenButton"]],
    ["round-over", ["click HowToPlay/CloseButton", "advance 1", "answer HEART", "type HEART", "enter", "advance 8",
      "answer CRANE", ...wrong.flatMap((w) => ["type " + w, "enter", "advance 4"])]],
    ["interstitial-ad", ["advance 5", "click RoundOver/NoThanksButton", "advance 2"]],
    ["the-word-was", ["advance 6"]],
    ["share-sheet", ["click TheWordWas/ShareButton"]],
    ["home", ["click ShareSheet/CloseButton", "advance 1", "click TheWordWas/PlayAgainButton", "advance 8",
      "click PlayScreen/TopBar/BackButton", "advance 6", "ads close", "advance 2"]],
    ["settings", ["click MainScreen/SettingsButton"]],
    ["profile", ["key Escape", "advance 1", "click MainScreen/ProfileButton"]],
    ["profile-share", ["click Profile/ShareButton"]],
    ["shop", ["click ShareSheet/CloseButton", "advance 1", "click Profile/CloseButton", "advance 1",
      "click MainScreen/ShopButton"]],
    ["rewarded-ad", ["click Shop/FreeCoinOffer", "advance 1"]],
    ["free-coins", ["advance 40", "ads close", "advance 2", "ads fill interstitial off", "click Shop/BackButton",
      "advance 1.5"]],
    ["rate-us", ["advance 3.5", "click FreeCoins/NoThanksButton", "advance 6", "ads close", "advance 2",
      "click MainScreen/RateButton"]],
  ];
  const shots = [];
  for (const [name, lines] of steps) {
    const failed = [];
    for (const line of lines) {
      const answer = await drive(line);
      if (!answer.ok || (line.startsWith("click ") && answer.hit !== line.slice(6))) failed.push({line, answer});
    }
    const state = await drive("state");
    await shoot(name);
    shots.push({name, panels: state.panels || [], ads: state.ads, failed});
  }
  return shots;
}

async function main() {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), "lexitro-wire-"));
  const log = path.join(work, "serve.log");
  const {server, port} = await startServer(log);
  const {relay, counts} = await startRelay(port);
  const url = `http://127.0.0.1:${relay.address().port}/`;
  const flags = ["--disable-gpu", "--disable-background-networking", "--disable-component-update",
    "--disable-sync", "--no-first-run"];
  if (process.getuid && process.getuid() === 0) flags.push("--no-sandbox");
  const context = await chromium.launchPersistentContext(path.join(work, "profile"), {
    executablePath: "/usr/bin/chromium", headless: true, args: flags,
    viewport: {width: 412, height: 915}, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
  });
  const report = {site};
  try {
    const first = await visit(context, url, counts, log, 0);
    report.firstLoad = first.result;
    await first.page.close();
    const second = await visit(context, url, counts, log, first.next);
    report.secondVisit = second.result;
    await second.page.close();
    if (shotsDir) {
      server.kill();
      await new Promise((r) => server.once("exit", r));
      const page = await context.newPage();
      await page.goto(url + "?driver", {waitUntil: "load"});
      report.shots = await panels(page, path.resolve(shotsDir));
      await page.close();
    }
  } finally {
    await context.close();
    relay.close();
    server.kill();
    fs.rmSync(work, {recursive: true, force: true});
  }
  const text = JSON.stringify(report, null, 2);
  if (outFile) fs.writeFileSync(outFile, text + "\n");
  console.log(text);
  const mb = (b) => (b / 1e6).toFixed(3) + " MB";
  console.log(`first load ${mb(report.firstLoad.bytes)} on the wire, second visit ${mb(report.secondVisit.bytes)}`);
  if (check) {
    const faults = [];
    if (report.firstLoad.bytes > kFirstLoadLimit) faults.push(`the first load passes ${mb(kFirstLoadLimit)}`);
    for (const [name, v] of [["first load", report.firstLoad], ["second visit", report.secondVisit]]) {
      if (v.downloadedTwice.length) faults.push(`${name}: downloaded twice: ${v.downloadedTwice.join(" ")}`);
    }
    const again = report.secondVisit.answers.filter((a) => /^\/lexitro\./.test(a.path)).map((a) => a.path);
    if (again.length) faults.push("second visit downloaded " + again.join(" "));
    for (const f of faults) console.error("web_wire: " + f);
    if (faults.length) process.exit(1);
  }
}

main().catch((e) => { console.error(e); process.exit(1); });
