#!/usr/bin/env bash
# Renders the screenshots of docs/ with the headless driver, each on a fresh data folder.
# Usage: tools/screenshots.sh [SIM] (default build/bin/lexitro-sim)
set -euo pipefail
sim="${1:-build/bin/lexitro-sim}"
docs="$(cd "$(dirname "$0")/.." && pwd)/docs"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

shoot() {  # NAME, then the commands on standard input
  rm -rf "$work/data"
  "$sim" --data-dir "$work/data" >"$work/$1.log" 2>&1 || { cat "$work/$1.log" >&2; exit 1; }
  echo "docs/screenshot-$1.png"
}
returning() { printf 'pref set user_is_first_open int 0\npref set user_current_level int %s\n' "$1"; }

# The bar part-way through its steps.
printf 'start\nadvance 0.9\nscreenshot %s/screenshot-splash.png\n' "$docs" | shoot splash
# Level 1: two keys of the chain typed, the third lifted.
printf 'start\nadvance 3\ntype WO\nadvance 0.3\nscreenshot %s/screenshot-tutorial.png\n' "$docs" | shoot tutorial
# Level 1 with a full row that is not the word shown, and level 2's hint with its line.
printf 'start\nadvance 3\nkey w\nkey o\nkey r\nkey d\nkey e\nadvance 0.3\nscreenshot %s/screenshot-tutorial-not-quite.png\n' \
  "$docs" | shoot tutorial-not-quite
{ returning 2; printf 'start\nadvance 3\nscreenshot %s/screenshot-tutorial-colours.png\n' "$docs"; } | shoot tutorial-colours
{ returning 7; printf 'start\nadvance 3\nscreenshot %s/screenshot-home.png\n' "$docs"; } | shoot home
# A first row refused: the toast leaves the row readable, over the keyboard's top edge.
{ returning 7; printf 'start\nadvance 3\nclick MainScreen/PlayButton\nadvance 0.5\nanswer CRANE\ntype CRA\nenter\n'
  printf 'advance 0.5\nscreenshot %s/screenshot-toast.png\n' "$docs"; } | shoot toast
{ returning 7; printf 'start\nadvance 3\nclick MainScreen/PlayButton\nadvance 0.5\nclick HowToPlay/OpenButton\n'
  printf 'advance 0.5\nscreenshot %s/screenshot-how-to-play.png\n' "$docs"; } | shoot how-to-play
# A lost round with a score of 12 pays 60 coins on play-again; the shot is mid-flight.
{ returning 6; printf 'pref set user_score_number int 12\nstart\nadvance 3\nclick MainScreen/PlayButton\n'
  printf 'advance 0.5\nanswer CRANE\n'
  for word in HOUSE PLANT SMILE BRICK LIGHT FOUND; do printf 'type %s\nenter\nadvance 1.5\n' "$word"; done
  printf 'advance 6.5\nclick RoundOver/NoThanksButton\nadvance 0.5\nclick TheWordWas/PlayAgainButton\n'
  printf 'advance 0.75\nscreenshot %s/screenshot-coin-flight.png\n' "$docs"; } | shoot coin-flight
# A round of three wins (in 2, 2 and 3 guesses) lost at its fourth level: the round-over panel with
# its no-thanks shown, then the answer panel.
{ returning 6; printf 'start\nadvance 3\nclick MainScreen/PlayButton\nadvance 0.5\n'
  printf 'answer SLATE\ntype CRANE\nenter\nadvance 1.5\ntype SLATE\nenter\nadvance 4\n'
  printf 'answer MOUND\ntype CRANE\nenter\nadvance 1.5\ntype MOUND\nenter\nadvance 4\n'
  printf 'answer BRICK\ntype CRANE\nenter\nadvance 1.5\ntype PLANT\nenter\nadvance 1.5\ntype BRICK\nenter\nadvance 4\n'
  printf 'answer CRANE\n'
  for word in HOUSE PLANT SMILE BRICK LIGHT FOUND; do printf 'type %s\nenter\nadvance 1.5\n' "$word"; done
  printf 'advance 6.5\nscreenshot %s/screenshot-round-over.png\n' "$docs"
  printf 'click RoundOver/NoThanksButton\nadvance 0.5\nscreenshot %s/screenshot-answer-panel.png\n' "$docs"; } | shoot round-end
