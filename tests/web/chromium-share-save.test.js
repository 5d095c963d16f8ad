// The page's own services in headless chromium at a phone's size: a share goes to the browser's share
// dialog where it has one (navigator.share stubbed in before the game starts, as a phone's), else to
// the game's sheet; a save damaged in IndexedDB is salvaged and the player told, a damaged newer copy
// in localStorage gives way to IndexedDB's, and a first visit says nothing.
"use strict";
const assert = require("node:assert/strict");
const test = require("node:test");
const {launchPhone, touchGame, watchErrors, whyNoChromium: why} = require("./phone.js");
const {ErrorLog, startServer, stepper, waitFor} = require("./support.js");

const kTitle = "Lexitro - Fun Word Puzzle";
const kStatsShare = "Check out my all time Lexitro! Stats\r\n";
const kKeptNotice = "Your saved game was damaged; we kept what we could";
const kLostNotice = "Your saved game was damaged and could not be recovered";

// A phone's share dialog: each call recorded with whether the page had the player's activation;
// without it the call is refused as a browser refuses it, else it answers window.lexitroShareAnswer
// ("shared", "open" for a dialog still open, or the name of the error to reject with).
function phoneShare() {
  window.lexitroShares = [];
  window.lexitroShareAnswer = "shared";
  Object.defineProperty(Navigator.prototype, "canShare", {
    configurable: true, value: (data) => !!data && typeof data.text === "string",
  });
  Object.defineProperty(Navigator.prototype, "share", {
    configurable: true,
    value(data) {
      const activated = navigator.userActivation.isActive;
      window.lexitroShares.push({title: data.title, text: data.text, activated});
      if (!activated) return Promise.reject(new DOMException("needs a user activation", "NotAllowedError"));
      const answer = window.lexitroShareAnswer;
      if (answer === "open") return new Promise(() => {});  // the player has not chosen yet
      return answer === "shared" ? Promise.resolve() : Promise.reject(new DOMException("stub", answer));
    },
  });
}

function noShare() {
  delete Navigator.prototype.share;
  delete Navigator.prototype.canShare;
}

// A fresh profile in chromium as the other page tests run it, INIT run in every page before its own
// scripts; closed after T.
async function launch(t, init) {
  const phone = await launchPhone();
  t.after(phone.close);
  const {context} = phone;
  if (init) await context.addInitScript(init);
  const log = new ErrorLog();
  const open = async (url) => {
    const page = await context.newPage();
    watchErrors(page, log);
    await page.goto(url);
    return {page, game: touchGame(page)};
  };
  return {context, log, open};
}

// The home screen of level 5 (the profile's share is there), a returning player's.
async function homeOfLevel5(game) {
  await game.ready();
  await game.driver("pref set user_is_first_open int 0");
  await game.driver("pref set user_current_level int 5");
  await game.driver("restart");
  await waitFor("the home screen", async () => (await game.state()).screen === "MainScreen");
}

async function openProfile(game) {
  await game.tap("MainScreen/ProfileButton");
  // At rest: a tap while it slides in can miss its buttons.
  await waitFor("the profile at rest", async () => {
    const profile = await game.driver("find Profile");
    return profile.alpha === 1 && profile.rect[0] === 0 && (await game.driver("find Profile/ShareButton")).interactable;
  });
}

