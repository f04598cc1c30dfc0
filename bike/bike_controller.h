#pragma once
// BikeController: the component on the chassis of every racing bike, the player's and each
// computer rider's. The chassis is a rigid body with two wheel bodies held by sprung wheel
// joints. The bike is driven by a force along the line from the rear to the front wheel, leans
// by having its angular velocity set, and is pulled toward level a little every physics step.
//
// The implementation is split by concern:
//   bike_controller.cpp         construction, before the first frame, the physics step frame
//   bike_controller_player.cpp  the player's touch buttons, release rule, ground contact, lean
//   bike_controller_drive.cpp   drive force, speed cap, levelling, visual suspension
//   bike_controller_boost.cpp   booster run, finish freeze, extra force
//   bike_controller_sound.cpp   engine sound pitch and volume
//   bike_ai.cpp                 the computer rider's branch
//   bike_crash.cpp              crash watch, break apart, wreck push and reset, hazard hold
#include <engine/component.h>
#include <engine/math.h>
#include <engine/physics3d.h>
#include <engine/physics_types.h>
#include <engine/sequence.h>
#include <engine/world.h>

#include <cstdint>
#include <string>
#include <vector>

namespace eng {
class AudioSource;
class Camera;
class GameObject;
class Rigidbody2D;
class Text;
}  // namespace eng

class ParticleEmitter;
class BikeAnimator;
class SkidTrail;
class StuntController;

class BikeController : public eng::Component {
 public:
  /// Who rides a bike.
  enum class controlType { PLAYER = 0, AI = 1 };
  /// Computer-rider strength.
  enum class Difficulty { easy = 0, medium = 1, hard = 2, extrahard = 3 };

  /// The bike that started last (every bike writes itself here before its first frame).
  static inline eng::InstanceSlot<BikeController> instance;

  // --- set by the bike builder ---
  controlType controltype = controlType::PLAYER;
  /// Computer rider strength (race setup overwrites it for a two-racer race's opponent).
  Difficulty difficulty = Difficulty::easy;
  /// Drive-force multiplier: the drive pushes with `_vertical` × `speed` N along the bike.
  int speed = 0;
  /// The two wheel bodies; each wheel object has a CircleCollider2D and its drawing.
  eng::Rigidbody2D* frontwheel = nullptr;
  eng::Rigidbody2D* backwheel = nullptr;
  /// Marker whose local x, y become the chassis centre of mass.
  eng::GameObject* COM = nullptr;
  /// Exhaust / boost trail; carries a ParticleEmitter.
  eng::GameObject* trailObject = nullptr;
  /// Engine sound.
  eng::AudioSource* groundedSource = nullptr;
  /// Tyre skid trail.
  SkidTrail* skidTrailRenderer = nullptr;
  /// Dust thrown while the rear wheel touches ground.
  eng::GameObject* dirtParticleEffect = nullptr;
  /// Visible front fork (follows the front wheel) and rear swing arm (turned to the rear wheel).
  eng::GameObject* FSuspension = nullptr;
  eng::GameObject* BWheelRod = nullptr;
  /// Bike body drawing, riding rider, loose rider shown after a crash.
  eng::GameObject* bikeBody = nullptr;
  eng::GameObject* bikeManChar = nullptr;
  eng::GameObject* dummyChar = nullptr;
  /// Debug speed read-out; optional.
  eng::Text* Speed_txt = nullptr;
  /// Origin and frame of the computer rider's terrain probes.
  eng::GameObject* rayCastPivote = nullptr;
  /// Bounds of the levelling clamp (quaternion z component, see the levelling pull).
  float minRotationZ = -90;
  float maxRotationZ = 90;
  /// Booster force per booster iteration, N.
  float BoostSpeed = 1500;

