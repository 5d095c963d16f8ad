/*
 * Maintains the scene tree while objects are created, moved, switched on or off and taken down. A
 * parent owns its children through unique_ptr, and the order of that vector is the sibling order.
 * Changes to the tree are reported to the scene before MarkDirty, which decides whether they
 * deserve a new frame. Activity is cached in activeInHierarchy_, and RefreshActive recomputes it
 * after SetActive or SetParent. Destroy only flags and queues the object; TearDown later runs the
 * callbacks down the subtree.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/AmbientChange.h"
#include "engine/CanvasGroup.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/TweenManager.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name, GameObject* parent)
    : scene_(scene),
      name_(std::move(name)),
      parent_(parent),
      transform_(*this),
      activeInHierarchy_(parent ? parent->activeInHierarchy_ : true) {}

GameObject::~GameObject() = default;

GameObject* GameObject::CreateChild(std::string name) {
  children_.push_back(std::make_unique<GameObject>(scene_, std::move(name), this));
  scene_.MarkStructureChanged();
  MarkDirty();
  return children_.back().get();
}

void GameObject::SetParent(GameObject* newParent, bool keepScreenPosition) {
  if (!parent_) return;  // the root stays the root
  if (!newParent) newParent = &scene_.root();
  if (newParent == parent_) return;
  // Going under itself or a descendant would close a cycle cut off from the root. Scenes must
  // match because scene_ is a reference and cannot be changed.
  if (newParent == this || newParent->IsChildOf(*this) || &newParent->scene_ != &scene_) {
    Log::Warning("SetParent refused for '" + Path() + "'");
    return;
  }
  // Read before the move, while the old ancestors still determine it.
  const Vec2 screenPosition = transform_.position();
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
  // Ownership is taken out first, since erasing the filled slot would delete this object.
  std::unique_ptr<GameObject> self = std::move(*it);
  siblings.erase(it);
  newParent->children_.push_back(std::move(self));
  parent_ = newParent;
  scene_.MarkStructureChanged();
  scene_.MarkTransformChanged();
  if (keepScreenPosition) transform_.SetPosition(screenPosition);
  // Has to follow the change of parent_, whose flag it reads.
  RefreshActive();
  MarkDirty();
}

int GameObject::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const int count = static_cast<int>(siblings.size());
  const int from = SiblingIndex();
  // Any index is accepted: negative ones mean first, too large ones last.
  const int to = std::clamp(index, 0, count - 1);
  if (from == to) return;
  auto first = siblings.begin();
  // Rotating shifts only the siblings between the two places. With A B C D, moving index 1 to 3
  // gives A C D B, and moving 3 to 1 gives A D B C.
  if (from < to) {
    std::rotate(first + from, first + from + 1, first + to + 1);
  } else {
    std::rotate(first + to, first + from, first + from + 1);
  }
  scene_.MarkStructureChanged();
  MarkDirty();
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool GameObject::IsChildOf(const GameObject& ancestor) const {
  for (const GameObject* p = parent_; p; p = p->parent_) {
    if (p == &ancestor) return true;
  }
  return false;
}

std::string GameObject::Path() const {
  if (!parent_) return {};
  std::string parentPath = parent_->Path();
  return parentPath.empty() ? name_ : parentPath + "/" + name_;
}

// Empty parts are skipped, so "A//B" equals "A/B". Among siblings of one name the first is taken,
// with no return to the others if the rest of the path fails there. An empty path gives nullptr,
// not this object.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    const GameObject* next = nullptr;
    for (const auto& child : at->children_) {
      if (child->name_ == part) {
        next = child.get();
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
  }
  return at == this ? nullptr : const_cast<GameObject*>(at);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive();
  MarkDirty();
}

void GameObject::RefreshActive() {
  // Flags of the whole subtree first, callbacks after, so an OnEnable sees its children already active.
  std::vector<GameObject*> changed;
  std::vector<GameObject*> stack{this};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    const bool now = (o->parent_ ? o->parent_->activeInHierarchy_ : true) && o->activeSelf_;
    // Descendants depend on this flag and their own, so an unchanged one ends the walk here.
    if (now == o->activeInHierarchy_) continue;
    o->activeInHierarchy_ = now;
    changed.push_back(o);
    // Pushed in reverse so the first child is popped first and callbacks run in sibling order.
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
  }
  if (!changed.empty()) scene_.MarkLiveChanged();
  for (GameObject* o : changed) {
    // Indexed because a callback that adds a component may reallocate the vector.
    for (std::size_t i = 0; i < o->components_.size(); ++i) o->components_[i]->Refresh();
  }
}

void GameObject::Attach(Component* component) {
  // The owner must be set before RunAwake, so that Awake can already reach its object.
  component->owner_ = this;
  scene_.MarkStructureChanged();
  component->RunAwake();
  component->Refresh();
  MarkDirty();
}

void GameObject::Destroy() {
  if (destroying_ || !parent_) return;
  destroying_ = true;
  scene_.QueueDestroy(this);
}

void GameObject::TearDown() {
  // Descendants get here without a Destroy of their own; the flag makes one called from a callback
  // return early.
  destroying_ = true;
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->RunDestroy();
  TweenManager::Current().KillAll(&transform_);
  TweenManager::Current().KillAll(this);
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->TearDown();
}

void GameObject::MarkDirty() const {
  // A change nobody can see is not worth a frame: to an inactive object, or to one under an opaque
  // full-screen layer at the last render, while nothing that could uncover it (an activity or an
  // order) has changed since; whatever uncovers it later is a change of its own. Ambient changes
  // under a group faded out are not seen either.
  const std::uint64_t last = scene_.renderCount();
  // Stamps start at 0, so without last > 0 an object would match before the first render.
  const bool hidden = !activeInHierarchy_ || (last > 0 && hiddenAt_ == last && drawnAt_ != last);
  if (hidden && (AmbientChange::Active() || !scene_.LiveChangedSinceRender())) return;
  if (AmbientChange::Active() && CanvasGroup::EffectiveAlpha(*this) <= 0) return;
  if (AmbientChange::Active() && VeiledStill()) return;
  scene_.MarkDirty();
}

bool GameObject::VeiledStill() const {
  const std::uint64_t last = scene_.renderCount();
  return last > 0 && veiledAt_ == last && !scene_.LiveChangedSinceRender();
}

}  // namespace engine
