/*
 * Builds ready-made UI objects in code, such as panels, buttons, scroll views and bars, and offers
 * small helpers to reach their parts afterwards. A Box holds anchors, pivot, position and size;
 * the layout helpers compute one, and apply_box copies it into an object's RectTransform. The
 * builders that take a parent start with element(), which creates the object with its rectangle,
 * then add components and child objects, taking much of the styling from theme(). They return the
 * GameObject, so later changes go through lookups like text_of() and scroll_content(), which
 * accept null.
 */
#include "engine/ui_builders.h"

#include <algorithm>

#include "engine/ui_button.h"
#include "engine/ui_content_size_fitter.h"
#include "engine/ui_input_field.h"
#include "engine/ui_rect_mask.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_scroll_view.h"
#include "engine/ui_text.h"

namespace eng::ui {

namespace {

// The RectTransform is added and placed first, so builders can go straight on to their visual
// components.
GameObject* element(GameObject* parent, const std::string& name, const Box& box) {
  GameObject* o = GameObject::create(name, parent);
  apply_box(o->add_component<RectTransform>(), box);
  return o;
}

Text& label(GameObject* parent, const std::string& text, float size, Color color, bool bold) {
  GameObject* o = element(parent, "Text", fill());
  Text& t = o->add_component<Text>();
  t.text = text;
  t.font_size = size;
  t.color = color;
  t.bold = bold;
  t.shrink_to_fit = true;
  // The lower limit for shrinking is 14 but never above the requested size: a label of size 10
  // gets a minimum of 10.
  t.min_font_size = std::min(size, 14.0f);
  t.shadow_color = Color(0, 0, 0, 0.22f);
  t.shadow_offset = {0, -2};
  return t;
}

// The face of a button: a rounded, softly graded shape on a darker lip.
Image& button_face(GameObject* o, ButtonStyle style, float height) {
  const Theme& th = theme();
  Image& img = o->add_component<Image>();
  const Color face = th.button_color(style);
  img.shape = ImageShape::rounded_rect;
  // Half the height is the largest useful radius, where the ends become half circles; a theme
  // radius of 30 on a button 40 high becomes 20.
  img.corner_radius = std::min(th.button_radius, height * 0.5f);
  img.color = face;
  // Ghost buttons keep the flat face colour and get an outline; returning here skips the gradient
  // and the lip.
  if (style == ButtonStyle::ghost) {
    img.border_width = 3;
    img.border_color = Color(1, 1, 1, 0.55f);
    return img;
  }
  img.color = shade(face, 0.08f);
  img.gradient_bottom = shade(face, -0.1f);
  // The lip is a shadow in a darker shade of the face, made fully opaque and moved down by the
  // theme's lip height.
  img.shadow = DropShadow{shade(face, -0.45f).with_alpha(1), {0, -th.button_lip}, 2, 0};
  return img;
}

}  // namespace

// Anchors measure y from the bottom while the alignment helper measures it from the top, so y is
// flipped: 0.25 from the top becomes 0.75.
Vec2 align_point(Align a) { return {align_x(a), 1.0f - align_y_from_top(a)}; }

// Both anchors and the pivot share one point, so the size is absolute and the position is the
// offset between matching points of parent and element. Since y points up, an element aligned to
// the top moves down with a negative y.
Box at(Align a, Vec2 position, Vec2 size) {
  Vec2 p = align_point(a);
  return {p, p, p, position, size};
}

Box centered(Vec2 size, Vec2 position) { return at(Align::center, position, size); }

Box fill(float inset) { return fill(Padding{inset, inset, inset, inset}); }

// The anchors span the whole parent, so size is a difference from the parent's size and is
// negative for an inset. The position then moves the centre to make up for uneven sides: left 20
// and right 10 in a parent 100 wide give size -30 and position 5, so the element covers 20 to 90.
Box fill(Padding in) {
  Box b;
  b.anchor_min = {0, 0};
  b.anchor_max = {1, 1};
  b.pivot = {0.5f, 0.5f};
  b.size = {-(in.left + in.right), -(in.top + in.bottom)};
  b.position = {(in.left - in.right) * 0.5f, (in.bottom - in.top) * 0.5f};
  return b;
}

// Stretches across the parent's width with the pivot on the top edge, so height grows downward and
// a positive margin needs a negative y.
Box top_strip(float height, float margin) {
  return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -margin}, {0, height}};
}

