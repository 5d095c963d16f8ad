#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "data/UserData.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "items/CoinsText.h"
#include "items/ScoreText.h"
#include "vocab/EventDispatcher.h"

namespace lexitro {
namespace {

// A scene with a fresh in-memory store; counters are made on demand, active or not.
class CounterTextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SetPrefs(std::make_shared<engine::MemoryPrefStore>());
    app.LoadScene([](engine::Scene&) {});
  }
  void TearDown() override {
    app.LoadScene([](engine::Scene&) {});  // every counter leaves the bus before the store goes
    engine::SetPrefs(nullptr);
  }

  template <class Counter>
  Counter* Make(const char* name, bool active = true) {
    engine::GameObject* object = app.scene()->CreateObject(name);
    object->SetActive(active);
    object->AddComponent<engine::Text>()->SetText("-");
    return object->AddComponent<Counter>();
  }
  static std::string Shown(const engine::Component* counter) {
    return counter->gameObject().GetComponent<engine::Text>()->text();
  }
  static void Post(EventID id, const std::any& value = {}) { SingletonObject::Instance().PostEvent(id, value); }

  engine::Application app;
};

TEST_F(CounterTextsTest, CoinsTextShowsTheStoredBalanceWhenFirstActive) {
  UserData::SetCoinNumber(345);
  CoinsText* active = Make<CoinsText>("Active");
  EXPECT_EQ(Shown(active), "345");
  EXPECT_EQ(active->coin, 345);

  // One made inactive reads nothing until it is first shown.
  CoinsText* hidden = Make<CoinsText>("Hidden", false);
  EXPECT_EQ(Shown(hidden), "-");
  UserData::SetCoinNumber(400);
  hidden->gameObject().SetActive(true);
  EXPECT_EQ(Shown(hidden), "400");
}

TEST_F(CounterTextsTest, CoinsTextShowsThePostedValueNotTheStore) {
  CoinsText* coins = Make<CoinsText>("Coins");
  ASSERT_EQ(Shown(coins), "200");  // a new player's balance

  struct Case {
    std::any posted;
    const char* shown;
  };
  const Case cases[] = {{180, "180"}, {0, "0"}, {1234.6f, "1235"}, {57.0, "57"}, {-25, "-25"}};
  for (const Case& c : cases) {
    Post(EventID::UpdateCoin, c.posted);
    EXPECT_EQ(Shown(coins), c.shown);
  }
  EXPECT_EQ(UserData::CoinNumber(), 200);

  // A post that carries no number leaves the text alone.
  Post(EventID::UpdateCoin, std::string("lots"));
  EXPECT_EQ(Shown(coins), "-25");
}

TEST_F(CounterTextsTest, AllActiveCoinCountersCountTogetherAndAHiddenOneMissesTheRun) {
  CoinsText* menu = Make<CoinsText>("Menu");
  CoinsText* play = Make<CoinsText>("Play");
  play->gameObject().SetActive(false);

  for (int value : {210, 220, 230}) Post(EventID::UpdateCoin, value);
  EXPECT_EQ(Shown(menu), "230");
  EXPECT_EQ(Shown(play), "200");

  // Shown again: still the old value (the store is read only the first time), until the next post.
  UserData::SetCoinNumber(230);
  play->gameObject().SetActive(true);
  EXPECT_EQ(Shown(play), "200");
  Post(EventID::UpdateCoin, 231);
  EXPECT_EQ(Shown(play), "231");
  EXPECT_EQ(Shown(menu), "231");
}

TEST_F(CounterTextsTest, CountersLeaveTheBusWhenHiddenOrDestroyed) {
  const std::size_t coinsBefore = SingletonObject::Instance().ListenerCount(EventID::UpdateCoin);
  const std::size_t loadsBefore = SingletonObject::Instance().ListenerCount(EventID::LoadLevel);
  CoinsText* coins = Make<CoinsText>("Coins");
  ScoreText* score = Make<ScoreText>("Score");
  EXPECT_EQ(SingletonObject::Instance().ListenerCount(EventID::UpdateCoin), coinsBefore + 1);
  EXPECT_EQ(SingletonObject::Instance().ListenerCount(EventID::LoadLevel), loadsBefore + 1);

  score->gameObject().SetActive(false);
  coins->gameObject().Destroy();
  app.Step(1.0 / 60);
  EXPECT_EQ(SingletonObject::Instance().ListenerCount(EventID::UpdateCoin), coinsBefore);
  EXPECT_EQ(SingletonObject::Instance().ListenerCount(EventID::LoadLevel), loadsBefore);
  Post(EventID::UpdateCoin, 5);  // nobody left to call: must not reach the destroyed counter
  Post(EventID::LoadLevel, false);
  EXPECT_EQ(Shown(score), "-");
}

TEST_F(CounterTextsTest, ScoreTextChangesOnlyWhenALevelIsLoaded) {
  ScoreText* score = Make<ScoreText>("Score");
  EXPECT_EQ(Shown(score), "-");  // nothing shown before the first load

  UserData::SetScoreNumber(9);
  for (EventID other : {EventID::WinLevel, EventID::NextLevel, EventID::UpdateCoin, EventID::LoadAWord}) {
    Post(other, 3);
    EXPECT_EQ(Shown(score), "-") << EventName(other);
  }
  Post(EventID::LoadLevel, true);
  EXPECT_EQ(Shown(score), "9");

  // A hidden score text misses the load and keeps its value.
  score->gameObject().SetActive(false);
  UserData::SetScoreNumber(13);
  Post(EventID::LoadLevel, false);
  score->gameObject().SetActive(true);
  EXPECT_EQ(Shown(score), "9");
  Post(EventID::LoadLevel, false);
  EXPECT_EQ(Shown(score), "13");
}

}  // namespace
}  // namespace lexitro
