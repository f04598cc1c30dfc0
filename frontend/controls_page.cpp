/*
 * Builds the key settings dialog and runs the wait for a new key. A tap on a key button calls Ask,
 * which records the slot in `asking_`; on_update then hands the next key pressed to take_key,
 * which changes KeyBindings and ends the wait. The bindings live in KeyBindings, and refresh
 * copies them to the buttons, so it has to follow every change of a binding or of `asking_` that
 * the open page should show.
 */
#include "frontend/controls_page.h"

#include <engine/input.h>
#include <engine/object.h>
#include <engine/ui_builders.h>
#include <engine/ui_system.h>
#include <engine/ui_text.h>

#include "ui/menu_art.h"
#include "ui/menu_widgets.h"

namespace {

using eng::Align;
using eng::Color;
using eng::GameObject;
namespace ui = eng::ui;
using Action = KeyBindings::Action;

// The page built last; a plain pointer that on_destroy clears.
ControlsPage* g_page = nullptr;

constexpr float kRowTop = 150;   // canvas units: the first action's row
constexpr float kRowStep = 58;   // between rows
constexpr float kLabelX = -330;  // column centres
constexpr float kKeyX[KeyBindings::kSlots] = {-60, 110};
constexpr float kPadX = 330;

// "ctrlThrottle1": the button of a slot, named after its stored key.
std::string slot_button_name(Action a, int slot) {
  // Swaps the first four characters of the stored key for "ctrl". substr throws std::out_of_range
  // for a key with fewer than four characters.
  return "ctrl" + KeyBindings::store_key(a, slot).substr(4);
}

}  // namespace

ControlsPage* ControlsPage::instance() { return g_page; }

// Creates the whole page once and leaves it hidden until Open. The button callbacks hold `p`, the
// component on the page object the buttons sit under.
ControlsPage* ControlsPage::build(GameObject* canvas) {
  GameObject* page = ui::make_overlay(canvas, "ControlsPanel", Color::hex(0x05030d, 0.6f));
  auto& cp = page->add_component<ControlsPage>();
  ControlsPage* p = &cp;
  cp.panel = page;
  GameObject* card = menu_widgets::dialog(page, "ControlsDialog", "CONTROLS", {1040, 560});
  const Color dim = ui::theme().text_dim;
  ui::make_text(card, "ControlsHeadAction", "ACTION", 20,
                ui::at(Align::center, {kLabelX, 205}, {260, 30}), dim, Align::left, true);
  ui::make_text(card, "ControlsHeadKeys", "KEYS (TAP TO CHANGE)", 20,
                ui::at(Align::center, {25, 205}, {340, 30}), dim, Align::center, true);
  ui::make_text(card, "ControlsHeadPad", "CONTROLLER", 20,
                ui::at(Align::center, {kPadX, 205}, {260, 30}), dim, Align::center, true);
  for (int i = 0; i < KeyBindings::kActions; ++i) {
    const Action a = KeyBindings::kAll[static_cast<size_t>(i)];
    // Rows run downward from kRowTop: 150, 92, 34 and so on.
    const float y = kRowTop - kRowStep * static_cast<float>(i);
    ui::make_text(card, std::string("ctrlLabel") + std::to_string(i), KeyBindings::label(a), 26,
                  ui::at(Align::center, {kLabelX, y}, {260, 44}), ui::theme().text, Align::left,
                  true);
    for (int s = 0; s < KeyBindings::kSlots; ++s)
      cp.keys[static_cast<size_t>(i)][static_cast<size_t>(s)] = ui::make_button(
          card, slot_button_name(a, s), KeyBindings::key_name(KeyBindings::key(a, s)),
          ui::at(Align::center, {kKeyX[s], y}, {160, 48}), ui::ButtonStyle::secondary,
          [p, a, s] { p->Ask(a, s); });
    ui::make_text(card, std::string("ctrlPad") + std::to_string(i), KeyBindings::controller(a), 20,
                  ui::at(Align::center, {kPadX, y}, {260, 44}), dim, Align::center);
  }
  cp.warning =
      ui::make_text(card, "controlsWarning", "", 22, ui::at(Align::center, {0, -205}, {960, 36}),
                    ui::theme().gold, Align::center, true);
  menu_widgets::big_button(card, "controlsResetBtn", "RESET", menu_art::back_icon(),
                           ui::at(Align::bottom, {-150, -44}, {250, 84}),
                           ui::ButtonStyle::secondary, [p] { p->ResetKeys(); });
  menu_widgets::big_button(card, "controlsBackBtn", "BACK", menu_art::back_icon(),
                           ui::at(Align::bottom, {150, -44}, {250, 84}), ui::ButtonStyle::primary,
                           [p] { p->Close(); });
  page->set_active(false);
  g_page = p;
  return p;
}