# Two guesses in, then the answer and its congratulations.
{ returning 5; printf 'start\nadvance 3\nclick MainScreen/PlayButton\nadvance 0.5\nanswer CRANE\n'
  printf 'type SLATE\nenter\nadvance 1.5\ntype CHORE\nenter\nadvance 1.5\ntype BR\n'
  printf 'screenshot %s/screenshot-mid-level.png\n' "$docs"; } | shoot mid-level
{ returning 5; printf 'start\nadvance 3\nclick MainScreen/PlayButton\nadvance 0.5\nanswer CRANE\n'
  printf 'type SLATE\nenter\nadvance 1.5\ntype CRANE\nenter\nadvance 2.2\n'
  printf 'screenshot %s/screenshot-congratulations.png\n' "$docs"; } | shoot congratulations
{ printf 'theme dark on\n'; returning 5; printf 'start\nadvance 3\nclick MainScreen/PlayButton\nadvance 0.5\nanswer CRANE\n'
  printf 'type SLATE\nenter\nadvance 1.5\ntype CRANE\nenter\nadvance 2.2\n'
  printf 'screenshot %s/screenshot-congratulations-dark.png\n' "$docs"; } | shoot congratulations-dark
# The answer's meaning on the congratulations, two lines long.
{ returning 5; printf 'start\nadvance 3\nclick MainScreen/PlayButton\nadvance 0.5\nanswer PANDA\n'
  printf 'type PLANT\nenter\nadvance 1.5\ntype PANDA\nenter\nadvance 2.2\n'
  printf 'screenshot %s/screenshot-congratulations-definition.png\n' "$docs"; } | shoot congratulations-definition
# The same board in each look: a few rows with all three marks, the next row being typed.
board() {  # the commands that set the look, if any
  returning 5; printf "$1"
  printf 'start\nadvance 3\nclick MainScreen/PlayButton\nadvance 0.5\nanswer CRANE\n'
  printf 'type SLATE\nenter\nadvance 1.5\ntype CHORE\nenter\nadvance 1.5\ntype RA\nadvance 0.4\n'
}
{ board ''; printf 'screenshot %s/screenshot-board-light.png\n' "$docs"; } | shoot board-light
{ board 'theme dark on\n'; printf 'screenshot %s/screenshot-board-dark.png\n' "$docs"; } | shoot board-dark
{ board 'theme highcontrast on\n'; printf 'screenshot %s/screenshot-board-high-contrast.png\n' "$docs"; } | shoot board-high-contrast
{ printf 'theme dark on\n'; returning 7; printf 'start\nadvance 3\nscreenshot %s/screenshot-home-dark.png\n' "$docs"; } | shoot home-dark
# The dark shop once its free coins have landed: the list of items in full.
{ printf 'theme dark on\n'; returning 5; printf 'start\nadvance 5\nclick MainScreen/ShopButton\nadvance 0.5\n'
  printf 'click Shop/FreeCoinOffer\nads finish\nadvance 3\nscreenshot %s/screenshot-shop-dark.png\n' "$docs"; } | shoot shop-dark
# Target's darts part-way to their keys, after one guess.
{ returning 5; printf 'start\nadvance 3\nclick MainScreen/PlayButton\nadvance 0.5\nanswer CRANE\n'
  printf 'type SPEND\nenter\nadvance 1.6\nclick PlayScreen/Items/TargetButton\nadvance 0.75\n'
  printf 'screenshot %s/screenshot-items-dart.png\n' "$docs"; } | shoot items-dart
