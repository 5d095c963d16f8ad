#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ColorFilter.h"
#include "engine/DrawList.h"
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

  Color clearColor = Color::Black();  // drawn behind everything, and in the window's bars
  // Applied to every colour drawn (the clear colour too); empty for none. Call MarkDirty after a change.
  ColorFilter colorFilter;

  // Frame phases, run by the Application in this order.
  // Start for the components that have not started, then Update of every active one.
  void RunUpdate();
  // Carries out the destructions asked for during the frame.
  void FlushDestroyed();

  // The destructor then frees the objects without running their OnDisable or OnDestroy.
  void Abandon() { abandoned_ = true; }

  // Inside an AmbientChange the change counts as ambient (see AmbientChange.h).
  void MarkDirty();
  bool dirty() const { return dirty_; }
  // Only ambient changes are waiting to be drawn.
  bool ambientDirty() const { return ambientDirty_; }
  void ClearDirty() { dirty_ = ambientDirty_ = false; }
  // Renders so far (SceneRenderer counts them; GameObject's hidden and drawn stamps refer to them).
  std::uint64_t renderCount() const { return renderCount_; }
  std::uint64_t BeginRender() {
    liveAtRender_ = liveVersion_;
    return ++renderCount_;
  }
  // Whether an object's activity, the tree's order or a canvas's order changed since the last render:
  // what that render found hidden may show now.
  bool LiveChangedSinceRender() const { return renderCount_ == 0 || liveVersion_ != liveAtRender_; }

  // What the scene's caches depend on, as counters that move on every change. The engine's objects
  // and components call these; each kind of change implies the ones below it.
  // The tree's shape or order, a component added or switched on or off, a canvas's order.
  void MarkStructureChanged() {
    ++structureVersion_;
    MarkLiveChanged();
  }
  // An object's activity or a component's enabled-and-active state.
  void MarkLiveChanged() {
    ++liveVersion_;
    MarkLayoutChanged();
  }
  // A switch that hit-testing reads (raycast target, blocks raycasts).
  void MarkLayoutChanged() { ++hitVersion_; }
  // A transform's values or an object's parent: every transform's cached placement is stale.
  void MarkTransformChanged() {
    ++transformVersion_;
    MarkLayoutChanged();
  }
  std::uint64_t structureVersion() const { return structureVersion_; }
  std::uint64_t transformVersion() const { return transformVersion_; }
  std::uint64_t liveVersion() const { return liveVersion_; }
  std::uint64_t hitVersion() const { return hitVersion_; }

  // The drawing order with what drawing and hit-testing need, rebuilt only after a structure change.
  const DrawList& drawList();
  // What a press at the screen point hits now (HitTest.h); asking again for the same point with
  // nothing changed in between gives the kept answer without testing again.
  GameObject* HitTest(Vec2 screenPoint);

 private:
  friend class GameObject;
  void QueueDestroy(GameObject* object);
  // The live components of the subtree in tree order, less those with nothing to update.
  static void CollectLive(const GameObject& object, std::vector<Component*>& out);

  std::unique_ptr<GameObject> root_;
  std::vector<Handle<GameObject>> pendingDestroy_;
  std::vector<Component*> updateList_;  // the live components in tree order, as of updateVersion_
  std::uint64_t updateVersion_ = 0;
  DrawList drawList_;
  std::uint64_t drawListVersion_ = 0;
  struct LastHit {
    Vec2 point;
    std::uint64_t version = 0;
    GameObject* object = nullptr;
  } lastHit_;
  std::uint64_t structureVersion_ = 1;  // above every cache's 0: nothing is built yet
  std::uint64_t liveVersion_ = 1;
  std::uint64_t hitVersion_ = 1;
  std::uint64_t transformVersion_ = 1;
  bool dirty_ = true;
  bool ambientDirty_ = false;
  std::uint64_t renderCount_ = 0;
  std::uint64_t liveAtRender_ = 0;
  bool abandoned_ = false;
};

}  // namespace engine
