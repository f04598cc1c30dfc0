/*
 * Turns a bike pose into a flat-shaded rider. draw() takes the pose and placement from the
 * chassis's BikeFrame, or from its own transform and own_pose without a chassis, and passes the
 * pose to joints(), which solves knees and elbows with reach(). The joints stay in the local frame
 * until f.world() maps each shape's points. Small depth offsets, more negative toward the viewer,
 * decide what covers what.
 */
#include "bike/rider_drawing.h"

#include <engine/object.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "bike/bike_animator.h"
#include "bike/bike_frame.h"

namespace {
constexpr float kFarShade = 0.68f;
// Depths relative to the chassis: the far limbs sit behind the bike, the rest in front.
constexpr float kFarDz = 0.14f, kTorsoDz = -0.12f, kHeadDz = -0.13f, kNearLegDz = -0.16f,
                kNearArmDz = -0.19f;

eng::Color shade(eng::Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Angles run clockwise from straight up, so 0 gives (0, 1) and 90 gives (1, 0), the way the rider
// faces.
eng::Vec2 up_dir(float deg_from_upright) {
  const float a = deg_from_upright * eng::kDeg2Rad;
  return {std::sin(a), std::cos(a)};
}
}  // namespace

eng::Vec2 RiderDrawing::reach(eng::Vec2 root, eng::Vec2 target, float l1, float l2, float bend) {
  const eng::Vec2 to = target - root;
  float d = to.length();
  // A target on top of the root has no direction, so the limb falls back to pointing straight down
  // instead of dividing by zero.
  const eng::Vec2 dir = d > 1e-5f ? to / d : eng::Vec2{0, -1};
  // Keeps the triangle solvable: a target too far leaves the limb almost straight, and the lower
  // bound keeps d above zero for the division below, even with equal bones.
  d = std::clamp(d, std::fabs(l1 - l2) + 1e-3f, l1 + l2 - 1e-3f);
  // Law of cosines for the angle at the root. With both bones 0.45 and d = 0.45, c is 0.5, so the
  // first bone turns 60 degrees off the root-target line.
  const float c = std::clamp((l1 * l1 + d * d - l2 * l2) / (2 * l1 * d), -1.0f, 1.0f);
  const float a = std::acos(c) * eng::kRad2Deg;
  return root + dir.rotated(bend * a) * l1;
}

RiderDrawing::Joints RiderDrawing::joints(const BikePose& pose) {
  Joints j;
  j.hip = pose.hip;
  j.shoulder = j.hip + up_dir(pose.torso) * kTorso;
  // The head follows only 0.6 of the torso's lean, then adds its own angle: torso 30 and head 10
  // give 28 degrees from upright. The helmet in draw() repeats this sum, so change them together.
  j.head = j.shoulder + up_dir(pose.torso * 0.6f + pose.head) * 0.2f;
  auto leg = [&](eng::Vec2 foot, eng::Vec2& knee, eng::Vec2& ankle) {
    // Bend 1 pushes the knee forward for a foot below the hip; the arms use -1, which drops the
    // elbow below a hand held forward.
    knee = reach(j.hip, foot, kThigh, kShin, 1);
    // The shin keeps its full length, so when the foot target is out of reach the ankle stops
    // short of it rather than stretching the leg.
    ankle = knee + (foot - knee).normalized() * kShin;
  };
  auto arm = [&](eng::Vec2 hand, eng::Vec2& elbow, eng::Vec2& wrist) {
    elbow = reach(j.shoulder, hand, kUpperArm, kForearm, -1);
    wrist = elbow + (hand - elbow).normalized() * kForearm;
  };
  leg(pose.foot_near, j.knee_near, j.ankle_near);
  leg(pose.foot_far, j.knee_far, j.ankle_far);
  arm(pose.hand_near, j.elbow_near, j.wrist_near);
  arm(pose.hand_far, j.elbow_far, j.wrist_far);
  return j;
}

void RiderDrawing::draw(eng::DrawList& list) {
  BikeFrame f;
  BikePose pose = own_pose;
  if (chassis) {
    f = BikeFrame::of(chassis, anim);
    pose = f.pose;
  } else {
    const eng::Vec3 p = transform().position();
    f.origin = p.xy();
    f.z = p.z;
    f.angle = transform().rotation_z();
    f.pose = own_pose;
  }
  auto W = [&](eng::Vec2 l, float dz) { return f.world(l, dz); };
  auto limb = [&](eng::Vec2 a, eng::Vec2 b, float w, eng::Color c, float dz) {
    list.line(W(a, dz), W(b, dz), w, c);
    // Rounds off the far end with a disc as wide as the line, which also fills the gap where the
    // next segment starts at an angle.
    list.circle(W(b, dz), w * 0.5f, c, 8);
  };

  const Joints j = joints(pose);
  const eng::Vec2 hip = j.hip, shoulder = j.shoulder, head = j.head;

  auto leg = [&](eng::Vec2 knee, eng::Vec2 ankle, eng::Color pc, eng::Color bc, float dz) {
    limb(hip, knee, 0.17f, pc, dz);
    limb(knee, ankle, 0.14f, pc, dz);
    // Boot: toe forward along the bike.
    const std::array<eng::Vec3, 4> boot{W(ankle + eng::Vec2{-0.06f, 0.1f}, dz - 0.005f),
                                        W(ankle + eng::Vec2{0.06f, 0.08f}, dz - 0.005f),
                                        W(ankle + eng::Vec2{0.16f, -0.04f}, dz - 0.005f),
                                        W(ankle + eng::Vec2{-0.07f, -0.05f}, dz - 0.005f)};
    list.polygon(boot, bc);
  };
  auto arm = [&](eng::Vec2 elbow, eng::Vec2 wrist, eng::Color jc, float dz) {
    limb(shoulder, elbow, 0.12f, jc, dz);
    limb(elbow, wrist, 0.1f, jc, dz);
    list.circle(W(wrist, dz - 0.005f), 0.06f, boots, 8);  // glove
  };

  // Far side, behind the bike.
  leg(j.knee_far, j.ankle_far, shade(pants, kFarShade), shade(boots, kFarShade), kFarDz);
  arm(j.elbow_far, j.wrist_far, shade(jacket, kFarShade), kFarDz);

  // Torso: a tapered block from the hips to the shoulders, with a chest stripe.
  const eng::Vec2 across = (shoulder - hip).normalized().rotated(90);
  const std::array<eng::Vec3, 4> torso{
      W(hip + across * 0.11f, kTorsoDz), W(shoulder + across * 0.13f, kTorsoDz),
      W(shoulder - across * 0.12f, kTorsoDz), W(hip - across * 0.1f, kTorsoDz)};
  list.polygon(torso, jacket);
  list.line(W(hip + (shoulder - hip) * 0.55f - across * 0.11f, kTorsoDz - 0.005f),
            W(hip + (shoulder - hip) * 0.55f + across * 0.12f, kTorsoDz - 0.005f), 0.05f,
            shade(helmet, 0.95f));
  // Covers the seam where the thighs meet the torso block.
  list.circle(W(hip, kTorsoDz), 0.11f, pants, 10);

  // Helmet with visor and chin guard, facing forward.
  const float hr = 0.17f;
  list.circle(W(head, kHeadDz), hr, helmet, 18);
  // A quarter turn clockwise from the head's up direction, so visor, chin guard and peak tilt
  // together with the head.
  const eng::Vec2 face = up_dir(pose.torso * 0.6f + pose.head + 90);
  const eng::Vec2 hup = up_dir(pose.torso * 0.6f + pose.head);
  const std::array<eng::Vec3, 4> vis{
      W(head + face * (hr * 0.35f) + hup * (hr * 0.35f), kHeadDz - 0.005f),
      W(head + face * (hr * 1.02f) + hup * (hr * 0.25f), kHeadDz - 0.005f),
      W(head + face * (hr * 1.0f) - hup * (hr * 0.15f), kHeadDz - 0.005f),
      W(head + face * (hr * 0.3f) - hup * (hr * 0.05f), kHeadDz - 0.005f)};
  list.polygon(vis, visor);
  const std::array<eng::Vec3, 3> chin{
      W(head + face * (hr * 0.6f) - hup * (hr * 0.3f), kHeadDz - 0.006f),
      W(head + face * (hr * 1.25f) - hup * (hr * 0.45f), kHeadDz - 0.006f),
      W(head + face * (hr * 0.3f) - hup * (hr * 0.95f), kHeadDz - 0.006f)};
  list.polygon(chin, shade(helmet, 0.8f));
  list.line(W(head - face * (hr * 0.9f) + hup * (hr * 0.55f), kHeadDz - 0.006f),
            W(head + face * (hr * 0.5f) + hup * (hr * 0.95f), kHeadDz - 0.006f), 0.05f,
            shade(helmet, 0.75f));  // peak

  // Near side, in front of everything.
  leg(j.knee_near, j.ankle_near, pants, boots, kNearLegDz);
  arm(j.elbow_near, j.wrist_near, jacket, kNearArmDz);
}
