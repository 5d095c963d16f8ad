#pragma once

#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Text.h"

namespace engine {
class Scene;
}

namespace lexitro {

// The "Larger text" comfort on a scene: every panel text drawn 15 % larger and fitted to its box;
// the letters of the board, the keys and the tiles keep their size. It keeps each text's built size
// so that turning the switch off gives exactly that back.
class LargerText : public engine::Component {
 public:
  static constexpr float kScale = 1.15f;

  // The scene's own, made on first use; it takes the texts the scene has by then.
  static LargerText& Of(engine::Scene& scene);
  // Whether a text is one of the panels' (and grows) rather than a letter of a board, key or tile.
  static bool IsPanelText(const engine::Text& text);

  void Apply(bool on);

 private:
  void Collect(engine::Scene& scene);

  std::vector<std::pair<engine::Handle<engine::Text>, float>> texts_;  // with its built size
};

}  // namespace lexitro
