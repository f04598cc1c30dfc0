#pragma once
// Nine-way alignment of text in its rect and of children in a layout group.
#include "engine/math.h"

namespace eng {

enum class Align {
  top_left,
  top,
  top_right,
  left,
  center,
  right,
  bottom_left,
  bottom,
  bottom_right,
};

/// Horizontal fraction: 0 left, 0.5 centre, 1 right.
inline float align_x(Align a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
/// Vertical fraction from the top: 0 top, 0.5 middle, 1 bottom.
inline float align_y_from_top(Align a) {
  return static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

}  // namespace eng
