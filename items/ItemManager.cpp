#include "items/ItemManager.h"

#include <algorithm>
#include <string>

#include "core/GameManager.h"
#include "core/Vibration.h"
#include "data/StatsRules.h"
#include "data/UserData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "items/ItemAnimController.h"
#include "items/ItemHelp.h"
#include "ui/CollectingEffectManager.h"
#include "ui/ShopManager.h"
#include "vocab/Const.h"
#include "vocab/EventDispatcher.h"

namespace lexitro {
namespace {

constexpr int kPulseMilliseconds = 15;
constexpr float kCountDownSeconds = 1;
constexpr float kDelayWithoutAnimations = 1.4f;  // the animations' default totals

void SetInteractable(engine::Handle<engine::Button>& button, bool enable) {
  if (engine::Button* b = button.Get()) b->SetInteractable(enable);
}

}  // namespace

void ItemManager::OnAwake() { UpdateAllItemUI(); }

void ItemManager::OnEnable() {
  const std::pair<ItemView*, void (ItemManager::*)()> actions[] = {{&search, &ItemManager::UseItemSearch},
                                                                   {&target, &ItemManager::UseItemTarget},
                                                                   {&skip, &ItemManager::UseItemSkip}};
  clickIds_.clear();
  for (const auto& [view, action] : actions) {
    engine::Button* button = view->button.Get();
    // An absent button still takes a slot, as -1, so that an index in clickIds_ means the same
    // item in OnDisable, which lists the views in this order.
    clickIds_.push_back(button ? button->onClick.AddListener([this, act = action] { (this->*act)(); }) : -1);
  }
}

void ItemManager::OnDisable() {
  ItemView* views[] = {&search, &target, &skip};
  for (std::size_t i = 0; i < clickIds_.size(); ++i) {
    if (engine::Button* button = views[i]->button.Get(); button && clickIds_[i] >= 0) {
      button->onClick.RemoveListener(clickIds_[i]);
    }
  }
  clickIds_.clear();
}

void ItemManager::Init(const HandedOver& board) {
  _keyboardList = &board.keyboardList;
  _incorrectKeyList = &board.incorrectKey;
  _letterList = &board.letterList;
  _answerDictAmount = &board.answerDictAmount;
  _answerDictPosition = &board.answerDictPosition;
  _checkWordAppears = &board.checkWordAppears;
  _backMenuFromPlayScreenButton = board.backButton;
  _submitButton = board.submitButton;
}

void ItemManager::HandOver(GameManager& game) {
  game_ = &game;
  Init({.keyboardList = game.m_keys,
        .incorrectKey = game.incorrectKeys,
        .letterList = game.m_letters,
        .answerDictAmount = game.answerDictAmount,
        .answerDictPosition = game.answerDictPosition,
        .checkWordAppears = game.checkWordAppears,
        .backButton = game.backButtonOfPlayScreen.Get(),
        .submitButton = game.submitButton.Get()});
}

ItemManager::ItemView& ItemManager::ViewOf(ItemType type) {
  switch (type) {
    case ItemType::Search: return search;
    case ItemType::Target: return target;
    case ItemType::Skip: break;
  }
  return skip;
}

// --- counts

void ItemManager::IncreaseItemAmount(ItemType itemType, int amount) {
  AddItemCount(itemType, amount);
  UpdateItemAmountUI(itemType);
}

void ItemManager::UpdateItemAmountUI(ItemType itemType) {
  ItemView& view = ViewOf(itemType);
  const int count = ItemCount(itemType);
  if (engine::Text* text = view.amountText.Get()) text->SetText(std::to_string(count));
  // The badge and the price exclude each other: at zero the price is shown and the badge hidden.
  if (engine::Image* badge = view.amountContainer.Get()) badge->gameObject().SetActive(count != 0);
  if (engine::GameObject* cost = view.costContainer.Get()) cost->SetActive(count == 0);
}

void ItemManager::UpdateAllItemUI() {
  for (ItemType type : {ItemType::Search, ItemType::Skip, ItemType::Target}) UpdateItemAmountUI(type);
}

// --- availability

LevelMoment ItemManager::Moment() const {
  const GameManager* g = game();
  if (!g) return LevelMoment{.won = true};
  return LevelMoment{.won = g->congratulating(), .skipping = g->skippingLevel, .row = g->m_currentRow};
}

bool ItemManager::CanUseItemTarget() const {
  // The null tests come first because the lists are dereferenced after them. The lexitro:: prefix
  // reaches the free rule of the same name, which this member would otherwise hide.
  return _incorrectKeyList && _answerDictAmount && MayPressGameplayButtons(Moment()) &&
         lexitro::CanUseItemTarget(_incorrectKeyList->size(), _answerDictAmount->size());
}

bool ItemManager::CanUseItemSearch() const {
  return _checkWordAppears && MayPressGameplayButtons(Moment()) &&
         lexitro::CanUseItemSearch(*_checkWordAppears);
}

void ItemManager::CheckCanUseItemTarget() { SetInteractable(target.button, CanUseItemTarget()); }
void ItemManager::CheckCanUseItemSearch() { SetInteractable(search.button, CanUseItemSearch()); }

void ItemManager::Restore(engine::Handle<engine::Button>& button, bool enable) {
  // A sequence that ends after the level was won, skipped or lost must not give the buttons back.
  SetInteractable(button, enable && MayPressGameplayButtons(Moment()));
}

void ItemManager::EnableGamePlayButtons(bool enable) {
  for (engine::Handle<engine::Button>* button :
       {&_submitButton, &skip.button, &target.button, &search.button, &_backMenuFromPlayScreenButton}) {
    SetInteractable(*button, enable);
  }
}

void ItemManager::EnableButtonsDuringSearch(bool enable) {
  for (engine::Handle<engine::Button>* button :
       {&skip.button, &_backMenuFromPlayScreenButton, &_submitButton, &search.button}) {
    Restore(*button, enable);
  }
}

void ItemManager::EnableButtonsDuringTarget(bool enable) {
  // Submit and Search are not in this set, so a Target leaves them as they were.
  for (engine::Handle<engine::Button>* button :
       {&target.button, &_backMenuFromPlayScreenButton, &skip.button}) {
    Restore(*button, enable);
  }
}

// --- paying

void ItemManager::PulseVibration() const {
  if (UserData::VibrationSetting()) Vibration::Pulse(kPulseMilliseconds);
}

float ItemManager::TargetDelay() {
  const ItemAnimController* anims = ItemAnimController::instance();
  return anims ? anims->targetTotalDelay() : kDelayWithoutAnimations;
}

float ItemManager::SearchDelay() {
  const ItemAnimController* anims = ItemAnimController::instance();
  return anims ? anims->searchTotalDelay() : kDelayWithoutAnimations;
}

bool ItemManager::Pay(ItemType type) {
  const Payment payment = PayForItem(type);
  // The first use, or the first tap without the coins, explains the item.
  if (ItemHelp* help = ItemHelp::instance()) help->ShowOnce(type);
  switch (payment.result) {
    case PayResult::FromCount: UpdateItemAmountUI(type); return true;
    case PayResult::FromCoins:
      if (CollectingEffectManager* coins = CollectingEffectManager::Instance()) {
        coins->CoinsRun(payment.coinsAfter - payment.coinsBefore, kCountDownSeconds);
      } else {
        SingletonObject::Instance().PostEvent(EventID::UpdateCoin, payment.coinsAfter);
      }
      return true;
    case PayResult::ShopRequested:
      if (ShopManager* shop = ShopManager::instance()) shop->EnablePanel(true);
      return false;
  }
  return false;
}

// --- Target

void ItemManager::UseItemTarget() {
  PulseVibration();
  GameManager* g = game();
  // Tested before Pay, so a press that cannot work costs neither an item nor coins.
  if (!g || !CanUseItemTarget()) return;
  if (!Pay(ItemType::Target)) return;

  // The sound, and the wrong keys to mark.
  g->PlayOneShotASound(_targetSound);
  std::vector<Key*> chosen = PickTargetKeys(*_incorrectKeyList, _answerDictAmount->size());
  CheckCanUseItemTarget();
  // Tell the screens where the marked keys are.
  std::vector<engine::Rect> rects;
  // The order matters: ItemAnimController sends dart i to rect i, and it accepts nothing but a
  // vector of Rect.
  for (Key* key : chosen) rects.push_back(key->transform().ScreenRect());
  SingletonObject::Instance().PostEvent(EventID::TargetButton, rects);
  SingletonObject::Instance().PostEvent(EventID::UseItem);
  // Mark them, and save.
  StartRoutine(TargetMarkingRoutine(std::move(chosen)));
  g->SavePlayerProgress();
}

engine::Routine ItemManager::TargetMarkingRoutine(std::vector<Key*> chosen) {
  // In keyboard order.
  std::vector<Key*> ordered;
  for (Key* key : *_keyboardList) {
    if (std::find(chosen.begin(), chosen.end(), key) != chosen.end()) ordered.push_back(key);
  }
  for (Key* key : ordered) {
    key->SaveFirstThenShow();
    key->SetState(LetterState::Incorrect);
  }
  // The item buttons rest while the marks show.
  EnableButtonsDuringTarget(false);
  co_await engine::Wait(TargetDelay());
  EnableButtonsDuringTarget(true);
  // Then the keys show their marks, and the item is checked again.
  if (GameManager* g = game()) {
    for (Key* key : ordered) g->PlayKey(0, key->KeyCode() - 'a', LetterState::Incorrect);
  }
  CheckCanUseItemTarget();
}

// --- Search

void ItemManager::UseItemSearch() {
  PulseVibration();
  GameManager* g = game();
  if (!g || !CanUseItemSearch()) return;
  if (!Pay(ItemType::Search)) return;

  // Reveal one letter in place in the current row.
  g->PlayOneShotASound(_searchSound);
  SetInteractable(search.button, false);
  const int position = PickSearchPosition(*_checkWordAppears);
  // Cells lie row after row: with a word length of 5, row 2 and position 3 give 2 * 5 + 3 = 13.
  const std::size_t index = static_cast<std::size_t>(g->m_currentRow * Const::WORD_LENGTH + position);
  Letter* cell = (*_letterList)[index];
  const auto letter = _answerDictPosition->find(position);
  if (letter != _answerDictPosition->end()) cell->charToEnter = letter->second;
  cell->SetState(LetterState::Correct);
  // A revealed position leaves the list, so a later Search cannot pick it from there again.
  std::erase(*_checkWordAppears, position);
  // Its animation, after the delay.
  g->PlayLetterAnimAfter(SearchDelay(), position, cell->transform().ScreenRect());
  // A reveal that won the level has already cleared the board for the next one: saving now would
  // bring the old answer back after a kill during the congratulations.
  if (!g->congratulating()) g->SavePlayerProgress();
  // Tell the screens an item was used.
  SingletonObject::Instance().PostEvent(EventID::UseItem);
}

// --- Skip

void ItemManager::UseItemSkip() {
  PulseVibration();
  GameManager* g = game();
  // Once the level is won, skipped or over, a second advance must not be possible.
  if (!g || !MayPressGameplayButtons(Moment())) return;
  if (!Pay(ItemType::Skip)) return;

  // Hold the board: no typing, and the level counts as being skipped.
  g->PlayItemSound();
  g->EnableTyping(false);
  g->skippingLevel = true;
  // Over whatever is typed, a full row included; typing stays off (no last-letter flag).
  const std::string answer = UserData::CurrentWord();
  for (int i = 0; i < Const::WORD_LENGTH && i < static_cast<int>(answer.size()); ++i) {
    const float delay = g->letterAnimDuration * static_cast<float>(i);
    g->EnterLetter(answer[static_cast<std::size_t>(i)], {.index = i, .isBySearch = true, .delayShow = delay});
    g->PlayLetterAndKey(delay, i + Const::WORD_LENGTH * g->m_currentRow, LetterState::Correct);
  }
  // Entering a letter over a full row that is no word gives typing back; a Skip takes it away for good.
  g->EnableTyping(false);
  // Count the skip, score it like a win, and close the item buttons.
  RecordSkip();
  g->IncreaseScore(true);
  EnableGamePlayButtons(false);
  // Clear the board's data; the next level follows the letters' animation.
  g->ResetDataLevel(true);
  StartRoutine(NextLevelBySkipRoutine(g->letterAnimDuration * Const::WORD_LENGTH + 1));
  // Tell the screens of the skip and of its submitted row.
  SingletonObject::Instance().PostEvent(EventID::SkipButton);
  g->PostEventSubmit();
  SingletonObject::Instance().PostEvent(EventID::SkipLevel);
}

engine::Routine ItemManager::NextLevelBySkipRoutine(float delay) {
  co_await engine::Wait(delay);
  // The game is fetched after the wait, not passed in, because the scene may have been left
  // meanwhile.
  GameManager* g = game();
  if (!g) co_return;
  g->LoadNextLevelBySkip();
  g->PlayOneShotASound(_skipSound);
}

}  // namespace lexitro
