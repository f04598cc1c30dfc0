#pragma once
// DestroyPlayer: the track-object handler on the player's bike (the chassis object). It reacts
// to what the bike touches, by tag:
//   "Ball"   (solid)   blast sound; 0.3 s later the ball explodes, 1.0 s after the touch it is
//                      gone;
//   "Hurdle" (trigger) blast sound and explosion at once; `BikeDestroy` is raised, which holds
//                      every bike at full reverse throttle (BikeController's after-frame
//                      step), and the hurdle is gone 0.7 s after the touch;
//   "Wooden" (trigger) the box breaks at once into the shared wood splinters (0.9 s);
//   "Coin"   (trigger) +10 coins on the saved balance through GameManager's coin indicator,
//                      the coin sound, and the coin is gone.
// A second blast (or wood) sound is held back while the previous one's flag is up. Contacts of
// the bike's wheels reach it too (WheelContactRelay), and each track object is handled once.
// Coins count only for the player's bike; while the bike lies broken nothing is handled.
#include <engine/component.h>
#include <engine/sequence.h>
#include <engine/world.h>

#include <memory>
#include <string>
#include <vector>

namespace eng {
class GameObject;
}
class BikeController;

class DestroyPlayer : public eng::Component {
 public:
  /// Rewritten with the handler that updated last, every frame.
  static inline eng::InstanceSlot<DestroyPlayer> Instance;

  /// A hurdle is exploding: while raised, every bike's throttle is held at -2 after each frame.
  bool BikeDestroy = false;
  /// The hazard being destroyed (the latest one touched).
  eng::GameObject* destroyingObject = nullptr;
  /// A blast sound was played for the current ball or hurdle; blocks a second one.
  bool blastSound = false;
  /// A wood-break sound was played for the current box.
  bool woodSound = false;
  /// Objects with this tag never collide with this handler's own collider.
  std::string tagToIgnore = "Ball";

  /// Writes a debug line.
  void OnCoinCollecting();

  /// A contact of any part of the bike with `other` (the relay of the wheels calls this;
  /// the chassis's own contacts come through the callbacks below).
  void hazard_contact(eng::GameObject* other, bool trigger);

 protected:
  void on_start() override;
  void on_update() override;
  void on_collision_enter(const eng::Collision2D& c) override;
  void on_trigger_enter(eng::Collider2D& other) override;

 private:
  void touch_ball(eng::GameObject* ball);
  void touch_hurdle(eng::GameObject* hurdle);
  void touch_box(eng::GameObject* box);
  void touch_coin(eng::GameObject* coin);
  /// True the first time `obj` is seen (every track object is handled once).
  bool first_touch(eng::GameObject* obj);
  bool bike_broken() const;
  bool is_player_bike() const;

  eng::Sequence BallSequence(std::weak_ptr<eng::GameObject> ball);
  eng::Sequence HurdleSequence(std::weak_ptr<eng::GameObject> hurdle);
  eng::Sequence BoxSequence();

  /// Sets `destroyingObject`, keeping the object readable (destroyed() then tells) after its
  /// sequence has removed it.
  void set_destroying(eng::GameObject* obj);

  std::vector<std::weak_ptr<eng::GameObject>> handled_;
  std::shared_ptr<eng::GameObject> destroying_keep_;
  BikeController* bike_ = nullptr;
};
