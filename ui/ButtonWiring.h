#pragma once

#include <functional>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Signal.h"

namespace lexitro {

// The listeners a panel adds to its buttons while it is active, all removed together when it goes
// inactive: exactly those it added, so other listeners of the same buttons stay.
class ButtonWiring {
 public:
  using ButtonSignal = engine::Signal<> engine::Button::*;

  // A click listener; nothing for a missing button.
  void Add(engine::Button* button, std::function<void()> action) {
    Add(button, &engine::Button::onClick, std::move(action));
  }
  // A listener of another of the button's signals (onPointerDown, onPointerUp).
  void Add(engine::Button* button, ButtonSignal signal, std::function<void()> action) {
    if (button) wired_.push_back({button, signal, (button->*signal).AddListener(std::move(action))});
  }
  void RemoveAll() {
    for (const Wire& w : wired_) {
      if (engine::Button* b = w.button.Get()) (b->*w.signal).RemoveListener(w.id);
    }
    wired_.clear();
  }

 private:
  struct Wire {
    engine::Handle<engine::Button> button;
    ButtonSignal signal = nullptr;
    int id = -1;
  };
  std::vector<Wire> wired_;
};

}  // namespace lexitro
