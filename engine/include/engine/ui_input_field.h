#pragma once
// InputField: a one-line text box. A tap focuses it (and, with a window, starts the
// platform's text input); typed text, backspace and Enter come from the input system's text
// events through the UI system; a tap elsewhere or Enter ends the edit. It shows its text in
// text_component, and placeholder_component while empty.
#include <string>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ui_event.h"
#include "engine/utf8.h"

namespace eng {

class Text;

class InputField : public Component {
 public:
  /// The edited text (UTF-8). Assigning it directly fires no event; set_text() does.
  std::string text;
  /// Shown (in placeholder_component) while the text is empty.
  std::string placeholder;
  /// Maximum characters (code points); 0: no limit.
  int character_limit = 0;
  bool interactable = true;
  Text* text_component = nullptr;
  Text* placeholder_component = nullptr;
  Color caret_color = Color(1, 1, 1, 1);
  float caret_blink_period = 1.0f;  ///< seconds, real time
  /// Focusing a field that holds text selects all of it: the first typed character replaces
  /// it and Backspace clears it (editing a stored name starts over rather than appending).
  bool select_all_on_focus = false;
  Color selection_color = Color(0.25f, 0.55f, 1.0f, 0.45f);
  /// The whole text is selected (focused with select_all_on_focus, nothing typed yet).
  bool all_selected() const { return all_selected_; }

  /// After every change of the text by typing or set_text().
  UiEvent<const std::string&> on_value_changed;
  /// When an edit ends (Enter, a tap elsewhere, unfocus()).
  UiEvent<const std::string&> on_end_edit;

  /// Replaces the text and fires on_value_changed if it changed. Only well-formed UTF-8 is
  /// kept (other bytes are dropped), then the first `character_limit` characters.
  void set_text(const std::string& s);
  bool focused() const;
  /// Starts editing (no-op when not interactable or inactive).
  void focus();
  /// Ends editing and fires on_end_edit.
  void unfocus();
  /// Appends typed UTF-8 text, up to the limit (replacing a whole selected text).
  void type(const std::string& utf8);
  /// Removes the last character (or the whole selected text).
  void backspace();

  void on_late_update() override;
  void on_disable() override;

 private:
  float blink_clock_ = 0;
  bool all_selected_ = false;
};

}  // namespace eng
