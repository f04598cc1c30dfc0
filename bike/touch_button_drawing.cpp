#include "bike/touch_button_drawing.h"

#include <engine/object.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {
constexpr float kIconScale = 0.5f;  // icon size relative to the button radius

eng::Color brighter(eng::Color c, float k) {
  return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a};
}

// A curved arrow around `c` from angle a0 to a1 (degrees), head at a1.
void curved_arrow(eng::DrawList& list, eng::Vec3 c, float r, float a0, float a1, float width,
                  eng::Color col) {
  constexpr int kSegments = 10;
  eng::Vec3 prev;
  for (int i = 0; i <= kSegments; ++i) {
    const float a = (a0 + (a1 - a0) * static_cast<float>(i) / kSegments) * eng::kDeg2Rad;
    const eng::Vec3 p{c.x + std::cos(a) * r, c.y + std::sin(a) * r, c.z};
    if (i > 0) list.line(prev, p, width, col);
    prev = p;
  }
  const float a = a1 * eng::kDeg2Rad;
  const float dir = a1 > a0 ? 1.0f : -1.0f;
  const eng::Vec2 tangent{-std::sin(a) * dir, std::cos(a) * dir};
  const eng::Vec2 radial{std::cos(a), std::sin(a)};
  const eng::Vec2 tip = eng::Vec2{prev.x, prev.y} + tangent * (width * 1.6f);
  const eng::Vec2 b1 = eng::Vec2{prev.x, prev.y} + radial * (width * 1.3f);
  const eng::Vec2 b2 = eng::Vec2{prev.x, prev.y} - radial * (width * 1.3f);
  const std::array<eng::Vec3, 3> head{eng::Vec3(tip, c.z), eng::Vec3(b1, c.z), eng::Vec3(b2, c.z)};
  list.polygon(head, col);
}
}  // namespace

void TouchButtonDrawing::draw(eng::DrawList& list) {
  if (opacity <= 0.01f) return;
  const eng::Transform& t = transform();
  const eng::Vec3 c = t.position();
  const float s = t.lossy_scale().x;
  const float r = radius * s;
  const float glow = std::clamp((s - 1.0f) * 10.0f, 0.0f, 1.0f);  // 1 when fully pressed
  const float o = std::clamp(opacity, 0.0f, 1.0f);

  list.circle(c + eng::Vec3(0.06f, -0.08f, 0.02f), r * 1.04f, eng::Color(0, 0, 0, 0.28f * o), 40);
  list.next_layer();
  list.circle(c, r, brighter(tint, 0.15f + 0.35f * glow).with_alpha((0.62f + 0.25f * glow) * o),
              40);
  list.next_layer();
  list.circle(c + eng::Vec3(0, r * 0.18f, 0), r * 0.78f,
              eng::Color(1, 1, 1, (0.10f + 0.10f * glow) * o), 36);
  list.ring(c, r * 0.9f, r, eng::Color(1, 1, 1, (0.75f + 0.25f * glow) * o), 40);
  list.next_layer();
  draw_icon(list, c, r * kIconScale, eng::Color(1, 1, 1, 0.95f * o));
  if (!key_label.empty()) {
    // A soft shadow keeps the label readable over snow and sand.
    const float sh = label_size() * 0.08f;
    list.text(label_anchor() + eng::Vec3(sh, -sh, 0), key_label, label_size(),
              eng::Color(0, 0, 0, 0.45f * o), label_align(), true);
    list.text(label_anchor(), key_label, label_size(), eng::Color(1, 1, 1, 0.85f * o),
              label_align(), true);
  }
}

// The label keeps its place and size while the button swells under a press, so it never
// slides over the button below or off the screen's edge.
eng::Vec3 TouchButtonDrawing::label_anchor() const {
  return transform().position() +
         (label_left ? eng::Vec3(-radius * 1.12f, 0, 0) : eng::Vec3(0, -radius * 1.28f, 0));
}

float TouchButtonDrawing::label_size() const { return radius * 0.3f; }

void TouchButtonDrawing::draw_icon(eng::DrawList& list, eng::Vec3 c, float r,
                                   eng::Color col) const {
  auto p = [&](float x, float y) { return eng::Vec3{c.x + x * r, c.y + y * r, c.z}; };
  switch (icon) {
    case Icon::forward: {  // a double chevron pointing right: throttle
      const std::array<eng::Vec3, 3> a{p(-0.85f, 0.8f), p(-0.85f, -0.8f), p(0.05f, 0)};
      const std::array<eng::Vec3, 3> b{p(-0.05f, 0.8f), p(-0.05f, -0.8f), p(0.85f, 0)};
      list.polygon(a, col);
      list.polygon(b, col);
      break;
    }
    case Icon::backward: {  // a bar and a triangle pointing left: brake / reverse
      const std::array<eng::Vec3, 3> a{p(0.6f, 0.8f), p(0.6f, -0.8f), p(-0.35f, 0)};
      const std::array<eng::Vec3, 4> bar{p(-0.75f, 0.8f), p(-0.45f, 0.8f), p(-0.45f, -0.8f),
                                         p(-0.75f, -0.8f)};
      list.polygon(a, col);
      list.polygon(bar, col);
      break;
    }
    case Icon::lean_back:  // counter-clockwise: nose up
      curved_arrow(list, c, r * 0.8f, -60, 150, r * 0.28f, col);
      break;
    case Icon::lean_forward:  // clockwise: nose down
      curved_arrow(list, c, r * 0.8f, 240, 30, r * 0.28f, col);
      break;
    case Icon::jump: {  // an up arrow over a bar
      const std::array<eng::Vec3, 3> head{p(0, 0.95f), p(-0.8f, 0.05f), p(0.8f, 0.05f)};
      const std::array<eng::Vec3, 4> stem{p(-0.3f, 0.1f), p(0.3f, 0.1f), p(0.3f, -0.45f),
                                          p(-0.3f, -0.45f)};
      const std::array<eng::Vec3, 4> bar{p(-0.8f, -0.65f), p(0.8f, -0.65f), p(0.8f, -0.9f),
                                         p(-0.8f, -0.9f)};
      list.polygon(head, col);
      list.polygon(stem, col);
      list.polygon(bar, col);
      break;
    }
  }
}
