#pragma once

namespace engine {

class Renderer;
class Scene;

// Draws a scene: clears with its clearColor, then every visible graphic in drawing order
// (DrawOrder.h), with the alpha of the CanvasGroups above it, its rotation and scale, a Button's tint,
// and clipped by the RectMasks above it. Objects with an effective alpha of 0 are skipped, and so is
// what an opaque graphic above covers: everything under one over the whole canvas, and the shapes that
// lie wholly inside a smaller opaque one.
class SceneRenderer {
 public:
  static void Render(Scene& scene, Renderer& renderer);
};

}  // namespace engine
