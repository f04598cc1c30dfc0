#include "race/speed_cue.h"

#include <engine/object.h>
#include <engine/rigidbody2d.h>
#include <engine/time.h>
#include <engine/ui.h>
#include <engine/ui_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "bike/bike_controller.h"
#include "race/game_manager.h"
#include "race/race_manager.h"

namespace ui = eng::ui;
using eng::Color;
using eng::Rect;
using eng::Vec3;

namespace {
constexpr int kMostLines = 26;
// Seconds for the strength to follow the speed.
constexpr float kEasing = 0.35f;
// The band the rider rides in (share of the screen height from the top) stays clear.
constexpr float kClearFrom = 0.42f, kClearTo = 0.7f;

float fract(float v) { return v - std::floor(v); }

// The lines at strength `s` (0 … 1): each has its own height, pace and length; it enters at
// the right edge and runs to the left, fading at both ends. Time is game time, so they stop
// with a pause and slow down in a stunt's slow motion.
void paint_lines(eng::DrawList& list, Rect px, float s) {
  if (s <= 0.01f) return;
  const int n = 6 + static_cast<int>((kMostLines - 6) * s);
  const float t = static_cast<float>(eng::time().time);
  std::vector<Vec3> tri;
  std::vector<Color> col;
  for (int i = 0; i < n; ++i) {
    float h = fract(0.137f + i * 0.618034f);
    // Squeeze the heights out of the rider's band.
    const float band = kClearTo - kClearFrom;
    h = h * (1 - band);
    if (h > kClearFrom) h += band;
    const float pace = 1.1f + fract(i * 0.37f) * 0.9f;
    const float phase = fract(t * pace * (0.6f + 0.8f * s) + i * 0.29f);
    const float len = px.w * (0.05f + 0.16f * s) * (0.6f + 0.8f * fract(i * 0.53f));
    const float thick = std::max(1.0f, px.h * 0.0025f * (1 + fract(i * 0.71f)));
    const float head_x = px.x + px.w * (1.15f - 1.4f * phase);
    const float y = px.y + px.h * h;
    const float fade = std::sin(phase * 3.14159f);
    const Color head(1, 1, 1, (0.18f + 0.32f * s) * fade);
    const Color tail = head.with_alpha(0);
    tri.insert(tri.end(), {{head_x, y - thick, 0}, {head_x + len, y, 0}, {head_x, y + thick, 0}});
    col.insert(col.end(), {head, tail, head});
  }
  list.triangles(tri, col);
}

// The player's speed, or 0 while the cue should not show.
float riding_speed() {
  if (!RaceManager::_instance || !RaceManager::_instance->isRaceStarted) return 0;
  if (!GameManager::_instance || !GameManager::_instance->currentPlayerBike) return 0;
  eng::GameObject* bike = GameManager::_instance->currentPlayerBike;
  if (!bike->active_in_hierarchy()) return 0;
  auto* c = bike->get_component<BikeController>();
  if (!c || !c->enableControlls || !c->chassis()) return 0;
  return c->chassis()->velocity().length();
}

}  // namespace

SpeedCue& SpeedCue::build(int sorting_order) {
  eng::GameObject* canvas =
      ui::make_canvas("SpeedCueCanvas", sorting_order, eng::CanvasFit::expand);
  auto& cue = canvas->add_component<SpeedCue>();
  eng::Sprite sprite;
  sprite.name = "wind_lines";
  SpeedCue* self = &cue;
  sprite.paint = [self](eng::DrawList& list, Rect px, Color) {
    paint_lines(list, px, self->strength_);
  };
  cue.lines_ = ui::image_of(ui::make_sprite(canvas, "windLines", ui::fill(), sprite, false));
  return cue;
}

void SpeedCue::on_update() {
  const float v = riding_speed();
  const float target = std::clamp((v - fromSpeed) / (fullSpeed - fromSpeed), 0.0f, 1.0f);
  const float dt = eng::time().delta_time;
  strength_ += (target - strength_) * std::min(1.0f, dt / kEasing);
  if (lines_ && lines_->game_object()) {
    const bool on = strength_ > 0.01f;
    if (lines_->game_object()->active_self() != on) lines_->game_object()->set_active(on);
  }
}
