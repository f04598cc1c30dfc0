/*
 * Places children in equal cells, row by row from the top left, and reports the size such a grid
 * needs. Both paths take the column count from the fixed setting or from the width available, so
 * the height asked for depends on the width passed in.
 */
#include "engine/ui_grid_layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/object.h"
#include "engine/ui_rect_transform.h"

namespace eng {

int GridLayoutGroup::columns_for(float inner_width, int count) const {
  if (columns > 0) return columns;
  const float step = cell_size.x + cell_spacing.x;
  // The last column needs no gap after it, so one gap is added to the width before dividing. With
  // cells of 100, gaps of 10 and 320 units inside, (320 + 10) / 110 gives 3 columns. A step of
  // zero or less falls back to one.
  int fit = step > 0 ? static_cast<int>(std::floor((inner_width + cell_spacing.x) / step)) : 1;
  return std::clamp(fit, 1, std::max(count, 1));
}

Vec2 GridLayoutGroup::preferred_size_for(Vec2 own) const {
  const int n = static_cast<int>(laid_out_children().size());
  const float inner_w = own.x - padding.left - padding.right;
  const int cols = columns > 0 ? columns : std::max(1, columns_for(inner_w, n));
  // Rounds up: 7 children in 3 columns take 3 rows.
  const int rows = n == 0 ? 0 : (n + cols - 1) / cols;
  const int used_cols = std::min(cols, std::max(n, 1));
  auto span = [](int k, float cell, float gap) {
    return k <= 0 ? 0.0f : static_cast<float>(k) * cell + static_cast<float>(k - 1) * gap;
  };
  return {span(used_cols, cell_size.x, cell_spacing.x) + padding.left + padding.right,
          span(rows, cell_size.y, cell_spacing.y) + padding.top + padding.bottom};
}

void GridLayoutGroup::apply_for(Vec2 own) {
  const auto kids = laid_out_children();
  if (kids.empty()) return;
  const Vec2 inner{own.x - padding.left - padding.right, own.y - padding.top - padding.bottom};
  const int n = static_cast<int>(kids.size());
  const int cols = columns_for(inner.x, n);
  const int rows = (n + cols - 1) / cols;
  // A row that cannot be filled does not widen the block, so 2 children in 5 fixed columns are
  // aligned as a block of 2.
  const int used_cols = std::min(cols, n);
  const Vec2 block{
      static_cast<float>(used_cols) * cell_size.x +
          static_cast<float>(used_cols - 1) * cell_spacing.x,
      static_cast<float>(rows) * cell_size.y + static_cast<float>(rows - 1) * cell_spacing.y};
  const Vec2 origin{padding.left + (inner.x - block.x) * align_x(child_alignment),
                    padding.top + (inner.y - block.y) * align_y_from_top(child_alignment)};
  for (int i = 0; i < n; ++i) {
    const int col = i % cols, row = i / cols;
    RectTransform* c = kids[static_cast<size_t>(i)]->get_component<RectTransform>();
    // With both anchors on the parent's top-left corner, the size delta is the cell size itself
    // and positions count from that corner.
    c->set_anchors({0, 1}, {0, 1});
    c->set_size_delta(cell_size);
    const Vec2 tl{origin.x + static_cast<float>(col) * (cell_size.x + cell_spacing.x),
                  origin.y + static_cast<float>(row) * (cell_size.y + cell_spacing.y)};
    const Vec2 p = c->pivot();
    // The position is that of the pivot, with y up. A cell 100 high whose top is 20 below the
    // corner, with pivot y 0.5, gets -20 - 50 = -70.
    c->set_anchored_position({tl.x + cell_size.x * p.x, -tl.y - cell_size.y * (1 - p.y)});
  }
}

}  // namespace eng
