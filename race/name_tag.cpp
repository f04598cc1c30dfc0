#include "race/name_tag.h"

#include <engine/object.h>
#include <engine/time.h>
#include <engine/transform.h>
#include <engine/ui_rect_transform.h>
#include <engine/ui_text_label_3d.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
constexpr int kEndSegments = 8;  // per rounded end
// How fast a tag moves to its new place and fades (per second), and the pause after which
// it jumps there instead (frames drawn far apart: headless screenshots).
constexpr float kLiftRate = 10, kFadeRate = 5, kJumpAfter = 0.25f;
// A tag clipping a race-screen panel by at most this share of its width slides off it.
constexpr float kSlideShare = 0.3f;

std::vector<NameTag*>& tags() {
  static std::vector<NameTag*> all;
  return all;
}
std::vector<HudKeepOut*>& keep_outs() {
  static std::vector<HudKeepOut*> all;
  return all;
}

bool overlap(const eng::Rect& a, const eng::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The frame and camera the tags were last laid out for.
int64_t g_frame = -1;
const eng::Camera* g_camera = nullptr;
}  // namespace

void NameTag::on_enable() { tags().push_back(this); }

void NameTag::on_disable() {
  std::erase(tags(), this);
  if (label) {
    label->offset = {0, 0, 0};
    label->opacity = 1;
  }
  lift_px_ = 0;
  slide_px_ = 0;
  fade_ = 1;
  laid_out_at_ = -1;
}

void NameTag::lay_out_for(const eng::DrawList& list) {
  const int64_t frame = eng::time().frame_count;
  if (frame == g_frame && list.camera() == g_camera) return;
  g_frame = frame;
  g_camera = list.camera();
  lay_out(list);
}

bool NameTag::showing() const {
  return label && !label->text.empty() && label->size > 0 && label->is_active_and_enabled();
}

void NameTag::lay_out(const eng::DrawList& list) {
  const eng::Camera* cam = list.camera();
  eng::Renderer* renderer = eng::Renderer::get();
  if (!cam || !renderer) return;
  struct Place {
    NameTag* tag;
    eng::Vec3 screen;  // anchor in pixels, z the view depth
    float w, h;        // the tag's size in pixels
    float above;       // room kept above it for the badge, pixels
  };
  std::vector<Place> places;
  for (NameTag* t : tags()) {
    const eng::TextLabel3D* l = t->label;
    t->screen_ = {};
    if (!l || l->text.empty() || l->size <= 0 || !l->is_active_and_enabled()) continue;
    const eng::Vec3 at = l->transform().position();
    const eng::Vec3 s = cam->world_to_screen(at);
    const float ppu = list.pixels_per_unit(at);
    if (s.z <= cam->near_clip || !(ppu > 0) || !std::isfinite(ppu)) continue;
    const float text_h = l->size * ppu;
    const float text_w = renderer->measure_text(l->text, text_h, l->bold).x;
    const bool badge = t->badge && t->badge->lossy_scale().x > 0.01f;
    const float above = badge ? t->badgeRadius * (1 + t->badgeDrop) * ppu + kGapPixels : 0;
    places.push_back({t, s, text_w + 2 * text_h * t->padX, text_h * (1 + 2 * t->padY), above});
  }
  // Nearest first: the riders in front keep their names where they are.
  std::stable_sort(places.begin(), places.end(),
                   [](const Place& a, const Place& b) { return a.screen.z < b.screen.z; });
  const std::vector<eng::Rect> hud = HudKeepOut::rects();
  const double now = eng::time().unscaled_time;
  std::vector<eng::Rect> placed;
  for (const Place& p : places) {
    // The tag with its badge's room on top.
    eng::Rect r{p.screen.x - p.w / 2, p.screen.y - p.h / 2 - p.above, p.w, p.h + p.above};
    // Up above whatever it covers, until it covers nothing (each step clears one tag).
    for (size_t step = 0; step <= placed.size(); ++step) {
      const eng::Rect room{r.x, r.y - kGapPixels, r.w, r.h + 2 * kGapPixels};
      auto hit = std::find_if(placed.begin(), placed.end(),
                              [&](const eng::Rect& q) { return overlap(room, q); });
      if (hit == placed.end()) break;
      r.y = hit->y - kGapPixels - r.h;
    }
    const float lift = p.screen.y - (r.y + p.above + p.h / 2);
    // A tag that only clips a panel's edge slides sideways off it; one further in fades.
    float slide = 0;
    for (const eng::Rect& q : hud) {
      if (!overlap(r, q)) continue;
      const float right = q.x + q.w - r.x, left = r.x + r.w - q.x;
      const float by = right < left ? right : -left;
      if (std::fabs(by) <= kSlideShare * r.w) {
        r.x += by;
        slide += by;
      }
    }
    const bool on_hud =
        std::any_of(hud.begin(), hud.end(), [&](const eng::Rect& q) { return overlap(r, q); });
    const bool shown = !on_hud && lift <= kMaxLiftHeights * p.h;
    if (shown) placed.push_back(r);

    NameTag& t = *p.tag;
    const double dt = t.laid_out_at_ < 0 ? kJumpAfter : now - t.laid_out_at_;
    if (dt >= kJumpAfter) {
      t.lift_px_ = lift;
      t.slide_px_ = slide;
      t.fade_ = shown ? 1.0f : 0.0f;
    } else if (dt > 0) {
      const float k = 1 - std::exp(-kLiftRate * static_cast<float>(dt));
      t.lift_px_ += (lift - t.lift_px_) * k;
      t.slide_px_ += (slide - t.slide_px_) * k;
      const float step = kFadeRate * static_cast<float>(dt);
      t.fade_ = std::clamp(t.fade_ + (shown ? step : -step), 0.0f, 1.0f);
    }
    t.laid_out_at_ = now;
    t.screen_ = {p.screen.x + t.slide_px_ - p.w / 2, p.screen.y - t.lift_px_ - p.h / 2, p.w, p.h};
    const float ppu = p.h / (t.label->size * (1 + 2 * t.padY));
    t.label->offset = {t.slide_px_ / ppu, t.lift_px_ / ppu, 0};
    t.label->opacity = t.fade_;
  }
}

void NameTag::draw(eng::DrawList& list) {
  drawn_.shown = false;
  if (!label || label->text.empty() || label->size <= 0 || !label->is_active_and_enabled()) return;
  lay_out_for(list);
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
  if (fade_ <= 0.001f) return;  // laid out, but faded away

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
  eng::Color c = color;
  c.a *= fade_;
  list.polygon(outline, c);
}

eng::Vec3 NameTag::badge_anchor() const {
  if (!label) return {};
  const float top = label->size * (0.5f + padY);
  return label->transform().position() + label->offset +
         eng::Vec3{0, top + badgeRadius * badgeDrop + 0.05f, 0};
}

void HudKeepOut::on_enable() { keep_outs().push_back(this); }

void HudKeepOut::on_disable() { std::erase(keep_outs(), this); }

std::vector<eng::Rect> HudKeepOut::rects() {
  std::vector<eng::Rect> out;
  auto add = [&out](const eng::GameObject* p) {
    if (!p || !p->active_in_hierarchy()) return;
    if (const auto* rt = p->get_component<eng::RectTransform>()) out.push_back(rt->screen_rect());
  };
  for (const HudKeepOut* k : keep_outs()) {
    for (const eng::GameObject* p : k->panels) add(p);
    for (const eng::GameObject* h : k->holders)
      if (h && h->active_in_hierarchy())
        for (const eng::GameObject* c : h->children()) add(c);
  }
  return out;
}
