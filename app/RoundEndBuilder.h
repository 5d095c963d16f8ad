#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace lexitro {

// "RoundOver": the round-over card, resting above the screen at y 2500.
void BuildRoundOver(engine::Scene& scene);
// "TheWordWas": the full-screen answer panel; returns its coin counter, where the first share's
// coins fly.
engine::GameObject* BuildTheWordWas(engine::Scene& scene);

}  // namespace lexitro
