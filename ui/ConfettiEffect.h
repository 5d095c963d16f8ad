#pragma once

#include <cstdint>
#include <vector>

#include "engine/Graphic.h"
#include "engine/Random.h"

namespace lexitro {

// A burst of paper confetti over the object's rect: small coloured pieces shot in from one side,
// slowed by the air, then fluttering down while they spin and turn over. Starts afresh every time the
// object becomes active; draws nothing once every piece has left the rect. Never catches presses.
// With reduced motion the pieces lie still over the rect and fade out.
class ConfettiEffect : public engine::Graphic {
 public:
  enum class Side { Left, Right, Top };

  struct Piece {
    float x = 0, y = 0;    // centre, reference units from the rect's top left (y down)
    float vx = 0, vy = 0;  // units per second
    float angle = 0;       // degrees clockwise
    float spin = 0;        // degrees per second
    float turn = 0;        // phase of the turning over, radians
    float turnSpeed = 0;   // radians per second
    float sway = 0;        // phase of the side-to-side flutter, radians
    float delay = 0;       // seconds before it is launched
    float w = 0, h = 0;    // face-on size, reference units
    int color = 0;         // index into the palette
    bool done = false;     // fell out of the rect
  };

  Side side = Side::Left;
  int pieceCount = 80;
  std::uint64_t seed = 1;  // each restart draws a new pattern from it

  // Launches a new burst (also done whenever the object becomes active).
  void Restart();
  const std::vector<Piece>& pieces() const { return pieces_; }
  // Pieces launched and still inside the rect.
  int VisiblePieces() const;

  void Draw(engine::Renderer& renderer, const engine::DrawContext& context) const override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Launch(Piece& piece, float width, float height);
  void Step(float dt, float width, float height);

  std::vector<Piece> pieces_;
  engine::SeededRandom random_{1};
  std::uint64_t plays_ = 0;
  float elapsed_ = 0;  // seconds since the burst began
  bool still_ = false;  // reduced motion: the pieces fade where they lie
};

}  // namespace lexitro
