#pragma once
// Layout groups place their active direct children (those with a RectTransform and not
// ignoring layout) in a row or a column inside the group's rect, minus padding. A placed child
// gets its anchors and pivot set to its top-left corner (0, 1) and an anchored position;
// with control_child_* its size is set too (its LayoutElement's preferred size, else its
// own; plus a share of spare room when force-expanding or flexible). The canvas runs every
// group before it draws or routes taps; apply() runs one now.
//
// HorizontalLayoutGroup and VerticalLayoutGroup are this class with a fixed axis.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ui_align.h"

namespace eng {

class GameObject;

/// Room kept free inside a group's rect, canvas units.
struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
 public:
  Padding padding;
  float spacing = 0;  ///< canvas units between children
  Align child_alignment = Align::top_left;
  bool control_child_width = false;
  bool control_child_height = false;
  bool child_force_expand_width = false;
  bool child_force_expand_height = false;
  bool reverse_arrangement = false;  ///< last child first

  /// 0: a row (left to right), 1: a column (top to bottom).
  int axis() const { return axis_; }
  /// Places the children now.
  void apply();
  /// Size the children need with padding and spacing, canvas units.
  Vec2 preferred_size() const;
  /// apply() for a group whose own size is known (canvas units); no hierarchy walk.
  virtual void apply_for(Vec2 own_size);
  /// preferred_size() for a group whose own size is known.
  virtual Vec2 preferred_size_for(Vec2 own_size) const;

  /// Lays out a whole branch: size fitters from the leaves up, then groups from the top
  /// down (a group sizes its children before their own groups place theirs).
  static void layout_tree(GameObject* root);
  /// Layout groups and content size fitters enabled on active objects: with none, a layout
  /// pass has nothing to do and returns at once. Fitters count themselves in (`change`).
  static int live_count() { return live_; }
  static void count_live(int change) { live_ += change; }

 protected:
  explicit LayoutGroup(int axis) : axis_(axis) {}
  // Final: the count must see every enable and disable.
  void on_enable() final { count_live(1); }
  void on_disable() final { count_live(-1); }
  /// This group's current size (walks up the hierarchy once).
  Vec2 own_size() const;
  /// The children this group places, in order.
  std::vector<GameObject*> laid_out_children() const;

 private:
  int axis_;
  static inline int live_ = 0;
};

class HorizontalLayoutGroup : public LayoutGroup {
 public:
  HorizontalLayoutGroup() : LayoutGroup(0) {}
};

class VerticalLayoutGroup : public LayoutGroup {
 public:
  VerticalLayoutGroup() : LayoutGroup(1) { child_alignment = Align::top; }
};

}  // namespace eng
