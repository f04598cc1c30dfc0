#include "engine/ui_text_label_3d.h"

#include "engine/object.h"

namespace eng {

void TextLabel3D::draw(DrawList& list) {
  if (text.empty() || size <= 0 || color.a <= 0.001f) return;
  const Vec3 at = transform().position() + offset;
  // Same depth for both: the list keeps their order, so the shadow stays underneath.
  if (shadow_color.a > 0.001f)
    list.text(at + Vec3(shadow_offset, 0), text, size, shadow_color, TextAlign::center, bold);
  list.text(at, text, size, color, TextAlign::center, bold);
}

}  // namespace eng