void ControlsPage::on_destroy() {
  // The comparison keeps an old page's removal from clearing the pointer to a newer one.
  if (g_page == this) g_page = nullptr;
}

// Uses the state in the hierarchy, so a page under a hidden parent counts as closed.
bool ControlsPage::is_open() const { return panel && panel->active_in_hierarchy(); }

// Drops a wait left over from before and rereads the bindings before the page appears.
void ControlsPage::Open() {
  asking_.reset();
  ui::set_text(warning, "");
  refresh();
  if (panel) panel->set_active(true);
}

void ControlsPage::Close() {
  asking_.reset();
  if (panel) panel->set_active(false);
}

// Changes no binding yet. A tap on another slot during a wait moves the wait there, and the
// refresh gives the first button its key name back.
void ControlsPage::Ask(Action a, int slot) {
  asking_ = KeyBindings::Slot{a, slot};
  refresh();
  ui::set_text(warning, std::string("Press a key for ") + KeyBindings::label(a) +
                            " (Escape: keep it, Backspace: no key)");
}

void ControlsPage::ResetKeys() {
  KeyBindings::reset();
  asking_.reset();
  ui::set_text(warning, "The default keys are back.");
  refresh();
}

void ControlsPage::refresh() {
  for (int i = 0; i < KeyBindings::kActions; ++i)
    for (int s = 0; s < KeyBindings::kSlots; ++s) {
      const Action a = KeyBindings::kAll[static_cast<size_t>(i)];
      const bool asking = asking_ && asking_->action == a && asking_->slot == s;
      ui::set_text(keys[static_cast<size_t>(i)][static_cast<size_t>(s)],
                   asking ? "press a key" : KeyBindings::key_name(KeyBindings::key(a, s)));
    }
}

// Call only while `asking_` is set, since it is read without a test. The slot is copied out and
// the wait ended first, so the closing refresh shows key names instead of "press a key".
void ControlsPage::take_key(int scancode) {
  const KeyBindings::Slot at = *asking_;
  asking_.reset();
  const auto sc = static_cast<SDL_Scancode>(scancode);
  // Escape and Backspace are commands during a wait, so neither can be bound to an action on this
  // page.
  if (sc == SDL_SCANCODE_ESCAPE) {
    ui::set_text(warning, "");
  } else if (sc == SDL_SCANCODE_BACKSPACE) {
    // SDL_SCANCODE_UNKNOWN stands for no key and leaves the slot empty.
    KeyBindings::set_key(at.action, at.slot, SDL_SCANCODE_UNKNOWN);
    ui::set_text(warning, "");
  } else if (auto moved = KeyBindings::set_key(at.action, at.slot, sc)) {
    // set_key returned the slot that held this key until now, so the message names the action that
    // lost it and the one that has it.
    ui::set_text(warning, KeyBindings::key_name(sc) + " was the key for " +
                              KeyBindings::label(moved->action) + "; it is " +
                              KeyBindings::label(at.action) + " now.");
  } else {
    ui::set_text(warning, "");
  }
  refresh();
}

void ControlsPage::on_update() {
  // A slot waiting for its key takes every key, Tab and Return too.
  if (eng::UiSystem* ui = eng::UiSystem::get()) ui->key_navigation = !(is_open() && asking_);
  eng::Input* in = eng::Input::get();
  if (!in || !is_open()) return;
  const SDL_Scancode down = in->key_down_this_frame();
  // Returns even when no key went down, so the close test below is not reached during a wait. The
  // Escape that ends a wait therefore leaves the page open, and a second press closes it.
  if (asking_) {
    if (down != SDL_SCANCODE_UNKNOWN) take_key(down);
    return;
  }
  if (down == SDL_SCANCODE_ESCAPE || in->controller_button_down("b")) Close();
}
