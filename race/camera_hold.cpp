/*
 * Saves each camera's clear flag and layer mask, blanks both, and restores them on release unless
 * the camera has been destroyed.
 */
#include "race/camera_hold.h"

#include <algorithm>

void CameraHold::hold(const std::vector<eng::Camera*>& cameras) {
  for (eng::Camera* c : cameras) {
    if (!c || c->destroyed()) continue;
    // Saving a held camera again would record the blanked values as its own.
    if (std::any_of(held_.begin(), held_.end(), [c](const Held& h) { return h.camera == c; }))
      continue;
    held_.push_back({c, c->clear, c->culling_mask});
    c->clear = false;
    c->culling_mask = 0;
  }
}

void CameraHold::release() {
  for (const Held& h : held_) {
    if (!h.camera || h.camera->destroyed()) continue;
    h.camera->clear = h.clear;
    h.camera->culling_mask = h.mask;
  }
  held_.clear();
}
