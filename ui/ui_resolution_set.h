#pragma once
// UIResolutionSet: fits a scene laid out for one design resolution to the screen it is shown
// on. It compares the aspect ratio of an orthographic camera with the design ratio (both
// taken to 3 decimals), publishes their quotient as the class-wide `Multiplier` (what the
// screen's width is, in design widths, for the same height) and, on any other shape than the
// design one, corrects a list of objects: each chosen component v of an entry's position,
// rotation or scale becomes v × M − (1 / M) × (k × (v × M)), i.e. v × (M − k) — k = 0 keeps
// the object at the same fraction of the screen width, k = M puts it at 0.
//
// It measures when created and again whenever the camera's shape changes (a window resized
// or made full screen); every correction starts from the values the objects had before the
// first one, so measuring again never compounds.
#include <engine/component.h>
#include <engine/math.h>

#include <vector>

namespace eng {
class Camera;
class GameObject;
}  // namespace eng

enum class TransformProperty { POSITION = 0, ROTATION = 1, SCALE = 2 };
enum class Direction { X = 0, Y = 1, Z = 2, XY = 3, YZ = 4, XZ = 5, XYZ = 6 };

/// One object to correct and how.
struct ObjectCustom {
  eng::GameObject* MainObject = nullptr;
  TransformProperty transformPropery = TransformProperty::POSITION;
  Direction direction = Direction::X;
  float Multiply = 0;  ///< the entry's factor k
};

class UIResolutionSet : public eng::Component {
 public:
  /// M: the measured aspect over the design aspect; 0 until the first UIResolutionSet.
  static inline float Multiplier = 0;
  /// The screen has the design shape (the two ratios are approximately equal).
  static inline bool isDefaultResolution = false;

  eng::Camera* UICamera = nullptr;  ///< unset: the camera tagged "MainCamera"
  eng::Vec2 DefaultRes{1280, 720};  ///< design resolution (width, height)
  std::vector<ObjectCustom> UIObjects;
  float screenHeight = 0, screenWidth = 0;  ///< visible world height and width
  float currentAspectRatio = 0, defaultAspectRatio = 0;

  /// `x` taken to 3 decimals, halves to even.
  static float round3(float x);
  /// The corrected value of one component: v × M − (1 / M) × (k × (v × M)).
  static float corrected(float v, float m, float k);
  /// Measures the camera and corrects the list (what creation does). False when it stopped
  /// for want of an orthographic camera.
  bool Measure();

  void on_create() override;
  void on_update() override;
  void on_destroy() override;

 private:
  void correct(const ObjectCustom& entry, eng::Vec3 base);
  eng::Vec3 read(const ObjectCustom& entry) const;
  void write(const ObjectCustom& entry, eng::Vec3 v) const;

  std::vector<eng::Vec3> base_;  // each entry's values before any correction
  float measured_aspect_ = -1;   // the camera aspect of the last measure
};
