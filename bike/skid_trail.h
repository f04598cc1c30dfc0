#pragma once
// SkidTrail: the dark mark a tyre leaves on the ground. While `emitting`, the point under the
// followed wheel (its centre moved down by `radius` along the world's down) is recorded every
// frame; marks fade out over `fade_time` game seconds.
#include <engine/math.h>
#include <engine/render.h>

#include <deque>

namespace eng {
class GameObject;
}

class SkidTrail : public eng::Drawable {
 public:
  /// The wheel whose contact point is marked.
  eng::GameObject* wheel = nullptr;
  float radius = 0.4f;
  bool emitting = false;
  float width = 0.09f;
  float fade_time = 1.2f;
  eng::Color color{0.12f, 0.09f, 0.07f, 0.55f};

  /// Recorded points still visible (for tests).
  int point_count() const { return static_cast<int>(points_.size()); }

  void draw(eng::DrawList& list) override;

 protected:
  void on_update() override;

 private:
  struct Mark {
    eng::Vec3 pos;
    float age = 0;
    bool joined = false;  ///< drawn as a segment from the previous mark
  };
  std::deque<Mark> points_;
  bool was_emitting_ = false;
};
