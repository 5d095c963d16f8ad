#pragma once

#include <any>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Tween.h"
#include "vocab/SceneSingleton.h"

namespace lexitro {

// Turn, in degrees counter-clockwise, that points a dart drawn pointing up and to the right from
// `from` at `to` (screen points, y down). Signed, so that a key below the start is aimed at too.
float DartRotation(engine::Vec2 from, engine::Vec2 to);

// The items at work: a dart from the Target button to each chosen key, and a flying key from the
// Search button to the cell it reveals. The items wait for these totals before colouring.
class ItemAnimController : public SceneSingleton<ItemAnimController> {
 public:
  // --- scene data
  std::vector<engine::Handle<engine::GameObject>> darts;  // one per chosen key, by index (three at least)
  engine::Handle<engine::GameObject> keyFire;
  engine::Handle<engine::GameObject> searchButton;
  engine::Handle<engine::GameObject> targetButton;
  float targetMoveDuration = 0.9f;
  float targetDelayAtKey = 0.5f;
  float searchMoveDuration = 1.1f;
  float searchDelayAtGrid = 0.3f;

  float targetTotalDelay() const { return _targetTotalDelay; }
  float searchTotalDelay() const { return _searchTotalDelay; }

  // The bus's TargetButton (the chosen keys' screen rects) and SearchButton (the cell's screen rect).
  void PlayTargetAnim(const std::any& param);
  void PlaySearchAnim(const std::any& param);
  void TargetAnimation(const std::vector<engine::Rect>& keys);
  void SearchAnimation(const engine::Rect& cell);

 protected:
  void OnAwake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void ComputeTotals();

  engine::TweenPtr _keyFireTarget;
  engine::TweenPtr _keyFlySearch;
  float _targetTotalDelay = 0;
  float _searchTotalDelay = 0;
};

}  // namespace lexitro
