#include "app/AnswerDefinitionBuilder.h"

#include "app/UiFactory.h"

namespace lexitro {
namespace {

using engine::Color;
using engine::GameObject;


}  // namespace

AnswerDefinitionView* BuildAnswerDefinition(GameObject* parent, float top) {
  GameObject* definition = MakeObject(parent, "Definition", Anchor::Top, {840, 164}, {0, -top});
  engine::Image* tag = MakePanel(definition, "PartOfSpeech", Palette::TagFill, Anchor::Top, {140, 50}, {0, 0}, 25);
  tag->SetRaycastTarget(false);
  engine::Text* pos = MakeLabel(&tag->gameObject(), "Text", "", 30, true, Palette::TagInk, {0.5f, 0.5f}, {300, 50});
  pos->SetRaycastTarget(false);
  // Two lines; a one-line text sits in their middle.
  engine::Text* body = MakeLabel(definition, "Text", "", 40, false, Palette::Muted, Anchor::Top, {840, 104}, {0, -60});
  body->SetWrap(true);
  body->SetRaycastTarget(false);

  auto* view = definition->AddComponent<AnswerDefinitionView>();
  view->tag = tag;
  view->partOfSpeechText = pos;
  view->definitionText = body;
  return view;
}

}  // namespace lexitro