# Hard mode: two guesses in, a third that drops the E found in place is refused, its row kept.
{ returning 5; printf 'start\nadvance 3\nclick MainScreen/PlayButton\nadvance 0.5\nhardmode on\nanswer CRANE\n'
  printf 'type SLATE\nenter\nadvance 1.6\ntype GRACE\nenter\nadvance 1.6\ntype TRACK\nenter\nadvance 0.6\n'
  printf 'screenshot %s/screenshot-hard-mode.png\n' "$docs"; } | shoot hard-mode
# The shop from the home screen, its free coins on their way to its counter.
{ returning 5; printf 'start\nadvance 5\nclick MainScreen/ShopButton\nadvance 0.5\nclick Shop/FreeCoinOffer\n'
  printf 'ads finish\nadvance 0.9\nscreenshot %s/screenshot-shop.png\n' "$docs"; } | shoot shop
# Leaving the shop: the free-coins panel half a second later, its no-thanks shown after 3 s.
{ returning 5; printf 'start\nadvance 3\nclick MainScreen/ShopButton\nadvance 0.5\nclick Shop/BackButton\n'
  printf 'advance 4\nscreenshot %s/screenshot-free-coins.png\n' "$docs"; } | shoot free-coins
# The profile with some wins (the first run's set-up would clear them), then its share sheet.
profile_stats() {
  printf 'pref set user_is_first_open int 0\npref set user_current_level int 25\npref set user_total_level int 24\n'
  printf 'pref set user_word_guess int 19\npref set user_average_guess float 3.6842105\n'
  printf 'pref set user_guess_distribution string 0|3|6|5|3|2|\npref set user_coin_number int 340\n'
}
{ profile_stats; printf 'start\nadvance 5\nclick MainScreen/ProfileButton\nadvance 1\n'
  printf 'screenshot %s/screenshot-profile.png\n' "$docs"; } | shoot profile
{ profile_stats; printf 'start\nadvance 5\nclick MainScreen/ProfileButton\nadvance 1\nclick Profile/ShareButton\n'
  printf 'advance 1\nscreenshot %s/screenshot-share-sheet.png\n' "$docs"; } | shoot share-sheet
# Settings with the vibration switched off and hard mode on while a level is set up (its note shows);
# the same panel switched to the dark theme; the rating prompt with four stars chosen.
{ returning 5; printf 'start\nadvance 3\nclick MainScreen/SettingsButton\nadvance 0.5\nclick Settings/VibrationToggle\n'
  printf 'click Settings/HardModeToggle\nadvance 0.5\nscreenshot %s/screenshot-settings.png\n' "$docs"; } | shoot settings
{ returning 5; printf 'start\nadvance 3\nclick MainScreen/SettingsButton\nadvance 0.5\nclick Settings/DarkThemeToggle\n'
  printf 'advance 0.5\nscreenshot %s/screenshot-settings-dark.png\n' "$docs"; } | shoot settings-dark
# The comfort switches on, light and dark: larger text over every panel text, and the footer.
{ returning 5; printf 'pref set user_reduce_motion int 1\npref set user_larger_text int 1\n'
  printf 'start\nadvance 3\nclick MainScreen/SettingsButton\nadvance 0.5\n'
  printf 'screenshot %s/screenshot-settings-comforts.png\n' "$docs"; } | shoot settings-comforts
{ returning 5; printf 'pref set user_reduce_motion int 1\npref set user_larger_text int 1\ntheme dark on\n'
  printf 'start\nadvance 3\nclick MainScreen/SettingsButton\nadvance 0.5\n'
  printf 'screenshot %s/screenshot-settings-comforts-dark.png\n' "$docs"; } | shoot settings-comforts-dark
