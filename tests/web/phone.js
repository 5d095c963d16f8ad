// Headless chromium as a phone (390×844, touch) on a fresh profile, as chromium.test.js opens it, with
// the page's console errors and thrown errors gathered.
"use strict";
const fs = require("node:fs");
const {ErrorLog, freshProfile, Game, onPath, tool} = require("./support.js");

const playwright = tool("playwright-core");
const chromiumPath = onPath("chromium", "chromium-browser");
const whyNoChromium = !playwright ? "playwright-core is not installed (scripts/web.sh installs it)"
    : !chromiumPath ? "no chromium on PATH (scripts/web.sh installs it)" : null;

// The browser's own profile folder goes with close().
async function launchPhone() {
  const profile = freshProfile("chromium");
  const args = ["--disable-gpu", "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--no-first-run"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const context = await playwright.chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath, headless: true, args,
    viewport: {width: 390, height: 844}, hasTouch: true, isMobile: true, deviceScaleFactor: 1,
  });
  return {
    context,
    async close() {
      await context.close();
      fs.rmSync(profile, {recursive: true, force: true});
    },
  };
}

// NAME tells the pages of one test apart in the log.
function watchErrors(page, log, name = "") {
  const prefix = name ? `${name} ` : "";
  page.on("console", (m) => { if (m.type() === "error") log.add(`${prefix}console`, m.text()); });
  page.on("pageerror", (e) => log.add(`${prefix}page`, e.message));
}

function touchGame(page) {
  return new Game((fn, arg) => page.evaluate(fn, arg), (x, y) => page.touchscreen.tap(x, y));
}

async function openPhone() {
  const phone = await launchPhone();
  const log = new ErrorLog();
  const page = phone.context.pages()[0] || await phone.context.newPage();
  watchErrors(page, log);
  return {page, game: touchGame(page), log, close: phone.close};
}

module.exports = {launchPhone, openPhone, touchGame, watchErrors, whyNoChromium};
