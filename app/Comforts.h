#pragma once

namespace engine {
class Scene;
}

namespace lexitro {

// What the comfort switches call ("Reduce motion", "Larger text"): the setting is stored and the
// running scene follows at once.
void SetReduceMotion(bool on);
void SetLargerText(bool on);
// A scene just built takes the stored comforts.
void ApplyStoredComforts(engine::Scene& scene);

}  // namespace lexitro
