#pragma once
// The texts every reward screen writes its titles, counts and notes with.
#include <engine/ui_builders.h>

#include <string>

namespace reward_screens {

/// A shadowed text of a reward screen in `box` under `parent`: bold and centred unless said
/// otherwise. Returns the text's object.
eng::GameObject* label(eng::GameObject* parent, const std::string& name, const std::string& text,
                       float size, const eng::ui::Box& box,
                       eng::Color color = eng::ui::theme().text,
                       eng::Align align = eng::Align::center, bool bold = true);

}  // namespace reward_screens
