#pragma once

#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace lexitro {

// Base of the managers and panels that exist once in a scene; T is the class itself.
// The first object created becomes `instance`; a second one disables itself at once, so that it
// never enables or starts, and destroys its own scene object.
// The registration is a checked handle: it is never cleared, but reads as none once the
// registered object is gone, so the next scene's object registers afresh.
template <class T>
class SceneSingleton : public engine::Component {
 public:
  static T* instance() { return instance_.Get(); }

 protected:
  void Awake() final {
    if (instance_) {
      SetEnabled(false);
      gameObject().Destroy();
      return;
    }
    instance_ = static_cast<T*>(this);
    OnAwake();
  }
  // What a subclass would do in Awake; runs only for the registered instance.
  virtual void OnAwake() {}

 private:
  static inline engine::Handle<T> instance_;
};

}  // namespace lexitro