test("chromium: a share goes to the phone's share dialog, and to the game's sheet where it fails",
     {skip: why || false}, async (t) => {
  const server = await startServer();
  t.after(() => server.stop());
  const {log, open} = await launch(t, phoneShare);
  const {page, game} = await open(`${server.url}?driver`);
  const shares = () => page.evaluate(() => window.lexitroShares);
  const step = stepper(t);
  let text;

  await step("the profile's share by a tap opens the dialog with the statistics; its end pays the first share",
             async () => {
    await homeOfLevel5(game);
    await openProfile(game);
    const coins = (await game.state()).coins;
    await game.tap("Profile/ShareButton");
    const [share] = await waitFor("the dialog", async () => (await shares()).length === 1 && shares());
    assert.equal(share.title, kTitle);
    assert.ok(share.text.startsWith(kStatsShare), share.text);
    assert.equal(share.activated, true, "started within the tap's user activation");
    text = share.text;
    await waitFor("the first share's 200 coins", async () => (await game.state()).coins === coins + 200);
    const s = await game.state();
    assert.equal(s.shareSheet.shown, false);
    assert.ok(!s.panels.includes("ShareSheet"));
    assert.deepEqual(log.errors, []);
  });

  await step("a dismissed dialog (AbortError) ends the share quietly", async () => {
    await page.evaluate(() => { window.lexitroShareAnswer = "AbortError"; });
    await game.tap("Profile/ShareButton");
    await waitFor("the second dialog", async () => (await shares()).length === 2);
    // Frames enough for the answer to arrive and for a sheet to fade in, were one shown.
    await game.driver("advance 0.5");
    const s = await game.state();
    assert.equal(s.shareSheet.shown, false);
    assert.ok(!s.panels.includes("ShareSheet"));
    assert.equal(s.toast, null);
    assert.deepEqual(log.errors, []);
  });

  await step("a dialog that fails for another reason falls back to the game's sheet", async () => {
    await page.evaluate(() => { window.lexitroShareAnswer = "DataError"; });
    await game.tap("Profile/ShareButton");
    const s = await waitFor("the game's sheet", async () => {
      const now = await game.state();
      return now.shareSheet.shown && now;
    });
    const third = (await shares())[2];
    assert.equal(third.activated, true);
    assert.equal(s.shareSheet.text, third.text);
    assert.equal(s.shareSheet.text, text);
    await game.tap("ShareSheet/CloseButton");
    await waitFor("the sheet closed", async () => !(await game.state()).shareSheet.shown);
    assert.deepEqual(log.errors, []);
  });

  await step("the driver sees the dialog's text while it is open", async () => {
    await page.evaluate(() => { window.lexitroShareAnswer = "open"; });
    const before = await game.state();
    assert.equal(before.shareSheet.dialog, null);
    await game.tap("Profile/ShareButton");
    await waitFor("the fourth dialog", async () => (await shares()).length === 4);
    await game.driver("advance 0.5");
    const s = await game.state();
    assert.equal(s.shareSheet.dialog, text);
    assert.equal(s.shareSheet.shown, false);
  });
});

test("chromium: without a share dialog the game's own sheet shows", {skip: why || false}, async (t) => {
  const server = await startServer();
  t.after(() => server.stop());
  const {log, open} = await launch(t, noShare);
  const {page, game} = await open(`${server.url}?driver`);
  assert.equal(await page.evaluate(() => typeof navigator.share), "undefined");
  await homeOfLevel5(game);
  await openProfile(game);
  await game.tap("Profile/ShareButton");
  const s = await waitFor("the game's sheet", async () => {
    const now = await game.state();
    return now.panels.includes("ShareSheet") && now;
  });
  assert.ok(s.shareSheet.text.startsWith(kStatsShare), s.shareSheet.text);
  assert.equal((await game.driver("find ShareSheet/Title")).text, kTitle);
  assert.deepEqual(log.errors, []);
});

