#pragma once

#include "engine/Component.h"

namespace lexitro {

// Fits the interface's root rectangle to the screen's safe area when the scene starts.
class SafeAreaCustom : public engine::Component {
 public:
  enum class Rule { Android, IOS };
  Rule rule = Rule::Android;  // the desktop follows the Android rule: its safe area is the whole window

  void Apply();

 protected:
  void Start() override { Apply(); }
};

}  // namespace lexitro
