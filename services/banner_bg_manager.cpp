/*
 * Keeps a size, a position and an on/off flag for each of three banner slots and lays out the
 * matching frame and banner objects from them. SetFrame, ShowBanner and SetTopBannersHidden only
 * change this state and then call place, which does all the work on the objects. The late update
 * calls place again for slots in use, so a changed canvas size or background setting is picked up
 * without a new request. A frame's visibility follows its size and a banner's follows its flag, so
 * either can be up without the other.
 */
#include "services/banner_bg_manager.h"

#include <engine/object.h>
#include <engine/ui_builders.h>
#include <engine/ui_canvas.h>
#include <engine/ui_rect_transform.h>

#include <algorithm>

#include "services/ads_manager.h"

namespace {

eng::Align align_of(AdPosition p) {
  switch (p) {
    case AdPosition::Top:
      return eng::Align::top;
    case AdPosition::Bottom:
      return eng::Align::bottom;
    case AdPosition::TopLeft:
      return eng::Align::top_left;
    case AdPosition::TopRight:
      return eng::Align::top_right;
    case AdPosition::BottomLeft:
      return eng::Align::bottom_left;
    case AdPosition::BottomRight:
      return eng::Align::bottom_right;
    case AdPosition::Center:
      return eng::Align::center;
  }
  // Reached only by a value outside the named positions.
  return eng::Align::top;
}

// The canvas width in density-independent units.
float screen_width_dp(const eng::GameObject* obj) {
  const eng::Canvas* canvas = obj ? obj->get_component_in_parent<eng::Canvas>() : nullptr;
  // Without a canvas above the object the width falls back to 1280, the width of the reference
  // canvas.
  const float width = canvas ? canvas->size().x : 1280.0f;
  return width / BannerBgManager::kUnitsPerDp;
}

}  // namespace

eng::Vec2 BannerBgManager::default_size(Frame f, bool smart) const {
  const float full = screen_width_dp(game_object());
  switch (f) {
    case Frame::small:
      return {smart ? full : kSmallFrame.x, kSmallFrame.y};
    case Frame::big:
      return {smart ? full : kBigFrame.x, kBigFrame.y};
    case Frame::adaptive:
      return {full, kAdaptiveHeight};
  }
  return {};
}

void BannerBgManager::SetFrame(Frame f, eng::Vec2 size, AdPosition position) {
  size_[index(f)] = size;
  position_[index(f)] = position;
  place(f);
}

void BannerBgManager::ShowBanner(Frame f, bool on) {
  banner_on_[index(f)] = on;
  place(f);
}

bool BannerBgManager::banner_shown(Frame f) const {
  eng::GameObject* b = banners[index(f)];
  return b && b->active_self();
}

void BannerBgManager::SetTopBannersHidden(bool hidden) {
  // Only a real change lays the two slots out again, so a page may repeat the call at no cost.
  if (hidden == top_hidden_) return;
  top_hidden_ = hidden;
  place(Frame::small);
  place(Frame::adaptive);
}

void BannerBgManager::place(Frame f) {
  const int i = index(f);
  // The big banner is never affected by hiding the top banners.
  const bool hidden = top_hidden_ && f != Frame::big;
  const eng::Align a = align_of(position_[i]);
  const eng::Vec2 frame_units = size_[i] * kUnitsPerDp;
  const bool painted = AdsManager::Instance && AdsManager::Instance->showBannerBackground;
  if (eng::GameObject* frame = frames[i]) {
    // Does not look at banner_on_: a sized frame is painted even with no banner on it. Without a
    // facade nothing is painted.
    frame->set_active(painted && !hidden && size_[i].x > 0 && size_[i].y > 0);
    if (auto* rt = eng::ui::rect_of(frame))
      eng::ui::apply_box(*rt, eng::ui::at(a, {0, 0}, frame_units));
    // The label tab hangs below a frame along the top, above any other.
    if (eng::GameObject* tab = frame->child(frame->name + "Tab")) {
      const bool top = eng::ui::align_point(a).y > 0.75f;
      if (auto* rt = eng::ui::rect_of(tab)) {
        // The tab's own size is read back and passed on unchanged, so placing it again every frame
        // moves it but does not resize it.
        const eng::Vec2 size = rt->size_delta();
        eng::ui::apply_box(*rt, top ? eng::ui::at(eng::Align::bottom_left, {8, -size.y}, size)
                                    : eng::ui::at(eng::Align::top_left, {8, size.y}, size));
      }
    }
  }
  if (eng::GameObject* banner = banners[i]) {
    // The flag survives hiding, so the banner comes back by itself when the top banners are shown
    // again.
    banner->set_active(banner_on_[i] && !hidden);
    // The banner's own size: 320 × 50, 300 × 250, or the adaptive strip, centred on its frame.
    eng::Vec2 own = f == Frame::small ? eng::Vec2{320, 50}
                    : f == Frame::big ? eng::Vec2{300, 250}
                                      : eng::Vec2{screen_width_dp(banner), 32};
    // With no frame size set, the banner's own size stands in, which makes the inset zero and puts
    // the banner right at its position.
    const eng::Vec2 frame_dp = size_[i].x > 0 ? size_[i] : own;
    own.x = std::min(own.x, frame_dp.x);
    // Half the spare room on each side: a 320 × 50 banner in a 320 × 55 frame gets 0 across and
    // 2.5 down.
    const eng::Vec2 inset = (frame_dp - own) * 0.5f * kUnitsPerDp;
    // The point runs from 0 to 1 along each axis. With an inset of 2.5, p.y = 1 gives an offset of
    // -2.5, p.y = 0 gives +2.5 and p.y = 0.5 gives none, so the banner always moves inward.
    const eng::Vec2 p = eng::ui::align_point(a);
    // Move the banner in from the frame's edge so it sits in the frame's middle.
    const eng::Vec2 offset{(0.5f - p.x) * 2 * inset.x, (0.5f - p.y) * 2 * inset.y};
    if (auto* rt = eng::ui::rect_of(banner))
      eng::ui::apply_box(*rt, eng::ui::at(a, offset, own * kUnitsPerDp));
  }
}

void BannerBgManager::on_late_update() {
  // Slots with neither a banner nor a frame are skipped; place already switched their objects off
  // when they were cleared.
  for (Frame f : {Frame::small, Frame::adaptive, Frame::big})
    if (banner_on_[index(f)] || size_[index(f)].x > 0) place(f);
}
