#pragma once
// WheelContactRelay: passes the contacts of a wheel (a body of its own, so its contacts do not
// reach the chassis) to the track-object handler of the bike the wheel belongs to (the
// DestroyPlayer on the wheel's parent chain). DestroyPlayer adds one to each wheel.
#include <engine/component.h>

class WheelContactRelay : public eng::Component {
 protected:
  void on_collision_enter(const eng::Collision2D& c) override;
  void on_trigger_enter(eng::Collider2D& other) override;
};
