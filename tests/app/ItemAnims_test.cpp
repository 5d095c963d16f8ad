// The darts and the flying key of the hint items, and the items waiting for them.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "items/ItemAnimController.h"
#include "tests/app/DriverFixture.h"
#include "vocab/EventDispatcher.h"

namespace lexitro {
namespace {

TEST(DartRotationTest, AimsTheUpRightPictureAtItsKey) {
  const struct {
    engine::Vec2 to;
    float degrees;
  } cases[] = {{{300, 100}, -45}, {{100, -100}, 45}, {{-100, 100}, 135}, {{100, 300}, -135}, {{200, 0}, 0}};
  for (const auto& c : cases) {
    EXPECT_NEAR(DartRotation({100, 100}, c.to), c.degrees, 1e-3) << c.to.x << "," << c.to.y;
  }
}

class ItemAnimsTest : public DriverFixture {
 protected:
  static constexpr const char* kLayer = "PlayScreen/ItemAnims";
  std::set<int> ActiveDarts() {
    std::set<int> active;
    for (int i = 0; i < 3; ++i) {
      if (Run(std::string("find ") + kLayer + "/Dart_" + std::to_string(i))["active"]) active.insert(i);
    }
    return active;
  }
  static engine::Vec2 Centre(const Json& found) {
    const Json& r = found["rect"];
    return {r[0].get<float>() + r[2].get<float>() / 2, r[1].get<float>() + r[3].get<float>() / 2};
  }
  // The letter keys whose face is no longer the untouched colour.
  std::set<std::string> ColouredKeys() {
    std::set<std::string> coloured;
    for (char c = 'A'; c <= 'Z'; ++c) {
      if (Run(std::string("find PlayScreen/Keyboard/Key_") + c)["color"] != kUntouched)
        coloured.insert(std::string(1, c));
    }
    return coloured;
  }
  const Json kUntouched = Json::array({211, 214, 222, 255});
};

// Three darts leave together, reach their keys at 0.9 s and go 0.5 s later, when the keys turn grey.
TEST_F(ItemAnimsTest, TargetsDartsReachTheirKeysAndTheKeysGreyAsTheyGo) {
  Boot(5);
  Run("answer CRANE");
  ASSERT_TRUE(ColouredKeys().empty());
  Run("click PlayScreen/Items/TargetButton");
  EXPECT_EQ(ActiveDarts(), (std::set<int>{0, 1, 2}));
  Run("advance 0.95");
  std::set<std::string> aimedAt;
  for (int i = 0; i < 3; ++i) {
    const engine::Vec2 dart = Centre(Run(std::string("find ") + kLayer + "/Dart_" + std::to_string(i)));
    // The dart sits on one of the letter keys.
    for (char c = 'A'; c <= 'Z'; ++c) {
      const engine::Vec2 key = Centre(Run(std::string("find PlayScreen/Keyboard/Key_") + c));
      if (std::abs(key.x - dart.x) < 1 && std::abs(key.y - dart.y) < 1) aimedAt.insert(std::string(1, c));
    }
  }
  EXPECT_EQ(aimedAt.size(), 3u);
  EXPECT_TRUE(ColouredKeys().empty());  // not before the darts are done
  EXPECT_EQ(ActiveDarts().size(), 3u);
  Run("advance 0.5");
  EXPECT_TRUE(ActiveDarts().empty());
  EXPECT_EQ(ColouredKeys(), aimedAt);
}

TEST_F(ItemAnimsTest, OneKeyFliesOneDart) {
  Boot(5);
  ItemAnimController::instance()->TargetAnimation({engine::Rect{500, 1500, 80, 100}});
  EXPECT_EQ(ActiveDarts(), (std::set<int>{0}));
}

// The flying key lands on the cell at 1.1 s, stays 0.3 s, and the cell turns as it goes.
TEST_F(ItemAnimsTest, SearchsKeyFliesToTheCellItReveals) {
  Boot(5);
  Run("answer CRANE");
  Run("click PlayScreen/Items/SearchButton");
  const std::string key = std::string(kLayer) + "/KeyFire";
  EXPECT_TRUE(Run("find " + key)["active"]);
  Run("advance 1.15");
  const engine::Vec2 at = Centre(Run("find " + key));
  int landedOn = -1;
  for (int p = 0; p < 5; ++p) {
    const engine::Vec2 cell = Centre(Run("find PlayScreen/Board/Cell_" + std::to_string(p)));
    if (std::abs(cell.x - at.x) < 1 && std::abs(cell.y - at.y) < 1) landedOn = p;
  }
  ASSERT_GE(landedOn, 0);
  const std::string cell = "find PlayScreen/Board/Cell_" + std::to_string(landedOn);
  const Json blank = Run(cell)["color"];
  Run("advance 0.35");
  EXPECT_FALSE(Run("find " + key)["active"]);
  Run("advance 0.3");  // the cell's turn
  EXPECT_NE(Run(cell)["color"], blank);
  EXPECT_EQ(Run(cell)["text"], std::string(1, "CRANE"[landedOn]));
}

// Switched off and on again, the controller listens once: a second listener would play every
// sequence twice.
TEST_F(ItemAnimsTest, ReactivationDoesNotListenTwice) {
  Boot(5);
  auto& bus = SingletonObject::Instance();
  const std::size_t target = bus.ListenerCount(EventID::TargetButton);
  const std::size_t search = bus.ListenerCount(EventID::SearchButton);
  engine::GameObject* layer = driver->host().app()->Find(kLayer);
  ASSERT_NE(layer, nullptr);
  layer->SetActive(false);
  EXPECT_EQ(bus.ListenerCount(EventID::TargetButton), target - 1);
  layer->SetActive(true);
  EXPECT_EQ(bus.ListenerCount(EventID::TargetButton), target);
  EXPECT_EQ(bus.ListenerCount(EventID::SearchButton), search);
}

}  // namespace
}  // namespace lexitro