Box bottom_strip(float height, float margin) {
  return {{0, 0}, {1, 0}, {0.5f, 0}, {0, margin}, {0, height}};
}

Box sized(Vec2 size) { return at(Align::top_left, {}, size); }

// Overwrites all four placement values, so a second box can replace an earlier one completely, as
// make_button does for its label.
void apply_box(RectTransform& rt, const Box& b) {
  rt.set_anchors(b.anchor_min, b.anchor_max);
  rt.set_pivot(b.pivot);
  rt.set_anchored_position(b.position);
  rt.set_size_delta(b.size);
}

// Creates the object without a parent and leaves its RectTransform unplaced, since there is no Box
// to apply here.
GameObject* make_canvas(const std::string& name, int sorting_order, CanvasFit fit) {
  GameObject* o = GameObject::create(name);
  o->add_component<RectTransform>();
  Canvas& c = o->add_component<Canvas>();
  c.sorting_order = sorting_order;
  c.fit = fit;
  return o;
}

GameObject* make_rect(GameObject* parent, const std::string& name, const Box& box) {
  return element(parent, name, box);
}

GameObject* make_panel(GameObject* parent, const std::string& name, const Box& box, Color color,
                       float corner_radius, bool shadow) {
  GameObject* o = element(parent, name, box);
  Image& img = o->add_component<Image>();
  img.color = color;
  // A radius of zero or less selects the plain rectangle.
  img.shape = corner_radius > 0 ? ImageShape::rounded_rect : ImageShape::rect;
  img.corner_radius = corner_radius;
  if (shadow) img.shadow = theme().panel_shadow;
  return o;
}

GameObject* make_image(GameObject* parent, const std::string& name, const Box& box, Color color,
                       ImageShape shape) {
  GameObject* o = element(parent, name, box);
  Image& img = o->add_component<Image>();
  img.color = color;
  img.shape = shape;
  return o;
}

GameObject* make_sprite(GameObject* parent, const std::string& name, const Box& box, Sprite sprite,
                        bool preserve_aspect, bool raycast) {
  GameObject* o = element(parent, name, box);
  Image& img = o->add_component<Image>();
  img.sprite = std::move(sprite);
  img.preserve_aspect = preserve_aspect;
  img.raycast_target = raycast;
  return o;
}

GameObject* make_filled_image(GameObject* parent, const std::string& name, const Box& box,
                              Color color, FillMethod method, FillOrigin origin, float amount,
                              ImageShape shape) {
  GameObject* o = make_image(parent, name, box, color, shape);
  Image* img = o->get_component<Image>();
  img->fill_method = method;
  img->fill_origin = origin;
  // The amount goes through a setter, unlike the plain fields around it, so keep using the setter
  // when changing it later.
  img->set_fill_amount(amount);
  return o;
}

GameObject* make_text(GameObject* parent, const std::string& name, const std::string& text,
                      float size, const Box& box, Color color, Align align, bool bold) {
  GameObject* o = element(parent, name, box);
  Text& t = o->add_component<Text>();
  t.text = text;
  t.font_size = size;
  t.color = color;
  t.alignment = align;
  t.bold = bold;
  return o;
}

GameObject* make_button(GameObject* parent, const std::string& name, const std::string& text,
                        const Box& box, ButtonStyle style, std::function<void()> on_click) {
  GameObject* o = element(parent, name, box);
  // For a box stretched vertically size.y is zero or a negative inset, not a height, so 80 stands
  // in for styling. The same fallback sizes the label below.
  button_face(o, style, box.size.y > 0 ? box.size.y : 80);
  Button& b = o->add_component<Button>();
  if (on_click) b.on_click.add_listener(std::move(on_click));
  const float h = box.size.y > 0 ? box.size.y : 80;
  // The font follows the button's height up to the theme's size: a height of 80 allows at most
  // 36.8. shrink_to_fit, set in label(), then handles long text.
  Text& t = label(o, text, std::min(theme().button_font_size, h * 0.46f),
                  theme().button_text_color(style), true);
  // label() fills the whole button; this replaces that box with an inset one, so the text stays
  // clear of the rounded edges.
  apply_box(*t.game_object()->get_component<RectTransform>(), fill(Padding{14, 14, 4, 4}));
  return o;
}

