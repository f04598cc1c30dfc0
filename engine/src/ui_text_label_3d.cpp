#include "engine/ui_text_label_3d.h"

#include "engine/object.h"

namespace eng {

void TextLabel3D::draw(DrawList& list) {
  const float fade = clamp01(opacity);
  if (text.empty() || size <= 0 || color.a * fade <= 0.001f) return;
  const Vec3 at = transform().position() + offset;
  Color shadow = shadow_color, face = color;
  shadow.a *= fade;
  face.a *= fade;
  // Same depth for both: the list keeps their order, so the shadow stays underneath.
  if (shadow.a > 0.001f)
    list.text(at + Vec3(shadow_offset, 0), text, size, shadow, TextAlign::center, bold);
  list.text(at, text, size, face, TextAlign::center, bold);
}

}  // namespace eng
