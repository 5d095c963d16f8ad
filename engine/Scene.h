#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {

class Component;
class GameObject;

// One scene: the tree of objects under an unnamed root that spans the whole reference canvas, the
// queue of deferred destructions and the "something visible changed" flag. Usually owned by the
// Application, which builds it with a scene builder and runs its frames.
class Scene {
 public:
  Scene();
  // Tears every object down (OnDisable, OnDestroy, routines and tweens stopped) before freeing.
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  GameObject& root() { return *root_; }
  const GameObject& root() const { return *root_; }
  // A new object as the last child of `parent` (nullptr: the root).
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // By path from the root, e.g. "PlayScreen/Keyboard/Key_A"; inactive objects are found too.
  GameObject* Find(std::string_view path) const;

  Color clearColor = Color::Black();  // drawn behind everything

  // Frame phases, run by the Application in this order.
  // Start for the components that have not started, then Update of every active one.
  void RunUpdate();
  // Carries out the destructions asked for during the frame.
  void FlushDestroyed();

  // The destructor then frees the objects without running their OnDisable or OnDestroy.
  void Abandon() { abandoned_ = true; }

  void MarkDirty() { dirty_ = true; }
  bool dirty() const { return dirty_; }
  void ClearDirty() { dirty_ = false; }

 private:
  friend class GameObject;
  void QueueDestroy(GameObject* object);

  std::unique_ptr<GameObject> root_;
  std::vector<Handle<GameObject>> pendingDestroy_;
  std::vector<Component*> updateList_;  // reused every frame
  bool dirty_ = true;
  bool abandoned_ = false;
};

}  // namespace engine
