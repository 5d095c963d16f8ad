// One play-through in driver commands, run the same on the page and on lexitro-sim so that their
// outcomes can be compared: level 1's tutorial to level 5, a level lost on purpose, every panel on
// the way, the local ads watched and their rewards collected, an item used. Waits step game time
// (`advance`) until a condition holds, never the wall clock, so a slow machine only takes longer.
"use strict";

const kStatsKeys = ["user_word_guess", "user_round_word_guess", "user_win_rate", "user_round_win_rate",
                    "user_average_guess", "user_guess_distribution", "user_round_guess_distribution",
                    "user_current_win_streak", "user_current_lose_streak", "user_best_streak", "user_elo"];
// Dictionary words, none of them CRANE: the lost level's six guesses.
const kWrongGuesses = ["SLATE", "CHORE", "GRACE", "TRACK", "SWING", "WINGS"];

class PlayThrough {
  constructor(session) {
    this.s = session;
    this.panelsSeen = [];  // each panel the run waited for and saw, in order
    this.ads = [];         // each ad seen on screen: kind and place
    this.checkpoints = [];
  }

  run(line) { return this.s.driver(line); }

  async state() {
    try {
      return await this.run("state");
    } catch (e) {
      return null;  // not yet: the play screen loads after the splash
    }
  }

  // Steps game time a quarter second at a time until CHECK(state) holds; its state.
  async until(what, check, seconds = 60) {
    for (let t = 0; t <= seconds; t += 0.25) {
      const s = await this.state();
      if (s && await check(s)) return s;
      await this.run("advance 0.25");
    }
    const last = await this.state();
    throw new Error(`${what}: not within ${seconds} s of game time (last state: ${last ? JSON.stringify({
      level: last.level, screen: last.screen, panels: last.panels, ads: last.ads, toast: last.toast}) : "none"})`);
  }

  // A panel of state.panels in front, waited for and noted.
  async panel(name) {
    await this.until(`${name} in front`, (s) => s.panels[0] === name);
    this.panelsSeen.push(name);
  }

  async noPanels(what) { await this.until(what, (s) => s.panels.length === 0); }

  async click(objectPath) {
    const answer = await this.run(`click ${objectPath}`);
    if (answer.hit !== objectPath) throw new Error(`click ${objectPath} hit ${answer.hit}`);
  }

  // An ad of KIND at PLACE comes on screen and is watched to the end; then it is gone.
  async watch(kind, place, coins = 0) {
    const before = (await this.state()).coins;
    const s = await this.until(`the ${kind} ad at ${place}`, (st) => st.ads.overlay !== null);
    if (s.ads.overlay.kind !== kind || s.ads.overlay.place !== place) {
      throw new Error(`the ad on screen is ${JSON.stringify(s.ads.overlay)}, not ${kind} at ${place}`);
    }
    this.ads.push(s.ads.overlay);
    await this.run("ads finish");
    // Requests made while the ad state lasts (5 s after the return) are dropped: it is waited out.
    await this.until(`the ${kind} ad at ${place} gone and paid`,
                     (st) => st.ads.overlay === null && st.coins === before + coins && st.ads.state === "None");
  }

  // An interstitial due at the next request: past every interval since the last ad, and loaded. Each
  // request of the game's but the run's first (which starts its first delay) comes after this, so that
  // none depends on how much real time the page took since the last ad.
  async interstitialDue() {
    await this.run("clock +120");
    await this.until("an interstitial loaded", (s) => s.ads.interReady);
  }

  async rewardedReady() { await this.until("a rewarded video loaded", (s) => s.ads.rewardedReady); }

  // What the player has at a moment when nothing moves: the coins landed and the counters run up.
  async checkpoint(name) {
    const s = await this.until(`${name}: the coins landed`, (st) => st.flyingCoins === 0 &&
        st.counters["PlayScreen/TopBar/CoinText"] === st.coins && st.counters["MainScreen/CoinText"] === st.coins);
    this.checkpoints.push({name, level: s.level, coins: s.coins, items: s.items, screen: s.screen,
                           panels: s.panels, row: s.row, guessNeeded: s.guessNeeded});
  }

