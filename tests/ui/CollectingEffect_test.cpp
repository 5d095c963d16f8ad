// Coin flights: how many coins fly, where they land, what the counter shows and when the caller hears.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "data/UserData.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ReducedMotion.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "items/CoinsText.h"
#include "tests/support/Frames.h"
#include "ui/CollectingEffect.h"
#include "ui/CollectingEffectManager.h"
#include "vocab/EventDispatcher.h"

namespace lexitro {
namespace {

// A counter at the top right, the effect in the middle and the manager, as the main scene has them.
class CollectingEffectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The balance and the vibration setting live in the prefs, so a new in-memory store for each
    // test keeps one test's coins out of the next.
    engine::SetPrefs(std::make_shared<engine::MemoryPrefStore>());
    app.LoadScene([](engine::Scene&) {});
    engine::Scene& scene = *app.scene();
    counter = scene.CreateObject("Counter");
    counter->transform().Place({1, 1}, {150, 60}, {-40, -40});
    counter->AddComponent<engine::Text>();
    coinsText = counter->AddComponent<CoinsText>();
    engine::GameObject* layer = scene.CreateObject("Flights");
    layer->transform().Stretch();
    engine::GameObject* start = scene.CreateObject("Start", layer);
    start->transform().Place({0.5f, 0.5f}, {10, 10});
    effect = start->AddComponent<CollectingEffect>();
    effect->parent = layer;
    // The effect calls this for each copy it flies. JustLanded and the motion test pick the copies
    // out of the layer by the name "Coin", so the name must stay the same in all three places.
    effect->AnimatedCoinPrefab = [](engine::GameObject* parent) {
      engine::GameObject* coin = parent->CreateChild("Coin");
      coin->transform().Place({0.5f, 0.5f}, {40, 40});
      coin->AddComponent<engine::Image>();
      return coin;
    };
    manager = scene.CreateObject("Manager")->AddComponent<CollectingEffectManager>();
    manager->coinEffect = effect;
    manager->coinTargetPlayScene = counter;
    manager->PlayCoinSound.AddListener([this] { ++sounds; });
    // Taken before any flight, so a test can tell a landing jump from the counter at rest.
    rest = counter->transform().anchoredPosition();
  }
  void TearDown() override {
    // The scene under test is replaced while the store is still set, so anything its components do
    // with the prefs as they go still finds one.
    app.LoadScene([](engine::Scene&) {});
    engine::SetPrefs(nullptr);
    engine::Log::SetSink(nullptr);
  }
  // The balance gains `coin` as a payer does, then the coins fly.
  void Pay(int coin, std::function<void()> callback = {}) {
    // The balance changes before the flight starts. The counter keeps its old figure until coins
    // land, and then counts towards a balance that is already final.
    UserData::SetCoinNumber(UserData::CoinNumber() + coin);
    manager->EmitCoinPlayScene(coin, std::move(callback));
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) app.Step(kFrame);
  }
  std::string Shown() const { return counter->GetComponent<engine::Text>()->text(); }

  engine::Application app;
  engine::GameObject* counter = nullptr;
  CoinsText* coinsText = nullptr;
  CollectingEffect* effect = nullptr;
  CollectingEffectManager* manager = nullptr;
  engine::Vec2 rest{};
  int sounds = 0;
};

TEST_F(CollectingEffectTest, EveryGainFliesTwentyFiveCoinsAndTheCounterEndsOnTheBalance) {
  // One gain is smaller than the 25 copies and one is far larger, which shows that the number of
  // copies does not follow the amount paid.
  for (int gain : {5, 400}) {
    UserData::SetCoinNumber(100);
    coinsText->UpdateCoinsUI();
    int calls = 0;
    double calledAt = -1;
    const double startedAt = app.time().time;
    Pay(gain, [&] {
      ++calls;
      calledAt = app.time().time;
    });
    EXPECT_EQ(effect->FlyingCopies(), 25) << gain;
    EXPECT_EQ(Shown(), "100") << "the counter waits for the coins";
    Frames(30);
    EXPECT_GT(effect->FlyingCopies(), 0) << gain;
    Frames(150);  // 3 s: every coin has landed and the last count has ended
    EXPECT_EQ(effect->FlyingCopies(), 0) << gain;
    EXPECT_EQ(Shown(), std::to_string(100 + gain)) << gain;
    EXPECT_EQ(calls, 1) << gain;
    // The callback is due within 1.5 s of the payment. The two extra frames allow for time that
    // advances in whole steps.
    EXPECT_LE(calledAt - startedAt, 1.5 + 2 * kFrame) << gain;
    EXPECT_EQ(counter->transform().anchoredPosition(), rest) << gain;
  }
  // One sound for each payment and not for each coin: two payments flew 50 copies.
  EXPECT_EQ(sounds, 2);
}

