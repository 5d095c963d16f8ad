/*
 * Builds the panel that shows an answer's meaning: a rounded tag with its label, and a text body
 * below it. The objects are made first and then handed to the view component, which is returned.
 * Both texts start empty, as filling them is left to the view.
 */
#include "app/AnswerDefinitionBuilder.h"

#include "app/UiFactory.h"

namespace lexitro {
namespace {

using engine::Color;
using engine::GameObject;


}  // namespace

AnswerDefinitionView* BuildAnswerDefinition(GameObject* parent, float top) {
  // Y grows upwards, so -top moves the panel down. Its 164 units are used up exactly: tag from 0
  // to 50, a gap of 10, text from 60 to 164.
  GameObject* definition = MakeObject(parent, "Definition", {.anchor = Anchor::Top, .size = {840, 164},
                                                             .position = {0, -top}});
  engine::Image* tag = MakePanel(definition, "PartOfSpeech", {.color = Palette::TagFill,
                                                              .anchor = Anchor::Top, .size = {140, 50},
                                                              .radius = 25});
  tag->SetRaycastTarget(false);
  engine::Text* pos = MakeLabel(&tag->gameObject(), "Text", {.text = "", .size = 30, .bold = true,
                                                             .color = Palette::TagInk,
                                                             .anchor = Anchor::Centre, .box = {300, 50}});
  pos->SetRaycastTarget(false);
  // Two lines; a one-line text sits in their middle.
  engine::Text* body = MakeLabel(definition, "Text", {.text = "", .size = 40, .color = Palette::Muted,
                                                      .anchor = Anchor::Top, .box = {840, 104},
                                                      .position = {0, -60}});
  // Lets a meaning wider than 840 units go on to the second line.
  body->SetWrap(true);
  body->SetRaycastTarget(false);

  auto* view = definition->AddComponent<AnswerDefinitionView>();
  view->tag = tag;
  view->partOfSpeechText = pos;
  view->definitionText = body;
  return view;
}

}  // namespace lexitro
