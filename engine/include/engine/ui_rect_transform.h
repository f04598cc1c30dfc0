#pragma once
// RectTransform: where a UI element sits inside its parent's rect.
//
// Authoring values are in canvas units with y pointing UP, the way the game's layouts are
// written down: anchor (0, 0) is the parent rect's bottom-left corner and (1, 1) its top-right;
// anchored_position moves the element's pivot away from its anchor reference point (+x right,
// +y up). With both anchors at one point, size_delta is the element's size; with stretched
// anchors it is what the element adds to the anchored span (negative: inset).
//
// The object's Transform is used for its local_scale (x, y: scales the rect about its pivot,
// so scale tweens work) and its local z angle (degrees, counter-clockwise: turns the element
// about its pivot). Its local_position is NOT used: UI elements move through
// anchored_position (set_anchored_position), which is what tweens of UI objects drive.
//
// Computed rects: rect() in the element's own frame (y up, origin at the pivot, unscaled);
// canvas_rect() in canvas units, origin top-left, y down; screen_rect() in screen pixels,
// origin top-left, y down. Both are bounding boxes when the element is turned.
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/pointer_target.h"
#include "engine/render.h"
#include "engine/ui_affine.h"

namespace eng {

class Button;
class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class LayoutElement;
class LayoutGroup;
class RectMask;
class Text;
class UiGraphic;

/// The UI components on one element's object, found once and reused while the object's
/// component list stays the same (layout, drawing and taps look them up every frame).
struct UiParts {
  Canvas* canvas = nullptr;
  CanvasGroup* group = nullptr;
  LayoutGroup* layout = nullptr;
  ContentSizeFitter* fitter = nullptr;
  LayoutElement* element = nullptr;
  RectMask* mask = nullptr;
  Button* button = nullptr;
  Text* text = nullptr;
  std::vector<UiGraphic*> graphics;  ///< in component order
};

class RectTransform : public Component, public PointerTarget {
 public:
  RectTransform() = default;

  Vec2 anchor_min() const { return anchor_min_; }
  Vec2 anchor_max() const { return anchor_max_; }
  /// Anchors as fractions (0..1) of the parent rect, y up.
  void set_anchor_min(Vec2 a) { anchor_min_ = a; }
  void set_anchor_max(Vec2 a) { anchor_max_ = a; }
  void set_anchors(Vec2 min, Vec2 max) {
    anchor_min_ = min;
    anchor_max_ = max;
  }
  /// Pivot as a fraction of the element's own rect, y up ((0.5, 0.5) is the centre).
  Vec2 pivot() const { return pivot_; }
  void set_pivot(Vec2 p) { pivot_ = p; }
  /// Pivot offset from the anchor reference point, canvas units, y up.
  Vec2 anchored_position() const { return anchored_position_; }
  void set_anchored_position(Vec2 p) { anchored_position_ = p; }
  /// Size added to the anchored span, canvas units (the size itself with joined anchors).
  Vec2 size_delta() const { return size_delta_; }
  void set_size_delta(Vec2 s) { size_delta_ = s; }
  /// Makes the rect this size (canvas units) under the current anchors; the pivot stays.
  void set_size(Vec2 size);
  void set_width(float w) { set_size({w, size().y}); }
  void set_height(float h) { set_size({size().x, h}); }
  /// Sets the pivot and keeps the rect where it is on screen (moves anchored_position).
  void set_pivot_keep_rect(Vec2 p);

  /// The rect's size in canvas units (unscaled), from the parent's current size.
  Vec2 size() const;
  /// size() inside a parent of a known size (canvas units); no hierarchy walk.
  Vec2 size_for(Vec2 parent_size) const;
  /// rect() inside a parent of a known size; no hierarchy walk.
  Rect rect_for(Vec2 parent_size) const;
  /// set_size() inside a parent of a known size.
  void set_size_for(Vec2 size, Vec2 parent_size);
  /// The rect in its own frame: origin at the pivot, y up, canvas units.
  Rect rect() const;
  /// The rect in the parent's frame (origin at the parent's pivot, y up), before this
  /// element's scale and turn.
  Rect rect_in_parent() const;
  /// Size of the rect this element is laid out in (parent element, or the canvas).
  Vec2 parent_size() const;

  /// Maps this element's frame into its parent's frame (pivot offset, turn, scale).
  Affine2 local_matrix() const;
  /// rect_in_parent() for a given parent rect (in the parent's frame); no hierarchy walk.
  Rect rect_in(Rect parent_rect) const;
  /// local_matrix() for a given parent rect; no hierarchy walk.
  Affine2 matrix_in(Rect parent_rect) const;
  /// Maps this element's frame to screen pixels, for the current screen size.
  Affine2 screen_matrix() const;
  /// Bounding box of the rect in screen pixels (origin top-left, y down).
  Rect screen_rect() const;
  /// Bounding box of the rect in canvas units (origin top-left of the canvas, y down).
  Rect canvas_rect() const;
  /// Centre of the rect in screen pixels.
  Vec2 screen_center() const;
  /// A screen pixel in this element's frame (y up, origin at the pivot).
  Vec2 screen_to_local(Vec2 px) const;
  /// True when a screen pixel lies inside the (possibly turned) rect.
  bool contains_screen_point(Vec2 px) const;

  /// The canvas this element is drawn by (the nearest Canvas above it), or nullptr.
  Canvas* canvas() const;
  /// The nearest ancestor with a RectTransform below the canvas, or nullptr.
  RectTransform* parent_rect() const;
  /// True when this RectTransform sits on the canvas object itself (it then is the canvas
  /// rect and its own values are ignored).
  bool is_canvas_root() const;
  /// Where a synthetic touch presses this element: the centre of the part of its rect that
  /// shows (inside the screen and every mask above it); nothing while hidden or off screen.
  std::optional<Vec2> screen_point() const override;
  /// The UI components next to this one (destroyed ones left out).
  const UiParts& parts() const;

 private:
  Vec2 anchor_min_{0.5f, 0.5f};
  Vec2 anchor_max_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchored_position_{};
  Vec2 size_delta_{100, 100};
  mutable UiParts parts_;
  mutable std::vector<std::pair<const Component*, bool>> parts_seen_;  // component, destroyed
};

}  // namespace eng
