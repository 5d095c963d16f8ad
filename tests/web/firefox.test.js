// The page in headless firefox-esr, driven through WebDriver BiDi by puppeteer-core: it loads,
// level 1's tutorial is typed by taps and wins, and the win is there after an immediate reload.
"use strict";
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const test = require("node:test");
const {artefacts, ErrorLog, freshProfile, Game, onPath, playTutorial, startServer, stepper, tool} =
    require("./support.js");

const puppeteer = tool("puppeteer-core");
const firefoxPath = onPath("firefox-esr", "firefox");
const why = !puppeteer ? "puppeteer-core is not installed (scripts/web.sh installs it)"
    : !firefoxPath ? "no firefox-esr on PATH (scripts/web.sh installs it)" : null;

test("firefox: the page loads and plays, and keeps a win across a reload", {skip: why || false}, async (t) => {
  const server = await startServer();
  const profile = freshProfile("firefox");
  const log = new ErrorLog();
  let browser;
  t.after(async () => {
    if (browser) await browser.close();
    await server.stop();
    fs.rmSync(profile, {recursive: true, force: true});
  });

  browser = await puppeteer.launch({browser: "firefox", executablePath: firefoxPath, headless: true,
                                    userDataDir: profile});
  const page = (await browser.pages())[0] || await browser.newPage();
  page.on("console", (m) => { if (m.type() === "error") log.add("console", m.text()); });
  page.on("pageerror", (e) => log.add("page", e.message));
  await page.setViewport({width: 390, height: 844, hasTouch: true});
  const game = new Game((fn, arg) => page.evaluate(fn, arg), (x, y) => page.touchscreen.tap(x, y));
  const step = stepper(t);

  await step("the page loads and runs the game", async () => {
    await page.goto(`${server.url}?driver`);
    assert.equal((await game.ready()).level, 1);
    assert.deepEqual(log.errors, []);
  });

  await step("level 1's tutorial is typed by taps and wins the level", async () => {
    const {typed, row} = await playTutorial(game);
    assert.equal(typed, "WORDS");
    assert.equal(row, "WORDS");
    assert.deepEqual(log.errors, []);
  });

  await step("a reload right after the win keeps it", async () => {
    await page.reload();
    assert.equal((await game.ready()).level, 2);
    fs.mkdirSync(artefacts, {recursive: true});
    await page.screenshot({path: path.join(artefacts, "firefox-board.png")});
    assert.deepEqual(log.errors, []);
  });
});
