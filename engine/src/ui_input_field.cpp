/*
 * Edits one line of UTF-8 text at its end, with select-all as the only selection. Typing and
 * deleting go through set_text(), which cleans and limits the text and reports changes;
 * on_late_update() then copies the text, caret and selection to the display components. Focus is
 * held by UiSystem, and gaining or losing it starts or stops text input.
 */
#include "engine/ui_input_field.h"

#include <cmath>

#include "engine/input.h"
#include "engine/object.h"
#include "engine/time.h"
#include "engine/ui_system.h"
#include "engine/ui_text.h"
#include "engine/utf8.h"

namespace eng {

namespace {
bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// What the field holds of `s`: well-formed UTF-8 only (bytes that are not are dropped), then
// its first `limit` characters (all of it when limit <= 0).
std::string cut(const std::string& s, int limit) {
  std::string text = utf8_repaired(s, "");
  return limit > 0 ? utf8_prefix(text, static_cast<size_t>(limit)) : text;
}
}  // namespace

bool InputField::focused() const {
  UiSystem* ui = UiSystem::get();
  return ui && ui->focused_field() == this;
}

void InputField::focus() {
  UiSystem* ui = UiSystem::get();
  // Focusing a field that already has focus does nothing, so the selection and blink are not
  // reset.
  if (!ui || !interactable || !is_active_and_enabled() || focused()) return;
  ui->set_focus(this);
  blink_clock_ = 0;
  all_selected_ = select_all_on_focus && !text.empty();
  if (Input* in = Input::get()) in->start_text_input();
}

void InputField::unfocus() {
  UiSystem* ui = UiSystem::get();
  if (!ui || !focused()) return;
  // Focus, selection and caret are dealt with before the event, so handlers run once editing has
  // been shut down.
  ui->clear_focus(this);
  all_selected_ = false;
  if (Input* in = Input::get()) in->stop_text_input();
  if (text_component) text_component->set_caret(false, caret_color);
  on_end_edit.invoke(text);
}

void InputField::set_text(const std::string& s) {
  std::string next = cut(s, character_limit);
  // Compared after cutting: with a limit of 5, typing "!" after "hello" leaves "hello" and raises
  // no event.
  if (next == text) return;
  text = std::move(next);
  on_value_changed.invoke(text);
}

void InputField::type(const std::string& utf8) {
  std::string add;
  for (char c : utf8)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) add += c;  // one line: no controls
  // Input made only of control characters must not replace a selection, so it ends here.
  if (add.empty()) return;
  blink_clock_ = 0;
  if (all_selected_) {
    all_selected_ = false;
    set_text(add);
    return;
  }
  set_text(text + add);
}

void InputField::backspace() {
  if (text.empty()) return;
  if (all_selected_) {
    all_selected_ = false;
    blink_clock_ = 0;
    set_text("");
    return;
  }
  // Steps back over continuation bytes and then the lead byte, so a two-byte letter goes as a
  // whole. An accent stored as a separate code point is removed on its own.
  size_t end = text.size();
  while (end > 0 && continuation(static_cast<unsigned char>(text[end - 1]))) --end;
  if (end > 0) --end;
  blink_clock_ = 0;
  set_text(text.substr(0, end));
}

void InputField::on_late_update() {
  blink_clock_ += time().unscaled_delta_time;
  const bool empty = text.empty();
  if (text_component) {
    text_component->text = text;
    // The caret shows for the first half of each period. The 0.05 floor keeps fmod from dividing
    // by zero.
    const bool on = focused() && std::fmod(blink_clock_, std::max(caret_blink_period, 0.05f)) <
                                     caret_blink_period * 0.5f;
    text_component->set_caret(on, caret_color);
    text_component->set_selected(focused() && all_selected_, selection_color);
  }
  if (placeholder_component) {
    placeholder_component->text = placeholder;
    if (placeholder_component->enabled() != empty) placeholder_component->set_enabled(empty);
  }
}

void InputField::on_disable() {
  if (focused()) unfocus();
}

}  // namespace eng
