#pragma once
// NameTag: the dark rounded tag behind a racer's name above its bike. It sits on the name
// label's object, before the label, and is sized every frame to the name as the renderer
// measures it at the size it is drawn, so the longest name stays inside its tag.
//
// The tags of one camera's frame are laid out together on screen before the first is drawn:
// nearest rider first, a tag that would cover one already placed moves up above it, so a
// bunch of riders (the grid seen by the start camera, six bikes side by side) shows a short
// stack of names instead of a heap. A tag whose place falls on a panel of the race screen
// (HudKeepOut) slides off it when it only clips the panel's edge, or else fades out: the
// panels are see-through, and a name showing through the rank board reads as if it were on
// top of it. The tag owns its label's `offset` (lift and slide) and `opacity` (the fade).
#include <engine/component.h>
#include <engine/math.h>
#include <engine/render.h>

#include <cstdint>
#include <vector>

namespace eng {
class Camera;
class GameObject;
class TextLabel3D;
class Transform;
}  // namespace eng

class NameTag : public eng::Drawable {
 public:
  /// The label whose text the tag holds (on the same object).
  eng::TextLabel3D* label = nullptr;
  eng::Color color = eng::Color::hex(0x141b26, 0.72f);
  /// Room around the text: a share of the text's height on either side, and above and below.
  float padX = 0.45f, padY = 0.22f;
  /// The racer's badge, which pops up above the tag: while it shows the layout keeps room
  /// for it above the tag (scene-set; may be null).
  const eng::Transform* badge = nullptr;
  /// The badge's radius when fully shown, and the room under its centre to the tag's top
  /// (its pointer), world units.
  float badgeRadius = 0.72f, badgeDrop = 1.35f;
  /// Pixels kept between stacked tags.
  static constexpr float kGapPixels = 3;
  /// A tag lifted more than this many of its own heights above its rider hides: so far up it
  /// no longer reads as that rider's (a shown badge is about 3.5 heights).
  static constexpr float kMaxLiftHeights = 6;

  /// What the last drawing covered (or would have, for a tag faded away), world units in the
  /// label's plane: the tag's rect and the text's (x, y: bottom-left corner).
  struct Drawn {
    eng::Rect tag{}, text{};
    bool shown = false;
  };
  const Drawn& drawn() const { return drawn_; }
  /// Where the last layout put the tag on screen (pixels, top-left origin) and how far it is
  /// faded in (1: whole, 0: gone).
  eng::Rect screen_rect() const { return screen_; }
  float opacity() const { return fade_; }
  /// True while the tag has a name to show.
  bool showing() const;
  /// Where the badge's centre goes: on top of the tag (world; lays out first).
  eng::Vec3 badge_anchor() const;
  /// Places every enabled tag for the list's camera, once per camera and frame (the first
  /// tag or badge drawn does it).
  static void lay_out_for(const eng::DrawList& list);

  void draw(eng::DrawList& list) override;
  void on_enable() override;
  void on_disable() override;

 private:
  static void lay_out(const eng::DrawList& list);

  Drawn drawn_;
  eng::Rect screen_{};
  float lift_px_ = 0;   // eased lift on screen
  float slide_px_ = 0;  // eased slide off a panel's edge
  float fade_ = 1;      // eased opacity
  double laid_out_at_ = -1;
};

/// The panels of the race screen that name tags keep off (on the race screen's canvas).
/// Only panels that are shown count.
class HudKeepOut : public eng::Component {
 public:
  std::vector<eng::GameObject*> panels;
  /// Holders whose shown children count, each on its own (a strip of buttons).
  std::vector<eng::GameObject*> holders;

  /// Screen pixel rects of every shown panel of every enabled keep-out.
  static std::vector<eng::Rect> rects();

  void on_enable() override;
  void on_disable() override;
};
