/*
 * Launches one flight of picture copies per call and reports each landing through the callback.
 * Flights may overlap: each has its own landing count and end point, while copies_ is shared and
 * lets FlyingCopies count across them.
 */
#include "ui/CollectingEffect.h"

#include <algorithm>

#include "core/HighlightsWhenTUT.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "engine/ReducedMotion.h"
#include "engine/TweenExtensions.h"

namespace lexitro {

void CollectingEffect::Straight(const Flight& flight, std::function<void(int)> onItemTouchTarget) {
  const engine::Vec2 collectedCoinPosition = flight.from;
  const int amount = flight.amount;
  const engine::Ease easeType = flight.ease;
  // Handles of copies already destroyed are dropped here, so the list does not grow from flight to
  // flight.
  std::erase_if(copies_, [](const engine::Handle<engine::GameObject>& copy) { return !copy; });
  engine::GameObject* under = parent.Get();
  if (!under) under = &gameObject();
  // Each copy's end is fixed now: a later flight's target moves only its own copies.
  const engine::Vec2 target = TargetPosition;
  // Count and callback are shared by all landings of this flight and must outlive this call, as
  // the tweens finish later.
  auto landed = std::make_shared<int>(0);
  auto onTouch = std::make_shared<std::function<void(int)>>(std::move(onItemTouchTarget));
  engine::Random& random = engine::GetRandom();
  for (int i = 0; i < amount; ++i) {
    engine::GameObject* copy = AnimatedCoinPrefab ? AnimatedCoinPrefab(under) : nullptr;
    if (!copy) copy = under->CreateChild("Coin");
    copy->AddComponent<HighlightsWhenTUT>()->StartHighlights();
    // Maps a random value from 0..1 to -Spread..Spread: with Spread 60, 0.75 gives (1.5 - 1) * 60
    // = 30.
    const float dx = (random.Value() * 2 - 1) * Spread;
    const float dy = (random.Value() * 2 - 1) * Spread;
    copy->transform().SetPosition(collectedCoinPosition + engine::Vec2{dx, dy});
    const float seconds = kMinFlight + random.Value() * (kMaxFlight - kMinFlight);
    copies_.emplace_back(copy);
    engine::Handle<engine::GameObject> handle(copy);
    // A landing counts even when its copy is already gone, so the total can still reach the
    // flight's amount.
    auto land = [handle, landed, onTouch] {
      if (engine::GameObject* arrived = handle.Get()) arrived->Destroy();
      *landed += 1;
      if (*onTouch) (*onTouch)(*landed);
    };
    engine::Image* picture = copy->GetComponent<engine::Image>();
    // A copy without an Image cannot fade, so it flies even with reduced motion.
    if (engine::ReducedMotion() && picture) {
      // No flight: the copy fades in at the target and lands at the time it would have.
      copy->transform().SetPosition(target);
      picture->SetAlpha(0);
      engine::DOFade(*picture, 1, seconds)->OnComplete(std::move(land));
      continue;
    }
    engine::DOMove(copy->transform(), target, seconds)->SetEase(easeType)->OnComplete(std::move(land));
  }
}

int CollectingEffect::FlyingCopies() const {
  return static_cast<int>(std::count_if(copies_.begin(), copies_.end(), [](const engine::Handle<engine::GameObject>& copy) {
    // A landed copy may still resolve while its destruction is pending; it no longer counts as
    // flying.
    return copy && !copy->IsDestroying();
  }));
}

}  // namespace lexitro
