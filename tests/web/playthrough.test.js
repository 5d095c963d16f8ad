// The same play-through, from level 1's tutorial to level 5, in the page on a phone in headless
// chromium and in lexitro-sim, the desktop's headless driver, with the same settings, seed and date:
// both must end the same (level, coins, items, statistics, panels and ads seen, the ads' results,
// the analytics events in order).
"use strict";
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const test = require("node:test");
const {artefacts, startServer} = require("./support.js");
const {openPhone, whyNoChromium} = require("./phone.js");
const {PlayThrough} = require("./playthrough.js");
const {SimSession, simPath} = require("./sim.js");

const kDate = "2027-03-05";
const kSeed = 3;
const kUnordered = new Set(["social:event:activate_app", "attribution:event:sdk_start",
                            "attribution:event:af_complete_registration", "analytics:user_property:session_id",
                            "analytics:event:ads_info"]);
const sim = simPath();
const why = whyNoChromium || (!sim ? "no lexitro-sim: build the native tree (build/) or set LEXITRO_SIM" : null);

test("chromium and lexitro-sim: one play-through, the same outcome", {skip: why || false}, async (t) => {
  const server = await startServer();
  let phone;
  let desktop;
  t.after(async () => {
    if (phone) await phone.close();
    if (desktop) await desktop.close();
    await server.stop();
  });

  phone = await openPhone();
  await phone.page.goto(`${server.url}?driver`);
  await phone.game.ready();
  const inPage = await new PlayThrough(phone.game).all(kDate, kSeed);
  fs.mkdirSync(artefacts, {recursive: true});
  await phone.page.screenshot({path: path.join(artefacts, "chromium-playthrough-level5.png")});
  assert.deepEqual(phone.log.errors, []);

  // The desktop's store has seen one launch too before the play-through's relaunch.
  desktop = SimSession.open(sim);
  await desktop.driver("start");
  const onDesktop = new PlayThrough(desktop);
  await onDesktop.until("the sim's play screen", (s) => s.level >= 1);
  const inSim = await onDesktop.all(kDate, kSeed);

  // What the play-through is about holds in the page on its own.
  assert.equal(inPage.typed, "WORDS");
  assert.equal(inPage.level, 5);
  assert.equal(inPage.lostAnswer, "CRANE");
  assert.deepEqual(inPage.ads.map((a) => `${a.kind} ${a.place}`),
                   ["interstitial LevelEnd", "interstitial ReturnHome", "interstitial NoThanks", "rewarded FreeCoin",
                    "interstitial NoThanks", "rewarded FreeCoin", "interstitial LevelEnd", "interstitial LevelEnd",
                    "rewarded XReward"]);
  assert.deepEqual(inPage.panelsSeen, ["HowToPlay", "Settings", "RateUs", "Profile", "ShareSheet", "Shop",
                                       "FreeCoins", "RoundOver", "TheWordWas"]);
  assert.equal(inPage.items.search, inPage.checkpoints[0].items.search - 1, "Search was used once");
  // And the page ends as the desktop does.
  for (const key of ["level", "coins", "items", "score", "stats", "panelsSeen", "ads", "lostAnswer", "roundFigures"]) {
    assert.deepEqual(inPage[key], inSim[key], key);
  }
  assert.deepEqual(inPage.checkpoints, inSim.checkpoints, "checkpoints");
  assert.deepEqual(inPage.adResults, inSim.adResults, "adresults");
  // The same events, as many of each; in the same order but for those whose time is the wall clock's
  // in the page: the start-up sequence's (game time from the launch, while the page's player plays on
  // in real time) and the ad loads' reports (a load takes real time).
  const counts = (events) => events.reduce((m, e) => m.set(e, (m.get(e) || 0) + 1), new Map());
  assert.deepEqual(counts(inPage.events), counts(inSim.events), "events, as many of each");
  const ordered = (events) => events.filter((e) => !kUnordered.has(e));
  assert.deepEqual(ordered(inPage.events), ordered(inSim.events), "events in order");
});
