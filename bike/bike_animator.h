#pragma once
// BikeAnimator: the animation state machine of a bike and its rider. Each state is a clip of
// key poses (BikePose) over game time; a trigger switches to the state of that name and blends
// from the pose shown at that moment into the clip. A clip either loops, holds its last pose,
// or moves on to a follow-up state when it ends, and may fire an animation event at its end:
// every component on the animator's object that registered an operation of the event's name
// gets it called (the stunts call "StuntEnd" this way).
//
// States: "SittingIdle", "LeanBackward", "LeanForward", "HalfIdle", "Stunt1" … "Stunt8".
// Integer parameter "CharPoseNo" (the rider's numbered pose: 0 normal, 1 lean forward, 2 lean
// back, 3 ride, -1 none) adds its lean on top of the clip.
#include <engine/component.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "bike/bike_pose.h"

/// One clip: key poses at times (seconds from the clip's start, increasing).
struct PoseClip {
  struct Key {
    float time = 0;
    BikePose pose;
  };
  std::vector<Key> keys;
  bool loop = false;
  /// Restarting the clip while it plays past this time jumps back here instead of to 0
  /// (a held pose stays held); negative: always restart.
  float hold_from = -1;
  /// State entered when a non-looping clip ends ("" holds the last pose).
  std::string next;
  /// Animation event fired when the clip ends ("" none).
  std::string end_event;
  /// Seconds to blend into this clip from the pose shown when it was triggered.
  float blend_in = 0.18f;

  float duration() const { return keys.empty() ? 0 : keys.back().time; }
  /// The pose at `t` seconds, eased between keys (smoothstep).
  BikePose sample(float t) const;
};

class BikeAnimator : public eng::Component {
 public:
  BikeAnimator();

  /// Switches to the state named `name`; an unknown name logs one debug line.
  void set_trigger(std::string_view name);
  void set_integer(std::string_view name, int value);
  /// 0 for a parameter never set.
  int get_integer(std::string_view name) const;

  /// The pose to draw now.
  const BikePose& pose() const { return pose_; }
  /// -1 … 1: the weight shift the rider's lean input asks for (back < 0, forward > 0). The
  /// rider's body follows it, eased, on top of every clip but the stunts: back, the hips slide
  /// over the rear fender and the chest comes up; forward, the rider half stands over the bar.
  float rider_lean = 0;
  /// The state playing now, and seconds into it.
  const std::string& state() const { return state_; }
  float state_time() const { return time_; }
  /// The last trigger fired (for tests and read-outs).
  const std::string& last_trigger() const { return last_trigger_; }
  bool has_state(std::string_view name) const;
  /// Adds or replaces a state.
  void add_state(const std::string& name, PoseClip clip);
  /// Advances the animation by `dt` seconds (on_update does this with the frame's game time).
  void advance(float dt);

 protected:
  void on_update() override;

 private:
  void enter(const std::string& name);
  void fire_event(const std::string& event);
  BikePose char_pose_offset(const BikePose& p) const;
  BikePose lean_offset(const BikePose& p) const;
  float lean_shown_ = 0;

  std::unordered_map<std::string, PoseClip> states_;
  std::unordered_map<std::string, int> integers_;
  std::string state_;
  std::string last_trigger_;
  float time_ = 0;
  float since_switch_ = 0;
  BikePose from_;  // pose shown when the state was entered
  BikePose pose_;
  // The clip of state_, looked up once per state (a copied animator looks it up again).
  const PoseClip* clip_ = nullptr;
  const BikeAnimator* clip_of_ = nullptr;
  const PoseClip* state_clip();
};
