/*
 * Plays the rider's pose clips. Each frame the clocks move on, a clip that has just ended fires
 * its event and hands over to its follow-up state, and the shown pose is built from the blended
 * clip, then the numbered pose's offset, then the lean. Once constructed, the animator changes
 * state through enter(), which keeps the pose on screen as the start of the next blend and drops
 * the cached clip pointer.
 */
#include "bike/bike_animator.h"

#include <engine/log.h>
#include <engine/object.h>
#include <engine/time.h>

#include <algorithm>

#include "bike/bike_names.h"
#include "bike/pose_library.h"

namespace {
float smooth(float u) { return u * u * (3 - 2 * u); }
}  // namespace

BikePose PoseClip::sample(float t) const {
  if (keys.empty()) return BikePose{};
  // The duration test keeps fmod from dividing by zero on a clip with a single key at 0.
  if (loop && duration() > 0) {
    t = std::fmod(t, duration());
    // fmod keeps the sign of its input: -0.5 s in a 2 s clip becomes 1.5 s.
    if (t < 0) t += duration();
  }
  if (t <= keys.front().time) return keys.front().pose;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t < keys[i].time) {
      const Key& a = keys[i - 1];
      const Key& b = keys[i];
      const float span = b.time - a.time;
      const float u = span > 0 ? (t - a.time) / span : 1;
      // With keys at 1 s and 3 s, t = 1.5 gives u = 0.25, eased to about 0.16 of the way.
      return BikePose::lerp(a.pose, b.pose, smooth(u));
    }
  }
  return keys.back().pose;
}

BikeAnimator::BikeAnimator() {
  for (auto& [name, clip] : make_bike_clips()) states_[name] = std::move(clip);
  state_ = std::string(bike_names::SittingIdle);
  pose_ = from_ = seated_pose();
}

bool BikeAnimator::has_state(std::string_view name) const {
  return states_.count(std::string(name)) > 0;
}

// Replacing the state that is playing keeps its map entry in place, so the cached clip_ still
// points at valid data.
void BikeAnimator::add_state(const std::string& name, PoseClip clip) {
  states_[name] = std::move(clip);
}

void BikeAnimator::set_trigger(std::string_view name) {
  const std::string n(name);
  if (!states_.count(n)) {
    eng::debug_log("BikeAnimator: no state \"" + n + "\"");
    return;
  }
  last_trigger_ = n;
  enter(n);
}

// The name must be a known state, since at() throws otherwise. Renewing a held pose leaves from_
// and since_switch_ alone, so no second blend starts.
void BikeAnimator::enter(const std::string& name) {
  const PoseClip& clip = states_.at(name);
  if (name == state_ && clip.hold_from >= 0 && time_ >= clip.hold_from) {
    time_ = clip.hold_from;  // renewing a held pose keeps it where it is
    return;
  }
  from_ = pose_;
  state_ = name;
  clip_ = nullptr;
  time_ = 0;
  since_switch_ = 0;
}

void BikeAnimator::set_integer(std::string_view name, int value) {
  integers_[std::string(name)] = value;
}

int BikeAnimator::get_integer(std::string_view name) const {
  auto it = integers_.find(std::string(name));
  return it == integers_.end() ? 0 : it->second;
}

void BikeAnimator::fire_event(const std::string& event) {
  if (event.empty()) return;
  // Copy first: an event handler may add or remove components.
  std::vector<std::shared_ptr<eng::Component>> comps(game_object()->components().begin(),
                                                     game_object()->components().end());
  // The copied pointers keep the components alive through the loop, but an earlier handler may
  // have destroyed a later one, hence the test on each.
  for (auto& c : comps)
    if (!c->destroyed() && c->has_operation(event)) c->call_operation(event);
}

const PoseClip* BikeAnimator::state_clip() {
  if (!clip_ || clip_of_ != this) {
    auto it = states_.find(state_);
    clip_ = it == states_.end() ? nullptr : &it->second;  // a map's elements stay put
    clip_of_ = this;
  }
  return clip_;
}

void BikeAnimator::advance(float dt) {
  const PoseClip* clip = state_clip();
  if (!clip) return;
  const float before = time_;
  time_ += dt;
  since_switch_ += dt;
  // The end counts only in the step that crosses it. For a 1 s clip, a step from 0.98 to 1.02
  // fires the event; the next starts past the end and does not.
  if (!clip->loop && clip->duration() > 0 && before < clip->duration() &&
      time_ >= clip->duration()) {
    const std::string was = state_;
    fire_event(clip->end_event);
    // A handler that has already switched to another state wins over the clip's own follow-up.
    if (state_ == was && !clip->next.empty()) enter(clip->next);
    // The event or the follow-up may have changed the state, so the pose below must come from the
    // new clip.
    clip = &states_.at(state_);
  }
  const float k = clip->blend_in > 0 ? std::min(1.0f, since_switch_ / clip->blend_in) : 1.0f;
  // The lean follows the input in about a tenth of a second (game time).
  lean_shown_ += (std::clamp(rider_lean, -1.0f, 1.0f) - lean_shown_) * std::min(1.0f, dt * 10);
  pose_ = lean_offset(char_pose_offset(BikePose::lerp(from_, clip->sample(time_), smooth(k))));
}

BikePose BikeAnimator::lean_offset(const BikePose& p) const {
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test.
  if (state_.rfind(bike_names::Stunt, 0) == 0) return p;  // a stunt owns the body
  BikePose q = p;
  if (lean_shown_ < 0) {  // back: hips over the fender, chest up, arms long
    const float l = -lean_shown_;
    q.hip.x -= 0.2f * l;
    q.hip.y += 0.02f * l;
    q.torso -= 24 * l;
    q.head += 14 * l;
  } else {  // forward: half standing, chest over the bar
    const float l = lean_shown_;
    q.hip.x += 0.12f * l;
    q.hip.y += 0.14f * l;
    q.torso += 30 * l;
    q.head -= 18 * l;
  }
  return q;
}

BikePose BikeAnimator::char_pose_offset(const BikePose& p) const {
  auto it = integers_.find(std::string(bike_names::CharPoseNo));
  // A parameter never set adds nothing, just like a value outside 1 to 3.
  if (it == integers_.end()) return p;
  BikePose q = p;
  switch (it->second) {
    case 1:  // lean forward
      q.torso += 16;
      q.hip.x += 0.05f;
      break;
    case 2:  // lean back
      q.torso -= 12;
      q.hip.x -= 0.06f;
      break;
    case 3:  // ride: half standing
      q.hip.y += 0.12f;
      q.torso += 6;
      break;
    default:
      break;
  }
  return q;
}

void BikeAnimator::on_update() { advance(eng::time().delta_time); }
