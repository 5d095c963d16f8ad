/*
 * Ties a button's press to an analytics report for as long as the component is enabled.
 */
#include "services/ButtonClickLog.h"

// Button.h needs Graphic complete.
#include "engine/Graphic.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "services/GameAnalytics.h"

namespace lexitro {

void ButtonClickLog::LogEventButtonClick() const { GameAnalytics::LogEventButton(nameScreen, nameButton); }

// Runs from both OnEnable and Start; the early return prevents a second listener, which would
// report each press twice.
void ButtonClickLog::Wire() {
  if (button_ != nullptr) return;
  button_ = GetComponent<engine::Button>();
  if (button_ != nullptr) listenerId_ = button_->onClick.AddListener([this] { LogEventButtonClick(); });
}

void ButtonClickLog::OnDisable() {
  if (button_ != nullptr) button_->onClick.RemoveListener(listenerId_);
  // Lets the next OnEnable wire again.
  button_ = nullptr;
}

}  // namespace lexitro
