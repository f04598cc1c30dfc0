#pragma once
// Text: UTF-8 text in its element's rect, "\n" breaking lines. The font size is the glyph
// height in canvas units, so text scales with the canvas. Text is laid out with the
// renderer's font metrics (a fixed estimate without a renderer).
#include <string>
#include <vector>

#include "engine/ui_align.h"
#include "engine/ui_graphic.h"

namespace eng {

class Text : public UiGraphic {
 public:
  Text() { raycast_target = false; }

  /// What is shown (UTF-8). Scripts read and write it directly.
  std::string text;
  float font_size = 32;  ///< glyph height, canvas units
  Color color = Color(1, 1, 1, 1);
  Align alignment = Align::center;
  bool bold = false;
  float line_spacing = 1.15f;  ///< line advance as a multiple of font_size
  bool wrap = false;           ///< break lines at spaces to fit the rect's width
  /// Shrinks the size (down to min_font_size) until the text fits the rect.
  bool shrink_to_fit = false;
  float min_font_size = 12;
  /// A copy drawn under the text (alpha 0: none), offset in canvas units, y up.
  Color shadow_color = Color(0, 0, 0, 0);
  Vec2 shadow_offset{2, -2};

  /// Width and height the text needs unwrapped at font_size, canvas units.
  Vec2 preferred_size() const;
  /// Width of a string at a size, canvas units (renderer metrics or the estimate).
  static float measure_width(const std::string& s, float size, bool bold);

  /// The lines as laid out for a rect width (wrapping applied) and the size used.
  struct Layout {
    std::vector<std::string> lines;
    float size = 0;
    float line_height = 0;
    float block_height = 0;
  };
  Layout layout_for(Vec2 rect_size) const;

  /// Shows a caret after the last character (used by input fields).
  void set_caret(bool visible, Color caret_colour) {
    caret_visible_ = visible;
    caret_color_ = caret_colour;
  }

  /// Draws a selection box behind every line (an input field's selected text).
  void set_selected(bool on, Color box) {
    selected_ = on;
    selection_color_ = box;
  }

  void draw_ui(UiPainter& painter, const UiNode& node) override;

 private:
  void wrap_line(const std::string& line, float size, float width,
                 std::vector<std::string>& out) const;

  bool caret_visible_ = false;
  Color caret_color_;
  bool selected_ = false;
  Color selection_color_;
  // The last layout, reused while text, size and rect stay the same.
  mutable std::string cache_text_;
  mutable float cache_size_ = -1;
  mutable Vec2 cache_rect_{};
  mutable bool cache_wrap_ = false, cache_shrink_ = false, cache_bold_ = false;
  mutable float cache_spacing_ = 0, cache_min_ = 0;
  mutable Layout cache_;
};

}  // namespace eng