TEST_F(CollectingEffectTest, TheCounterCountsUpInStepsRatherThanJumping) {
  UserData::SetCoinNumber(0);
  coinsText->UpdateCoinsUI();
  Pay(400);
  std::vector<int> seen;
  for (int f = 0; f < 180; ++f) {
    Frames(1);
    const int value = coinsText->coin;
    // Only changes are stored, so the size of the list is the number of different figures shown. A
    // counter that jumped would leave just two, 0 and 400.
    if (seen.empty() || seen.back() != value) seen.push_back(value);
  }
  ASSERT_GT(seen.size(), 10u) << "the counter jumped instead of counting";
  EXPECT_EQ(seen.front(), 0);
  EXPECT_EQ(seen.back(), 400);
  for (int value : seen) {
    EXPECT_GE(value, 0);
    EXPECT_LE(value, 400);
  }
}

TEST_F(CollectingEffectTest, TwoFlightsAtOnceBothLandAndTheCounterRestsWhereItWas) {
  // The second starts while the first one's landing jumps are under way.
  UserData::SetCoinNumber(50);
  int calls = 0;
  Pay(40, [&] { ++calls; });
  bool jumped = false;
  for (int f = 0; f < 120 && !jumped; ++f) {
    Frames(1);
    // A landing jump shows as the counter being off its rest position. The loop stops at the first
    // such frame, so the second payment starts with the counter displaced.
    jumped = counter->transform().anchoredPosition() != rest;
  }
  ASSERT_TRUE(jumped) << "no landing jump seen";
  Pay(60, [&] { ++calls; });
  // The second flight adds 25 copies at once, and copies of the first may still be in the air,
  // hence a lower bound and not an exact count.
  EXPECT_EQ(effect->FlyingCopies() >= 25, true);
  Frames(240);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(effect->FlyingCopies(), 0);
  // 50 at the start, then 40 and 60 paid. A count that ended on the first flight's total would
  // leave 90.
  EXPECT_EQ(Shown(), "150");
  // A jump that took the displaced counter as its base would leave it off its place once both
  // flights had ended.
  EXPECT_EQ(counter->transform().anchoredPosition(), rest);
}

// Where the coins that have just landed stand: they are destroyed at the end of the landing frame.
std::vector<engine::Vec2> JustLanded(engine::GameObject* layer) {
  std::vector<engine::Vec2> at;
  for (std::size_t i = 0; i < layer->ChildCount(); ++i) {
    engine::GameObject* coin = layer->Child(i);
    // Destruction is deferred, so a landed copy is still a child of the layer and is known by its
    // destroying mark. Copies in flight lack the mark and are passed over.
    if (coin->name() == "Coin" && coin->IsDestroying()) at.push_back(coin->transform().position());
  }
  return at;
}

TEST_F(CollectingEffectTest, CoinsLandWhereTheTargetWasWhenTheFlightStarted) {
  // Read before the counter moves; reading it after the payment's slide would compare the landings
  // with the wrong place.
  const engine::Vec2 target = counter->transform().position();
  std::vector<engine::Vec2> landed;
  // The count starts at a landing (the 2nd, 7th, ...): the coin that landed is still there then.
  const Listener probe(this, "probe", [&](const std::any&) {
    for (engine::Vec2 p : JustLanded(app.Find("Flights"))) landed.push_back(p);
  });
  SingletonObject::Instance().RegisterListener(EventID::UpdateCoin, probe);
  Pay(10);
  counter->transform().SetAnchoredPosition({-600, -900});  // the panel slides away mid-flight
  Frames(120);
  // The probe captures locals of this test by reference, so it has to leave the shared dispatcher
  // before they go out of scope.
  SingletonObject::Instance().RemoveListener(EventID::UpdateCoin, probe);
  ASSERT_FALSE(landed.empty());
  for (engine::Vec2 p : landed) {
    EXPECT_NEAR(p.x, target.x, 0.01);
    EXPECT_NEAR(p.y, target.y, 0.01);
  }
}

