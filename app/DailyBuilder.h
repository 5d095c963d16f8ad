#pragma once

#include <vector>

#include "core/Key.h"
#include "core/Letter.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Text.h"

namespace lexitro {

class DailyResultPanel;

// The daily board's scene part, "Daily": its top bar (back button, title, coins), the board and the
// keyboard; hidden until the daily opens.
struct DailyView {
  engine::GameObject* root = nullptr;
  engine::Text* title = nullptr;
  engine::GameObject* coinText = nullptr;
  engine::Button* backButton = nullptr;
  std::vector<Letter*> letters;
  std::vector<Key*> keys;
};
DailyView BuildDaily(engine::Scene& scene, float letterAnimDuration);

// The result panel, "DailyResult", hidden until a daily board ends.
DailyResultPanel* BuildDailyResult(engine::Scene& scene);

}  // namespace lexitro