# The question before a reset of the progress, over the settings.
{ returning 5; printf 'start\nadvance 3\nclick MainScreen/SettingsButton\nadvance 0.5\n'
  printf 'click Settings/ResetProgressButton\nadvance 0.5\nscreenshot %s/screenshot-reset-progress.png\n' "$docs"; } | shoot reset-progress
# Search's card the first time it is used, after one guess.
{ returning 5; printf 'start\nadvance 3\nclick MainScreen/PlayButton\nadvance 0.5\nanswer CRANE\n'
  printf 'type SPEND\nenter\nadvance 1.6\nclick PlayScreen/Items/SearchButton\nadvance 1.5\n'
  printf 'screenshot %s/screenshot-item-help.png\n' "$docs"; } | shoot item-help
{ returning 5; printf 'start\nadvance 3\nclick MainScreen/RateButton\nadvance 0.5\nclick RateUs/Star_3\n'
  printf 'advance 0.3\nscreenshot %s/screenshot-rate-us.png\n' "$docs"; } | shoot rate-us
# The gift box on level 3: its button up beside the board, then its panel with a gift chosen.
{ returning 3; printf 'start\nadvance 3\nclick MainScreen/PlayButton\nadvance 0.5\nanswer CRANE\ntype SLATE\nenter\n'
  printf 'advance 5.6\nscreenshot %s/screenshot-gift-box-button.png\nclick QuickSuggest/OpenButton\nadvance 0.5\n' "$docs"
  printf 'click QuickSuggest/Gift_1\nadvance 0.3\nscreenshot %s/screenshot-gift-box.png\n' "$docs"; } | shoot gift-box
# The daily word on day 64 (its word is SWING), light and dark: the board with a row being typed, the
# result after a win in 3, and the share sheet with its grid.
for look in light dark; do
  { returning 5; [ "$look" = dark ] && printf 'theme dark on\n'
    printf 'date 2027-03-05\nstart\nadvance 2.5\nclick MainScreen/DailyButton\nadvance 0.3\n'
    printf 'type CRANE\nenter\nadvance 1.6\ntype SLING\nenter\nadvance 1.6\ntype SWI\nadvance 0.5\n'
    printf 'screenshot %s/screenshot-daily-board-%s.png\n' "$docs" "$look"
    printf 'delete\ndelete\ndelete\ntype SWING\nenter\nadvance 3\nscreenshot %s/screenshot-daily-result-%s.png\n' "$docs" "$look"
    printf 'click DailyResult/ShareButton\nadvance 1.2\nscreenshot %s/screenshot-daily-share-%s.png\n' "$docs" "$look"
  } | shoot "daily-$look"
done
# The house ad as a rewarded video once its countdown has run out.
{ returning 5; printf 'start\nadvance 3\nclick MainScreen/PlayButton\nadvance 5\nadreq rewarded XReward\nadvance 15.5\n'
  printf 'screenshot %s/screenshot-rewarded-earned.png\n' "$docs"; } | shoot rewarded-earned
# The house ad as an interstitial and as a rewarded video just opened, and the banner under the board.
for kind in interstitial rewarded; do
  place=LevelEnd; req=inter
  [ "$kind" = rewarded ] && { place=XReward; req=rewarded; }
  # The first interstitial of a run is capped: one refused request, then the clock past the interval.
  { returning 5; printf 'start\nadvance 3\nclick MainScreen/PlayButton\nadvance 5\nadreq inter LevelEnd\nclock +120\n'
    printf 'adreq %s %s\nadvance 1\n' "$req" "$place"
    printf 'screenshot %s/screenshot-%s-ad.png\n' "$docs" "$kind"; } | shoot "$kind-ad"
done
{ printf 'ads config {"adNetworks": ["ironsource"]}\n'; returning 5
  printf 'start\nadvance 3\nclick MainScreen/PlayButton\nadvance 5\ntype CRA\nadvance 0.5\n'
  printf 'screenshot %s/screenshot-banner.png\n' "$docs"; } | shoot banner
