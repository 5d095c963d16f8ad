#pragma once

#include <any>
#include <vector>

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Text.h"

namespace lexitro {

// The developer panel: the answer and its difficulty, another answer, more items and more coins.
// It exists only in a build run with the developer panel switched on.
class IngameEditor : public engine::Component {
 public:
  static constexpr int kMoreCoins = 2000;
  static constexpr int kMoreSkips = 1;
  static constexpr int kMoreSearches = 3;
  static constexpr int kMoreTargets = 3;

  // --- scene data
  engine::Handle<engine::Text> answerText, diffText;
  engine::Handle<engine::Button> anotherWord, moreItemsButton, moreCoinsButton, openButton, closeButton;
  engine::Handle<engine::CanvasGroup> bgCanvasGroup;
  // The panel's parts that lie beside it (its buttons), shown and hidden with it.
  std::vector<engine::Handle<engine::CanvasGroup>> panelPartGroups;

  void ShowPanel();
  void HidePanel();
  void UpdateDiffAndAnsText(const std::any& param);
  void RandomAnotherWord();
  void IncreaseItems();
  void IncreaseCoins();

  bool panelShown() const { return shown_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void Show(bool show);

  std::vector<std::pair<engine::Handle<engine::Button>, int>> clicks_;
  bool shown_ = false;
};

}  // namespace lexitro