// Reduced motion changes the looks only: copies wait at the target, fading in, and land in the same
// frames as flying ones do.
TEST_F(CollectingEffectTest, UnderReducedMotionCopiesStayAtTheTargetAndLandInTheSameFrames) {
  engine::GameObject* layer = app.Find("Flights");
  const engine::Vec2 target{100, 100};
  // Indexed by the motion setting: 0 holds the frames of the flying pass, 1 those of the reduced
  // one.
  std::vector<int> landings[2];
  for (const bool reduced : {false, true}) {
    // The same seed at the start of each pass gives both the same draws, so a difference in the
    // landing frames can come only from the motion setting.
    engine::SetRandom(std::make_shared<engine::SeededRandom>(5));
    engine::SetReducedMotion(reduced);
    effect->TargetPosition = target;
    // Declared outside the loop because the landing callback reads it to note the frame in which
    // each copy arrives.
    int frame = 0;
    bool moved = false;
    effect->Straight({.from = {540, 960}, .amount = 6, .type = CollectingEffectType::Coin,
                      .ease = engine::Ease::InBack},
                     [&](int) { landings[reduced].push_back(frame); });
    for (; frame < 120; ++frame) {
      Frames(1);
      for (std::size_t i = 0; i < layer->ChildCount(); ++i) {
        const engine::Vec2 p = layer->Child(i)->transform().position();
        if (layer->Child(i)->name() == "Coin" && (std::abs(p.x - target.x) > 0.01f || std::abs(p.y - target.y) > 0.01f)) {
          moved = true;
        }
      }
    }
    EXPECT_EQ(moved, !reduced) << (reduced ? "a copy flew" : "no copy flew");
  }
  // Both settings are global and TearDown resets neither, so they are put back here for the tests
  // that follow.
  engine::SetReducedMotion(false);
  engine::SetRandom(nullptr);
  ASSERT_EQ(landings[0].size(), 6u);
  EXPECT_EQ(landings[1], landings[0]);
}

TEST_F(CollectingEffectTest, ALaterFlightMovesOnlyItsOwnCoins) {
  engine::GameObject* layer = app.Find("Flights");
  std::vector<engine::Vec2> first, second;
  const engine::Vec2 a{100, 100}, b{900, 1700};
  effect->TargetPosition = a;
  effect->Straight({.from = {540, 960}, .amount = 5, .type = CollectingEffectType::Coin,
                    .ease = engine::Ease::InBack},
                   [&](int) { first.push_back(JustLanded(layer).back()); });
  // The target is changed while the first five copies are still in the air. They must keep the one
  // they started with, x 100 and not 900.
  effect->TargetPosition = b;
  effect->Straight({.from = {540, 960}, .amount = 5, .type = CollectingEffectType::Coin,
                    .ease = engine::Ease::InBack},
                   [&](int) { second.push_back(JustLanded(layer).back()); });
  Frames(100);
  ASSERT_EQ(first.size(), 5u);
  ASSERT_EQ(second.size(), 5u);
  for (engine::Vec2 p : first) EXPECT_NEAR(p.x, a.x, 0.01);
  for (engine::Vec2 p : second) EXPECT_NEAR(p.x, b.x, 0.01);
}

TEST_F(CollectingEffectTest, AFlightToACounterThatIsNotThereStillCountsAndCallsBack) {
  std::vector<std::string> warnings;
  engine::Log::SetSink([&](engine::LogLevel level, std::string_view m) {
    if (level == engine::LogLevel::Warning) warnings.emplace_back(m);
  });
  UserData::SetCoinNumber(30);
  coinsText->UpdateCoinsUI();
  // The balance is raised by hand because Pay goes to the play scene counter, while this test
  // needs the menu one, which was never set.
  UserData::SetCoinNumber(55);
  int calls = 0;
  manager->EmitCoinMenu(25, [&] { ++calls; });  // no home counter in this scene
  EXPECT_EQ(effect->FlyingCopies(), 0);
  ASSERT_FALSE(warnings.empty());
  Frames(90);
  EXPECT_EQ(Shown(), "55");
  EXPECT_EQ(calls, 1);
}

TEST_F(CollectingEffectTest, SpendingCountsTheCounterDownOverOneSecondWithoutCoins) {
  UserData::SetCoinNumber(200);
  coinsText->UpdateCoinsUI();
  UserData::SetCoinNumber(50);
  manager->CoinsRun(-150, 1);
  // Thirty frames are half of the one second asked for, so the figure must be strictly between 200
  // and 50. Forty more take it past the end.
  Frames(30);
  EXPECT_LT(coinsText->coin, 200);
  EXPECT_GT(coinsText->coin, 50);
  Frames(40);
  EXPECT_EQ(Shown(), "50");
  EXPECT_EQ(effect->FlyingCopies(), 0);
}

TEST_F(CollectingEffectTest, TheFlightVibratesOnlyUnderTheVibrationSetting) {
  for (bool setting : {true, false}) {
    int pops = 0;
    // A vibration is seen here as a log line; the comparison adds 1 for each matching message.
    engine::Log::SetSink([&](engine::LogLevel, std::string_view m) { pops += m == "Vibrate pop"; });
    UserData::SetVibrationSetting(setting);
    Pay(5);
    // Checked before any frame has run: the vibration belongs to the start of the flight, once per
    // payment, and not to the landings.
    EXPECT_EQ(pops, setting ? 1 : 0);
    Frames(120);
  }
}

}  // namespace
}  // namespace lexitro
