#pragma once

#include <any>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Text.h"

namespace lexitro {

// A coin counter: shows the balance the coin counter runs post, frame by frame, while it is active.
class CoinsText : public engine::Component {
 public:
  engine::Handle<engine::Text> coinText;  // the Text on this object
  int coin = 0;                           // the value last shown

  // With a value: shows it (an integer, whatever the poster's number type). Without: the stored balance.
  void UpdateCoinsUI(const std::any& param = {});

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool shownOnce_ = false;
};

}  // namespace lexitro
