// The driver's view of the daily word: `state.daily` and `daily answer`.
#include <string>

#include "app/Driver.h"
#include "app/DriverAreas.h"
#include "app/DriverSupport.h"
#include "core/Letter.h"
#include "data/DailyStats.h"
#include "engine/Clock.h"
#include "ui/DailyGame.h"
#include "words/DailyWord.h"

namespace lexitro {
namespace {

using Json = Driver::Json;

DailyGame& RunningDaily() {
  DailyGame* daily = DailyGame::instance();
  if (!daily) throw CommandError("the main scene is not loaded");
  return *daily;
}

// Answers the word of the board being shown, through the same ShownBoard that `state.daily` reads.
// An empty answer is an error, so a caller never receives an empty word as a success.
Json DailyCommand(Driver&, const DriverCommand& c) {
  if (c.Arg(0) != "answer") throw CommandError("daily takes answer: " + c.Arg(0));
  const DailyGame& daily = RunningDaily();
  const std::string word = daily.ShownBoard().answer;
  if (word.empty()) throw CommandError("there is no daily word today");
  return Json{{"ok", true}, {"answer", word}};
}

void DailyState(Driver&, Json& state) {
  const DailyGame* daily = DailyGame::instance();
  // Without a daily game the `daily` field is left out, and the rest of `state` is still answered.
  if (!daily) return;
  const DailyBoard shown = daily->ShownBoard();
  // The board in front as its cells show it; otherwise the shown day's stored rows.
  Json board = Json::array();
  if (daily->inFront()) {
    for (const Letter* cell : daily->letters()) {
      board.push_back(Json{{"letter", cell->ShownText()}, {"mark", ToString(cell->GetState())}});
    }
  } else {
    const std::vector<GuessEvaluation> marks = shown.Marks();
    // The 30 cells are 6 rows of 5: i = 13 gives row 2, position 3, both counted from 0. Rows
    // without marks are filled with blank Unknown cells, so the board keeps its full length
    // however few guesses were made.
    for (std::size_t i = 0; i < 30; ++i) {
      const std::size_t r = i / 5, p = i % 5;
      // The size of `marks` also guards the access to `rows`, so this relies on Marks() giving no
      // more entries than there are rows.
      board.push_back(r < marks.size() ? Json{{"letter", std::string(1, shown.rows[r][p])},
                                              {"mark", ToString(marks[r].marks[p])}}
                                       : Json{{"letter", ""}, {"mark", "Unknown"}});
    }
  }
  // The streak is judged against today, while number, date, status and rows follow the shown
  // board, which may be for another day.
  const int today = TodayDailyNumber();
  const DailyStats stats = DailyStats::Load();
  // ShownStatus is asked only for day numbers from 1 up; a lower one is answered as "none".
  const std::string status = shown.day >= 1 ? daily->ShownStatus() : "none";
  state["daily"] = Json{{"number", shown.day},
                        {"date", DailyDateText(shown.day)},
                        {"status", status},
                        {"row", static_cast<int>(shown.rows.size())},
                        {"board", board},
                        {"played", stats.played},
                        {"wins", stats.wins},
                        {"streak", stats.ShownStreak(today)},
                        {"bestStreak", stats.bestStreak},
                        {"distribution", stats.distribution},
                        {"nextInSeconds", SecondsToLocalMidnight(engine::GetClock().Now())}};
}

}  // namespace

void RegisterDailyCommands(DriverCommandTable& table) {
  table.Add("daily", "daily answer", 1, 1, DailyCommand);
  table.AddState(DailyState);
}

}  // namespace lexitro
