// The hint items in the running game, through the driver and the controller.
#include <gtest/gtest.h>

#include <string>

#include "core/GameManager.h"
#include "tests/app/DriverFixture.h"

namespace lexitro {
namespace {

class ItemsFlowTest : public DriverFixture {
 protected:
  // What the Search item does to the controller's board: the cell of the current row at `position`
  // is decided, then revealed.
  static void Reveal(int position) {
    GameManager& game = *GameManager::instance();
    Letter* cell = game.m_letters[static_cast<std::size_t>(game.m_currentRow * 5 + position)];
    cell->charToEnter = game.answerDictPosition[position];
    cell->SetState(LetterState::Correct);
    std::erase(game.checkWordAppears, position);
    game.PlayLetterAnimAfter(1.4f, position, {});
  }
};

TEST_F(ItemsFlowTest, ARevealedLetterCountsOnceInItsRowsCount) {
  Boot(5);
  Run("answer CRANE");
  Reveal(0);
  Run("advance 1.6");
  Run("type LOTH");  // CLOTH: only the revealed C in place
  Run("enter");
  const Json s = Run("state");
  EXPECT_EQ(s["row"], 1);
  EXPECT_EQ(s["tracking"]["guessRightLine1"], 1);
}

}  // namespace
}  // namespace lexitro
