// A process killed at any store write of a player's paying action: the next launch sees all of the
// action or none of it, never an item spent for nothing, a level counted without its total or coins
// paid twice.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/app/KillSweep.h"

namespace lexitro {
namespace {

using testing::KillScenario;

// Level 5 with a round score of 4, 1000 coins and one wrong guess at CRANE on the board.
#define LEXITRO_ONE_WRONG_ROW(extra)                                                                        \
  "pref set user_current_level int 5\npref set user_score_number int 4\n"                                  \
  "pref set user_current_win_streak int 2\npref set user_best_streak int 2\npref set user_elo int 50\n"    \
  "pref set user_total_level int 4\npref set user_word_guess int 3\npref set user_total_coin int 1300\n"   \
  "pref set user_coin_number int 1000\n" extra LEXITRO_KILL_LAUNCH                                         \
  "answer CRANE\ntype SLATE\nenter\nadvance 1.6\nquit\n"

#define LEXITRO_TO_THE_DAILY \
  "click PlayScreen/TopBar/BackButton\nadvance 0.5\nclick MainScreen/DailyButton\nadvance 0.3\n"

#define LEXITRO_IN_SHOP "start\nadvance 2.5\nclick MainScreen/ShopButton\nadvance 2.5\n"

const KillScenario kPayers[] = {
    {"skip paid with coins", LEXITRO_ONE_WRONG_ROW(""), LEXITRO_KILL_LAUNCH,
     "click PlayScreen/Items/SkipButton\nadvance 4\n", "CRANE"},
    {"skip paid with an item", LEXITRO_ONE_WRONG_ROW("pref set user_skip_item_number int 1\n"), LEXITRO_KILL_LAUNCH,
     "click PlayScreen/Items/SkipButton\nadvance 4\n", "CRANE"},
    {"search", LEXITRO_ONE_WRONG_ROW(""), LEXITRO_KILL_LAUNCH, "click PlayScreen/Items/SearchButton\nadvance 2\n",
     "CRANE"},
    {"target", LEXITRO_ONE_WRONG_ROW(""), LEXITRO_KILL_LAUNCH, "click PlayScreen/Items/TargetButton\nadvance 2\n",
     "CRANE"},
    {"free coins in the shop", LEXITRO_ONE_WRONG_ROW(""), LEXITRO_IN_SHOP,
     "click Shop/FreeCoinOffer\nads finish\nadvance 3\n", "CRANE"},
    {"free coins panel", LEXITRO_ONE_WRONG_ROW(""),
     LEXITRO_IN_SHOP "ads fill interstitial off\nclick Shop/BackButton\nadvance 1.5\n",
     "click FreeCoins/ClaimButton\nads finish\nadvance 3\n", "CRANE"},
    // On day 64, whose word is SWING, with a wrong row on the daily board as well: the win and its
    // 25 coins.
    {"daily win",
     "date 2027-03-05\npref set user_current_level int 5\npref set user_coin_number int 1000\n"
     "pref set user_total_coin int 1300\n" LEXITRO_KILL_LAUNCH "answer CRANE\ntype SLATE\nenter\nadvance 1.6\n"
     LEXITRO_TO_THE_DAILY "type CRANE\nenter\nadvance 1.6\nquit\n",
     "date 2027-03-05\n" LEXITRO_KILL_LAUNCH LEXITRO_TO_THE_DAILY, "type SWING\nenter\nadvance 3\n", "CRANE"},
    {"gift box claim", LEXITRO_ONE_WRONG_ROW("pref set user_is_first_open int 0\n"),
     LEXITRO_KILL_LAUNCH "advance 20.5\nclick QuickSuggest/OpenButton\nadvance 0.3\nclick QuickSuggest/Gift_1\n",
     "click QuickSuggest/WatchAdsButton\nads finish\nadvance 2.5\n", "CRANE"},
};

// Reset progress from the settings: everything goes back to a first run, or nothing does.
const KillScenario kResets[] = {
    {"reset progress", LEXITRO_ONE_WRONG_ROW("pref set user_dark_theme int 1\n"),
     LEXITRO_KILL_LAUNCH "click PlayScreen/TopBar/BackButton\nadvance 0.5\nclick MainScreen/SettingsButton\n"
                         "advance 0.5\nclick Settings/ResetProgressButton\nadvance 0.5\n",
     "click ResetProgress/ConfirmButton\nadvance 2\n", "CRANE"},
};

class ActionKillTest : public testing::KillTest {};

TEST_P(ActionKillTest, AKillAtAnyWriteLeavesAllOrNothingOfTheAction) {
  testing::KillSweeper sweeper(GetParam(), base);
  sweeper.Run();
  EXPECT_NE(testing::Show(sweeper.before()), testing::Show(sweeper.after())) << "the action changed nothing";
}

INSTANTIATE_TEST_SUITE_P(Payers, ActionKillTest, ::testing::ValuesIn(kPayers),
                         testing::ScenarioName);
INSTANTIATE_TEST_SUITE_P(Reset, ActionKillTest, ::testing::ValuesIn(kResets), testing::ScenarioName);

}  // namespace
}  // namespace lexitro
