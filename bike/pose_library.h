#pragma once
// The bike's animation clips: seated idle, the lean poses and the eight stunts, as key poses
// in the chassis's frame. Every stunt clip ends with the "StuntEnd" event and returns to the
// seated idle.
#include <string>
#include <utility>
#include <vector>

#include "bike/bike_animator.h"

/// Every state of the bike animator, by trigger name.
std::vector<std::pair<std::string, PoseClip>> make_bike_clips();

/// The seated riding pose (hands on the bar, feet on the pegs).
BikePose seated_pose();
