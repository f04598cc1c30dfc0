/*
 * Assembles menu widgets from the engine's UI builders, then adjusts the shape, colours and layout
 * of what they return. Child names tie the steps together: a function looks up "Text" or "Icon" on
 * a button made earlier, so renaming a child breaks the code that restyles it. Clicks go straight
 * to the caller's function, and a widget's later state is the caller's job. The loading overlay
 * and the tutorial pointer come back inactive and show nothing until activated.
 */
#include "ui/menu_widgets.h"

#include <engine/ui_button.h>
#include <engine/ui_image.h>
#include <engine/ui_rect_transform.h>
#include <engine/ui_text.h>

#include <string>

#include "ui/loading_dots_anim.h"
#include "ui/menu_art.h"
#include "ui/ui_names.h"

namespace menu_widgets {

using eng::Align;
using eng::Color;
using eng::GameObject;
namespace ui = eng::ui;

GameObject* big_button(GameObject* parent, const std::string& name, const std::string& label,
                       eng::Sprite icon, const ui::Box& box, ui::ButtonStyle style,
                       std::function<void()> on_click) {
  GameObject* b = ui::make_button(parent, name, label, box, style, std::move(on_click));
  const float h = box.size.y;
  GameObject* text = b->child("Text");
  // The left padding keeps the label off the icon. A button 100 high starts its label at 95, with
  // a font size of 42 and an icon 50 square.
  ui::apply_box(*ui::rect_of(text), ui::fill(eng::Padding{h * 0.95f, 18, 4, 4}));
  if (eng::Text* t = ui::text_of(text)) t->font_size = h * 0.42f;
  ui::make_sprite(b, "Icon", ui::at(Align::left, {h * 0.28f, 0}, {h * 0.5f, h * 0.5f}),
                  std::move(icon));
  return b;
}

GameObject* round_button(GameObject* parent, const std::string& name, eng::Sprite icon,
                         const ui::Box& box, ui::ButtonStyle style, std::function<void()> on_click,
                         const std::string& caption) {
  GameObject* b =
      ui::make_icon_button(parent, name, std::move(icon), box, style, std::move(on_click));
  if (eng::Image* img = ui::image_of(b)) img->shape = eng::ImageShape::circle;
  // The inset follows the height, so a 100×100 button leaves a 48×48 icon.
  if (GameObject* i = b->child("Icon"))
    ui::apply_box(*ui::rect_of(i), ui::fill(box.size.y * 0.26f));
  // An empty caption adds no child, so code that looks for "Caption" must expect to find none.
  if (!caption.empty()) {
    GameObject* c = ui::make_text(b, "Caption", caption, 20,
                                  ui::at(Align::bottom, {0, -34}, {box.size.x + 60, 26}),
                                  ui::theme().text, Align::center, true);
    ui::text_of(c)->shadow_color = Color(0, 0, 0, 0.6f);
  }
  return b;
}

GameObject* sound_switch(GameObject* parent, const std::string& name, const ui::Box& box,
                         std::function<void()> on_click) {
  GameObject* b = round_button(parent, name, menu_art::speaker_on_icon(), box,
                               ui::ButtonStyle::dark, std::move(on_click));
  // The first look comes from the same code as later changes. It shows sound on, so a caller whose
  // sound is off must call show_sound_switch itself, and again after each change, since a click
  // only runs `on_click`.
  show_sound_switch(b, true);
  return b;
}

void show_sound_switch(GameObject* button, bool on) {
  eng::Image* face = ui::image_of(button);
  if (!face) return;
  if (eng::Image* icon = ui::image_of(button->child("Icon")))
    icon->sprite = on ? menu_art::speaker_on_icon() : menu_art::speaker_off_icon();
  // Both states write the same properties, so one button can switch back and forth: on sets the
  // border width to 0, which hides the red left in border_color.
  const Color base = on ? ui::theme().button_color(ui::ButtonStyle::dark) : Color::hex(0x6b2233);
  face->color = ui::shade(base, 0.08f);
  face->gradient_bottom = ui::shade(base, -0.1f);
  face->border_width = on ? 0.0f : 3.0f;
  face->border_color = Color::hex(0xff5a5f);
}

GameObject* page_title(GameObject* page, const std::string& text) {
  // The radius 39 is half the height of 78, which makes the ends fully round, so the two numbers
  // must change together.
  GameObject* band = ui::make_panel(page, "TitleBand", ui::at(Align::top, {0, -22}, {560, 78}),
                                    Color::hex(0x1a1030, 0.82f), 39, true);
  ui::image_of(band)->border_width = 3;
  ui::image_of(band)->border_color = Color::hex(0xff8a1f, 0.9f);
  GameObject* t =
      ui::make_text(band, "Title", text, 42, ui::fill(), ui::theme().text, Align::center, true);
  ui::text_of(t)->shadow_color = Color(0, 0, 0, 0.5f);
  return band;
}

GameObject* dialog(GameObject* parent, const std::string& name, const std::string& title,
                   eng::Vec2 size) {
  GameObject* card = ui::make_panel(parent, name, ui::centered(size), Color::hex(0x241a3d), 28);
  eng::Image* img = ui::image_of(card);
  img->gradient_bottom = Color::hex(0x1a1230);
  img->border_width = 3;
  img->border_color = Color::hex(0xff8a1f, 0.85f);
  // The strip is shifted 30 up across the card's top edge, so content placed in the card has to
  // stay clear of it.
  GameObject* strip =
      ui::make_panel(card, "TitleStrip", ui::at(Align::top, {0, 30}, {size.x * 0.7f, 64}),
                     Color::hex(0xff7b1c), 32, true);
  ui::image_of(strip)->gradient_bottom = Color::hex(0xe2531a);
  GameObject* t =
      ui::make_text(strip, "Title", title, 34, ui::fill(), ui::theme().text, Align::center, true);
  ui::text_of(t)->shadow_color = Color(0, 0, 0, 0.35f);
  return card;
}

GameObject* coin_counter(GameObject* parent, const std::string& name, const std::string& text_name,
                         const ui::Box& box) {
  GameObject* pill =
      ui::make_panel(parent, name, box, Color::hex(0x120c22, 0.92f), box.size.y * 0.5f, false);
  ui::image_of(pill)->border_width = 2;
  ui::image_of(pill)->border_color = Color::hex(0xffc93c, 0.7f);
  const float h = box.size.y;
  // The coin is larger than the pill and hangs over its left end: at a height of 40 it is 46 wide
  // and shifted 6 to the left. The number's left padding of 42 keeps long amounts off it.
  ui::make_sprite(pill, "CoinIcon", ui::at(Align::left, {-h * 0.15f, 0}, {h * 1.15f, h * 1.15f}),
                  menu_art::coin_icon());
  GameObject* t = ui::make_text(pill, text_name, "0", h * 0.55f,
                                ui::fill(eng::Padding{h * 1.05f, h * 0.4f, 2, 2}), ui::theme().gold,
                                Align::right, true);
  ui::text_of(t)->shadow_color = Color(0, 0, 0, 0.5f);
  // This is the number's text, not the pill, so the caller can update the amount directly; the
  // pill is its parent.
  return t;
}

GameObject* loading_overlay(GameObject* parent, const std::string& name) {
  // Opaque: the backdrop again under a dark veil, so nothing of the page behind shows.
  GameObject* o = ui::make_sprite(parent, name, ui::fill(), menu_art::backdrop(), false, true);
  // The veil is added before the logo, spinner and text, so it darkens only the backdrop.
  ui::make_image(o, "Veil", ui::fill(), Color::hex(0x0b0818, 0.72f));
  ui::make_sprite(o, "LoadingLogo", ui::at(Align::center, {0, 150}, {600, 200}),
                  menu_art::logo("GET READY"));
  // The spinner just left of the text, the two centred together as one line under the logo
  // (the text is left-aligned, so it grows its dots to the right without moving).
  constexpr float kSpinner = 72, kGap = 18, kTextSize = 40, kLineY = -40;
  // Measuring the longest of the texts keeps the line still while the dots come and go.
  const float text_w =
      eng::Text::measure_width(std::string(ui_names::LoadingTexts[3]), kTextSize, true);
  // With a text 170 wide, the line is 72 + 18 + 170 = 260 and starts at -130. The spinner's centre
  // is then at -94 and the text box begins at -40.
  const float left = -(kSpinner + kGap + text_w) * 0.5f;
  GameObject* rot =
      ui::make_rect(o, std::string(ui_names::rotator),
                    ui::at(Align::center, {left + kSpinner * 0.5f, kLineY}, {kSpinner, kSpinner}));
  for (int i = 0; i < 10; ++i) {
    // Ten dots stand 36° apart on a circle of radius 30. Their opacity climbs from 0.2 to 0.92,
    // and this difference is what makes the turning visible.
    float a = i * 36.0f * 3.14159265f / 180.0f;
    GameObject* dot =
        ui::make_image(rot, "Dot" + std::to_string(i),
                       ui::centered({11, 11}, {30 * std::cos(a), 30 * std::sin(a)}),
                       Color::hex(0xff8a1f, 0.2f + 0.08f * i), eng::ImageShape::circle);
    ui::image_of(dot)->raycast_target = false;
  }
  GameObject* text = ui::make_text(
      o, std::string(ui_names::LoadingText), std::string(ui_names::LoadingTexts[0]), kTextSize,
      ui::at(Align::center, {left + kSpinner + kGap + (text_w + 20) * 0.5f, kLineY},
             {text_w + 20, 56}),
      ui::theme().text, Align::left, true);
  // TextCycle waits a frame before it touches the text, so the references set below are in place
  // by then.
  auto& anim = o->add_component<LoadingDotsAnim>();
  anim.LoadingText = text;
  anim.rotator = rot;
  // Activating the overlay later runs the component's on_enable, which starts the text cycle.
  o->set_active(false);
  return o;
}

GameObject* backdrop(GameObject* parent, bool with_rider) {
  GameObject* o =
      ui::make_sprite(parent, "Backdrop", ui::fill(), menu_art::backdrop(with_rider), false, false);
  ui::image_of(o)->opaque_sprite = true;  // its sky and ground fill the whole screen
  return o;
}

GameObject* tutorial_pointer(GameObject* parent, const std::string& name, const ui::Box& box) {
  GameObject* o = ui::make_sprite(parent, name, box, menu_art::hand_icon());
  // It stays hidden until the tutorial step that needs it activates it.
  o->set_active(false);
  return o;
}

}  // namespace menu_widgets
