// Where the toast shows: clear of the row it talks about, under the top bar unless that is where the
// row is, then over the keyboard's top edge.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/app/DriverFixture.h"

namespace lexitro {
namespace {

struct Box {
  double x, y, w, h;
  double bottom() const { return y + h; }
  bool Overlaps(const Box& o) const { return x < o.x + o.w && o.x < x + w && y < o.bottom() && o.y < bottom(); }
};

class ToastPlaceTest : public DriverFixture {
 protected:
  Box Rect(const std::string& path) {
    const Json r = Run("find " + path)["rect"];
    return {r[0].get<double>(), r[1].get<double>(), r[2].get<double>(), r[3].get<double>()};
  }
  // The row's cells together.
  Box Row(const std::string& board, int row) {
    Box box = Rect(board + "/Cell_" + std::to_string(5 * row));
    const Box last = Rect(board + "/Cell_" + std::to_string(5 * row + 4));
    box.w = last.x + last.w - box.x;
    return box;
  }
  // Checks the toast shows `text`, clear of `row`, and at the place the row leaves it.
  void ExpectToastClearOf(const Box& row, const std::string& keyboard) {
    ASSERT_TRUE(Run("state")["toast"].is_string());
    const Box toast = Rect("Toast");
    EXPECT_FALSE(toast.Overlaps(row)) << "toast at y " << toast.y << ", row at y " << row.y;
    const double keyboardTop = Rect(keyboard + "/Key_Q").y;
    if (row.y < Rect("PlayScreen/TopBar").bottom() + toast.h) {
      EXPECT_LT(toast.y, keyboardTop);  // straddles the keyboard's top edge
      EXPECT_GT(toast.bottom(), keyboardTop);
    } else {
      EXPECT_GE(toast.y, Rect("PlayScreen/TopBar").bottom());  // under the top bar, over the board
      EXPECT_LT(toast.bottom(), row.y);
    }
  }
};

TEST_F(ToastPlaceTest, ARefusedRowIsLeftReadable) {
  struct Case {
    std::string name;
    std::vector<std::string> guesses;  // before the refused row
    std::string refused;               // typed, then Enter
    int row;
    bool hard = false;
  };
  const std::vector<Case> cases{
      {"first row too short", {}, "AB", 0},
      {"second row too short", {"HOUSE"}, "PLA", 1},
      {"fourth row too short", {"HOUSE", "PLANT", "SMILE"}, "B", 3},
      {"hard mode refuses the second row", {"SLATE"}, "TRACK", 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    driver.reset();
    std::filesystem::remove_all(dir);
    driver = std::make_unique<Driver>(DriverOptions{dir, seed});
    Run(std::string("pref set user_hard_mode_setting int ") + (c.hard ? "1" : "0"));
    Boot(5);
    Run("answer CRANE");
    for (const std::string& word : c.guesses) Guess(word);
    Run("type " + c.refused);
    Run("enter");
    ExpectToastClearOf(Row("PlayScreen/Board", c.row), "PlayScreen/Keyboard");
    // A toast about no row goes back under the top bar.
    Run("advance 1.2");
    Run("toast Copied");
    const Box toast = Rect("Toast");
    EXPECT_GE(toast.y, Rect("PlayScreen/TopBar").bottom());
    EXPECT_LT(toast.bottom(), Row("PlayScreen/Board", 1).y);
  }
}

TEST_F(ToastPlaceTest, TheDailyBoardsFirstRowIsLeftReadableToo) {
  Run("pref set user_current_level int 5");
  Run("start");
  Run("advance 2.5");
  Run("click MainScreen/DailyButton");
  Run("advance 0.5");
  ASSERT_EQ(Run("state")["screen"], "Daily");
  Run("type AB");
  Run("enter");
  ExpectToastClearOf(Row("Daily/Board", 0), "Daily/Keyboard");
}

}  // namespace
}  // namespace lexitro