// The damage, done in a page of the same origin where the game does not run (nothing of the game
// writes the store meanwhile): the file's copy in IndexedDB, or the newer copy in localStorage.
async function damage(page, how) {
  await page.evaluate(async (kind) => {
    const file = "/data/lexitro/prefs.db";
    const noise = (n) => {
      const bytes = new Uint8Array(n);
      for (let i = 0; i < n; ++i) bytes[i] = (i * 7919 + 13) % 251;  // no SQLite header, no page
      return bytes;
    };
    if (kind === "noise in localStorage") {
      localStorage.setItem("lexitro-save", btoa(String.fromCharCode(...noise(8192))));
      localStorage.setItem("lexitro-save-seq", String(Number(localStorage.getItem("lexitro-save-seq")) + 1));
      return;
    }
    const db = await new Promise((resolve, reject) => {
      const request = indexedDB.open("/data");
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
    const done = (request) => new Promise((resolve, reject) => {
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
    const entry = await done(db.transaction(["FILE_DATA"]).objectStore("FILE_DATA").get(file));
    if (!entry) throw new Error("no save in IndexedDB");
    const pageSize = (entry.contents[16] << 8) | entry.contents[17];
    if (kind === "cut after its first page in IndexedDB") {
      // A write cut off: the schema's page is there, the values' pages are not.
      entry.contents = entry.contents.slice(0, pageSize);
    } else if (kind === "header overwritten in IndexedDB") {
      // The first page's head is noise; the values' pages are whole.
      entry.contents.set(noise(100), 0);
    } else {
      entry.contents = noise(entry.contents.length);
    }
    entry.timestamp = new Date();
    await done(db.transaction(["FILE_DATA"], "readwrite").objectStore("FILE_DATA").put(entry, file));
    // The copy in localStorage no newer than IndexedDB's, as once a sync has ended (the page's last one,
    // at pagehide, may have been cut off): else the start would rightly take it instead.
    const seq = await done(db.transaction(["FILE_DATA"]).objectStore("FILE_DATA").get(file + ".seq"));
    localStorage.setItem("lexitro-save-seq", new TextDecoder().decode(seq.contents));
    db.close();
  }, how);
}

test("chromium: a damaged save is salvaged and the player told; a first visit says nothing", {skip: why || false},
     async (t) => {
  const server = await startServer();
  t.after(() => server.stop());
  const cases = [
    {how: "header overwritten in IndexedDB", notice: kKeptNotice},
    {how: "cut after its first page in IndexedDB", notice: kLostNotice},
    {how: "noise in IndexedDB", notice: kLostNotice},
    // The older copy in IndexedDB is whole: it is taken, and there is nothing to tell.
    {how: "noise in localStorage", notice: null},
  ];
  for (const c of cases) {
    await t.test(c.how, async (st) => {
      const {log, open} = await launch(st, null);
      const first = await open(`${server.url}?driver`);
      await first.game.ready();
      await waitFor("the board to take keys", async () => (await first.game.state()).canType);
      await first.game.tap("PlayScreen/Keyboard/Key_W");
      await waitFor("the first tap taken", async () => (await first.game.row(0)) === "W");
      assert.equal((await first.game.driver("pref get save_damage_notice")).value, null);
      assert.equal((await first.game.state()).toast, null, "a first visit shows no message");
      await first.game.driver("pref set user_is_first_open int 0");
      await first.game.driver("pref set user_current_level int 7");
      // Every write handed to IndexedDB before the page goes.
      await waitFor("the save written", () => first.page.evaluate(() => !Module.lexitroSync.running));
      await first.page.close();

      const elsewhere = await open(`${server.url}no-game-here`);
      await damage(elsewhere.page, c.how);
      await elsewhere.page.close();

      const again = await open(`${server.url}?driver`);
      await again.game.ready();
      assert.equal((await again.game.driver("pref get save_damage_notice")).value, c.notice);
      // The first tap tells it again, for a player who missed the first second.
      const s = await waitFor("the home or the play screen", async () => {
        const now = await again.game.state();
        return now.canType || now.screen === "MainScreen" ? now : null;
      });
      await again.game.tap(s.screen === "MainScreen" ? "MainScreen/SettingsButton" : "PlayScreen/Keyboard/Key_W");
      if (c.notice) {
        await waitFor(`the toast "${c.notice}"`, async () => (await again.game.state()).toast === c.notice);
      } else {
        assert.equal((await again.game.state()).toast, null);
      }
      // What was kept holds the level reached; with nothing kept it is gone.
      const level = (await again.game.driver("pref get user_current_level")).value;
      if (c.notice === kLostNotice) assert.notEqual(level, 7);
      else assert.equal(level, 7);
      // Told once: the next visit is quiet.
      await again.page.reload();
      await again.game.ready();
      assert.equal((await again.game.driver("pref get save_damage_notice")).value, null);
      assert.deepEqual(log.errors.filter((e) => !/404|Failed to load resource/.test(e)), []);
    });
  }
});
