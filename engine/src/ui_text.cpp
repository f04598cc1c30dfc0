/*
 * Lays out a block of text inside a UI node's rectangle and paints it, with optional shadow,
 * selection boxes and caret. draw_ui takes its lines and font size from layout_for, which splits
 * at newlines, wraps and shrinks, with widths coming from measure_width. layout_for is const yet
 * stores its last result and the inputs behind it in members, so a repeated draw with unchanged
 * inputs skips the layout. Node space has y growing upward, so the first line has the highest y.
 */
#include "engine/ui_text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui_canvas.h"
#include "engine/ui_input_field.h"
#include "engine/ui_painter.h"

namespace eng {

namespace {

// Average advance of a DejaVu Sans glyph per unit of glyph height, for runs without a
// renderer (tools, some tests).
constexpr float kEstimatedAdvance = 0.58f;
constexpr float kBoldAdvance = 0.64f;

// Appends at least one entry: an empty string gives one empty line, and a trailing newline gives
// an empty last line.
void split_lines(const std::string& s, std::vector<std::string>& out) {
  size_t start = 0;
  while (true) {
    size_t nl = s.find('\n', start);
    out.push_back(s.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
}

}  // namespace

float Text::measure_width(const std::string& s, float size, bool bold) {
  if (s.empty() || size <= 0) return 0;
  if (Renderer* r = Renderer::get()) return r->measure_text(s, size, bold).x;
  // Counts characters, not bytes: ten of them at size 20 give 116, or 128 in bold.
  return static_cast<float>(utf8_length(s)) * size * (bold ? kBoldAdvance : kEstimatedAdvance);
}

// Greedy wrap at spaces: words join the current line while it still fits. A single word wider than
// the limit is not split and overflows on a line of its own. Leading spaces are lost once a line
// has to wrap.
void Text::wrap_line(const std::string& line, float size, float width,
                     std::vector<std::string>& out) const {
  if (width <= 0 || measure_width(line, size, bold) <= width) {
    out.push_back(line);
    return;
  }
  std::string current;
  size_t i = 0;
  while (i <= line.size()) {
    size_t sp = line.find(' ', i);
    std::string word = line.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
    std::string candidate = current.empty() ? word : current + " " + word;
    if (!current.empty() && measure_width(candidate, size, bold) > width) {
      out.push_back(current);
      current = word;
    } else {
      current = candidate;
    }
    if (sp == std::string::npos) break;
    i = sp + 1;
  }
  out.push_back(current);
}

Text::Layout Text::layout_for(Vec2 rect) const {
  // Each field the layout depends on must be compared here and stored below, or a change to it
  // would leave the old layout in use.
  if (cache_size_ == font_size && cache_text_ == text && cache_rect_ == rect &&
      cache_wrap_ == wrap && cache_shrink_ == shrink_to_fit && cache_bold_ == bold &&
      cache_spacing_ == line_spacing && cache_min_ == min_font_size)
    return cache_;
  Layout l;
  std::vector<std::string> raw;
  split_lines(text, raw);
  float size = std::max(font_size, 0.0f);
  // Capped at the starting size, so font_size 12 with min_font_size 20 stays at 12 rather than
  // growing.
  const float floor_size = std::min(std::max(min_font_size, 1.0f), size);
  // Wrapping is redone each round because a smaller font changes the line breaks. Sizes go 20,
  // 18.4, 16.9 and so on; if forty rounds are not enough, the last layout is kept.
  for (int round = 0; round < 40; ++round) {
    l.lines.clear();
    for (const std::string& line : raw) {
      if (wrap)
        wrap_line(line, size, rect.x, l.lines);
      else
        l.lines.push_back(line);
    }
    l.size = size;
    l.line_height = size * line_spacing;
    l.block_height = l.line_height * static_cast<float>(l.lines.size());
    if (!shrink_to_fit || size <= floor_size) break;
    float widest = 0;
    for (const std::string& line : l.lines)
      widest = std::max(widest, measure_width(line, size, bold));
    if (widest <= rect.x + 0.01f && l.block_height <= rect.y + 0.01f) break;
    size = std::max(floor_size, size * 0.92f);
  }
  cache_text_ = text;
  cache_size_ = font_size;
  cache_rect_ = rect;
  cache_wrap_ = wrap;
  cache_shrink_ = shrink_to_fit;
  cache_bold_ = bold;
  cache_spacing_ = line_spacing;
  cache_min_ = min_font_size;
  cache_ = l;
  return l;
}

// Natural size at the full font_size, ignoring wrap and shrink: two lines at size 20 and spacing
// 1.2 need a height of 48.
Vec2 Text::preferred_size() const {
  std::vector<std::string> raw;
  split_lines(text, raw);
  float widest = 0;
  for (const std::string& line : raw)
    widest = std::max(widest, measure_width(line, font_size, bold));
  return {widest, font_size * line_spacing * static_cast<float>(raw.size())};
}

void Text::draw_ui(UiPainter& painter, const UiNode& node) {
  const Rect& r = node.local;
  Color c = color;
  c.a *= node.alpha;
  // A visible caret keeps the drawing going even for empty or transparent text.
  if ((c.a <= 0.001f && !caret_visible_) || (text.empty() && !caret_visible_)) return;
  const Layout l = layout_for({r.w, r.h});
  const Affine2& m = node.to_screen;
  const float px_size = l.size * m.scale_y();
  if (px_size < 1) return;
  const float ax = align_x(alignment);
  const TextAlign ta = ax < 0.25f   ? TextAlign::left
                       : ax > 0.75f ? TextAlign::right
                                    : TextAlign::center;
  const float x = r.x + r.w * ax;
  // A block 40 high in a rectangle 100 high, at factor 0.5, starts 30 below the top edge.
  const float top = r.y + r.h - (r.h - l.block_height) * align_y_from_top(alignment);
  Color shadow = shadow_color;
  shadow.a *= node.alpha;
  if (selected_) {
    Color box = selection_color_;
    box.a *= node.alpha;
    for (size_t i = 0; i < l.lines.size(); ++i) {
      const float w = measure_width(l.lines[i], l.size, bold);
      const float x0 = ta == TextAlign::left ? x : ta == TextAlign::center ? x - w * 0.5f : x - w;
      const float y = top - l.line_height * (static_cast<float>(i) + 0.5f);
      const float hh = l.size * 0.6f, pad = l.size * 0.08f;
      const Vec2 quad[4] = {
          {x0 - pad, y - hh}, {x0 + w + pad, y - hh}, {x0 + w + pad, y + hh}, {x0 - pad, y + hh}};
      painter.fill_convex(quad, m, box);
    }
  }
  for (size_t i = 0; i < l.lines.size(); ++i) {
    const float y = top - l.line_height * (static_cast<float>(i) + 0.5f);
    if (shadow.a > 0.001f)
      painter.text_line(m.apply({x + shadow_offset.x, y + shadow_offset.y}), l.lines[i], px_size,
                        shadow, ta, bold);
    painter.text_line(m.apply({x, y}), l.lines[i], px_size, c, ta, bold);
  }
  if (caret_visible_) {
    const std::string& last = l.lines.empty() ? std::string() : l.lines.back();
    const float w = measure_width(last, l.size, bold);
    float cx = ta == TextAlign::left ? x + w : ta == TextAlign::center ? x + w * 0.5f : x;
    cx += l.size * 0.06f;
    const float cy =
        top - l.line_height * (static_cast<float>(std::max<size_t>(l.lines.size(), 1)) - 0.5f);
    // At least 1 / scale_x on each side, so the caret does not vanish when the UI is scaled down.
    const float half_h = l.size * 0.55f, half_w = std::max(l.size * 0.045f, 1.0f / m.scale_x());
    const Vec2 bar[4] = {{cx - half_w, cy - half_h},
                         {cx + half_w, cy - half_h},
                         {cx + half_w, cy + half_h},
                         {cx - half_w, cy + half_h}};
    Color cc = caret_color_;
    cc.a *= node.alpha;
    painter.fill_convex(bar, m, cc);
  }
}

}  // namespace eng
