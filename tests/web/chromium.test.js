// The page in headless chromium at a phone's size with touch: level 1's tutorial by taps, the win
// kept across an immediate reload, a second tab refused, and the game still playing from its
// service worker once the server is gone.
"use strict";
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const test = require("node:test");
const {launchPhone, touchGame, watchErrors, whyNoChromium: why} = require("./phone.js");
const {artefacts, ErrorLog, playTutorial, startServer, stepper, waitFor} = require("./support.js");

test("chromium: a phone plays, keeps its progress and plays offline", {skip: why || false}, async (t) => {
  const server = await startServer();
  const log = new ErrorLog();
  let phone;
  t.after(async () => {
    if (phone) await phone.close();
    await server.stop();
  });

  phone = await launchPhone();
  const {context} = phone;
  const watch = (page, name) => watchErrors(page, log, name);
  const page = context.pages()[0] || await context.newPage();
  watch(page, "tab 1");
  const game = touchGame(page);
  const url = `${server.url}?driver`;
  const step = stepper(t);

  await step("the page loads and runs the game", async () => {
    await page.goto(url);
    const s = await game.ready();
    assert.equal(s.level, 1);
    assert.deepEqual(log.errors, []);
  });

  await step("level 1's tutorial is typed by taps and wins the level", async () => {
    const {typed, row, won} = await playTutorial(game);
    assert.equal(typed, "WORDS");
    assert.equal(row, "WORDS");
    assert.equal(won.tutorial.typing, null);
    assert.deepEqual(log.errors, []);
  });

  await step("a reload right after the win keeps it", async () => {
    await page.reload();
    const s = await game.ready();
    assert.equal(s.level, 2);
    assert.deepEqual((await game.driver("pref get user_current_level")).value, 2);
    assert.deepEqual(log.errors, []);
  });

  await step("a second tab is refused and runs nothing", async () => {
    const second = await context.newPage();
    watch(second, "tab 2");
    await second.goto(url);
    const text = await waitFor("the second tab's message", () => second.evaluate(() => {
      const m = document.getElementById("message");
      return !m.hidden && m.textContent;
    }));
    assert.equal(text, "Lexitro is already open in another tab");
    const inside = await second.evaluate(() => ({
      canvasHidden: document.getElementById("canvas").hidden,
      program: !!document.querySelector('script[src="lexitro.js"]'),
    }));
    assert.deepEqual(inside, {canvasHidden: true, program: false});
    await second.close();
    // The first tab plays on, its progress untouched.
    assert.equal((await game.state()).level, 2);
    assert.deepEqual(log.errors, []);
  });

  await step("with the server stopped a reload plays from the service worker", async () => {
    await waitFor("the service worker to control the page",
                  () => page.evaluate(() => !!navigator.serviceWorker.controller));
    await server.stop();
    await page.reload();
    const s = await game.ready();
    assert.equal(s.level, 2);
    if (s.tutorial.hint) {
      // The level-2 hint covers the keyboard until how-to-play has been opened and closed.
      await game.tap("HowToPlay/OpenButton");
      await waitFor("how-to-play open", async () => (await game.state()).panels.includes("HowToPlay"));
      await game.tap("HowToPlay/CloseButton");
      await waitFor("the hint gone", async () => !(await game.state()).tutorial.hint);
    }
    await game.driver("answer CRANE");
    await game.typeByTaps("SLATE", 0);
    await game.enterByTap();
    await waitFor("the first guess revealed", async () => {
      const b = (await game.state()).board;
      return b.slice(0, 5).every((c) => c.mark !== "Unknown");
    });
    await game.typeByTaps("CRA", 1);
    fs.mkdirSync(artefacts, {recursive: true});
    await page.screenshot({path: path.join(artefacts, "chromium-board.png")});
    const marks = (await game.state()).board.slice(0, 5).map((c) => c.mark);
    // SLATE against CRANE: A and E in place, the rest not in the word.
    assert.deepEqual(marks, ["Incorrect", "Incorrect", "Correct", "Incorrect", "Correct"]);
    await game.typeByTaps("CRANE", 1);
    await game.enterByTap();
    await waitFor("level 2 won", async () => (await game.state()).level === 3);
    assert.deepEqual(log.errors, []);
  });
});
