/*
 * Drives a panel that shows the current answer with its difficulty and hands out another word,
 * items and coins. While enabled, it holds its buttons' clicks and listens for LoadAWord, whose
 * text fills the two labels; Start hides the panel and fills them once from the stored payload.
 * Hiding goes through the canvas groups and leaves the component enabled, so the labels keep up
 * while the panel is out of view.
 */
#include "items/IngameEditor.h"

#include <string>

#include "core/GameManager.h"
#include "data/UserData.h"
#include "items/ItemManager.h"
#include "ui/CollectingEffectManager.h"
#include "vocab/CommonFunctions.h"
#include "vocab/EventDispatcher.h"

namespace lexitro {

void IngameEditor::OnEnable() {
  const std::pair<engine::Handle<engine::Button>*, void (IngameEditor::*)()> actions[] = {
      {&anotherWord, &IngameEditor::RandomAnotherWord},
      {&moreItemsButton, &IngameEditor::IncreaseItems},
      {&moreCoinsButton, &IngameEditor::IncreaseCoins},
      {&openButton, &IngameEditor::ShowPanel},
      {&closeButton, &IngameEditor::HidePanel}};
  clicks_.clear();
  for (const auto& [button, action] : actions) {
    if (engine::Button* b = button->Get()) {
      // The listener's id is kept beside the button's handle, so that OnDisable takes off exactly
      // this listener and passes over a button that no longer resolves.
      clicks_.emplace_back(*button, b->onClick.AddListener([this, act = action] { (this->*act)(); }));
    }
  }
  SingletonObject::Instance().RegisterListener(EventID::LoadAWord,
                                               Listener::Of(this, &IngameEditor::UpdateDiffAndAnsText));
}

void IngameEditor::OnDisable() {
  for (auto& [button, id] : clicks_) {
    if (engine::Button* b = button.Get()) b->onClick.RemoveListener(id);
  }
  clicks_.clear();
  SingletonObject::Instance().RemoveListener(EventID::LoadAWord,
                                             Listener::Of(this, &IngameEditor::UpdateDiffAndAnsText));
}

void IngameEditor::Start() {
  Show(false);
  // The first level's answer may have been posted before the panel listened.
  UpdateDiffAndAnsText(UserData::LoadAWordPayload());
}

void IngameEditor::Show(bool show) {
  shown_ = show;
  // A copy, so that adding the background leaves the scene's own list as it is.
  std::vector<engine::Handle<engine::CanvasGroup>> groups = panelPartGroups;
  groups.push_back(bgCanvasGroup);
  for (auto& handle : groups) {
    if (engine::CanvasGroup* group = handle.Get()) {
      group->SetAlpha(show ? 1.0f : 0.0f);
      // Alpha alone only makes the group invisible; these two keep the unseen buttons from taking
      // taps.
      group->SetBlocksRaycasts(show);
      group->SetInteractable(show);
    }
  }
}

void IngameEditor::ShowPanel() { Show(true); }
void IngameEditor::HidePanel() { Show(false); }

void IngameEditor::UpdateDiffAndAnsText(const std::any& param) {
  const auto* text = std::any_cast<std::string>(&param);
  if (!text) return;
  // The first semicolon parts answer from difficulty: "crane;3" gives "crane" and "3". Without
  // one, `split` is npos, so the whole text is the answer and the difficulty is cleared.
  const std::size_t split = text->find(';');
  if (engine::Text* answer = answerText.Get()) answer->SetText(text->substr(0, split));
  if (engine::Text* diff = diffText.Get())
    diff->SetText(split == std::string::npos ? "" : text->substr(split + 1));
}

void IngameEditor::RandomAnotherWord() {
  GameManager* game = GameManager::instance();
  if (!game) return;
  game->SetWord(true);
  // The items and the keyboard must act on the new answer, not on the one they were handed.
  game->RefreshForNewAnswer();
}

void IngameEditor::IncreaseItems() {
  ItemManager* items = ItemManager::instance();
  if (!items) return;
  items->IncreaseItemAmount(ItemType::Skip, kMoreSkips);
  items->IncreaseItemAmount(ItemType::Search, kMoreSearches);
  items->IncreaseItemAmount(ItemType::Target, kMoreTargets);
}

void IngameEditor::IncreaseCoins() {
  // The stored balance changes first; what follows only brings the counters up to it. CoinsRun is
  // given the change, UpdateCoin the new total.
  UserData::SetCoinNumber(SaturatingAdd(UserData::CoinNumber(), kMoreCoins));
  if (CollectingEffectManager* coins = CollectingEffectManager::Instance()) {
    coins->CoinsRun(kMoreCoins, 1);
  } else {
    SingletonObject::Instance().PostEvent(EventID::UpdateCoin, UserData::CoinNumber());
  }
}

}  // namespace lexitro
