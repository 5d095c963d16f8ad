#include "items/ScoreText.h"

#include <string>

#include "data/UserData.h"
#include "engine/GameObject.h"
#include "vocab/EventDispatcher.h"

namespace lexitro {

void ScoreText::Awake() { textComponent = GetComponent<engine::Text>(); }

void ScoreText::OnEnable() {
  SingletonObject::Instance().RegisterListener(EventID::LoadLevel, Listener::Of(this, &ScoreText::UpdateScoreUI));
}

void ScoreText::OnDisable() {
  SingletonObject::Instance().RemoveListener(EventID::LoadLevel, Listener::Of(this, &ScoreText::UpdateScoreUI));
}

void ScoreText::UpdateScoreUI(const std::any&) {
  if (engine::Text* text = textComponent.Get()) text->SetText(std::to_string(UserData::ScoreNumber()));
}

}  // namespace lexitro