  // --- run-time state ---
  bool enableControlls = false;
  /// The last throttle action was braking: releasing every touch then zeroes the throttle.
  bool stopRace = true;
  /// Rear wheel off the ground; blocks the jump.
  bool inair = false;
  /// Lean input, -2 … 2; negative leans back (nose up).
  float _horizontal = 0;
  /// Throttle, multiplier of the drive force; -2 … 2.5 from the buttons, 22.5 while boosting.
  float _vertical = 0;
  /// Angular velocity to impose, degrees per second (`_horizontal` × -120 of the last step).
  float angvel = 0;
  /// Unit vector from the rear wheel body to the front wheel body, this step.
  eng::Vec2 BikeDirection;
  /// Radius of the front wheel's collider, world units.
  float wheelradius = 0;
  /// This step's ground probes; a wheel is grounded when its hit has a collider.
  eng::RaycastHit2D rayHit_front;
  eng::RaycastHit2D rayHit_back;
  /// The last touch-button hit.
  eng::RaycastHit3D hit;
  /// Camera of the touch-controls overlay (player only).
  eng::Camera* UICamera = nullptr;
  /// The particle emitter of `trailObject`.
  ParticleEmitter* particleSystems = nullptr;
  /// The stunt animator on the same object.
  StuntController* stuntController = nullptr;
  /// While 1 the player branch does nothing.
  int holded = 0;
  bool Isbooster = false;
  bool isFreez = false;
  /// Consecutive airborne physics steps of the player's bike, 0 … 14.
  int stuntBtnCount = 0;
  bool stuntonetime = false;
  bool idleOneTime = false;
  /// Raised when the player's bike lands on its rear wheel during a stunt.
  bool isDestroy = false;
  bool reachedFinish = false;
  /// Front wheel, rear wheel and body of the player's bike.
  std::vector<eng::GameObject*> bikeParts;
  /// Gates the rider's numbered poses; never raised in a race.
  bool needCharAnimation = false;

  // --- computer rider ---
  /// Slow (x velocity at most 1) in the latest grounded step.
  bool isAiStrucked = false;
  /// Seconds accumulated while stuck; cleared by the recovery sequence.
  float aiStruckedCount = 0;
  /// A stunt was started in the current high-air phase.
  bool aiStunts = false;
  /// While raised the rider is not driven at all.
  bool aiCrashed = false;

  // --- crash sequence ---
  bool blastEff = false;
  /// World position of `bikeBody` when the bike broke.
  eng::Vec3 bikeDestroyPos;
  eng::GameObject* instantiatedBikeBody = nullptr;
  eng::GameObject* wheel1 = nullptr;
  eng::GameObject* wheel2 = nullptr;
  eng::Rigidbody2D* wheel1rb2D = nullptr;
  eng::Rigidbody2D* wheel2rb2D = nullptr;
  /// Fire effect template (taken from GameManager when the bike breaks).
  eng::Prefab fireEffect;

  // --- operations ---
  /// The drive: when the chassis's x velocity lies in [-15, 18], pushes the chassis with
  /// `_vertical` × `BikeDirection` × `force` (N) for this step. The engine's pull then fades
  /// with the speed (engine_fade).
  void ApplyTorqueBike(int force);
  /// The engine's pull fades as the bike nears its top speed: the share of the drive's push
  /// (its throttle counted up to the forward button's 2.5; a boost's extra does not fade) that
  /// the bike loses at a forward speed, (speed / kFadeSpeed)², at most 1.
  static float engine_fade(float forward_speed);
  static constexpr float kFadeSpeed = 19;
  /// Starts a booster run (200 iterations, one per 0.01 s) unless one is running.
  void SetBoosterForce();
  /// Sets `speed` to `totalforce` and restores it with ResetForce after `delay` seconds.
  void AddExtraForce(int totalforce, float delay);
  /// `speed` = 1500.
  void ResetForce();
  /// The finish freeze: after `delay` s the bike is set level, 0.1 s later level again, its
  /// x locked and `isFreez` raised. Ends at once when `isFreez` is already raised.
  eng::Sequence FreezPlayer(float delay);
  /// Disables the engine sound source.
  void EngineSoundDisable();
  /// Does nothing.
  void EngineSound();
  /// Lean-back pose: LeanBackwardStunt on the stunt controller, raises `stuntonetime`.
  void StuntOneTime();
  /// Seated idle pose: SittingIdle on the stunt controller, raises `idleOneTime`.
  void IdleOneTime();
  /// Computer rider's recovery: after `delay` s clears `aiStruckedCount` and `isAiStrucked`.
  eng::Sequence UnFreezAi(float delay);
  /// A random stunt through the stunt controller.
  void PerFormAiStunts();
  /// Breaks the bike apart into loose pieces with fire; the reset follows 2.5 s later.
  void DestroyBikeOnce();
  void RemoveBlastEff();
  void EnableResettingImg();
  /// Puts the bike back, level, where it broke.
  void ResetBike();
  /// The player's wish to ride on after a crash (Return, controller A): once the wreck has
  /// been shown for kSkipAfter game seconds, the rest of the wait is skipped and the bike is
  /// put back now. False (nothing done) when no crash is waiting or it is too early.
  bool SkipResetWait();
  static constexpr float kSkipAfter = 1.0f;
  /// Raises `isDestroy`.
  void DestroyOnce();
  /// Does nothing.
  void DestroyBike();