  // Row ROW typed and submitted through the on-screen keys; waits until the row is revealed.
  async guess(word, row) {
    await this.until(`row ${row} open to typing`, (s) => s.canType && s.row === row);
    await this.run(`type ${word}`);
    await this.run("enter");
  }

  async launch(first) {
    await this.run(first);
    await this.until("the play screen loaded", (s) => s.level >= 1);
  }

  async playTutorial() {
    await this.until("level 1's tutorial", (s) => s.level === 1 && s.tutorial.typing === "W" && s.canType);
    let typed = "";
    for (;;) {
      const lifted = (await this.state()).tutorial.typing;
      if (lifted === "Return") break;
      await this.click(`PlayScreen/Keyboard/Key_${lifted}`);
      typed += lifted;
      if (typed.length > 5) throw new Error(`the tutorial lifted more than five letters: ${typed}`);
      await this.until(`the tutorial past ${lifted}`, (s) => s.tutorial.typing !== lifted);
    }
    await this.click("PlayScreen/Keyboard/Key_Enter");
    await this.until("level 2", (s) => s.level === 2 && s.canType && !s.congratulating);
    return typed;
  }

  async playLevel2() {
    await this.until("the level-2 hint", (s) => s.tutorial.hint);
    await this.click("HowToPlay/OpenButton");
    await this.panel("HowToPlay");
    await this.click("HowToPlay/CloseButton");
    await this.until("the hint gone", (s) => !s.tutorial.hint && s.panels.length === 0);
    await this.run("answer CRANE");
    await this.guess("SLATE", 0);
    await this.interstitialDue();
    await this.guess("CRANE", 1);
    await this.watch("interstitial", "LevelEnd");
    await this.until("level 3", (s) => s.level === 3 && s.screen === "PlayScreen" && s.canType &&
        !s.congratulating);
  }

  // The home screen's panels, and the ads of the shop and the free-coins panel.
  async visitHome() {
    await this.interstitialDue();
    await this.click("PlayScreen/TopBar/BackButton");
    await this.watch("interstitial", "ReturnHome");
    await this.until("the home screen", (s) => s.screen === "MainScreen");
    await this.click("MainScreen/SettingsButton");
    await this.panel("Settings");
    await this.click("Settings/CloseButton");
    await this.noPanels("the settings closed");
    await this.click("MainScreen/RateButton");
    await this.panel("RateUs");
    await this.click("RateUs/CloseButton");
    await this.noPanels("the rating prompt closed");

    await this.click("MainScreen/ProfileButton");
    await this.panel("Profile");
    await this.click("Profile/ShareButton");
    await this.panel("ShareSheet");
    await this.click("ShareSheet/CloseButton");  // the first share pays when the sheet closes
    await this.until("the sheet closed", (s) => s.panels[0] === "Profile" && s.flyingCoins === 0);
    await this.interstitialDue();
    await this.click("Profile/CloseButton");
    await this.watch("interstitial", "NoThanks");
    await this.noPanels("the profile closed");
    await this.checkpoint("the profile's first share and its interstitial");

    await this.click("MainScreen/ShopButton");
    await this.panel("Shop");
    await this.rewardedReady();
    await this.click("Shop/FreeCoinOffer");
    await this.watch("rewarded", "FreeCoin", 25);
    await this.checkpoint("the shop's free coins");
    await this.interstitialDue();
    await this.click("Shop/BackButton");
    await this.watch("interstitial", "NoThanks");
    await this.panel("FreeCoins");  // opens 0.5 s after the shop has gone
    await this.rewardedReady();
    await this.click("FreeCoins/ClaimButton");
    await this.watch("rewarded", "FreeCoin", 25);
    await this.noPanels("the free-coins panel gone");
    await this.checkpoint("the free-coins panel's coins");
    await this.click("MainScreen/PlayButton");
    await this.until("back on the play screen", (s) => s.screen === "PlayScreen" && s.canType);
  }

