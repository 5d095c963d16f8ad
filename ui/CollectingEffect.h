#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace lexitro {

// What flies; the game flies only coins, and the kind does not change the flight.
enum class CollectingEffectType { Coin = 0, Gem = 1, Item = 2, Exp = 3, Heart = 4, Booster = 5 };

// Flies copies of a picture from a start point to TargetPosition: each copy appears somewhere in a
// square of half-side Spread around the start, above the tutorial's dim, and moves straight to the
// target over its own random time of 0.5 to 1.5 s; it is destroyed as it lands. The landing callback
// gets the count landed so far, so copies land in the order of their times, not of their making.
// With reduced motion a copy does not fly: it fades in at the target over the same time.
class CollectingEffect : public engine::Component {
 public:
  // Makes one copy under `parent` (the scene's coin picture).
  using Prefab = std::function<engine::GameObject*(engine::GameObject* parent)>;
  static constexpr float kMinFlight = 0.5f;  // seconds
  static constexpr float kMaxFlight = 1.5f;

  Prefab AnimatedCoinPrefab;
  engine::Handle<engine::GameObject> parent;  // where the copies are made
  float Spread = 60;                          // reference units
  engine::Vec2 TargetPosition{};              // screen point where the next flight's copies end

  // One flight: `amount` copies from around `from`, eased by `ease`.
  struct Flight {
    engine::Vec2 from{};
    int amount = 0;
    CollectingEffectType type = CollectingEffectType::Coin;
    engine::Ease ease = engine::Ease::InBack;
  };
  void Straight(const Flight& flight, std::function<void(int)> onItemTouchTarget);

  // Copies made and not landed yet, across every flight.
  int FlyingCopies() const;

 private:
  std::vector<engine::Handle<engine::GameObject>> copies_;
};

}  // namespace lexitro
