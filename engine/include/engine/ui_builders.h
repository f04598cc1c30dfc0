#pragma once
// Building UI in code, one line an element. Every builder makes a named object under
// `parent` with a RectTransform placed by a Box and returns it; names matter, scripts and
// page logic find objects by them. Colours and sizes default to the theme.
//
//   GameObject* canvas = ui::make_canvas("MenuCanvas");
//   ui::make_panel(canvas, "Backdrop", ui::fill(), ui::theme().background, 0, false);
//   ui::make_text(canvas, "Title", "DIRTLINE", 72, ui::at(Align::top, {0, -60}, {800, 90}));
//   ui::make_button(canvas, "PlayBtn", "PLAY", ui::centered({320, 96}), ui::ButtonStyle::primary,
//                   [] { start_race(); });
#include <functional>
#include <string>

#include "engine/object.h"
#include "engine/ui_align.h"
#include "engine/ui_canvas.h"
#include "engine/ui_image.h"
#include "engine/ui_layout_group.h"
#include "engine/ui_theme.h"

namespace eng {
class Button;
class RectTransform;
class Text;
}  // namespace eng

namespace eng::ui {

/// Where an element goes, in its parent's rect (canvas units, y up; see RectTransform).
struct Box {
  Vec2 anchor_min{0.5f, 0.5f};
  Vec2 anchor_max{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position{};      ///< anchored position
  Vec2 size{100, 100};  ///< size delta (the size when the anchors are joined)
};

/// The point of a rect an alignment names, as fractions with y up (top_left is (0, 1)).
Vec2 align_point(Align a);
/// A box of `size` anchored at a point of the parent; its pivot is the same point of the box,
/// so `position` is the margin: at(Align::top_right, {-20, -20}, {200, 60}) sits 20 units in
/// from the top-right corner.
Box at(Align a, Vec2 position, Vec2 size);
/// A box of `size` at the parent's centre, moved by `position`.
Box centered(Vec2 size, Vec2 position = {});
/// Stretched over the parent rect, `inset` in from every side.
Box fill(float inset = 0);
/// Stretched with separate insets.
Box fill(Padding insets);
/// A full-width strip `height` tall along the top (or bottom) edge, `margin` in from it.
Box top_strip(float height, float margin = 0);
Box bottom_strip(float height, float margin = 0);
/// Size only, for children of a layout group (the group places them).
Box sized(Vec2 size);
/// Writes a box into a RectTransform.
void apply_box(RectTransform& rt, const Box& box);

/// A root object with a Canvas (design 1280 x 720).
GameObject* make_canvas(const std::string& name, int sorting_order = 0,
                        CanvasFit fit = CanvasFit::letterbox);
/// An empty element (a container / page).
GameObject* make_rect(GameObject* parent, const std::string& name, const Box& box);
/// A rounded card with the theme's soft shadow.
GameObject* make_panel(GameObject* parent, const std::string& name, const Box& box,
                       Color color = theme().panel, float corner_radius = theme().corner_radius,
                       bool shadow = true);
/// A plain shape.
GameObject* make_image(GameObject* parent, const std::string& name, const Box& box, Color color,
                       ImageShape shape = ImageShape::rect);
/// A picture painted by game code; not a tap target unless `raycast`.
GameObject* make_sprite(GameObject* parent, const std::string& name, const Box& box, Sprite sprite,
                        bool preserve_aspect = true, bool raycast = false);
/// An image with a fill (meters, timers, wheel slices) at `amount` (0..1).
GameObject* make_filled_image(GameObject* parent, const std::string& name, const Box& box,
                              Color color, FillMethod method, FillOrigin origin, float amount,
                              ImageShape shape = ImageShape::rect);
/// A text; taps pass through it.
GameObject* make_text(GameObject* parent, const std::string& name, const std::string& text,
                      float size, const Box& box, Color color = theme().text,
                      Align align = Align::center, bool bold = false);
/// A button with a centred label child named "Text".
GameObject* make_button(GameObject* parent, const std::string& name, const std::string& label,
                        const Box& box, ButtonStyle style = ButtonStyle::primary,
                        std::function<void()> on_click = {});
/// A button showing a picture instead of a label (its child "Icon").
GameObject* make_icon_button(GameObject* parent, const std::string& name, Sprite icon,
                             const Box& box, ButtonStyle style = ButtonStyle::dark,
                             std::function<void()> on_click = {});
/// A scroll view with a masked viewport and a child "Content" holding a layout group along
/// the scroll axis (0: horizontal row, 1: vertical column) that grows with its items.
/// Add items under scroll_content(view).
GameObject* make_scroll_view(GameObject* parent, const std::string& name, const Box& box, int axis,
                             float spacing = 16, Padding padding = {16, 16, 16, 16},
                             Color background = Color(0, 0, 0, 0));
/// The "Content" object of a scroll view made by make_scroll_view.
GameObject* scroll_content(GameObject* scroll_view);
/// A one-line text box (children "Text" and "Placeholder").
GameObject* make_input_field(GameObject* parent, const std::string& name, const Box& box,
                             const std::string& placeholder, float font_size = theme().font_size,
                             int character_limit = 0);
/// A meter: a rounded track with a child "Fill" (horizontal fill from the left at `amount`).
GameObject* make_bar(GameObject* parent, const std::string& name, const Box& box, Color fill,
                     float amount = 1, Color track = Color(0, 0, 0, 0.35f));
/// A row (axis 0) or column (axis 1) that places its children.
GameObject* make_layout(GameObject* parent, const std::string& name, const Box& box, int axis,
                        float spacing = 16, Padding padding = {},
                        Align child_alignment = Align::center);
/// A full-screen dimmer that swallows taps (under pop-ups).
GameObject* make_overlay(GameObject* parent, const std::string& name,
                         Color color = theme().overlay);

// --- finding parts ---
/// The object's Text, else its first Text below (a button's label); nullptr if none.
Text* text_of(GameObject* obj);
/// Sets the text shown by text_of(obj); false if it has none.
bool set_text(GameObject* obj, const std::string& text);
Button* button_of(GameObject* obj);
Image* image_of(GameObject* obj);
RectTransform* rect_of(GameObject* obj);
/// Adds a click listener to the object's Button; false if it has none.
bool on_click(GameObject* obj, std::function<void()> fn);

}  // namespace eng::ui
