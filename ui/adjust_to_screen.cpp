/*
 * Multiplies a starting world x and, if asked, the local scale by a shared factor, and refits only
 * when that factor changes.
 */
#include "ui/adjust_to_screen.h"

#include <engine/object.h>

#include "ui/ui_resolution_set.h"

float adjustToScreen::factor() {
  const float m = UIResolutionSet::Multiplier;
  return m > 0 ? m : 1;
}

void adjustToScreen::on_start() {
  base_x_ = transform().position().x;
  base_scale_ = transform().local_scale();
  fit(factor());
}

void adjustToScreen::on_update() {
  if (const float m = factor(); m != applied_) fit(m);
}

void adjustToScreen::fit(float m) {
  applied_ = m;
  eng::Transform& t = transform();
  eng::Vec3 p = t.position();
  // Starts from the stored value, so repeated fits do not compound: 4 becomes 2 at 0.5, then 3 at
  // 0.75.
  p.x = base_x_ * m;
  t.set_position(p);
  eng::Vec3 s = base_scale_;
  if (ShouldScale) {
    s.x = base_scale_.x * m;
  } else if (scalexy) {
    s.x = base_scale_.x * m;
    s.y = base_scale_.y * m;
  }
  t.set_local_scale(s);
}
