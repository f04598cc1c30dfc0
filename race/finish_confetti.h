#pragma once
// FinishConfetti: the finish effect — bursts of paper confetti fired up from a gantry post when
// the player finishes, tumbling down under a light drag. It runs while its object is active
// (the finish line activates it) on game time; its random draws come from its own generator,
// so the effect never changes the game's seeded draws.
#include <engine/math.h>
#include <engine/render.h>

#include <cstdint>
#include <vector>

class FinishConfetti : public eng::Drawable {
 public:
  int bursts = 4;                ///< bursts fired after the effect starts
  float burst_interval = 0.65f;  ///< game seconds between bursts
  int pieces_per_burst = 36;
  float launch_speed = 9;    ///< units per second, upward cone
  float spread = 28;         ///< degrees either side of straight up
  float gravity = 6;         ///< units/s² downward
  float drag = 1.6f;         ///< share of velocity lost per second
  float lifetime = 4.0f;     ///< seconds a piece lives
  float piece_size = 0.22f;  ///< half the length of a piece, world units

  /// Pieces in the air (tests).
  int piece_count() const { return static_cast<int>(pieces_.size()); }

  void draw(eng::DrawList& list) override;

 protected:
  void on_enable() override;
  void on_update() override;

 private:
  struct Piece {
    eng::Vec3 pos;
    eng::Vec2 vel;
    float angle = 0, spin = 0, flip = 0, flip_rate = 0, age = 0;
    eng::Color color;
  };
  float random01();
  void burst();

  std::vector<Piece> pieces_;
  float clock_ = 0;
  int fired_ = 0;
  uint32_t seed_ = 0x2545f491u;
};
