#include "bike/pose_library.h"

#include "bike/bike_names.h"

namespace {
using eng::Vec2;

constexpr float kStuntIn = 0.28f;    // seconds to reach a stunt's pose
constexpr float kStuntHold = 0.62f;  // seconds the pose is held, swaying a little
constexpr float kStuntOut = 0.32f;   // seconds back to the seat

// One stunt: from the seat into `peak`, sway to `late`, back to the seat; ends with StuntEnd.
PoseClip stunt(const BikePose& peak, const BikePose& late) {
  PoseClip c;
  const BikePose seat = seated_pose();
  c.keys = {{0, seat},
            {kStuntIn, peak},
            {kStuntIn + kStuntHold, late},
            {kStuntIn + kStuntHold + kStuntOut, seat}};
  c.next = std::string(bike_names::SittingIdle);
  c.end_event = std::string(bike_names::StuntEnd);
  c.blend_in = 0.1f;
  return c;
}

// A pose held until another trigger comes (the lean poses).
PoseClip held(const BikePose& p, float in_time) {
  PoseClip c;
  c.keys = {{0, seated_pose()}, {in_time, p}, {in_time + 0.01f, p}};
  c.hold_from = in_time;
  return c;
}

BikePose superman(bool late) {
  BikePose p = seated_pose();
  p.hip = late ? Vec2{-0.5f, 0.8f} : Vec2{-0.45f, 0.72f};
  p.torso = late ? 96 : 88;
  p.head = -70;
  p.foot_near = late ? Vec2{-1.26f, 0.92f} : Vec2{-1.2f, 0.78f};
  p.foot_far = late ? Vec2{-1.22f, 1.02f} : Vec2{-1.17f, 0.9f};
  p.bike_tilt = late ? -8 : -4;
  p.bike_shift = {0, -0.05f};
  return p;
}

BikePose no_hander(bool late) {
  BikePose p = seated_pose();
  p.hip = {-0.2f, 0.36f};
  p.torso = late ? -2 : 6;
  p.head = 12;
  p.hand_near = late ? Vec2{-0.15f, 1.38f} : Vec2{0.05f, 1.34f};
  p.hand_far = late ? Vec2{0.35f, 1.3f} : Vec2{0.3f, 1.32f};
  p.bike_tilt = late ? 10 : 6;
  return p;
}

BikePose heel_clicker(bool late) {
  BikePose p = seated_pose();
  p.hip = {-0.05f, 0.42f};
  p.torso = 4;
  p.head = 5;
  p.foot_near = late ? Vec2{0.72f, 0.82f} : Vec2{0.68f, 0.74f};
  p.foot_far = late ? Vec2{0.70f, 0.84f} : Vec2{0.66f, 0.8f};
  p.bike_tilt = late ? -10 : -6;
  return p;
}

BikePose nac_nac(bool late) {
  BikePose p = seated_pose();
  p.hip = {-0.1f, 0.46f};
  p.torso = 40;
  p.head = -20;
  p.foot_near = late ? Vec2{-0.9f, 0.75f} : Vec2{-0.82f, 0.6f};
  p.bike_tilt = late ? 12 : 8;
  return p;
}

BikePose cliffhanger(bool late) {
  BikePose p = seated_pose();
  p.hip = late ? Vec2{0.06f, 1.02f} : Vec2{0.02f, 0.95f};
  p.torso = -6;
  p.head = 15;
  p.foot_near = {0.44f, 0.56f};
  p.foot_far = {0.46f, 0.58f};
  p.hand_near = late ? Vec2{-0.3f, 2.05f} : Vec2{-0.15f, 2.0f};
  p.hand_far = late ? Vec2{0.32f, 2.0f} : Vec2{0.22f, 2.02f};
  p.bike_tilt = late ? -18 : -12;
  return p;
}

BikePose whip(bool late) {
  BikePose p = seated_pose();
  p.bike_tilt = late ? -24 : 36;
  p.bike_shift = late ? Vec2{0.05f, 0.05f} : Vec2{-0.05f, 0.12f};
  p.torso = late ? 45 : 8;
  p.hip = late ? Vec2{-0.15f, 0.36f} : Vec2{-0.26f, 0.34f};
  return p;
}

BikePose can_can(bool late) {
  BikePose p = seated_pose();
  p.hip = {-0.18f, 0.38f};
  p.torso = 18;
  p.head = 0;
  p.foot_near = late ? Vec2{0.64f, 0.7f} : Vec2{0.6f, 0.58f};
  p.bike_tilt = late ? 4 : 0;
  return p;
}

BikePose lazy_boy(bool late) {
  BikePose p = seated_pose();
  p.hip = {-0.25f, 0.33f};
  p.torso = late ? -78 : -68;
  p.head = 35;
  p.hand_near = {-0.92f, 0.68f};
  p.hand_far = {-0.88f, 0.74f};
  p.foot_near = {0.4f, 0.5f};
  p.foot_far = {0.42f, 0.52f};
  p.bike_tilt = late ? 8 : 4;
  return p;
}
}  // namespace

BikePose seated_pose() { return BikePose{}; }

std::vector<std::pair<std::string, PoseClip>> make_bike_clips() {
  std::vector<std::pair<std::string, PoseClip>> clips;

  PoseClip idle;
  BikePose bob = seated_pose();
  bob.hip.y += 0.012f;
  bob.torso += 2;
  idle.keys = {{0, seated_pose()}, {0.9f, bob}, {1.8f, seated_pose()}};
  idle.loop = true;
  idle.blend_in = 0.2f;
  clips.emplace_back(std::string(bike_names::SittingIdle), idle);

  BikePose back = seated_pose();
  back.hip = {-0.3f, 0.34f};
  back.torso = 14;
  back.head = 5;
  PoseClip lean_back = held(back, 0.25f);
  // The lean-back pose is fired once per tilt episode and renewed every second while the
  // bike stays tilted; held, it does not bob back to the seat in between.
  lean_back.keys.push_back({1.25f, back});
  lean_back.keys.push_back({1.55f, seated_pose()});
  lean_back.next = std::string(bike_names::SittingIdle);
  clips.emplace_back(std::string(bike_names::LeanBackward), lean_back);

  BikePose fwd = seated_pose();
  fwd.hip = {-0.08f, 0.42f};
  fwd.torso = 55;
  fwd.head = -28;
  clips.emplace_back(std::string(bike_names::LeanForward), held(fwd, 0.25f));

  BikePose half = seated_pose();
  half.hip = {-0.12f, 0.56f};
  half.torso = 36;
  half.head = -12;
  clips.emplace_back(std::string(bike_names::HalfIdle), held(half, 0.3f));

  BikePose (*stunts[])(bool) = {superman,    no_hander, heel_clicker, nac_nac,
                                cliffhanger, whip,      can_can,      lazy_boy};
  for (int i = 0; i < 8; ++i)
    clips.emplace_back(std::string(bike_names::Stunt) + std::to_string(i + 1),
                       stunt(stunts[i](false), stunts[i](true)));
  return clips;
}
