// The daily word in the page on a phone in headless chromium, by touches: the home screen's daily
// button, a lost row and the win, the result panel, SHARE with the grid's text on the clipboard and
// its rows drawn as tiles, and the day still played after a reload. Screenshots of the board, the
// result and the share sheet are left in build-web/e2e.
"use strict";
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const test = require("node:test");
const {artefacts, startServer, stepper, waitFor} = require("./support.js");
const {openPhone, whyNoChromium} = require("./phone.js");

const kDate = "2027-03-05";  // day 64
const kSquares = /^(\u{1F7E9}|\u{1F7E8}|\u2B1B)+$/u;

test("chromium: the daily word played by touch, shared and kept across a reload", {skip: whyNoChromium || false},
     async (t) => {
  const server = await startServer();
  let phone;
  t.after(async () => {
    if (phone) await phone.close();
    await server.stop();
  });
  phone = await openPhone();
  const {page, game, log} = phone;
  const step = stepper(t);
  fs.mkdirSync(artefacts, {recursive: true});
  const shot = (name) => page.screenshot({path: path.join(artefacts, `chromium-daily-${name}.png`)});
  const daily = async () => (await game.state()).daily;
  // The home screen of a returning player on day 64, past its splash.
  const launchOnTheDay = async () => {
    await game.driver(`date ${kDate}`);
    await game.driver("restart");
    return waitFor("the home screen", async () => {
      const s = await game.state().catch(() => null);
      return s && s.screen === "MainScreen" && (await game.driver("find MainScreen/DailyButton")).interactable && s;
    });
  };
  const rowText = async (row) => (await daily()).board.slice(5 * row, 5 * row + 5).map((c) => c.letter).join("");
  // Row ROW of the daily board made to read WORD by touches on the keys of the letters it lacks.
  const typeByTaps = async (word, row) => {
    await waitFor(`daily row ${row} to take keys`, async () => (await daily()).row === row);
    const have = await rowText(row);
    if (!word.startsWith(have)) throw new Error(`daily row ${row} reads ${have}, not the start of ${word}`);
    // Keys count once the row before has been revealed, 1.6 s of game time after it was submitted.
    if (row > 0 && have === "") await game.driver("advance 1.6");
    for (let i = have.length; i < word.length; ++i) {
      await game.tap(`Daily/Keyboard/Key_${word[i]}`);
      await waitFor(`daily row ${row} to read ${word.slice(0, i + 1)}`,
                    async () => (await rowText(row)) === word.slice(0, i + 1));
    }
  };
  const enterByTap = () => game.tap("Daily/Keyboard/Key_Enter");
  let answer;
  let coinsBefore;

  await step("the home screen's daily button opens day 64's board", async () => {
    await page.goto(`${server.url}?driver`);
    await game.ready();
    await game.driver("pref set user_current_level int 5");
    const s = await launchOnTheDay();
    coinsBefore = s.coins;
    assert.equal((await game.driver("find MainScreen/DailyButton")).text, "DAILY #64");
    await game.tap("MainScreen/DailyButton");
    await waitFor("the daily board", async () => (await game.state()).screen === "Daily");
    const d = await daily();
    assert.equal(d.number, 64);
    assert.equal(d.status, "new");
    answer = (await game.driver("daily answer")).answer;
    assert.match(answer, /^[A-Z]{5}$/);
    assert.deepEqual(log.errors, []);
  });

  await step("a wrong row and the win, by touch, show the result", async () => {
    await typeByTaps(answer === "CRANE" ? "SLATE" : "CRANE", 0);
    await enterByTap();
    await typeByTaps(answer.slice(0, 3), 1);
    await shot("board");
    await typeByTaps(answer, 1);
    await enterByTap();
    const s = await waitFor("the result panel", async () => {
      const st = await game.state();
      return st.panels[0] === "DailyResult" && st.flyingCoins === 0 && st;
    });
    assert.equal(s.daily.status, "won");
    assert.equal(s.daily.row, 2);
    assert.equal(s.coins, coinsBefore + 25);
    assert.equal((await game.driver("find DailyResult/Countdown")).text.startsWith("Next word in "), true);
    await shot("result");
    assert.deepEqual(log.errors, []);
  });

  await step("SHARE puts the grid on the clipboard and shows it as tiles", async () => {
    await game.tap("DailyResult/ShareButton");
    const s = await waitFor("the share sheet", async () => {
      const st = await game.state();
      return st.panels[0] === "ShareSheet" && (await game.driver("find ShareSheet/Title")).alpha >= 1 && st;
    });
    const text = (await game.driver("clipboard")).text;
    assert.equal(text, s.shareSheet.text);
    const lines = text.split("\n");
    assert.equal(lines[0], "Lexitro Daily #64 2/6");
    assert.equal(lines[1], "");
    assert.equal(lines.length, 5, text);
    assert.match(lines[2], kSquares);
    assert.equal(lines[3], "\u{1F7E9}".repeat(5));
    assert.match(lines[4], /^https?:\/\//);
    assert.equal(text.includes(answer), false, "no letter of the answer");
    for (const row of [2, 3]) {
      for (let c = 0; c < 5; ++c) {
        assert.equal((await game.driver(`find ShareSheet/Grid/Line_${row}/Tile_${c}`)).active, true);
      }
    }
    await shot("share");
    await game.tap("ShareSheet/CloseButton");
    await waitFor("the sheet closed", async () => (await game.state()).panels[0] === "DailyResult");
    assert.deepEqual(log.errors, []);
  });

  await step("a reload keeps the day as played", async () => {
    await page.reload();
    await game.ready();
    assert.equal((await game.driver("pref get daily_played")).value, 1);
    assert.equal((await game.driver("pref get daily_board_day")).value, 64);
    const s = await launchOnTheDay();
    assert.equal(s.daily.number, 64);
    assert.equal(s.daily.status, "won");
    assert.equal(s.daily.played, 1);
    assert.equal(s.coins, coinsBefore + 25);
    assert.equal((await game.driver("find MainScreen/DailyButton")).text, "DAILY #64 \u2713");
    await game.tap("MainScreen/DailyButton");
    await waitFor("the played day's result", async () => (await game.state()).panels[0] === "DailyResult");
    assert.equal((await daily()).row, 2);
    assert.deepEqual(log.errors, []);
  });
});
