#pragma once

namespace engine {

class Renderer;
class Scene;

// Draws a scene: clears with its clearColor, then every visible graphic in drawing order
// (DrawOrder.h), with the alpha of the CanvasGroups above it, its rotation and scale, a Button's tint,
// and clipped by the RectMasks above it. Objects with an effective alpha of 0 are skipped, and so is
// what an opaque graphic above covers: everything under one over the whole canvas, and the shapes that
// lie wholly inside a smaller opaque one. What lies under a see-through layer over the whole canvas at
// full strength (a popup's dimmed backdrop) is drawn, and marked veiled: its ambient decoration pauses
// until the veil fades or goes, so a frame under a still popup redraws nothing.
class SceneRenderer {
 public:
  static void Render(Scene& scene, Renderer& renderer);
};

}  // namespace engine
