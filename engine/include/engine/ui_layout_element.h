#pragma once
// LayoutElement: what a layout group should make of one child. Unset sizes (< 0) fall back
// to the child's content (a layout group's or a text's preferred size) or its current size.
#include "engine/component.h"
#include "engine/math.h"

namespace eng {

class GameObject;

class LayoutElement : public Component {
 public:
  bool ignore_layout = false;  ///< the group leaves this child alone
  float preferred_width = -1;  ///< canvas units; < 0: unset
  float preferred_height = -1;
  float flexible_width = 0;  ///< share of spare room (relative weight)
  float flexible_height = 0;

  /// The size a layout should give an object: its LayoutElement's preferred values, else
  /// its layout group's or text's preferred size, else its current rect size.
  static Vec2 preferred_size_of(const GameObject* obj);
  /// preferred_size_of() for an object whose parent rect size is known; no hierarchy walk.
  static Vec2 preferred_size_of(const GameObject* obj, Vec2 parent_size);
  /// What an object's content asks for: its layout group's or text's preferred size, else
  /// its current rect size (no LayoutElement override), inside a parent of that size.
  static Vec2 content_size_of(const GameObject* obj, Vec2 parent_size);
};

}  // namespace eng
