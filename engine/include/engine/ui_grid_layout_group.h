#pragma once
// GridLayoutGroup: places children in equal cells, row by row from the top-left (level
// buttons, avatar pickers). Cells are sized to cell_size; the grid block is aligned in the
// group's rect by child_alignment.
#include "engine/ui_layout_group.h"

namespace eng {

class GridLayoutGroup : public LayoutGroup {
 public:
  GridLayoutGroup() : LayoutGroup(0) {}
  Vec2 cell_size{100, 100};  ///< canvas units
  Vec2 cell_spacing{0, 0};   ///< canvas units between columns (x) and rows (y)
  /// Cells per row; 0: as many as fit the width.
  int columns = 0;

  void apply_for(Vec2 own_size) override;
  Vec2 preferred_size_for(Vec2 own_size) const override;

 private:
  int columns_for(float inner_width, int count) const;
};

}  // namespace eng
