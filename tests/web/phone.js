// Headless chromium as a phone (390×844, touch) on a fresh profile, as chromium.test.js opens it, with
// the page's console errors and thrown errors gathered.
"use strict";
const fs = require("node:fs");
const {ErrorLog, freshProfile, Game, onPath, tool} = require("./support.js");

const playwright = tool("playwright-core");
const chromiumPath = onPath("chromium", "chromium-browser");
const whyNoChromium = !playwright ? "playwright-core is not installed (scripts/web.sh installs it)"
    : !chromiumPath ? "no chromium on PATH (scripts/web.sh installs it)" : null;

async function openPhone() {
  const profile = freshProfile("chromium");
  const args = ["--disable-gpu", "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--no-first-run"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const context = await playwright.chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath, headless: true, args,
    viewport: {width: 390, height: 844}, hasTouch: true, isMobile: true, deviceScaleFactor: 1,
  });
  const log = new ErrorLog();
  const page = context.pages()[0] || await context.newPage();
  page.on("console", (m) => { if (m.type() === "error") log.add("console", m.text()); });
  page.on("pageerror", (e) => log.add("page", e.message));
  const game = new Game((fn, arg) => page.evaluate(fn, arg), (x, y) => page.touchscreen.tap(x, y));
  return {
    page, game, log,
    async close() {
      await context.close();
      fs.rmSync(profile, {recursive: true, force: true});
    },
  };
}

module.exports = {openPhone, whyNoChromium};
