#include "race/name_tag.h"

#include <engine/object.h>
#include <engine/ui_text_label_3d.h>

#include <cmath>
#include <vector>

namespace {
constexpr int kEndSegments = 8;  // per rounded end
}

void NameTag::draw(eng::DrawList& list) {
  drawn_.shown = false;
  if (!label || label->text.empty() || label->size <= 0 || !label->is_active_and_enabled()) return;
  eng::Renderer* renderer = eng::Renderer::get();
  const eng::Vec3 at = label->transform().position() + label->offset;
  const float ppu = list.pixels_per_unit(at);
  if (!renderer || !(ppu > 0) || !std::isfinite(ppu)) return;
  // The text is drawn at this many pixels; measured at the same size, it is as wide as drawn.
  const float px = label->size * ppu;
  const eng::Vec2 text_px = renderer->measure_text(label->text, px, label->bold);
  const float text_w = text_px.x / ppu, text_h = label->size;
  const float half_h = text_h * (0.5f + padY), half_w = text_w * 0.5f + text_h * padX;
  drawn_.text = {at.x - text_w * 0.5f, at.y - text_h * 0.5f, text_w, text_h};
  drawn_.tag = {at.x - half_w, at.y - half_h, 2 * half_w, 2 * half_h};
  drawn_.shown = true;

  // A stadium: straight top and bottom, round ends of the tag's half height.
  const float r = half_h, straight = std::max(half_w - r, 0.0f);
  std::vector<eng::Vec3> outline;
  outline.reserve(2 * (kEndSegments + 1));
  for (int end = 0; end < 2; ++end) {
    const float cx = end == 0 ? at.x + straight : at.x - straight;
    for (int i = 0; i <= kEndSegments; ++i) {
      const float a = eng::kPi * (static_cast<float>(i) / kEndSegments + (end == 0 ? -0.5f : 0.5f));
      outline.push_back({cx + r * std::cos(a), at.y + r * std::sin(a), at.z});
    }
  }
  list.polygon(outline, color);
}
