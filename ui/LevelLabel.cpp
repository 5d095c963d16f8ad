/*
 * Writes the current level's number into the Text found on its own object. Refresh runs once on
 * enabling and again at each LoadLevel event, with the listener held only between OnEnable and
 * OnDisable.
 */
#include "ui/LevelLabel.h"

#include <string>

#include "data/UserData.h"
#include "engine/GameObject.h"
#include "vocab/EventDispatcher.h"

namespace lexitro {

void LevelLabel::Awake() { text = GetComponent<engine::Text>(); }

void LevelLabel::OnEnable() {
  SingletonObject::Instance().RegisterListener(EventID::LoadLevel, Listener::Of(this, &LevelLabel::Refresh));
  // Levels loaded while this was disabled were not heard, so the text is brought up to date here.
  Refresh();
}

void LevelLabel::OnDisable() {
  SingletonObject::Instance().RemoveListener(EventID::LoadLevel, Listener::Of(this, &LevelLabel::Refresh));
}

void LevelLabel::Refresh(const std::any&) {
  if (engine::Text* label = text.Get()) label->SetText("LEVEL " + std::to_string(UserData::CurrentLevel()));
}

}  // namespace lexitro
