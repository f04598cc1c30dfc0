#pragma once
// adjustToScreen: one object that keeps its place (and, if asked, its width) as a fraction of
// the screen width. Before its first frame its world x is multiplied by UIResolutionSet's
// Multiplier, and with `ShouldScale` its scale x too (with `scalexy` instead, x and y); z is
// never changed. In a scene without a UIResolutionSet the factor is 1 and nothing moves.
// When the Multiplier changes later (the window changed shape) it fits again, from the
// values it had before the first fit.
#include <engine/component.h>
#include <engine/math.h>

class adjustToScreen : public eng::Component {
 public:
  bool ShouldScale = false;
  bool scalexy = false;

  /// The factor in use: UIResolutionSet::Multiplier, or 1 when none has measured.
  static float factor();

  void on_start() override;
  void on_update() override;

 private:
  void fit(float m);
  float base_x_ = 0;        // world x before the first fit
  eng::Vec3 base_scale_{};  // local scale before the first fit
  float applied_ = 1;       // the factor of the last fit
};
