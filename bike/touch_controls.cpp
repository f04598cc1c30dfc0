/*
 * Assembles the touch overlay from the kButtons table: a root with its own camera, a holder for
 * the jump button, and one object per table row with collider, drawing and input component. Button
 * positions are not set here; each button is handed to TouchControlsLayout as a slot with its
 * corner and offset. The build is registered as a world resource, so it can be created by path.
 */
#include "bike/touch_controls.h"

#include <engine/box_collider3d.h>
#include <engine/object.h>
#include <engine/render.h>
#include <engine/world.h>

#include <string>

#include "bike/bike_names.h"
#include "bike/joy_stick_test.h"
#include "bike/keyboard_touch_driver.h"
#include "bike/touch_button_drawing.h"
#include "bike/touch_controls_layout.h"
#include "bike/ui_cam_button.h"
#include "state/key_bindings.h"

namespace {
// Far below every track, so the race camera never shows the buttons.
const eng::Vec3 kOverlayPosition{0, -5000, 0};
constexpr float kViewHalfHeight = 5;  // the overlay view is 10 units tall
// Neighbouring buttons in the table are 2.2 units apart, which leaves a gap of 0.4 between their
// rims; a radius above 1.1 would make them overlap.
constexpr float kButtonRadius = 0.9f;

// The offset is measured inward from the corner on both axes. LeftLean, with anchor (-1, -1) and
// offset (1.25, 1.3), sits at y = -5 + 1.3 = -3.7 from the view's centre when the half height is
// 5.
struct ButtonSpec {
  std::string_view name;
  TouchButtonDrawing::Icon icon;
  uint32_t tint;
  eng::Vec2 anchor;  // screen corner
  eng::Vec2 offset;  // from that corner, view units
};

// Leans on the left thumb, brake and throttle on the right, jump above the throttle.
constexpr ButtonSpec kButtons[] = {
    {bike_names::LeftLean, TouchButtonDrawing::Icon::lean_back, 0x2f7dd1, {-1, -1}, {1.25f, 1.3f}},
    {bike_names::RightLean,
     TouchButtonDrawing::Icon::lean_forward,
     0x2f7dd1,
     {-1, -1},
     {3.45f, 1.3f}},
    {bike_names::BackwardInput,
     TouchButtonDrawing::Icon::backward,
     0xd8462b,
     {1, -1},
     {3.45f, 1.3f}},
    {bike_names::ForwardInput, TouchButtonDrawing::Icon::forward, 0x3aa655, {1, -1}, {1.25f, 1.3f}},
    {bike_names::JumpLean, TouchButtonDrawing::Icon::jump, 0xe0a21b, {1, -1}, {1.25f, 3.5f}},
};

KeyBindings::Action action_of(std::string_view button) {
  using A = KeyBindings::Action;
  if (button == bike_names::LeftLean) return A::lean_back;
  if (button == bike_names::RightLean) return A::lean_forward;
  if (button == bike_names::BackwardInput) return A::brake;
  if (button == bike_names::JumpLean) return A::jump;
  // ForwardInput ends up here, and so would any new button name without its own line above.
  return A::throttle;
}

eng::GameObject* make_button(const ButtonSpec& spec, eng::GameObject* parent) {
  eng::GameObject* b = eng::GameObject::create(std::string(spec.name), parent);
  b->layer = kControlsLayer;
  // The box is as wide as the disc's diameter, 1.8 units, so touches just outside the rim at the
  // corners also hit.
  b->add_component<eng::BoxCollider3D>(eng::Vec3{kButtonRadius * 2, kButtonRadius * 2, 0.2f});
  auto& d = b->add_component<TouchButtonDrawing>();
  d.icon = spec.icon;
  d.radius = kButtonRadius;
  d.tint = eng::Color::hex(spec.tint);
  // Read once while building, so a later change of bindings does not alter this label.
  d.key_label = KeyBindings::keys_text(action_of(spec.name));  // the keys in force this race
  d.label_left = spec.name == bike_names::JumpLean;
  auto& j = b->add_component<JoyStickTest>();
  j.isLean = spec.name == bike_names::LeftLean || spec.name == bike_names::RightLean;
  return b;
}
}  // namespace

eng::GameObject* build_touch_controls() {
  eng::GameObject* root = eng::GameObject::create(std::string(bike_names::ControlsResource));
  root->layer = kControlsLayer;
  root->transform().set_position(kOverlayPosition);

  auto& cam = root->add_component<eng::Camera>();
  cam.projection = eng::Projection::orthographic;
  cam.orthographic_size = kViewHalfHeight;
  cam.near_clip = 0.1f;
  cam.far_clip = 50;
  cam.depth = kControlsCameraDepth;
  // Keeps the picture already drawn by the race camera, over which the buttons appear.
  cam.clear = false;
  // The mask is a bit set, so layer 8 becomes 1 << 8 = 256. An object left on another layer would
  // be invisible to this camera, which is why root, holder and buttons all set theirs.
  cam.culling_mask = 1u << kControlsLayer;

  auto& layout = root->add_component<TouchControlsLayout>();
  layout.camera = &cam;
  layout.design_half_height = kViewHalfHeight;

  // The jump button's holder: the race's UiCamButton shows and hides it.
  eng::GameObject* holder =
      eng::GameObject::create(std::string(bike_names::UiCamButtonHolder), root);
  holder->layer = kControlsLayer;

  auto& jump_holder = holder->add_component<UiCamButton>();
  for (const ButtonSpec& spec : kButtons) {
    // Only the jump button hangs under the holder, so it can be hidden without touching the
    // others, yet it still gets a layout slot like them.
    eng::GameObject* parent = spec.name == bike_names::JumpLean ? holder : root;
    eng::GameObject* b = make_button(spec, parent);
    layout.slots.push_back({b, spec.anchor, spec.offset});
    if (spec.name == bike_names::JumpLean) jump_holder.bikeJump = b;
  }

  auto& keys = root->add_component<KeyboardTouchDriver>();
  keys.overlay = root;
  return root;
}

void register_touch_controls_resource() {
  const std::string path(bike_names::ControlsResource);
  // An existing registration is kept, which makes repeated calls harmless.
  if (eng::World::get().resource(path)) return;
  eng::World::get().register_resource(path, [] { return build_touch_controls(); });
}
