// The settings' comfort switches (reduce motion, larger text): stored, applied in the frame of the
// press and again after a restart, and what each changes on screen.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/LargerText.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ReducedMotion.h"
#include "engine/Renderer.h"
#include "engine/Text.h"
#include "engine/sdl/SdlOffscreenBackend.h"
#include "tests/app/DriverFixture.h"

namespace lexitro {
namespace {

// Passes every call to the offscreen renderer and keeps the texts drawn, with their boxes.
class TextBoxes final : public engine::Renderer {
 public:
  struct Drawn {
    std::string text;
    engine::Rect box;
    engine::TextStyle style;
  };
  explicit TextBoxes(engine::Renderer& inner) : inner_(inner) {}

  void Clear(engine::Color c) override { inner_.Clear(c); }
  void FillRect(const engine::Rect& r, float radius, engine::Color c, engine::Rotation rot) override {
    inner_.FillRect(r, radius, c, rot);
  }
  void StrokeRect(const engine::Rect& r, float radius, float t, engine::Color c, engine::Rotation rot) override {
    inner_.StrokeRect(r, radius, t, c, rot);
  }
  void DrawText(std::string_view utf8, const engine::Rect& box, const engine::TextStyle& style, engine::Color c,
                engine::Rotation rot) override {
    drawn.push_back({std::string(utf8), box, style});
    inner_.DrawText(utf8, box, style, c, rot);
  }
  engine::Vec2 MeasureText(std::string_view utf8, const engine::TextStyle& style) override {
    return inner_.MeasureText(utf8, style);
  }
  engine::Vec2 MeasureWrappedText(std::string_view utf8, const engine::TextStyle& style, float width) override {
    return inner_.MeasureWrappedText(utf8, style, width);
  }
  void DrawPicture(const std::string& name, const engine::Rect& r, engine::Color tint, engine::Rotation rot) override {
    inner_.DrawPicture(name, r, tint, rot);
  }
  bool PictureOpaque(const std::string& name) override { return inner_.PictureOpaque(name); }
  void PushClip(const engine::Rect& r) override { inner_.PushClip(r); }
  void PopClip() override { inner_.PopClip(); }

  std::vector<Drawn> drawn;

