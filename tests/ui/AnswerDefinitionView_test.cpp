/*
 * Checks how a definition line fills itself when its object becomes active, and how text size and
 * tag width follow the content. The fixture builds the line inactive, so a test decides when the
 * first showing happens: store the current word, activate the object, then read the texts. The
 * second test skips that path and hands definitions straight to Show.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/UserData.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/prefs/MemoryPrefStore.h"
#include "ui/AnswerDefinitionView.h"

namespace lexitro {
namespace {

// The definition line as the panels have it: a tag with the part of speech, then the text.
class AnswerDefinitionViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SetPrefs(std::make_shared<engine::MemoryPrefStore>());
    app.LoadScene([](engine::Scene&) {});
    object = app.scene()->CreateObject("Definition");
    // Inactive before the view is attached, so its three fields are wired before the first
    // activation uses them.
    object->SetActive(false);
    tag = object->CreateChild("PartOfSpeech")->AddComponent<engine::Image>();
    pos = tag->gameObject().CreateChild("Text")->AddComponent<engine::Text>();
    text = object->CreateChild("Text")->AddComponent<engine::Text>();
    view = object->AddComponent<AnswerDefinitionView>();
    view->tag = tag;
    view->partOfSpeechText = pos;
    view->definitionText = text;
  }
  void TearDown() override { engine::SetPrefs(nullptr); }

  engine::Application app;
  engine::GameObject* object = nullptr;
  engine::Image* tag = nullptr;
  engine::Text* pos = nullptr;
  engine::Text* text = nullptr;
  AnswerDefinitionView* view = nullptr;
};

TEST_F(AnswerDefinitionViewTest, ShowingFillsFromTheAnswerBeingPlayed) {
  UserData::SetCurrentWord("PANDA");
  // The word is stored before this call because the view takes the answer at the moment of
  // showing.
  object->SetActive(true);
  EXPECT_EQ(pos->text(), "noun");
  EXPECT_NE(text->text().find("bamboo"), std::string::npos) << text->text();
  EXPECT_TRUE(tag->gameObject().activeSelf());

  // The next showing reads the answer afresh; one without a definition hides the tag.
  object->SetActive(false);
  UserData::SetCurrentWord("QQQQQ");
  object->SetActive(true);
  EXPECT_EQ(text->text(), "");
  EXPECT_FALSE(tag->gameObject().activeSelf());
}

TEST_F(AnswerDefinitionViewTest, ALongTextTakesTheSmallerSizeToStayOnTwoLines) {
  view->Show({"verb", "make less active or intense"});
  EXPECT_EQ(text->fontSize(), view->fontSize);
  // One character over the limit, so the smaller size is due whatever value longText has.
  const std::string longText(view->longText + 1, 'x');
  view->Show({"noun", longText});
  EXPECT_EQ(text->fontSize(), view->longFontSize);
  // The tag grows with its word.
  const float nounWidth = tag->gameObject().transform().sizeDelta().x;
  view->Show({"interjection", "well done!"});
  EXPECT_GT(tag->gameObject().transform().sizeDelta().x, nounWidth);
}

}  // namespace
}  // namespace lexitro
