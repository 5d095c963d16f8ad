#pragma once

#include <vector>

namespace engine {

class GameObject;

// The active objects of a tree, back to front: depth first (a parent before its children, earlier
// siblings before later ones), with each Canvas subtree moved to its place by (sortingLayer,
// sortingOrder). Drawing walks it forwards, hit-testing backwards. This builds it anew; the scene
// keeps its own copy up to date (Scene::drawList).
std::vector<GameObject*> DrawOrder(GameObject& root);

}  // namespace engine
