#pragma once

namespace engine {
class Scene;
}

namespace lexitro {

// "IngameEditor": the developer panel, its open button at the play screen's right edge and the panel
// (hidden) with the answer, its difficulty and the three helping buttons.
void BuildIngameEditor(engine::Scene& scene);

}  // namespace lexitro
