#pragma once

#include <any>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Text.h"

namespace lexitro {

// "LEVEL n" for the level about to be played, kept up to date at every level load while active.
class LevelLabel : public engine::Component {
 public:
  engine::Handle<engine::Text> text;  // the Text on this object

  void Refresh(const std::any& param = {});

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace lexitro
