// The share sheet draws the daily grid's rows as tiles in the board's mark colours of the look in use,
// line by line in the order of the shared text, which stays whole; a text without grid rows is drawn
// as before.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/ThemeColors.h"
#include "tests/app/DriverFixture.h"
#include "tests/engine/sdl/PngPixels.h"

namespace lexitro {
namespace {

using engine::Color;
using engine::test_support::PngPixels;

// Pixel rectangle whose right and bottom edges are exclusive. With x = 10, w = 5 and margin 0,
// Near accepts px 10 to 14; a margin of 2 widens that to 8 to 16.
struct Rect {
  int x, y, w, h;
  bool Near(int px, int py, int margin) const {
    return px >= x - margin && px < x + w + margin && py >= y - margin && py < y + h + margin;
  }
};

// Each channel is compared by itself, so one channel off by more than the tolerance is enough to
// make the colours differ.
bool Close(Color a, Color b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

// Empty lines are kept, so the index of a line matches the number in its Line_N node: "a\n\nb"
// gives "a", "", "b". An empty text gives one empty line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('\n', start);
    // On the last line end is npos; the count is then larger than what is left and substr stops at
    // the end of the text.
    lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return lines;
    start = end + 1;
  }
}

class ShareSheetGridTest : public DriverFixture {
 protected:
  // Daily #64 (SWING) won on the third row: a row with a right-place letter, one of letters found
  // elsewhere, the win.
  void PlayDaily() {
    Run("date 2027-03-05");
    Run("pref set user_current_level int 5");
    Run("start");
    Run("advance 2.5");
    Run("click MainScreen/DailyButton");
    Run("advance 0.3");
    ASSERT_EQ(Run("daily answer")["answer"], "SWING");
    // Against SWING, CRANE has only its N in place and four letters absent, WINGS has all five
    // letters elsewhere, and SWING is all correct. Together the rows show every mark colour.
    for (const char* word : {"CRANE", "WINGS", "SWING"}) {
      Run(std::string("type ") + word);
      Run("enter");
      Run("advance 1.6");
    }
    Run("advance 2");
    ASSERT_EQ(Run("state")["daily"]["status"], "won");
  }
  // Fractions are cut off to whole pixels. A path without a rect is reported as a failure and
  // gives an all-zero Rect, so the calling test goes on.
  Rect RectOf(const std::string& path) {
    const Json found = Run("find " + path);
    EXPECT_TRUE(found["rect"].is_array()) << path;
    if (!found["rect"].is_array()) return {};
    const auto& r = found["rect"];
    return {static_cast<int>(r[0].get<double>()), static_cast<int>(r[1].get<double>()),
            static_cast<int>(r[2].get<double>()), static_cast<int>(r[3].get<double>())};
  }
  bool Active(const std::string& path) { return Run("find " + path)["active"].get<bool>(); }
  // Every call writes the same file, so load the pixels before taking the next shot.
  std::string Shot() {
    const std::string file = (dir / "shot.png").string();
    Run("screenshot " + file);
    return file;
  }
  // Any mark other than Correct and WrongLocation gets the incorrect colour.
  static Color MarkColor(const MarkColors& palette, const std::string& mark) {
    if (mark == "Correct") return palette.correct;
    return mark == "WrongLocation" ? palette.wrongLocation : palette.incorrect;
  }
};

TEST_F(ShareSheetGridTest, TheGridsRowsAreTilesInTheMarkColoursOfEachLook) {
  PlayDaily();
  // Read once before the looks are switched: the marks are the same under each look and only their
  // colours change.
  const Json board = Run("state")["daily"]["board"];
  const struct {
    const char* what;
    ThemeSettings theme;
  } looks[] = {{"light", {false, false}}, {"dark", {true, false}}, {"high contrast", {false, true}},
               {"dark, high contrast", {true, true}}};
  for (const auto& look : looks) {
    SCOPED_TRACE(look.what);
    Run(std::string("theme dark ") + (look.theme.dark ? "on" : "off"));
    Run(std::string("theme highcontrast ") + (look.theme.highContrast ? "on" : "off"));
    Run("click DailyResult/ShareButton");
    Run("advance 0.3");
    const std::string text = Run("state")["shareSheet"]["text"];
    EXPECT_EQ(Run("find ShareSheet/Text")["text"], text) << "the sheet still holds the text as sent";
    EXPECT_EQ(Run("clipboard")["text"], text);
    const std::vector<std::string> lines = Lines(text);
    // This must stop the test on failure, since lines[5] is read below.
    ASSERT_EQ(lines.size(), 6u) << text;  // heading, empty line, three rows, link
    EXPECT_EQ(lines[0], "Lexitro Daily #64 3/6");
    EXPECT_EQ(Run("find ShareSheet/Grid/Line_0")["text"], lines[0]);
    EXPECT_EQ(Run("find ShareSheet/Grid/Line_5")["text"], lines[5]);

    const PngPixels png(Shot());
    ASSERT_TRUE(png.Loaded());
    const Rect box = RectOf("ShareSheet/TextBox");
    const Color paper = png.At(box.x + 40, box.y + 40);
    const MarkColors palette = MarkPalette(look.theme);
    std::vector<Rect> tiles;
    // The top of the empty line is the first limit; after that each row must start at or below the
    // bottom of the row before it.
    int previousBottom = RectOf("ShareSheet/Grid/Line_1").y;
    for (int r = 0; r < 3; ++r) {
      const std::string line = "ShareSheet/Grid/Line_" + std::to_string(r + 2);
      const Rect lineRect = RectOf(line);
      EXPECT_GE(lineRect.y, previousBottom) << "row " << r << " below the line before it";
      previousBottom = lineRect.y + lineRect.h;
      int previousRight = box.x;
      for (int c = 0; c < 5; ++c) {
        const std::string path = line + "/Tile_" + std::to_string(c);
        ASSERT_TRUE(Active(path)) << path;
        const Rect tile = RectOf(path);
        // Tiles may touch but not overlap: after a tile with x = 100 and w = 50, the next may
        // start at 150 but not at 149.
        EXPECT_GT(tile.x, previousRight - 1) << path << " right of the tile before it";
        previousRight = tile.x + tile.w;
        // The far corner is the last pixel inside the tile, hence the - 1 for the exclusive edges.
        EXPECT_TRUE(lineRect.Near(tile.x, tile.y, 0) &&
                    lineRect.Near(tile.x + tile.w - 1, tile.y + tile.h - 1, 0))
            << path << " inside its line";
        // The board is one flat list, five cells to a row: row 1, column 2 is cell 7.
        const std::string mark = board[static_cast<std::size_t>(5 * r + c)]["mark"];
        EXPECT_EQ(png.At(tile.x + tile.w / 2, tile.y + tile.h / 2), MarkColor(palette, mark))
            << path << " drawn as a " << mark << " cell";
        tiles.push_back(tile);
      }
    }
    // Around the tiles the rows' band is bare paper: no glyph of the text is drawn under or beside them.
    const int top = RectOf("ShareSheet/Grid/Line_2").y, bottom = previousBottom;
    // By now previousBottom is the bottom of the third row, so the band covers just the three grid
    // rows. Pixels within 2 of a tile are left out, as are 40 at each side of the box.
    int stray = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = box.x + 40; x < box.x + box.w - 40; ++x) {
        bool onTile = false;
        for (const Rect& tile : tiles) onTile = onTile || tile.Near(x, y, 2);
        if (!onTile && !Close(png.At(x, y), paper, 2)) ++stray;
      }
    }
    EXPECT_EQ(stray, 0) << "pixels other than the text box's between the tiles";
    // The sheet is closed so that the next look opens it again from the result's share button.
    Run("click ShareSheet/CloseButton");
    Run("advance 0.3");
  }
}

