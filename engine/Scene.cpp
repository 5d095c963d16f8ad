#include "engine/Scene.h"

#include <algorithm>

#include "engine/AmbientChange.h"
#include "engine/GameObject.h"

namespace engine {

Scene::Scene() : root_(std::make_unique<GameObject>(*this, "", nullptr)) {}

Scene::~Scene() {
  if (!abandoned_) root_->TearDown();
  root_.reset();
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
  return (parent ? parent : root_.get())->CreateChild(std::move(name));
}

void Scene::MarkDirty() {
  if (AmbientChange::Active()) {
    ambientDirty_ = true;
  } else {
    dirty_ = true;
  }
}

GameObject* Scene::Find(std::string_view path) const { return root_->Find(path); }

void Scene::CollectLive(const GameObject& object, std::vector<Component*>& out) {
  if (!object.activeInHierarchy()) return;
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    Component* c = object.ComponentAt(i);
    // One that has started and has nothing to update has nothing to do in the pass.
    if (c->isActiveAndEnabled() && !(c->started_ && c->noUpdate_)) out.push_back(c);
  }
  for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectLive(*object.Child(i), out);
}

void Scene::RunUpdate() {
  // The list is kept while no component's liveness and no tree order changes. Nothing is freed before
  // FlushDestroyed (which counts as a change), so its raw pointers stay valid all phase; what becomes
  // live during the phase waits for the next frame, as it always has.
  if (updateVersion_ != liveVersion_) {
    updateList_.clear();
    CollectLive(*root_, updateList_);
    updateVersion_ = liveVersion_;
  }
  for (Component* c : updateList_) {
    if (c->isActiveAndEnabled() && !c->started_) c->RunStart();
  }
  for (Component* c : updateList_) {
    if (c->isActiveAndEnabled() && c->started_) c->RunUpdate();
  }
}

const DrawList& Scene::drawList() {
  if (drawListVersion_ != structureVersion_) {
    drawList_.Build(*root_);
    drawListVersion_ = structureVersion_;
  }
  return drawList_;
}

GameObject* Scene::HitTest(Vec2 screenPoint) {
  if (lastHit_.version == hitVersion_ && lastHit_.point == screenPoint) return lastHit_.object;
  GameObject* hit = drawList().HitTest(screenPoint);
  lastHit_ = {screenPoint, hitVersion_, hit};
  return hit;
}

void Scene::QueueDestroy(GameObject* object) { pendingDestroy_.emplace_back(object); }

void Scene::FlushDestroyed() {
  // OnDestroy may destroy more objects; keep going until nothing is queued.
  while (!pendingDestroy_.empty()) {
    std::vector<Handle<GameObject>> batch;
    batch.swap(pendingDestroy_);
    for (const Handle<GameObject>& handle : batch) {
      GameObject* object = handle.Get();
      if (!object || !object->parent_) continue;
      object->TearDown();
      auto& siblings = object->parent_->children_;
      auto it = std::find_if(siblings.begin(), siblings.end(),
                             [object](const auto& c) { return c.get() == object; });
      if (it != siblings.end()) {
        std::unique_ptr<GameObject> dying = std::move(*it);
        siblings.erase(it);
      }
      MarkStructureChanged();
      MarkDirty();
    }
  }
}

}  // namespace engine
