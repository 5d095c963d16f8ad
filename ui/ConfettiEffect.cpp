#include "ui/ConfettiEffect.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ReducedMotion.h"
#include "engine/Renderer.h"
#include "engine/Time.h"

namespace lexitro {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kGravity = 1000;  // units/s^2
constexpr float kDrag = 2.1f;     // 1/s: paper loses its speed fast, so it falls slowly
constexpr float kSwaySpeed = 90;  // units/s of side-to-side flutter at full strength
constexpr float kMaxStep = 0.1f;  // seconds; a hitch does not fling the pieces out at once
constexpr float kStillFade = 0.8f;  // seconds: reduced motion's pieces fade where they are

constexpr std::array<engine::Color, 7> kPalette{{
    {47, 221, 146, 255},   // green
    {255, 195, 13, 255},   // gold
    {255, 92, 138, 255},   // pink
    {64, 156, 255, 255},   // blue
    {155, 100, 255, 255},  // violet
    {255, 140, 50, 255},   // orange
    {0, 200, 220, 255},    // teal
}};

// A few face-on shapes only: turned shapes are cached by size, so sizes stay few.
constexpr std::array<std::array<float, 2>, 3> kShapes{{{20, 34}, {16, 26}, {18, 18}}};
// How much of its width a turning piece shows, in steps for the same reason.
constexpr std::array<float, 4> kTurnSteps{1.0f, 0.7f, 0.42f, 0.18f};

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

void ConfettiEffect::Awake() { SetRaycastTarget(false); }

void ConfettiEffect::OnEnable() { Restart(); }

void ConfettiEffect::Restart() {
  random_.Reseed(seed * 1000003u + plays_++);
  elapsed_ = 0;
  still_ = engine::ReducedMotion();
  const engine::Vec2 size = transform().size();
  pieces_.assign(static_cast<std::size_t>(std::max(0, pieceCount)), Piece{});
  for (Piece& piece : pieces_) Launch(piece, size.x, size.y);
  if (still_) {
    // Scattered over the upper part at once, lying still, to fade out.
    for (Piece& piece : pieces_) {
      piece.x = Lerp(0, size.x, random_.Value());
      piece.y = Lerp(size.y * 0.08f, size.y * 0.6f, random_.Value());
      piece.delay = 0;
    }
  }
  MarkDirty();
}

void ConfettiEffect::Launch(Piece& p, float width, float height) {
  auto range = [this](float lo, float hi) { return Lerp(lo, hi, random_.Value()); };
  const auto& shape = kShapes[static_cast<std::size_t>(random_.Range(0, static_cast<int>(kShapes.size())))];
  p.w = shape[0];
  p.h = shape[1];
  p.color = random_.Range(0, static_cast<int>(kPalette.size()));
  p.angle = range(0, 360);
  p.spin = range(160, 520) * (random_.Value() < 0.5f ? -1.0f : 1.0f);
  p.turn = range(0, 2 * kPi);
  p.turnSpeed = range(5, 12);
  p.sway = range(0, 2 * kPi);
  p.done = false;
  if (side == Side::Top) {
    // A shower: spread over the width, entering from above at staggered times.
    p.x = range(0, width);
    p.y = range(-height * 0.15f, -20);
    p.vx = range(-60, 60);
    p.vy = range(100, 300);
    p.delay = range(0, 0.6f);
    return;
  }
  // A cannon low on the side, aiming up and inwards; most pieces leave in the first tenths of a second.
  const float dir = side == Side::Left ? 1.0f : -1.0f;
  const float angle = range(45, 82) * kPi / 180;
  const float speed = range(2200, 3800);
  p.x = side == Side::Left ? range(-30, 10) : width + range(-10, 30);
  p.y = height * 0.68f + range(-50, 50);
  p.vx = dir * std::cos(angle) * speed;
  p.vy = -std::sin(angle) * speed;
  p.delay = random_.Value() * random_.Value() * 0.35f;
}

void ConfettiEffect::Update() {
  const float dt = std::min(engine::Time::Current().deltaTime, kMaxStep);
  if (dt <= 0 || pieces_.empty()) return;
  const engine::Vec2 size = transform().size();
  // Redraw while anything is still to fall, and once more when the last piece has left.
  const bool running = std::any_of(pieces_.begin(), pieces_.end(), [](const Piece& p) { return !p.done; });
  Step(dt, size.x, size.y);
  if (running) MarkDirty();
}

void ConfettiEffect::Step(float dt, float width, float height) {
  elapsed_ += dt;
  if (still_) {
    if (elapsed_ >= kStillFade) {
      for (Piece& p : pieces_) p.done = true;
    }
    return;
  }
  const float keep = std::exp(-kDrag * dt);
  for (Piece& p : pieces_) {
    if (p.done || elapsed_ < p.delay) continue;
    // Semi-implicit: gravity, then air drag on the whole velocity.
    p.vy += kGravity * dt;
    p.vx *= keep;
    p.vy *= keep;
    // Flutter grows as the piece slows down.
    const float speed = std::hypot(p.vx, p.vy);
    const float flutter = std::clamp(1.0f - speed / 900.0f, 0.0f, 1.0f);
    p.sway += dt * 4.0f;
    p.x += (p.vx + std::sin(p.sway) * kSwaySpeed * flutter) * dt;
    p.y += p.vy * dt;
    p.angle = std::fmod(p.angle + p.spin * dt, 360.0f);
    p.turn += p.turnSpeed * dt;
    if (p.y - p.h > height + 40 || p.x < -width * 0.5f || p.x > width * 1.5f) p.done = true;
  }
}

int ConfettiEffect::VisiblePieces() const {
  int count = 0;
  for (const Piece& p : pieces_) {
    if (!p.done && elapsed_ >= p.delay) ++count;
  }
  return count;
}

void ConfettiEffect::Draw(engine::Renderer& renderer, const engine::DrawContext& context) const {
  const engine::Vec2 size = transform().size();
  if (size.x <= 0 || size.y <= 0) return;
  const float sx = context.rect.w / size.x;
  const float sy = context.rect.h / size.y;
  engine::Color own = FinalColor(context, engine::ColorRole::Tint);
  if (still_) own.a = static_cast<std::uint8_t>(own.a * std::clamp(1 - elapsed_ / kStillFade, 0.0f, 1.0f));
  for (const Piece& p : pieces_) {
    if (p.done || elapsed_ < p.delay) continue;
    // Turning over: the piece narrows and darkens as its edge comes round.
    const float face = std::fabs(std::cos(p.turn));
    std::size_t step = 0;
    while (step + 1 < kTurnSteps.size() && face < (kTurnSteps[step] + kTurnSteps[step + 1]) / 2) ++step;
    const float w = p.w * kTurnSteps[step] * sx;
    const float h = p.h * sy;
    const engine::Vec2 centre{context.rect.x + p.x * sx, context.rect.y + p.y * sy};
    const float shade = Lerp(0.72f, 1.0f, face);
    const engine::Color base = kPalette[static_cast<std::size_t>(p.color)];
    const engine::Color c{static_cast<std::uint8_t>(base.r * shade * own.r / 255),
                          static_cast<std::uint8_t>(base.g * shade * own.g / 255),
                          static_cast<std::uint8_t>(base.b * shade * own.b / 255), own.a};
    const engine::Rect rect{centre.x - w / 2, centre.y - h / 2, w, h};
    renderer.FillRect(rect, 3 * sx, c, engine::Rotation{p.angle, centre});
  }
}

}  // namespace lexitro