  // --- read-outs for the game and tests ---
  /// The chassis body (nullptr before the first frame).
  eng::Rigidbody2D* chassis() const { return body_; }
  bool front_grounded() const { return static_cast<bool>(rayHit_front); }
  bool back_grounded() const { return static_cast<bool>(rayHit_back); }

  /// Layers the ground probes and the touch-button rays see: every layer but the bikes'
  /// own, so a bike never stands on another bike that overlaps it in the side view.
  static uint32_t probe_layers();

 protected:
  void on_create() override;
  void on_start() override;
  void on_fixed_update() override;
  void on_update() override;
  void on_late_update() override;

 private:
  // physics step pieces (one file per concern)
  void probe_ground();
  bool stunt_running() const;
  void player_step();
  void player_boost();
  void player_buttons();
  void press_button(const std::string& name);
  void player_release();
  bool player_ground_contact();
  void player_lean();
  void ai_step();
  void update_suspension_visuals();
  void show_speed();
  void cap_speed();
  void fade_drive();
  void level_pull();
  void set_trail_colour();
  void set_trail_shown(bool on);
  void set_dust_shown(bool on);
  void set_skid(bool on);
  void enable_engine_sound();
  void engine_sound_frame();
  void crash_frame();
  void hazard_hold();
  void create_controls_overlay();
  eng::Sequence booster_run();
  /// What the drive pushed in this step without a boost's extra (N along BikeDirection; 0: it
  /// did not push), for the engine's fade.
  float drive_engine_push_ = 0;
  /// The boost acted in the last player step (its end brings the throttle back down).
  bool boosting_ = false;
  /// Game time of the last break-apart (the crash skip waits kSkipAfter from it).
  double crashed_at_ = 0;
  /// The lean buttons held in this step (-1 back, 1 forward, 0 none): the rider's body shows
  /// it through the animator.
  float lean_asked_ = 0;
  BikeAnimator* animator_ = nullptr;
  /// The dust thrown by the rear wheel grows with the speed (every frame).
  void dust_frame();
  ParticleEmitter* dust_ = nullptr;
  float dust_rate_ = 0, dust_size_ = 0, dust_speed_ = 0;  // as the bike was built

  // --- crash watch and reset (bike/bike_crash.cpp) ---
  // The break-apart's steps, in DestroyBikeOnce's order.
  /// The burning wreck's fire at `at` (GameManager's template); null without one.
  eng::GameObject* light_wreck_fire(eng::Vec3 at);
  /// Where the reset puts the bike back: where it broke, moved to safe ground, or where it
  /// left the track when it fell off.
  void choose_reset_point(eng::Vec3 at);
  /// The loose body and wheels, moving as the bike moved.
  void make_wreck(eng::Vec3 at);
  /// The wreck's own physics body; the fire rides on it.
  void give_wreck_body(eng::GameObject* fire);
  /// Hides the bike, its wheels and rider, throws the loose rider, holds the bike still.
  void hide_broken_bike();
  /// The rider lets go until the reset: a running stunt ends; the player's controls wait, a
  /// computer rider counts as crashed.
  void let_go(bool player);
  /// Riding physics step, before the rider's branch: breaks the bike when it has crashed
  /// (rider's head or the bike's top in the ground, landed on its back, tipped over and still,
  /// `isDestroy` raised by a stunt landing) or fallen below the track.
  void crash_watch();
  bool crash_detected();
  void throw_rider();
  void catch_rider();
  // Stops the hidden bike where it broke and takes it out of the physics world (on), or
  // puts it back in (off).
  void hold_still(bool on);
  void put_back_level(eng::Vec3 where);
  float tipped_time_ = 0;                    // seconds lying tipped over and still
  bool fell_off_ = false;                    // this crash is a fall below the track
  eng::Vec2 fall_back_on_;                   // where a fallen bike goes back on
  eng::GameObject* dummy_parent_ = nullptr;  // where the loose rider sits when not thrown
  eng::Vec3 dummy_local_;
  /// Computer riders ride a lane behind the player's: the balls in the player's lane do not
  /// stop them (bike/bike_ai.cpp, once on the first riding step).
  void keep_out_of_player_lane();
  bool lane_apart_ = false;

  eng::Rigidbody2D* body_ = nullptr;
};
