/*
 * Simulates paper pieces in world space and draws them as flat quads. Enabling clears the old
 * pieces and restarts the burst count; each update then fires the bursts that are due, moves the
 * pieces and drops the expired ones. Drawing only reads that state.
 */
#include "race/finish_confetti.h"

#include <engine/object.h>
#include <engine/time.h>

#include <algorithm>
#include <cmath>

namespace {
using eng::kPi;
const eng::Color kColours[] = {eng::Color::hex(0xffc93c), eng::Color::hex(0xff7b1c),
                               eng::Color::hex(0x2fbf62), eng::Color::hex(0x2f8fff),
                               eng::Color::hex(0xe5484d), eng::Color::hex(0xf7f7f2)};
}  // namespace

float FinishConfetti::random01() {
  // xorshift32: cheap, and separate from the game's random source.
  seed_ ^= seed_ << 13;
  // The seed must never be zero, since shifts and xors would then keep it at zero.
  seed_ ^= seed_ >> 17;
  seed_ ^= seed_ << 5;
  // The low 24 bits over 2^24 give a value from 0 up to, but not including, 1.
  return static_cast<float>(seed_ & 0xffffff) / static_cast<float>(0x1000000);
}

void FinishConfetti::on_enable() {
  pieces_.clear();
  clock_ = 0;
  fired_ = 0;
}

void FinishConfetti::burst() {
  const eng::Vec3 at = transform().position();
  for (int i = 0; i < pieces_per_burst; ++i) {
    Piece p;
    // With a spread of 28 the angle lies between 62 and 118 degrees, where 90 is straight up.
    const float a = (90 + (random01() * 2 - 1) * spread) * kPi / 180;
    const float v = launch_speed * (0.6f + 0.4f * random01());
    p.pos = {at.x + (random01() - 0.5f) * 0.4f, at.y, at.z + (random01() - 0.5f) * 0.6f};
    p.vel = {std::cos(a) * v, std::sin(a) * v};
    p.angle = random01() * 360;
    p.spin = (random01() * 2 - 1) * 540;
    p.flip = random01() * 2 * kPi;
    p.flip_rate = 6 + random01() * 10;
    // Both sixes are the palette's size and must change with it.
    p.color = kColours[static_cast<int>(random01() * 6) % 6];
    pieces_.push_back(p);
  }
}

void FinishConfetti::on_update() {
  const float dt = eng::time().delta_time;
  if (dt <= 0) return;
  clock_ += dt;
  // Burst k is due at k * 0.65 s, so the first fires at once and a long frame can fire several.
  while (fired_ < bursts && clock_ >= fired_ * burst_interval) {
    burst();
    ++fired_;
  }
  // Without the floor at 0, a step longer than 1 / 1.6 = 0.625 s would make the factor negative
  // and reverse the pieces.
  const float keep = std::max(0.0f, 1 - drag * dt);
  for (Piece& p : pieces_) {
    p.age += dt;
    p.vel.y -= gravity * dt;
    p.vel = p.vel * keep;
    p.pos.x += p.vel.x * dt;
    p.pos.y += p.vel.y * dt;
    p.angle += p.spin * dt;
    p.flip += p.flip_rate * dt;
  }
  pieces_.erase(std::remove_if(pieces_.begin(), pieces_.end(),
                               [this](const Piece& p) { return p.age >= lifetime; }),
                pieces_.end());
}

void FinishConfetti::draw(eng::DrawList& list) {
  for (const Piece& p : pieces_) {
    const float a = p.angle * kPi / 180;
    // The piece tumbles: its width swings with the flip, which fakes a turn out of the page.
    const float w = piece_size * (0.25f + 0.75f * std::abs(std::cos(p.flip)));
    const float h = piece_size * 0.45f;
    const eng::Vec2 ax{std::cos(a) * w, std::sin(a) * w}, ay{-std::sin(a) * h, std::cos(a) * h};
    // Opacity falls over the last 0.6 s: full until age 3.4, half at 3.7.
    const float fade = std::clamp((lifetime - p.age) / 0.6f, 0.0f, 1.0f);
    const eng::Color c = p.color.with_alpha(p.color.a * fade);
    auto at = [&](eng::Vec2 d) { return eng::Vec3{p.pos.x + d.x, p.pos.y + d.y, p.pos.z}; };
    list.quad(at(-ax - ay), at(ax - ay), at(ax + ay), at(-ax + ay), c);
  }
}