GameObject* make_icon_button(GameObject* parent, const std::string& name, Sprite icon,
                             const Box& box, ButtonStyle style, std::function<void()> on_click) {
  GameObject* o = element(parent, name, box);
  button_face(o, style, box.size.y > 0 ? box.size.y : 80);
  Button& b = o->add_component<Button>();
  if (on_click) b.on_click.add_listener(std::move(on_click));
  // The inset is 18% of the shorter side but at least 6: a 100 by 60 button gets 10.8. A stretched
  // box, whose size is zero or negative, gets 6.
  make_sprite(o, "Icon", fill(std::max(6.0f, std::min(box.size.x, box.size.y) * 0.18f)),
              std::move(icon));
  return o;
}

// Axis 0 scrolls sideways and any other value scrolls vertically. The outer object holds the
// background, mask and ScrollView; items belong under its "Content" child, which scroll_content()
// returns.
GameObject* make_scroll_view(GameObject* parent, const std::string& name, const Box& box, int axis,
                             float spacing, Padding padding, Color background) {
  GameObject* o = element(parent, name, box);
  Image& bg = o->add_component<Image>();  // also what catches drags between items
  bg.color = background;
  bg.shape = ImageShape::rounded_rect;
  bg.corner_radius = theme().corner_radius;
  o->add_component<RectMask>();
  ScrollView& sv = o->add_component<ScrollView>();
  sv.horizontal = axis == 0;
  sv.vertical = axis != 0;

  GameObject* content = GameObject::create("Content", o);
  RectTransform& rt = content->add_component<RectTransform>();
  ContentSizeFitter& fit = content->add_component<ContentSizeFitter>();
  LayoutGroup* group = nullptr;
  if (axis == 0) {
    // Pinned to the left edge and stretched over the full height, with the pivot on the left so
    // that the content grows to the right. The width starts at 0 and is left to the fitter, which
    // is set for this axis only because the anchors already give the height.
    apply_box(rt, {{0, 0}, {0, 1}, {0, 1}, {0, 0}, {0, 0}});
    fit.horizontal_fit = FitMode::preferred;
    group = &content->add_component<HorizontalLayoutGroup>();
    group->child_alignment = Align::left;
  } else {
    // The same idea turned round: full width, pivot on the top edge, and a height that grows
    // downward from 0 as the fitter sizes it.
    apply_box(rt, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}});
    fit.vertical_fit = FitMode::preferred;
    group = &content->add_component<VerticalLayoutGroup>();
    group->child_alignment = Align::top;
  }
  group->spacing = spacing;
  group->padding = padding;
  sv.content = &rt;
  return o;
}

// Prefers the ScrollView's own content link, so it also works when the content object has another
// name. The fallback looks up the name make_scroll_view() gives, so the two must stay the same.
GameObject* scroll_content(GameObject* scroll_view) {
  if (!scroll_view) return nullptr;
  if (const ScrollView* sv = scroll_view->get_component<ScrollView>(); sv && sv->content)
    return sv->content->game_object();
  return scroll_view->child("Content");
}

