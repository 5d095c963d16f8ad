#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/ItemButtons.h"
#include "core/Key.h"
#include "core/Letter.h"
#include "engine/Audio.h"
#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "items/ItemRules.h"
#include "vocab/Vocabulary.h"

namespace lexitro {

class GameManager;

// The three hint items on the play screen: their buttons, count badges and prices, paying for a use,
// and what Search, Target and Skip do to the controller's board, which it hands over.
class ItemManager : public ItemButtons {
 public:
  static ItemManager* instance() { return static_cast<ItemManager*>(ItemButtons::instance()); }

  // One item's button as the scene builds it.
  struct ItemView {
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Image> amountContainer;     // the count badge
    engine::Handle<engine::Text> amountText;           // inside the badge
    engine::Handle<engine::GameObject> costContainer;  // the coin price, shown at a count of 0
  };

  // --- scene data
  ItemView search, target, skip;
  std::shared_ptr<const engine::AudioClip> _targetSound, _searchSound, _skipSound;

  // --- handed over by the controller (Init); its own objects, shared
  struct HandedOver {
    std::vector<Key*>& keyboardList;
    std::vector<Key*>& incorrectKey;
    std::vector<Letter*>& letterList;
    std::map<char, int>& answerDictAmount;
    std::map<int, char>& answerDictPosition;
    std::vector<int>& checkWordAppears;
    engine::Button* backButton = nullptr;
    engine::Button* submitButton = nullptr;
  };
  void Init(const HandedOver& board);

  void IncreaseItemAmount(ItemType itemType, int amount);
  void UseItemTarget();
  void UseItemSearch();
  void UseItemSkip();
  bool CanUseItemTarget() const;
  bool CanUseItemSearch() const;
  void UpdateItemAmountUI(ItemType itemType);
  void UpdateAllItemUI();

  // --- ItemButtons
  void HandOver(GameManager& game) override;
  void EnableGamePlayButtons(bool enable) override;
  void EnableButtonsDuringSearch(bool enable) override;
  void EnableButtonsDuringTarget(bool enable);
  void CheckCanUseItemTarget() override;
  void CheckCanUseItemSearch() override;

 protected:
  void OnAwake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  ItemView& ViewOf(ItemType type);
  GameManager* game() const { return game_.Get(); }
  LevelMoment Moment() const;
  // Sets a button's state, unless the level no longer allows the buttons back.
  void Restore(engine::Handle<engine::Button>& button, bool enable);
  void PulseVibration() const;
  // Seconds to wait for the dart or the flying key before colouring: the animations' totals.
  static float TargetDelay();
  static float SearchDelay();
  // Pays for a use; false when it must not act (the shop is then asked for).
  bool Pay(ItemType type);
  void AfterSearch(int position);
  engine::Routine TargetMarkingRoutine(std::vector<Key*> chosen);
  engine::Routine NextLevelBySkipRoutine(float delay);

  engine::Handle<GameManager> game_;
  std::vector<Key*>* _keyboardList = nullptr;
  std::vector<Key*>* _incorrectKeyList = nullptr;
  std::vector<Letter*>* _letterList = nullptr;
  std::map<char, int>* _answerDictAmount = nullptr;
  std::map<int, char>* _answerDictPosition = nullptr;
  std::vector<int>* _checkWordAppears = nullptr;
  engine::Handle<engine::Button> _backMenuFromPlayScreenButton;
  engine::Handle<engine::Button> _submitButton;
  std::vector<int> clickIds_;
};

}  // namespace lexitro