 private:
  engine::Renderer& inner_;
};

class ComfortsTest : public DriverFixture {
 protected:
  void TearDown() override {
    DriverFixture::TearDown();
    engine::SetReducedMotion(false);  // process-wide: the next test starts without it
  }
  void OpenSettings() {
    Run("click MainScreen/SettingsButton");
    Run("advance 0.5");
  }
  engine::Text* TextAt(const std::string& path) {
    engine::GameObject* object = driver->RunningApp().Find(path);
    return object ? object->GetComponent<engine::Text>() : nullptr;
  }
  // Draws the screen as it is and checks that every text drawn lies inside its box: the real font's
  // extent at the size drawn, wrapped where the text wraps. Gives how many texts were drawn.
  std::size_t ExpectTextsInsideTheirBoxes(const std::string& where) {
    SCOPED_TRACE(where);
    TextBoxes boxes(driver->backend().BeginFrame());
    driver->RunningApp().Render(boxes);
    for (const TextBoxes::Drawn& d : boxes.drawn) {
      const engine::Vec2 size = d.style.wrap ? boxes.MeasureWrappedText(d.text, d.style, d.box.w)
                                             : boxes.MeasureText(d.text, d.style);
      EXPECT_LE(size.x, d.box.w + 1) << "\"" << d.text << "\" is wider than its box";
      EXPECT_LE(size.y, d.box.h + 1) << "\"" << d.text << "\" is taller than its box";
    }
    return boxes.drawn.size();
  }
  float FontSize(const std::string& path) {
    engine::Text* text = TextAt(path);
    EXPECT_NE(text, nullptr) << path;
    return text ? text->fontSize() : 0;
  }
};

// Each switch: stored and applied by the press, kept and applied by the next launch, undone by a
// second press.
TEST_F(ComfortsTest, EachSwitchIsStoredAppliedAtOnceAndBackAfterARestart) {
  const float title = 68;  // Settings/Title as built
  const float play = 84;   // MainScreen/PlayButton/Text
  const struct {
    const char* toggle;
    const char* field;
    const char* key;
  } switches[] = {{"Settings/ReduceMotionToggle", "reduceMotion", "user_reduce_motion"},
                  {"Settings/LargerTextToggle", "largerText", "user_larger_text"}};
  Run("pref set user_current_level int 5");
  Run("start");
  Run("advance 2.5");
  const float letter = FontSize("PlayScreen/Board/Cell_0/Text");
  const float key = FontSize("PlayScreen/Keyboard/Key_A/Text");
  for (const auto& s : switches) {
    SCOPED_TRACE(s.toggle);
    const auto applied = [&](bool on) {
      EXPECT_EQ(Run("state")["settings"][s.field], on);
      EXPECT_EQ(Run(std::string("pref get ") + s.key)["value"], on ? 1 : 0);
      if (std::string(s.field) == "reduceMotion") {
        EXPECT_EQ(engine::ReducedMotion(), on);
      } else {
        EXPECT_FLOAT_EQ(FontSize("Settings/Title"), on ? title * LargerText::kScale : title);
        EXPECT_FLOAT_EQ(FontSize("MainScreen/PlayButton/Text"), on ? play * LargerText::kScale : play);
        EXPECT_FLOAT_EQ(FontSize("PlayScreen/Board/Cell_0/Text"), letter);
        EXPECT_FLOAT_EQ(FontSize("PlayScreen/Keyboard/Key_A/Text"), key);
      }
    };
    OpenSettings();
    Run(std::string("click ") + s.toggle);
    applied(true);
    Run("restart");
    Run("advance 2.5");
    applied(true);
    OpenSettings();
    Run(std::string("click ") + s.toggle);
    applied(false);
    Run("click Settings/CloseButton");
    Run("advance 0.5");
  }
}

// With reduced motion a cell does not flip (its scale stays 1); with it off it does. The marks, the
// coins and the level after a win are the same either way.
TEST_F(ComfortsTest, ReducedMotionFadesWhatWouldMove) {
  Json seen[2];
  for (const bool reduced : {false, true}) {
    SCOPED_TRACE(reduced ? "reduced" : "normal");
    // Each on a fresh folder from level 5.
    FreshDataFolder();
    Run(std::string("pref set user_reduce_motion int ") + (reduced ? "1" : "0"));
    Boot(5);
    // A press held on SUBMIT: it shrinks, or with less motion only darkens; released off the button.
    engine::Application& app = driver->RunningApp();
    engine::GameObject* submit = app.Find("PlayScreen/SubmitButton");
    ASSERT_NE(submit, nullptr);
    const Json rect = Run("find PlayScreen/SubmitButton")["rect"];
    const float x = rect[0].get<float>() + rect[2].get<float>() / 2;
    app.InjectPointer({x, rect[1].get<float>() + rect[3].get<float>() / 2}, true);
    Run("advance 0.3");
    if (reduced) {
      EXPECT_FLOAT_EQ(submit->transform().localScale().x, 1.0f);
    } else {
      EXPECT_LT(submit->transform().localScale().x, 0.9f);
    }
    app.InjectPointer({540, 60}, false);
    Run("advance 0.3");
    EXPECT_FLOAT_EQ(submit->transform().localScale().x, 1.0f);
    Run("answer CRANE");
    Run("type SLATE");
    Run("enter");
    Run("advance 0.1");  // the first cell is in its flip
    engine::GameObject* first = driver->RunningApp().Find("PlayScreen/Board/Cell_0");
    ASSERT_NE(first, nullptr);
    if (reduced) {
      EXPECT_FLOAT_EQ(first->transform().localScale().y, 1.0f);
    } else {
      EXPECT_LT(first->transform().localScale().y, 1.0f);
    }
    Run("advance 1.5");
    Run("type CRANE");
    Run("enter");
    Run("advance 7");
    const Json state = Run("state");
    seen[reduced] = Json{{"board", state["board"]}, {"coins", state["coins"]}, {"level", state["level"]},
                         {"answer", state["answer"]}};
  }
  EXPECT_EQ(seen[0], seen[1]) << "the same marks, coins and level";
}

// With larger text every text of every panel still fits its box.
TEST_F(ComfortsTest, WithLargerTextEveryPanelTextStaysInsideItsBox) {
  Run("pref set user_larger_text int 1");
  Run("pref set user_current_level int 5");
  Run("pref set user_coin_number int 0");
  Run("pref set user_search_item_number int 0");
  Run("start");
  // An ad's page is the ad network's, drawn by its SDK, not a panel of the game.
  Run("ads fill interstitial off");
  Run("ads fill banner off");
  Run("advance 2.5");
  EXPECT_GT(ExpectTextsInsideTheirBoxes("home"), 5u);
  // Each panel opened from home, looked at, and closed.
  const struct {
    const char* name;
    const char* open;
    const char* close;
  } panels[] = {
      {"settings", "click MainScreen/SettingsButton", "click Settings/CloseButton"},
      {"rating", "click MainScreen/RateButton", "click RateUs/CloseButton"},
      {"profile", "click MainScreen/ProfileButton", "click Profile/CloseButton"},
      {"shop", "click MainScreen/ShopButton", "click Shop/BackButton"},
      {"free coins", "advance 3", "click FreeCoins/NoThanksButton"},  // its no-thanks shows after 3 s
  };
  for (const auto& panel : panels) {
    Run(panel.open);
    Run("advance 1");
    ExpectTextsInsideTheirBoxes(panel.name);
    Run(panel.close);
    Run("advance 1");
  }
  Run("click MainScreen/SettingsButton");
  Run("advance 0.5");
  Run("click Settings/ResetProgressButton");
  Run("advance 0.5");
  ExpectTextsInsideTheirBoxes("reset question");
  Run("click ResetProgress/CancelButton");
  Run("click Settings/CloseButton");
  Run("advance 0.5");
  PressPlay();
  Run("answer CRANE");
  Guess("SLATE");
  ExpectTextsInsideTheirBoxes("play screen");
  Run("click PlayScreen/Items/SearchButton");  // no coins: the item's card over the shop
  Run("advance 0.5");
  ExpectTextsInsideTheirBoxes("item card over the shop");
  Run("click Shop/BackButton");
  Run("advance 4");
  Run("click FreeCoins/NoThanksButton");
  Run("advance 1");
  EXPECT_TRUE(Run("state")["ads"]["overlay"].is_null()) << "no ad over what is checked";
  Guess("CRANE");
  Run("advance 0.5");
  ExpectTextsInsideTheirBoxes("congratulations");
  Run("advance 6");
  for (int row = 0; row < 6; ++row) Guess(Run("state")["answer"] == "SLATE" ? "CRANE" : "SLATE");
  Run("advance 2");
  ExpectTextsInsideTheirBoxes("round over");
}

}  // namespace
}  // namespace lexitro
