#include "ads/mediation/LocalAdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/AmbientChange.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace lexitro::mediation {
namespace {

enum class Tile { Empty, Absent, Elsewhere, Right };

// The frames of the little game on the card: a guess of "WORDS" marked a few letters at a time.
constexpr Tile kWordFrames[LocalAdOverlay::kFrames][5] = {
    {Tile::Empty, Tile::Empty, Tile::Empty, Tile::Empty, Tile::Empty},
    {Tile::Absent, Tile::Elsewhere, Tile::Empty, Tile::Empty, Tile::Empty},
    {Tile::Absent, Tile::Elsewhere, Tile::Right, Tile::Absent, Tile::Elsewhere},
    {Tile::Right, Tile::Right, Tile::Right, Tile::Right, Tile::Right},
};

engine::Color TileColor(Tile tile) {
  switch (tile) {
    case Tile::Empty: return engine::Color::White();
    case Tile::Absent: return {120, 124, 134, 255};
    case Tile::Elsewhere: return {255, 195, 13, 255};
    case Tile::Right: return {47, 221, 146, 255};
  }
  return engine::Color::White();
}

}  // namespace

// A negative length becomes 0, and such an ad completes on its first update with a full bar.
LocalAdOverlay::LocalAdOverlay(Kind kind, double seconds, Callbacks callbacks)
    : kind_(kind), length_(std::max(seconds, 0.0)), remaining_(length_), callbacks_(std::move(callbacks)) {}

void LocalAdOverlay::Update() {
  // Real time: the ad runs on while the game is frozen under it.
  const double dt = engine::Time::Current().unscaledDeltaTime;
  shownFor_ += dt;
  if (!completed_) {
    remaining_ = std::max(0.0, remaining_ - dt);
    if (remaining_ <= 0) Complete();
  }
  RefreshCountdown();
  ShowFrame(static_cast<int>(shownFor_ / kFrameSeconds) % kFrames);
  // A gentle pulse on the call to action: decoration, drawn at the ambient rate.
  if (engine::GameObject* cta = callToAction.Get()) {
    engine::AmbientChange ambient;
    cta->transform().SetLocalScale(static_cast<float>(1.0 + 0.03 * std::sin(shownFor_ * 2 * 3.14159265 / 1.2)));
  }
}

void LocalAdOverlay::Finish() {
  remaining_ = 0;
  Complete();
  RefreshCountdown();
}

void LocalAdOverlay::Complete() {
  if (completed_) return;
  completed_ = true;
  if (engine::Text* hint = hintText.Get(); hint && kind_ == Kind::Rewarded) hint->SetText(kEarnedHint);
  if (callbacks_.completed) callbacks_.completed();
}

void LocalAdOverlay::Close() {
  if (closed_) return;
  closed_ = true;
  gameObject().Destroy();
  // Read after Destroy, so this relies on the component outliving that call.
  if (callbacks_.closed) callbacks_.closed();
}

void LocalAdOverlay::Click() {
  if (closed_) return;
  // Leaving a video early would lose its reward: the button waits, and the line under the card says why.
  if (kind_ == Kind::Rewarded && !completed_) {
    if (engine::Text* hint = hintText.Get()) hint->SetText(kLockedHint);
    return;
  }
  if (callbacks_.clicked) callbacks_.clicked();
  Close();
}

void LocalAdOverlay::RefreshCountdown() {
  std::string text;
  if (completed_) {
    text = kind_ == Kind::Rewarded ? "Reward earned" : "Ad complete";
  } else {
    const int seconds = static_cast<int>(std::ceil(remaining_ - 1e-9));
    text = (kind_ == Kind::Rewarded ? "Reward in " : "Ad ends in ") + std::to_string(seconds) + " s";
  }
  if (engine::Text* label = countdownText.Get(); label && label->text() != text) label->SetText(text);
  if (engine::Image* fill = progressFill.Get()) {
    // The bar creeps on by itself every frame: drawn at the ambient rate, like the pulse.
    const float progress = length_ > 0 ? static_cast<float>(1.0 - remaining_ / length_) : 1.0f;
    engine::AmbientChange ambient;
    if (fill->fillAmount() != progress) fill->SetFillAmount(progress);
  }
}

void LocalAdOverlay::ShowFrame(int frame) {
  // Repaints only on a change; frame_ starts at -1, so the first frame is painted too.
  if (frame == frame_) return;
  frame_ = frame;
  for (std::size_t i = 0; i < tiles.size() && i < 5; ++i) {
    const Tile tile = kWordFrames[frame][i];
    if (engine::Image* image = tiles[i].Get()) {
      image->SetColor(TileColor(tile));
      image->SetOutline({210, 214, 222, 255}, tile == Tile::Empty ? 5.0f : 0.0f);
    }
    if (i < tileLetters.size()) {
      if (engine::Text* letter = tileLetters[i].Get()) {
        letter->SetColor(tile == Tile::Empty ? engine::Color{33, 37, 48, 255} : engine::Color::White());
        letter->SetShadow(tile == Tile::Empty ? engine::Color::Clear() : engine::Color{17, 22, 36, 130});
      }
    }
  }
}

}  // namespace lexitro::mediation
