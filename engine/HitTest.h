#pragma once

#include "engine/Math.h"

namespace engine {

class GameObject;
class PointerHandler;
class Component;

// Pointer hit-testing, front to back in drawing order (DrawOrder.h). The rule:
//  - Only raycast-target graphics (Image, Text with raycastTarget()) catch a press, over their rect
//    (rotation and scale included, clipped by RectMasks above them), whatever their alpha.
//  - A graphic under a CanvasGroup with blocksRaycasts false is transparent: presses go through.
//  - The front-most catching graphic wins and stops the press there, so a blocking panel stops presses
//    exactly where it has a raycast-target graphic (give it a full-screen Image, even a clear one, to
//    block everything behind it). Empty parts of a group block nothing.
//  - The press goes to the nearest PointerHandler (Button, Slider) on the hit object or its ancestors;
//    one that is not interactable swallows it.
// Returns the object of the winning graphic, or nullptr. For a scene's root this is Scene::HitTest:
// its kept drawing order, and the last answer again for the same point while nothing that a hit
// depends on has changed (so a tap's release costs nothing after its press).
GameObject* HitTest(GameObject& root, Vec2 screenPoint);

// The component that would handle a press on `hit` (see above), or nullptr.
Component* FindPointerHandler(GameObject* hit);

}  // namespace engine