TEST_F(ShareSheetGridTest, AStatsShareAfterTheGridIsDrawnAsOneTextAgain) {
  PlayDaily();
  Run("click DailyResult/ShareButton");
  Run("advance 0.3");
  // The grid must have been shown first, or its absence after the second share would prove
  // nothing.
  ASSERT_TRUE(Active("ShareSheet/Grid"));
  Run("click ShareSheet/CloseButton");
  Run("key Escape");  // the result
  Run("key Escape");  // the board, back home
  Run("advance 0.5");
  Run("click MainScreen/ProfileButton");
  Run("advance 0.5");
  Run("click Profile/ShareButton");
  Run("advance 0.3");
  const std::string text = Run("state")["shareSheet"]["text"];
  // rfind with position 0 can match only at the start, so this is a prefix test.
  ASSERT_EQ(text.rfind("Check out my all time Lexitro! Stats", 0), 0u) << text;
  EXPECT_FALSE(Active("ShareSheet/Grid"));
  EXPECT_EQ(Run("find ShareSheet/Text")["text"], text);
  // The text is drawn: ink in the text box, where the grid's lines are gone.
  const PngPixels png(Shot());
  ASSERT_TRUE(png.Loaded());
  const Rect box = RectOf("ShareSheet/TextBox");
  const Color paper = png.At(box.x + 40, box.y + 40);
  // The text node holds the whole text even while tiles are drawn in its place, so only pixels
  // show that the letters are drawn. A pixel counts as ink when a channel is more than 40 away
  // from the paper.
  int ink = 0;
  for (int y = box.y; y < box.y + box.h; ++y) {
    for (int x = box.x; x < box.x + box.w; ++x) ink += Close(png.At(x, y), paper, 40) ? 0 : 1;
  }
  EXPECT_GT(ink, 2000) << "the stats text's letters";
}

}  // namespace
}  // namespace lexitro
