#pragma once

#include <any>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Text.h"

namespace lexitro {

// The round score on the play screen; it follows the score only when a level has been loaded.
class ScoreText : public engine::Component {
 public:
  engine::Handle<engine::Text> textComponent;  // the Text on this object

  // The parameter is ignored: shows the stored round score.
  void UpdateScoreUI(const std::any& param = {});

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace lexitro
