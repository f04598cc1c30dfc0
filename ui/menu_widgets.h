#pragma once
// The front end's building blocks on top of the UI builders, so every page has the same look:
// big buttons with an icon and a label, round icon buttons, page titles, dialogs, the coin
// counter and the loading overlay.
#include <engine/ui_builders.h>

#include <functional>
#include <string>

namespace menu_widgets {

/// A rounded button with `icon` on the left of a bold label.
eng::GameObject* big_button(eng::GameObject* parent, const std::string& name,
                            const std::string& label, eng::Sprite icon, const eng::ui::Box& box,
                            eng::ui::ButtonStyle style, std::function<void()> on_click);
/// A round button showing `icon`, with an optional caption below it.
eng::GameObject* round_button(eng::GameObject* parent, const std::string& name, eng::Sprite icon,
                              const eng::ui::Box& box, eng::ui::ButtonStyle style,
                              std::function<void()> on_click, const std::string& caption = "");
/// The sound switch: a round dark button with the speaker. The main menu and the settings
/// screen each have one; both are drawn by show_sound_switch, so they always look alike.
eng::GameObject* sound_switch(eng::GameObject* parent, const std::string& name,
                              const eng::ui::Box& box, std::function<void()> on_click);
/// Shows the sound switch `button` on (speaker, dark face) or off (crossed speaker, a red
/// face and ring).
void show_sound_switch(eng::GameObject* button, bool on);
/// A page title banner along the top of `page`.
eng::GameObject* page_title(eng::GameObject* page, const std::string& text);
/// A dialog card with a title strip; returns the card.
eng::GameObject* dialog(eng::GameObject* parent, const std::string& name, const std::string& title,
                        eng::Vec2 size);
/// A coin counter pill (coin icon and a text named `text_name`); returns the text object.
eng::GameObject* coin_counter(eng::GameObject* parent, const std::string& name,
                              const std::string& text_name, const eng::ui::Box& box);
/// A full-screen loading overlay named `name` with a LoadingDotsAnim (hidden).
eng::GameObject* loading_overlay(eng::GameObject* parent, const std::string& name);
/// The drawn backdrop filling `parent` (with its jumping rider, or without).
eng::GameObject* backdrop(eng::GameObject* parent, bool with_rider = true);
/// A tutorial pointer (hidden).
eng::GameObject* tutorial_pointer(eng::GameObject* parent, const std::string& name,
                                  const eng::ui::Box& box);

}  // namespace menu_widgets