  // Level 3 won with the help of Search, which reveals a letter.
  async playLevel3() {
    await this.run("answer CRANE");
    const before = await this.state();
    await this.click("PlayScreen/Items/SearchButton");
    await this.until("Search's letter revealed", (s) => s.canType && s.board.some((c) => c.letter !== "") &&
        s.tracking.searchUsed > before.tracking.searchUsed);
    await this.checkpoint("Search used");
    // A revealed letter sits in its cell: type only the rest of the row.
    const s = await this.state();
    for (let i = 0; i < 5; ++i) {
      if (s.board[i].letter === "") await this.run(`type ${"CRANE"[i]}`);
    }
    await this.interstitialDue();
    await this.run("enter");
    await this.watch("interstitial", "LevelEnd");
    await this.until("level 4", (st) => st.level === 4 && st.canType && !st.congratulating);
  }

  // Level 4 lost: six wrong guesses, the round-over panel, no thanks, the answer panel and its
  // doubled coins for a video.
  async loseLevel4() {
    await this.run("answer CRANE");
    for (let row = 0; row < 6; ++row) await this.guess(kWrongGuesses[row], row);
    await this.panel("RoundOver");
    await this.until("no-thanks shown", async () => {
      const button = await this.run("find RoundOver/NoThanksButton");
      return button.interactable && button.alpha >= 1;
    });
    await this.interstitialDue();
    await this.click("RoundOver/NoThanksButton");
    await this.watch("interstitial", "LevelEnd");
    await this.panel("TheWordWas");
    this.lostAnswer = (await this.run("find TheWordWas/Answer")).text;
    this.roundFigures = [];
    for (const name of ["WordsGuessed", "WinRate", "RoundCoins", "DoubleRoundCoins",
                        ...[0, 1, 2, 3, 4, 5].map((i) => `Count_${i}`)]) {
      this.roundFigures.push((await this.run(`find TheWordWas/${name}`)).text);
    }
    await this.checkpoint("the answer panel");
    await this.rewardedReady();
    await this.click("TheWordWas/DoubleCoinButton");
    const doubled = Number((await this.run("find TheWordWas/DoubleRoundCoins")).text);
    await this.watch("rewarded", "XReward", doubled);
    await this.until("level 5", (s) => s.level === 5 && s.panels.length === 0);
    await this.checkpoint("level 5");
  }

  // The outcome to compare: everything deterministic this run has seen.
  async outcome() {
    const s = await this.state();
    const stats = {};
    for (const key of kStatsKeys) stats[key] = (await this.run(`pref get ${key}`)).value;
    const events = (await this.run("events")).events;
    const results = (await this.run("adresults")).results;
    return {
      level: s.level, coins: s.coins, items: s.items, score: s.score, stats,
      panelsSeen: this.panelsSeen, ads: this.ads, checkpoints: this.checkpoints,
      lostAnswer: this.lostAnswer, roundFigures: this.roundFigures,
      adResults: results.map((r) => ({kind: r.kind, place: r.place, action: r.action, arg: r.arg,
                                      mainThread: r.mainThread})),
      events: events.map((e) => `${e.service}:${e.kind}:${e.name}`),
    };
  }

  // From a store that has seen one launch, as the page's has: the date, the seed, the relaunch.
  async all(date, seed) {
    // The page's frames run between two commands: the first launch's start-up (its last step at
    // 1.7 s) and its ad loads are let finish before the events are drained, or one could land after.
    await this.until("the first launch's start-up over",
                     (s) => s.time >= 3 && s.ads.interReady && s.ads.rewardedReady);
    await this.run(`date ${date}`);
    await this.run(`seed ${seed}`);
    await this.run("events");
    await this.run("adresults");
    await this.launch("restart");
    const typed = await this.playTutorial();
    await this.checkpoint("level 1 won");
    await this.playLevel2();
    await this.checkpoint("level 2 won");
    await this.visitHome();
    await this.playLevel3();
    await this.checkpoint("level 3 won");
    await this.loseLevel4();
    return {typed, ...(await this.outcome())};
  }
}

module.exports = {PlayThrough};
