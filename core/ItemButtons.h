#pragma once

#include "vocab/SceneSingleton.h"

namespace lexitro {

class GameManager;

// The hint items' buttons as the level flow drives them. The items' manager is the one in the scene;
// the flow reaches it through this, so the puzzle core does not depend on the items.
class ItemButtons : public SceneSingleton<ItemButtons> {
 public:
  // Hands over the controller's board, keyboard and answer tables, shared and not copied.
  virtual void HandOver(GameManager& game) = 0;
  virtual void EnableGamePlayButtons(bool enable) = 0;
  virtual void EnableButtonsDuringSearch(bool enable) = 0;
  virtual void CheckCanUseItemTarget() = 0;
  virtual void CheckCanUseItemSearch() = 0;
};

}  // namespace lexitro
