/*
 * Runs a clip as a small state machine: play() takes over the screen, on_update advances the time
 * and poses the camera, and stop() gives the screen back.
 */
#include "race/video_player.h"

#include <engine/object.h>
#include <engine/render.h>
#include <engine/time.h>
#include <engine/ui_canvas_group.h>
#include <engine/world.h>

#include <algorithm>

namespace {
constexpr float kTitleFade = 0.5f;  // seconds

void cover(eng::CanvasGroup* group, bool hidden) {
  if (!group) return;
  group->alpha = hidden ? 0.0f : 1.0f;
  group->interactable = !hidden;
  group->blocks_raycasts = !hidden;
}
}  // namespace

void VideoPlayer::play() {
  playing_ = true;
  hold_other_cameras();
  time_ = 0;
  cover(covers, true);
  pose_camera();
}

void VideoPlayer::stop() {
  // Makes a second stop harmless, so on_disable can call it whether or not a clip is running.
  if (!playing_) return;
  playing_ = false;
  cover(covers, false);
  hold_.release();
}

void VideoPlayer::on_disable() { stop(); }

void VideoPlayer::pose_camera() {
  if (camera) {
    CameraKey k = CameraKey::sample(clip, time_);
    camera->transform().set_position(k.position);
    camera->transform().set_euler(k.euler);
  }
  if (title) {
    float in = std::clamp((time_ - titleIn) / kTitleFade, 0.0f, 1.0f);
    float out = std::clamp((titleOut - time_) / kTitleFade, 0.0f, 1.0f);
    // The smaller ramp wins. With the default times alpha is 0.5 at 0.85 s, 1 from 1.1 s to 3.7 s,
    // and 0 again from 4.2 s.
    title->alpha = std::min(in, out);
  }
}

void VideoPlayer::hold_other_cameras() {
  std::vector<eng::Camera*> others;
  eng::Camera* own = camera ? camera->get_component<eng::Camera>() : nullptr;
  for (eng::Camera* c : eng::find_objects_of_type<eng::Camera>())
    if (c != own) others.push_back(c);
  hold_.hold(others);
}

void VideoPlayer::on_update() {
  if (!playing_) return;
  hold_other_cameras();
  time_ += eng::time().delta_time;
  if (time_ >= length) {
    time_ = length;
    pose_camera();
    // Stopping comes before the listeners, so one of them may call play() again without being
    // undone here.
    stop();
    // Walks a copy, because a listener that calls on_end would otherwise grow the vector during
    // the loop.
    auto listeners = end_listeners_;
    for (auto& fn : listeners) fn(*this);
    return;
  }
  pose_camera();
}
