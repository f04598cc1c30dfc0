#pragma once
// CollisionConverter: switches a level piece between its 3D picking colliders and its 2D
// physics colliders. Each direct child that is drawn (has a Drawable) carries a 3D box
// collider (one is added when missing); when that child has exactly one child of its own,
// that grandchild's 2D collider is the piece's physics shape.
//
// The piece starts in the 2D mode (`_in` = "2D"), so the conversion before the first frame
// changes nothing unless the scene set another starting mode.
#include <engine/component.h>

#include <string>
#include <vector>

namespace eng {
class BoxCollider3D;
class Collider2D;
}  // namespace eng

class CollisionConverter : public eng::Component {
 public:
  static constexpr const char* k2D = "2D";
  static constexpr const char* k3D = "3D";
  static constexpr const char* kMissing2D = "MISSING 2D COLLIDER -";

  /// The current mode, "2D" or "3D".
  std::string _in = k2D;
  std::vector<eng::Collider2D*> PCollisers;
  std::vector<eng::BoxCollider3D*> MColliders;

  /// Collects the colliders, then ConvertCollisionTo2D.
  void on_start() override;
  /// 2D colliders' objects shown, 3D colliders disabled; nothing when already 2D.
  void ConvertCollisionTo2D();
  /// The piece's 2D body removed, 2D colliders' objects hidden, 3D colliders enabled;
  /// nothing when already 3D.
  void ConvertCollisionTo3D();
};
