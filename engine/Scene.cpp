#include "engine/Scene.h"

#include <algorithm>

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

GameObject* Scene::Find(std::string_view path) const { return root_->Find(path); }

namespace {

void CollectLive(const GameObject& object, std::vector<Component*>& out) {
  if (!object.activeInHierarchy()) return;
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    Component* c = object.ComponentAt(i);
    if (c->isActiveAndEnabled()) out.push_back(c);
  }
  for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectLive(*object.Child(i), out);
}

}  // namespace

void Scene::RunUpdate() {
  // Nothing is freed before FlushDestroyed, so the raw pointers of this list stay valid all phase.
  updateList_.clear();
  CollectLive(*root_, updateList_);
  for (Component* c : updateList_) {
    if (c->isActiveAndEnabled() && !c->started_) c->RunStart();
  }
  for (Component* c : updateList_) {
    if (c->isActiveAndEnabled() && c->started_) c->RunUpdate();
  }
  updateList_.clear();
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
      MarkDirty();
    }
  }
}

}  // namespace engine