GameObject* make_input_field(GameObject* parent, const std::string& name, const Box& box,
                             const std::string& placeholder, float font_size, int character_limit) {
  const Theme& th = theme();
  GameObject* o = element(parent, name, box);
  Image& bg = o->add_component<Image>();
  bg.color = th.dark;
  bg.shape = ImageShape::rounded_rect;
  bg.corner_radius = std::min(16.0f, box.size.y * 0.5f);
  bg.border_width = 2;
  bg.border_color = th.panel_light;
  InputField& f = o->add_component<InputField>();
  f.placeholder = placeholder;
  f.character_limit = character_limit;
  f.caret_color = th.primary;
  // Text and placeholder share this inset, font size and alignment, so typed text appears exactly
  // where the hint stood.
  const Padding inset{22, 22, 4, 4};
  GameObject* text = make_text(o, "Text", "", font_size, fill(inset), th.text, Align::left);
  GameObject* hint =
      make_text(o, "Placeholder", placeholder, font_size, fill(inset), th.text_dim, Align::left);
  // Links the field to the two child Text components; creating the children alone would not
  // connect them to it.
  f.text_component = text->get_component<Text>();
  f.placeholder_component = hint->get_component<Text>();
  return o;
}

GameObject* make_bar(GameObject* parent, const std::string& name, const Box& box, Color fill_color,
                     float amount, Color track) {
  GameObject* o = element(parent, name, box);
  const float h = box.size.y > 0 ? box.size.y : 24;
  Image& bg = o->add_component<Image>();
  bg.color = track;
  bg.shape = ImageShape::rounded_rect;
  bg.corner_radius = h * 0.5f;
  bg.raycast_target = false;
  // The gap around the fill is 14% of the height but at least 2: a bar 24 high gets 3.36, while
  // one 10 high gets 2 instead of 1.4.
  const float inset = std::max(2.0f, h * 0.14f);
  GameObject* f = make_filled_image(o, "Fill", fill(inset), fill_color, FillMethod::horizontal,
                                    FillOrigin::left, amount, ImageShape::rounded_rect);
  Image* img = f->get_component<Image>();
  // Half of the fill's own height, so its ends stay round inside the track: a height of 24 leaves
  // 17.28 and a radius of 8.64.
  img->corner_radius = (h - 2 * inset) * 0.5f;
  img->gradient_bottom = shade(fill_color, -0.15f);
  img->raycast_target = false;
  return o;
}

GameObject* make_layout(GameObject* parent, const std::string& name, const Box& box, int axis,
                        float spacing, Padding padding, Align child_alignment) {
  GameObject* o = element(parent, name, box);
  // The two group types are siblings, so one branch is cast to the base to give the conditional a
  // common pointer type.
  LayoutGroup* g = axis == 0 ? static_cast<LayoutGroup*>(&o->add_component<HorizontalLayoutGroup>())
                             : &o->add_component<VerticalLayoutGroup>();
  g->spacing = spacing;
  g->padding = padding;
  g->child_alignment = child_alignment;
  return o;
}

GameObject* make_overlay(GameObject* parent, const std::string& name, Color color) {
  return make_image(parent, name, fill(), color);
}

// Looks on the object itself before its children, so it works both on a make_text() result and on
// a make_button() result, whose Text sits on a child. For an input field it may find either the
// typed text or the placeholder.
Text* text_of(GameObject* obj) {
  if (!obj) return nullptr;
  if (Text* t = obj->get_component<Text>()) return t;
  return obj->get_component_in_children<Text>(true);
}

// Returns false and changes nothing when the object is null or no Text is found.
bool set_text(GameObject* obj, const std::string& text) {
  Text* t = text_of(obj);
  if (!t) return false;
  t->text = text;
  return true;
}

// Unlike text_of(), these three look only at the object itself; given a child of a button,
// button_of() does not search upward.
Button* button_of(GameObject* obj) { return obj ? obj->get_component<Button>() : nullptr; }
Image* image_of(GameObject* obj) { return obj ? obj->get_component<Image>() : nullptr; }
RectTransform* rect_of(GameObject* obj) {
  return obj ? obj->get_component<RectTransform>() : nullptr;
}

// Adds a listener beside those already there, including one passed to make_button(), so calling it
// twice makes both run. Returns false when there is no Button, and fn is then dropped.
bool on_click(GameObject* obj, std::function<void()> fn) {
  Button* b = button_of(obj);
  if (!b) return false;
  b->on_click.add_listener(std::move(fn));
  return true;
}

}  // namespace eng::ui
