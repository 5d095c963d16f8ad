#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"

namespace engine {

class Scene;

// A named node of the scene tree with an active flag, a RectTransform and components. Made by
// Scene::CreateObject or CreateChild; owned by its parent (the scene owns the root). Children draw after
// (above) their parent and later siblings above earlier ones.
//
// Paths name objects from the scene root: "PlayScreen/Keyboard/Key_A". Find looks at inactive objects
// too. Raw pointers stay valid until the end of the frame in which Destroy was called; keep a
// Handle<GameObject> for anything longer.
class GameObject final : public Object {
 public:
  GameObject(Scene& scene, std::string name, GameObject* parent);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Scene& scene() const { return scene_; }
  RectTransform& transform() { return transform_; }
  const RectTransform& transform() const { return transform_; }

  // --- tree
  GameObject* parent() const { return parent_; }
  std::size_t ChildCount() const { return children_.size(); }
  GameObject* Child(std::size_t index) const { return children_[index].get(); }
  GameObject* CreateChild(std::string name);
  // Moves under `newParent` (nullptr: the scene root) as its last child. With keepScreenPosition the
  // pivot stays where it is on screen.
  void SetParent(GameObject* newParent, bool keepScreenPosition = false);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  bool IsChildOf(const GameObject& ancestor) const;

  // Path from the scene root, names joined by '/'.
  std::string Path() const;
  // Relative path from this object: Find("Body/Title").
  GameObject* Find(std::string_view path) const;

  // --- activity
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // --- components
  // Creates the component; Awake runs, then OnEnable if the object is active.
  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  // This object first, then its descendants depth first; skips inactive ones unless asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  std::size_t ComponentCount() const { return components_.size(); }
  Component* ComponentAt(std::size_t index) const { return components_[index].get(); }

  // --- destruction
  // Destroys this object and its subtree at the end of the frame: OnDisable, OnDestroy, routines
  // stopped, tweens on it killed, handles report gone.
  void Destroy();
  bool IsDestroying() const { return destroying_; }

  void MarkDirty() const;

  // What the last render saw of it (SceneRenderer): under an opaque full-screen layer, and drawn
  // (it or something below it in the tree). Stamped with the scene's render count.
  void NoteHiddenAt(std::uint64_t render) const { hiddenAt_ = render; }
  void NoteDrawnAt(std::uint64_t render) const { drawnAt_ = render; }
  std::uint64_t drawnAt() const { return drawnAt_; }
  // Under a see-through veil over the whole canvas at the last render (SceneRenderer).
  void NoteVeiledAt(std::uint64_t render) const { veiledAt_ = render; }
  // Still veiled: nothing that could lift the veil (an activity or an order) changed since. Ambient
  // changes to it then wake nothing, and its ambient tweens wait.
  bool VeiledStill() const;

 private:
  friend class Scene;

  void Attach(Component* component);
  void RefreshActive();
  // Runs OnDisable/OnDestroy on the subtree and stops its routines and tweens (nothing is freed).
  void TearDown();
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

  Scene& scene_;
  std::string name_;
  GameObject* parent_;
  RectTransform transform_;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_;
  bool destroying_ = false;
  mutable std::uint64_t hiddenAt_ = 0;
  mutable std::uint64_t drawnAt_ = 0;
  mutable std::uint64_t veiledAt_ = 0;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T* component = owned.get();
  components_.push_back(std::move(owned));
  Attach(component);
  return component;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) {
      out.push_back(t);
      if (firstOnly) return;
    }
  }
  for (const auto& child : children_) {
    child->CollectInChildren(out, includeInactive, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> found;
  CollectInChildren(found, includeInactive, true);
  return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  CollectInChildren(found, includeInactive, false);
  return found;
}

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

}  // namespace engine
