#include "bike/pose_library.h"

#include "bike/bike_names.h"

namespace {
using eng::Vec2;

// A stunt lasts as long as before (1.22 s of game time, 3 s on screen in the slow motion):
// the pose is reached quickly, held most of the stunt, and eased back to the seat.
constexpr float kStuntIn = 0.18f;    // seconds to reach a stunt's pose
constexpr float kStuntHold = 0.76f;  // seconds the pose is held, swaying a little
constexpr float kStuntOut = 0.28f;   // seconds back to the seat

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
  c.blend_in = 0.08f;
  return c;
}

// A pose held until another trigger comes (the lean poses).
PoseClip held(const BikePose& p, float in_time) {
  PoseClip c;
  c.keys = {{0, seated_pose()}, {in_time, p}, {in_time + 0.01f, p}};
  c.hold_from = in_time;
  return c;
}

// Every stunt changes the rider's outline a long way from the seated one, so it reads at
// race speed: the body stretched out flat, arms or legs thrown wide of the bike.

// Superman: hands on the bar, body and both legs stretched out flat behind the bike.
BikePose superman(bool late) {
  BikePose p = seated_pose();
  p.hip = late ? Vec2{-0.62f, 0.86f} : Vec2{-0.56f, 0.8f};
  p.torso = late ? 82 : 78;
  p.head = -62;
  p.hand_near = {0.44f, 0.56f};
  p.hand_far = {0.44f, 0.56f};
  p.foot_near = late ? Vec2{-1.5f, 1.08f} : Vec2{-1.44f, 0.98f};
  p.foot_far = late ? Vec2{-1.46f, 0.84f} : Vec2{-1.42f, 0.76f};
  p.bike_tilt = late ? -8 : -5;
  p.bike_shift = {0, -0.04f};
  return p;
}

// No-hander: sitting up straight, both arms thrown up and wide in a V.
BikePose no_hander(bool late) {
  BikePose p = seated_pose();
  p.hip = {-0.24f, 0.38f};
  p.torso = late ? -8 : -2;
  p.head = 14;
  p.hand_near = late ? Vec2{-0.72f, 1.48f} : Vec2{-0.64f, 1.52f};
  p.hand_far = late ? Vec2{0.34f, 1.56f} : Vec2{0.26f, 1.6f};
  p.foot_near = {0.08f, -0.02f};
  p.foot_far = {0.08f, -0.02f};
  p.bike_tilt = late ? 12 : 8;
  return p;
}

// Heel clicker: hands on the bar, both legs swung out straight in front, over the front wheel.
BikePose heel_clicker(bool late) {
  BikePose p = seated_pose();
  p.hip = {-0.12f, 0.5f};
  p.torso = -16;
  p.head = 18;
  p.hand_near = {0.42f, 0.56f};
  p.hand_far = {0.42f, 0.56f};
  p.foot_near = late ? Vec2{1.02f, 1.12f} : Vec2{0.98f, 1.02f};
  p.foot_far = late ? Vec2{1.0f, 0.7f} : Vec2{0.96f, 0.66f};
  p.bike_tilt = late ? -12 : -8;
  return p;
}

// Nac-nac: half off the side, one leg swung high back over the seat, the other on its peg.
BikePose nac_nac(bool late) {
  BikePose p = seated_pose();
  p.hip = late ? Vec2{0.0f, 0.6f} : Vec2{-0.04f, 0.56f};
  p.torso = 48;
  p.head = -30;
  p.hand_near = {0.44f, 0.54f};
  p.hand_far = {0.44f, 0.54f};
  p.foot_near = late ? Vec2{-0.86f, 1.38f} : Vec2{-0.8f, 1.3f};
  p.foot_far = {0.02f, -0.06f};
  p.bike_tilt = late ? 14 : 10;
  return p;
}

// Cliffhanger: feet hooked under the bar, the rider stands up tall off the bike, arms high.
BikePose cliffhanger(bool late) {
  BikePose p = seated_pose();
  p.hip = late ? Vec2{0.08f, 1.14f} : Vec2{0.04f, 1.08f};
  p.torso = -6;
  p.head = 15;
  p.foot_near = {0.44f, 0.56f};
  p.foot_far = {0.46f, 0.58f};
  p.hand_near = late ? Vec2{-0.42f, 2.2f} : Vec2{-0.3f, 2.16f};
  p.hand_far = late ? Vec2{0.5f, 2.16f} : Vec2{0.4f, 2.18f};
  p.bike_tilt = late ? -18 : -12;
  return p;
}

// Whip: the bike is thrown hard nose-up and back down while the rider hangs off the bar, one
// leg trailing.
BikePose whip(bool late) {
  BikePose p = seated_pose();
  p.bike_tilt = late ? -30 : 42;
  p.bike_shift = late ? Vec2{0.05f, 0.05f} : Vec2{-0.05f, 0.14f};
  p.torso = late ? 58 : 10;
  p.hip = late ? Vec2{-0.2f, 0.5f} : Vec2{-0.34f, 0.46f};
  p.foot_near = late ? Vec2{-1.0f, 0.5f} : Vec2{-0.96f, 0.12f};
  return p;
}

// Can-can: one leg kicked high over the front of the bike, leaning back against it.
BikePose can_can(bool late) {
  BikePose p = seated_pose();
  p.hip = {-0.2f, 0.42f};
  p.torso = -12;
  p.head = 12;
  p.hand_near = {0.42f, 0.54f};
  p.hand_far = {0.42f, 0.54f};
  p.foot_near = late ? Vec2{0.86f, 1.42f} : Vec2{0.9f, 1.3f};
  p.bike_tilt = late ? 6 : 2;
  return p;
}

// Lazy boy: lying flat back along the seat, arms stretched out behind the head, feet on the bar.
BikePose lazy_boy(bool late) {
  BikePose p = seated_pose();
  p.hip = {-0.22f, 0.38f};
  p.torso = late ? -90 : -84;
  p.head = 40;
  p.hand_near = {-1.3f, 0.56f};
  p.hand_far = {-1.26f, 0.66f};
  p.foot_near = {0.56f, 0.74f};
  p.foot_far = {0.58f, 0.78f};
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
