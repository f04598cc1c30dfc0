/*
 * Builds a text through the engine's builder, then gives it a half-transparent black shadow, so
 * callers needn't set the shadow on the returned object themselves.
 */
#include "rewards/reward_labels.h"

#include <engine/ui_text.h>

namespace reward_screens {

eng::GameObject* label(eng::GameObject* parent, const std::string& name, const std::string& text,
                       float size, const eng::ui::Box& box, eng::Color color, eng::Align align,
                       bool bold) {
  eng::GameObject* t = eng::ui::make_text(parent, name, text, size, box, color, align, bold);
  eng::ui::text_of(t)->shadow_color = eng::Color(0, 0, 0, 0.5f);
  return t;
}

}  // namespace reward_screens
