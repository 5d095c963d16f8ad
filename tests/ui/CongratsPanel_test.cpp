/*
 * Two components of the congratulations panel are checked: one draws a word at each showing, the
 * other changes the picture when the ShowCongrat event is posted. Both take their choice from the
 * shared random source, which the tests replace with a script or a fixed seed. Activating and
 * hiding the panel drives the words and also decides whether the picture listens.
 */
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "tests/support/Frames.h"
#include "ui/CongratulationPanelManager.h"
#include "ui/CongratulationsWords.h"
#include "vocab/EventDispatcher.h"

namespace lexitro {
namespace {
// Used for membership and size only; the set sorts its entries, so its order is not the order of
// the drawn indices.
const std::set<std::string> kWords{"GREAT", "INCREDIBLE", "AMAZING", "UNBELIEVABLE", "DAZZLING"};

// Answers Range from a script, so a test can say which index each frame draws.
class ScriptedRandom final : public engine::Random {
 public:
  std::deque<int> ranges;
  std::vector<std::pair<int, int>> asked;
  int Range(int lo, int hi) override {
    asked.emplace_back(lo, hi);
    // With the script used up the lower bound is returned, so an extra draw does not fail here but
    // shows up as one more entry in asked.
    const int v = ranges.empty() ? lo : ranges.front();
    if (!ranges.empty()) ranges.pop_front();
    return v;
  }
  float Value() override { return 0; }
  engine::Guid NewGuid() override { return {}; }
};

// The congratulations panel as the scene has it: a card picture and a word on one object.
class CongratsPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.LoadScene([](engine::Scene&) {});
    panel = app.scene()->CreateObject("CongratsPanel");
    picture = panel->CreateChild("Picture")->AddComponent<engine::Image>();
    word = panel->CreateChild("Word")->AddComponent<engine::Text>();
    word->SetText("-");
  }
  // The random source is shared by the whole process, so a scripted or seeded one must not outlive
  // its test.
  void TearDown() override { engine::SetRandom(nullptr); }

  CongratulationsWords* AddWords() {
    auto* words = panel->AddComponent<CongratulationsWords>();
    // The field is set after the component is added. The tests hide the panel first, so no word is
    // drawn before the text is known.
    words->congratsText = word;
    return words;
  }
  CongratulationPanelManager* AddManager(std::vector<std::string> pictures) {
    auto* manager = panel->AddComponent<CongratulationPanelManager>();
    manager->img = picture;
    manager->congratPanelSpriteList = std::move(pictures);
    return manager;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) app.Step(kFrame);
  }

  engine::Application app;
  engine::GameObject* panel = nullptr;
  engine::Image* picture = nullptr;
  engine::Text* word = nullptr;
};

// Shown as the level flow shows it: the object made active, frames while it is up, then hidden.
TEST_F(CongratsPanelTest, EachShowingDrawsOneWordAndKeepsItWhileShown) {
  auto scripted = std::make_shared<ScriptedRandom>();
  // One index for each showing: 4 gives DAZZLING, 0 gives GREAT and 3 gives UNBELIEVABLE.
  scripted->ranges = {4, 0, 3};
  engine::SetRandom(scripted);
  panel->SetActive(false);
  AddWords();
  EXPECT_EQ(word->text(), "-");  // nothing drawn while hidden
  for (const char* expected : {"DAZZLING", "GREAT", "UNBELIEVABLE"}) {
    panel->SetActive(true);
    // The word is checked in each of the 150 frames, because a second draw during a showing would
    // replace it part-way.
    for (int i = 0; i < 150; ++i) {
      Steps(1);
      ASSERT_EQ(word->text(), expected) << "frame " << i;
    }
    panel->SetActive(false);
    Steps(10);
  }
  // Three showings made three requests in all. The upper bound 5 is exclusive: index 4 is already
  // the last of the five words.
  EXPECT_EQ(scripted->asked, (std::vector<std::pair<int, int>>(3, {0, 5})));
}

TEST_F(CongratsPanelTest, OverManyShowingsEveryWordAppearsAboutEquallyOften) {
  // The fixed seed makes the counts the same on each run, so the lower limit below cannot fail by
  // chance.
  engine::SetRandom(std::make_shared<engine::SeededRandom>(20240611));
  panel->SetActive(false);
  AddWords();
  std::map<std::string, int> seen;
  for (int i = 0; i < 300; ++i) {
    panel->SetActive(true);
    Steps(2);
    ++seen[word->text()];
    panel->SetActive(false);
  }
  for (const auto& [w, count] : seen) EXPECT_TRUE(kWords.count(w)) << w;
  EXPECT_EQ(seen.size(), kWords.size());
  // 300 showings over five words make 60 each; the limit of 20 leaves wide room and still catches
  // a word that is hardly ever drawn.
  for (const auto& [w, count] : seen) EXPECT_GT(count, 20) << w;  // about 60 each
}

TEST_F(CongratsPanelTest, ShowCongratPicksAPictureFromTheListOnlyWhileActive) {
  engine::SetRandom(std::make_shared<engine::SeededRandom>(99));
  const std::vector<std::string> list{"congrats_1", "congrats_2", "congrats_3"};
  AddManager(list);
  std::set<std::string> seen;
  for (int i = 0; i < 60; ++i) {
    SingletonObject::Instance().PostEvent(EventID::ShowCongrat);
    seen.insert(picture->picture());
  }
  // Equality of the sets checks both sides: no picture from outside the list, and none of the
  // three left out in 60 draws.
  EXPECT_EQ(seen, std::set<std::string>(list.begin(), list.end()));

  // Hidden: the event is not heard and the picture stays.
  panel->SetActive(false);
  picture->SetPicture("kept");
  for (int i = 0; i < 10; ++i) SingletonObject::Instance().PostEvent(EventID::ShowCongrat);
  EXPECT_EQ(picture->picture(), "kept");

  // Shown again, it listens again; other events never change the picture.
  panel->SetActive(true);
  SingletonObject::Instance().PostEvent(EventID::WinLevel);
  EXPECT_EQ(picture->picture(), "kept");
  SingletonObject::Instance().PostEvent(EventID::ShowCongrat);
  EXPECT_TRUE(seen.count(picture->picture()));
}

TEST_F(CongratsPanelTest, AnEmptyPictureListLeavesThePictureAndTheOtherListenersRun) {
  AddManager({});
  picture->SetPicture("before");
  int heard = 0;
  int receiver = 0;
  Listener after(&receiver, "count", [&heard](const std::any&) { ++heard; });
  // Registered after the manager, so it also shows that an empty list does not stop the event from
  // reaching others.
  SingletonObject::Instance().RegisterListener(EventID::ShowCongrat, after);
  SingletonObject::Instance().PostEvent(EventID::ShowCongrat);
  SingletonObject::Instance().RemoveListener(EventID::ShowCongrat, after);
  EXPECT_EQ(picture->picture(), "before");
  EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace lexitro
