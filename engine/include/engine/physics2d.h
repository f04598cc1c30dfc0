#pragma once
// Physics2D: the game's questions and settings for the 2D physics world — gravity, ray casts,
// overlap tests and ignored collider pairs. Every call is safe without a physics world
// (it then answers "nothing").
#include <cstdint>
#include <vector>

#include "engine/math.h"
#include "engine/physics_types.h"

namespace eng {

class Physics2D {
 public:
  /// Box2D solver passes per step.
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;

  /// World gravity, units/s² (default 0, -9.81).
  static Vec2 gravity();
  static void set_gravity(Vec2 g);

  /// The closest collider along a ray from `origin` in `direction` (any length, not zero)
  /// within `distance` units. Only colliders whose object layer is in `layer_mask`
  /// (bit 1 << layer) count; triggers only when `hit_triggers`. A ray that starts inside a
  /// solid shape does not hit that shape, except that a surface at most 0.04 units behind the
  /// origin counts as hit at distance 0 (a probe from a resting wheel's bottom finds the
  /// ground it has sunk into by a hair). Terrain chains are hit from above only.
  static RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance = kInfiniteDistance,
                              uint32_t layer_mask = kAllLayers, bool hit_triggers = false);
  /// Whether raycast with the same arguments would hit anything: stops at the first collider
  /// that counts instead of looking on for the nearest.
  static bool ray_hits(Vec2 origin, Vec2 direction, float distance = kInfiniteDistance,
                       uint32_t layer_mask = kAllLayers, bool hit_triggers = false);
  /// A ray for raycasts.
  struct Ray {
    Vec2 origin, direction;
    float distance = kInfiniteDistance;
  };
  /// At most this many rays in one raycasts call (the rest are not cast).
  static constexpr size_t kMostRays = 8;
  /// For each ray, what raycast would answer for it (hits[i] for rays[i]), from one look into
  /// the broad phase for all of them: cheaper than one walk each when the rays lie close
  /// together (the two ground probes under a bike's wheels).
  static void raycasts(const Ray* rays, size_t count, RaycastHit2D* hits,
                       uint32_t layer_mask = kAllLayers, bool hit_triggers = false);
  /// One collider overlapping the circle (nullptr: none).
  static Collider2D* overlap_circle(Vec2 center, float radius, uint32_t layer_mask = kAllLayers,
                                    bool hit_triggers = false);
  /// Every collider overlapping the circle, each once.
  static std::vector<Collider2D*> overlap_circle_all(Vec2 center, float radius,
                                                     uint32_t layer_mask = kAllLayers,
                                                     bool hit_triggers = false);

  /// A circle for overlap_circles_all.
  struct Circle {
    Vec2 center;
    float radius = 0;
  };
  /// For each circle, every collider overlapping it (found[i] for circles[i]), each once and
  /// in the order overlap_circle_all gives them, from one look into the broad phase for all of
  /// them: cheaper than one query each when the circles lie close together. `found` is
  /// resized to the circles; its lists are emptied first (their room is kept).
  static void overlap_circles_all(const Circle* circles, size_t count,
                                  std::vector<std::vector<Collider2D*>>& found,
                                  uint32_t layer_mask = kAllLayers, bool hit_triggers = false);

  /// A question asked of the world: a ray from `a` to `b`, a circle at `a` of `radius`, or
  /// (radius 0, not a ray) a box from `a` to `b`; and who asked (the innermost Asker alive
  /// then, or "").
  struct Query {
    bool ray = true;
    Vec2 a, b;
    float radius = 0;
    const char* asker = "";
  };
  /// For measurements: while set, every ray cast and circle overlap that reaches the world is
  /// appended to `log` (nullptr stops it). Costs nothing when unset.
  static void record_queries(std::vector<Query>* log);
  /// Names the queries asked while it lives (for the recorded log; `name` must outlive it).
  class Asker {
   public:
    explicit Asker(const char* name) : outer_(current_asker_) { current_asker_ = name; }
    ~Asker() { current_asker_ = outer_; }
    Asker(const Asker&) = delete;
    Asker& operator=(const Asker&) = delete;

   private:
    const char* outer_;
  };
  static const char* current_asker() { return current_asker_; }

  /// Makes two colliders pass through each other (triggers included), or touch again.
  /// Lasts until either is destroyed.
  static void ignore_collision(Collider2D* a, Collider2D* b, bool ignore = true);
  static bool get_ignore_collision(const Collider2D* a, const Collider2D* b);

 private:
  static inline const char* current_asker_ = "";
};

}  // namespace eng
