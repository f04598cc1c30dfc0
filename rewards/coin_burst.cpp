/*
 * Simulates and draws a shower of coins. Play adds coins to coins_, on_update moves them and drops
 * the expired ones, and draw_ui paints those left. Positions are relative to the middle of the
 * element, with y pointing up.
 */
#include "rewards/coin_burst.h"

#include <engine/time.h>
#include <engine/ui_canvas.h>
#include <engine/ui_painter.h>

#include <algorithm>
#include <cmath>
#include <numbers>

void CoinBurst::Play() {
  std::uniform_real_distribution<float> angle(-0.55f, 0.55f), power(0.45f, 1.0f), turn(4.0f, 11.0f);
  // Appends without clearing, so coins of an earlier burst fly on.
  for (int i = 0; i < count; ++i) {
    // Straight up, give or take 1.1 radians (about 63 degrees); the speed is 45% to 100% of
    // `speed`.
    const float a = std::numbers::pi_v<float> / 2 + angle(gen_) * 2;
    const float s = speed * power(gen_);
    coins_.push_back({{0, 0}, {std::cos(a) * s, std::sin(a) * s}, 0, angle(gen_) * 6, turn(gen_)});
  }
}

void CoinBurst::on_update() {
  const float dt = eng::time().unscaled_delta_time;
  for (Coin& c : coins_) {
    c.v.y -= gravity * dt;
    c.p = c.p + c.v * dt;
    c.age += dt;
    c.spin += c.spin_rate * dt;
  }
  std::erase_if(coins_, [this](const Coin& c) { return c.age >= lifetime; });
}

void CoinBurst::draw_ui(eng::UiPainter& painter, const eng::UiNode& node) {
  if (coins_.empty()) return;
  const eng::Vec2 centre{node.local.x + node.local.w / 2, node.local.y + node.local.h / 2};
  const eng::Color gold = eng::Color::hex(0xffc93c), rim = eng::Color::hex(0xc7860e),
                   shine = eng::Color::hex(0xfff1a8);
  constexpr int kSeg = 14;
  eng::Vec2 outer[kSeg], inner[kSeg];
  for (const Coin& c : coins_) {
    // Full strength for the first 60% of the lifetime, then a straight fade to zero: with 1.6 s it
    // begins at 0.96 s and is half gone at 1.28 s.
    const float fade = std::clamp(1.0f - (c.age - lifetime * 0.6f) / (lifetime * 0.4f), 0.0f, 1.0f);
    const float a = node.alpha * fade;
    const float r = coin_size / 2;
    // A turning coin: the circle squeezed across by the cosine of its spin.
    const float squeeze = 0.25f + 0.75f * std::fabs(std::cos(c.spin));
    const eng::Vec2 p = centre + c.p;
    for (int k = 0; k < kSeg; ++k) {
      const float t = 2 * std::numbers::pi_v<float> * static_cast<float>(k) / kSeg;
      outer[k] = {p.x + std::cos(t) * r * squeeze, p.y + std::sin(t) * r};
      inner[k] = {p.x + std::cos(t) * r * 0.68f * squeeze, p.y + std::sin(t) * r * 0.68f};
    }
    // The face is drawn after the rim at 68% of its radius, leaving a darker ring visible around
    // it.
    painter.fill_convex(outer, node.to_screen, rim.with_alpha(a));
    painter.fill_convex(inner, node.to_screen, gold.with_alpha(a));
    const eng::Vec2 glint[4] = {{p.x - r * 0.3f * squeeze, p.y + r * 0.1f},
                                {p.x - r * 0.1f * squeeze, p.y + r * 0.45f},
                                {p.x + r * 0.02f * squeeze, p.y + r * 0.4f},
                                {p.x - r * 0.18f * squeeze, p.y + r * 0.05f}};
    painter.fill_convex(glint, node.to_screen, shine.with_alpha(a * 0.8f));
  }
}
