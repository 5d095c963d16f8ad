#pragma once

#include <functional>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"

namespace lexitro {

// The click listeners a panel adds while it is active, all removed together when it goes inactive.
class ButtonWiring {
 public:
  void Add(engine::Button* button, std::function<void()> action) {
    if (button) wired_.push_back({button, button->onClick.AddListener(std::move(action))});
  }
  void RemoveAll() {
    for (const Wire& w : wired_) {
      if (engine::Button* b = w.button.Get()) b->onClick.RemoveListener(w.id);
    }
    wired_.clear();
  }

 private:
  struct Wire {
    engine::Handle<engine::Button> button;
    int id = -1;
  };
  std::vector<Wire> wired_;
};

}  // namespace lexitro
