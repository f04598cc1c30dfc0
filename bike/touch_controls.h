#pragma once
// The touch-controls overlay "UICamera(Controls)": an orthographic overlay camera (high depth,
// its own layer) and the five round touch buttons "ForwardInput", "BackwardInput", "LeftLean",
// "RightLean" and "JumpLean", each a BoxCollider3D hit by rays through the touches. JumpLean
// sits under the holder object that carries UiCamButton. The overlay also carries the keyboard
// and controller driver.
//
// The overlay lives far below the track so that the race camera never sees it; its camera sees
// only kControlsLayer.
#include <cstdint>

namespace eng {
class GameObject;
}

/// Layer of every overlay object.
inline constexpr int kControlsLayer = 8;
/// Draw order of the overlay camera (over the race camera, under the screen UI).
inline constexpr float kControlsCameraDepth = 50;

/// Registers the overlay as a stored template under "UICamera(Controls)" (once; later calls
/// do nothing).
void register_touch_controls_resource();

/// Builds the overlay (the template's body); call inside a build.
eng::GameObject* build_touch_controls();
