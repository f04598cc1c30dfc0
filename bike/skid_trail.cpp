/*
 * Keeps a queue of timed ground marks, oldest in front, and draws lines between neighbours that
 * fade with age.
 */
#include "bike/skid_trail.h"

#include <engine/object.h>
#include <engine/time.h>

namespace {
constexpr size_t kMaxMarks = 90;
constexpr float kMinSpacing = 0.08f;
}  // namespace

void SkidTrail::on_update() {
  const float dt = eng::time().delta_time;
  for (Mark& m : points_) m.age += dt;
  while (!points_.empty() && points_.front().age >= fade_time) points_.pop_front();
  // The front mark has lost its predecessor, so it can no longer end a segment.
  if (!points_.empty()) points_.front().joined = false;
  if (!emitting || !wheel) {
    // Makes the next skid start unjoined, so no line bridges the gap.
    was_emitting_ = false;
    return;
  }
  const eng::Vec3 c = wheel->transform().position();
  const eng::Vec3 p{c.x, c.y - radius + 0.02f, c.z - 0.05f};
  if (was_emitting_ && !points_.empty() &&
      eng::Vec2::distance(points_.back().pos.xy(), p.xy()) < kMinSpacing)
    return;
  points_.push_back({p, 0, was_emitting_ && !points_.empty()});
  if (points_.size() > kMaxMarks) points_.pop_front();
  was_emitting_ = true;
}

void SkidTrail::draw(eng::DrawList& list) {
  for (size_t i = 1; i < points_.size(); ++i) {
    const Mark& a = points_[i - 1];
    const Mark& b = points_[i];
    if (!b.joined) continue;
    // With fade_time 1.2, a mark aged 0.6 draws at half the colour's alpha.
    const float k = 1 - b.age / fade_time;
    if (k <= 0) continue;
    list.line(a.pos, b.pos, width, color.with_alpha(color.a * k));
  }
}
