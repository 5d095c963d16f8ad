/*
 * Flies darts from the Target button to the chosen keys, and a key from the Search button to a
 * cell. The bus events carry the screen rects; each handler unpacks its payload and starts a
 * sequence of move, rest and switching off. The objects belong to the scene and are reused, shown
 * only for their flight. ItemManager waits for the totals computed here before it gives the
 * buttons back, so they must match the sequences' lengths.
 */
#include "items/ItemAnimController.h"

#include <cmath>
#include <numbers>

#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/TweenExtensions.h"
#include "engine/Tweens.h"
#include "vocab/EventDispatcher.h"

namespace lexitro {

float DartRotation(engine::Vec2 from, engine::Vec2 to) {
  // From (100, 500) to (200, 400), `up` is 100 and the angle 45, so the result is 0: the dart as
  // drawn. To (200, 600), `up` is -100, the angle -45 and the result -90.
  const float up = from.y - to.y;  // screen y grows downwards
  const float degrees = std::atan2(up, to.x - from.x) * 180.0f / std::numbers::pi_v<float>;
  return degrees - 45.0f;
}

// Move plus rest, as in the sequences below: by default 0.9 + 0.5 and 1.1 + 0.3, both 1.4 seconds.
// Start runs this again, which picks up durations changed since OnAwake.
void ItemAnimController::ComputeTotals() {
  _targetTotalDelay = targetMoveDuration + targetDelayAtKey;
  _searchTotalDelay = searchMoveDuration + searchDelayAtGrid;
}

// Known before Start, so that an item used in the scene's first frame already waits the right time.
void ItemAnimController::OnAwake() { ComputeTotals(); }

void ItemAnimController::Start() { ComputeTotals(); }

// Only while active: an object switched off and on again must not play each sequence twice.
void ItemAnimController::OnEnable() {
  auto& bus = SingletonObject::Instance();
  bus.RegisterListener(EventID::TargetButton, Listener::Of(this, &ItemAnimController::PlayTargetAnim));
  bus.RegisterListener(EventID::SearchButton, Listener::Of(this, &ItemAnimController::PlaySearchAnim));
}

void ItemAnimController::OnDisable() {
  auto& bus = SingletonObject::Instance();
  bus.RemoveListener(EventID::TargetButton, Listener::Of(this, &ItemAnimController::PlayTargetAnim));
  bus.RemoveListener(EventID::SearchButton, Listener::Of(this, &ItemAnimController::PlaySearchAnim));
}

void ItemAnimController::PlayTargetAnim(const std::any& param) {
  // The payload must be exactly a vector of Rect, as UseItemTarget posts it; anything else plays
  // nothing.
  if (const auto* keys = std::any_cast<std::vector<engine::Rect>>(&param)) TargetAnimation(*keys);
}

void ItemAnimController::PlaySearchAnim(const std::any& param) {
  if (const auto* cell = std::any_cast<engine::Rect>(&param)) SearchAnimation(*cell);
}

void ItemAnimController::TargetAnimation(const std::vector<engine::Rect>& keys) {
  engine::GameObject* start = targetButton.Get();
  if (!start) return;
  const engine::Vec2 from = start->transform().position();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // With more keys than darts, or an empty handle, that key goes without a dart and the others
    // still fly.
    engine::GameObject* dart = i < darts.size() ? darts[i].Get() : nullptr;
    if (!dart) {
      engine::Log::Warning("No dart for target key " + std::to_string(i));
      continue;
    }
    const engine::Vec2 to = keys[i].Center();
    // Placed and turned before it is switched on, so that it doesn't show where its last flight
    // ended.
    dart->transform().SetPosition(from);
    dart->transform().SetRotation(DartRotation(from, to));
    dart->SetActive(true);
    // The callback runs after the flight and the rest, when the dart may be gone; a handle can be
    // checked then, a raw pointer could not.
    engine::Handle<engine::GameObject> held = dart;
    _keyFireTarget =
        engine::Tweens::NewSequence()
            ->Append(
                engine::DOMove(dart->transform(), to, targetMoveDuration)->SetEase(engine::Ease::InQuart))
            ->AppendInterval(targetDelayAtKey)
            ->AppendCallback([held] {
              if (engine::GameObject* d = held.Get()) d->SetActive(false);
            });
  }
}

void ItemAnimController::SearchAnimation(const engine::Rect& cell) {
  engine::GameObject* key = keyFire.Get();
  engine::GameObject* start = searchButton.Get();
  // Both ends are needed before anything is touched; if either is missing, the key stays as it is.
  if (!key || !start) return;
  key->transform().SetPosition(start->transform().position());
  key->SetActive(true);
  engine::Handle<engine::GameObject> held = key;
  _keyFlySearch = engine::Tweens::NewSequence()
                      ->Append(engine::DOMove(key->transform(), cell.Center(), searchMoveDuration)
                                   ->SetEase(engine::Ease::OutQuart))
                      ->AppendInterval(searchDelayAtGrid)
                      ->AppendCallback([held] {
                        if (engine::GameObject* k = held.Get()) k->SetActive(false);
                      });
}

}  // namespace lexitro
