/*
 * Paints a small landscape for each level theme, choosing the painter when the sprite is drawn.
 * Each painter works from back to front: sky, distant shapes, nearer hills, then a plant in the
 * foreground, so the order of the calls decides what hides what. Lengths are in strip heights,
 * while the main positions across are shares of the width, so a wider strip spreads the scene
 * without stretching its shapes.
 */
#include "ui/level_theme_art.h"

#include <engine/render.h>

#include <cmath>
#include <string>
#include <vector>

#include "ui/pen.h"

namespace level_theme_art {
namespace {

using art::Pen;
using eng::Color;
using eng::Vec2;

// A hill line across the strip, `base` high with two waves, filled down to the bottom.
void hills(const Pen& p, float w, float base, float wave, float phase, Color col) {
  constexpr int kSteps = 16;
  std::vector<Vec2> top;
  for (int i = 0; i <= kSteps; ++i) {
    const float x = w * static_cast<float>(i) / kSteps;
    // The waves depend on x in strip heights, so a wider strip shows more hills rather than longer
    // ones. They add at most 1.5 * wave: base 0.4 with wave 0.07 stays between 0.295 and 0.505.
    top.push_back(
        {x, base + wave * std::sin(x * 2.1f + phase) + wave * 0.5f * std::sin(x * 4.7f + phase)});
  }
  // Strip by strip, so every piece is convex.
  for (int i = 0; i < kSteps; ++i)
    p.poly({{top[i].x, 0}, {top[i + 1].x, 0}, top[i + 1], top[i]}, col);
}

void desert(const Pen& p, float w) {
  p.graded(0, 0, w, 1, Color::hex(0xffb35c), Color::hex(0xffe2a8));
  p.disc({w * 0.8f, 0.62f}, 0.2f, Color::hex(0xfff3cf), 20);
  hills(p, w, 0.4f, 0.07f, 0.4f, Color::hex(0xeaa45c));
  hills(p, w, 0.2f, 0.06f, 2.0f, Color::hex(0xd8843e));
  // A saguaro: trunk and two raised arms.
  const float x = w * 0.24f;
  const Color cactus = Color::hex(0x3f7d3a);
  // The trunk comes first; each arm is a level stroke out from it and then an upright one from
  // that stroke's end.
  p.line({x, 0.16f}, {x, 0.76f}, 0.12f, cactus);
  p.line({x, 0.42f}, {x - 0.15f, 0.42f}, 0.08f, cactus);
  p.line({x - 0.15f, 0.42f}, {x - 0.15f, 0.62f}, 0.08f, cactus);
  p.line({x, 0.5f}, {x + 0.14f, 0.5f}, 0.08f, cactus);
  p.line({x + 0.14f, 0.5f}, {x + 0.14f, 0.68f}, 0.08f, cactus);
}

void jungle(const Pen& p, float w) {
  p.graded(0, 0, w, 1, Color::hex(0x8fdcc0), Color::hex(0xd6f3c4));
  hills(p, w, 0.45f, 0.09f, 1.0f, Color::hex(0x4aa865));
  hills(p, w, 0.22f, 0.06f, 3.1f, Color::hex(0x2b7d45));
  // A palm leaning right, its fronds hanging from the crown.
  const float x = w * 0.68f;
  const Vec2 crown{x + 0.12f, 0.8f};
  p.beam({x, 0.12f}, crown, 0.09f, 0.06f, Color::hex(0x7a5230));
  const Color frond = Color::hex(0x1f6b36);
  // The tips are offsets from the crown: positive y lifts a frond above it, negative y lets it
  // hang.
  for (Vec2 tip : {Vec2{-0.32f, -0.18f}, Vec2{-0.22f, 0.08f}, Vec2{0.02f, 0.14f},
                   Vec2{0.26f, 0.06f}, Vec2{0.34f, -0.2f}})
    p.beam(crown, crown + tip, 0.08f, 0.02f, frond);
  p.disc(crown + Vec2{0.02f, -0.05f}, 0.05f, Color::hex(0x5b3a1e), 10);
  // Ferns at the foot of the hills.
  const Color fern = Color::hex(0x36994f);
  // The discs are 0.14 apart with a radius of 0.13, so they overlap into one clump.
  for (float dx : {-0.14f, 0.0f, 0.14f}) p.disc({w * 0.26f + dx, 0.16f}, 0.13f, fern, 12);
}

void snow(const Pen& p, float w) {
  p.graded(0, 0, w, 1, Color::hex(0x86bde9), Color::hex(0xe2f0fb));
  const Color rock = Color::hex(0x8ea6c2), white = Color::hex(0xf6fafd);
  // Two peaks with snow caps.
  const struct { float x, half, top; } peaks[] = {{0.52f, 0.5f, 0.88f}, {0.82f, 0.4f, 0.7f}};
  for (const auto& k : peaks) {
    // Only the centre scales with the width; the half-width and top are in strip heights, so the
    // slopes keep their angle.
    const float x = w * k.x;
    p.poly({{x - k.half, 0.1f}, {x + k.half, 0.1f}, {x, k.top}}, rock);
    const float cap = 0.35f;  // the capped share of the peak's height
    // Taking the same share of height and half-width puts the cap's lower corners on the slopes.
    // For the first peak cy = 0.88 - 0.78 * 0.35 = 0.607 and cw = 0.5 * 0.35 = 0.175.
    const float cy = k.top - (k.top - 0.1f) * cap, cw = k.half * cap;
    p.poly({{x - cw, cy},
            {x - cw * 0.3f, cy + 0.04f},
            {x + cw * 0.2f, cy - 0.03f},
            {x + cw, cy},
            {x, k.top}},
           white);
  }
  // Drawn after the peaks to hide their flat base at 0.1: this line never drops below 0.2 - 0.06 =
  // 0.14.
  hills(p, w, 0.2f, 0.04f, 0.7f, white);
  // A pine with snow on its boughs.
  const float x = w * 0.2f;
  const Color pine = Color::hex(0x2d5a45);
  p.box(x - 0.03f, 0.1f, x + 0.03f, 0.25f, Color::hex(0x5b3f2a));
  for (int k = 0; k < 3; ++k) {
    // The tiers start at 0.2, 0.4 and 0.6 with half-widths 0.2, 0.15 and 0.1. Each is 0.32 high
    // but only 0.2 above the last, so they overlap by 0.12.
    const float y = 0.2f + 0.2f * k, half = 0.2f - 0.05f * k;
    p.poly({{x - half, y}, {x + half, y}, {x, y + 0.32f}}, pine);
    // At 0.17 of its 0.32 height a tier has about 0.47 of its half-width left, so snow at 0.45
    // stays within the boughs.
    p.poly({{x - half * 0.45f, y + 0.17f}, {x + half * 0.45f, y + 0.17f}, {x, y + 0.32f}}, white);
  }
}

}  // namespace

eng::Sprite strip(LevelTheme theme) {
  const std::string name = "theme_strip_" + std::string(theme_name(theme));
  return eng::Sprite{name,
                     [theme](eng::DrawList& dl, eng::Rect px, Color tint) {
                       // An empty rect has nothing to show, and a zero height would break the
                       // division below.
                       if (px.w <= 0 || px.h <= 0) return;
                       const Pen pen(dl, {px.x, px.y + px.h}, px.h, tint);
                       const float w = px.w / px.h;
                       // There is no default case, so a value outside the three themes paints
                       // nothing.
                       switch (theme) {
                         case LevelTheme::desert:
                           return desert(pen, w);
                         case LevelTheme::jungle:
                           return jungle(pen, w);
                         case LevelTheme::snow:
                           return snow(pen, w);
                       }
                     },
                     0};
}

}  // namespace level_theme_art
