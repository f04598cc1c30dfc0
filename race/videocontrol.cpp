/*
 * Starts the video on its own object and sets a timer that reveals the skip button. The timed call
 * goes by name, so on_create registers it before on_start asks for it.
 */
#include "race/videocontrol.h"

#include <engine/object.h>
#include <engine/time.h>

#include <string>

#include "race/race_names.h"
#include "race/video_player.h"

void videocontrol::on_create() {
  register_operation(std::string(race_names::VideoSkipOffer), [this] { gae(); });
}

void videocontrol::on_start() {
  // Both the clip and the skip delay run on game time, so a time scale left at 0 would freeze
  // them.
  eng::time().time_scale = 1;
  videoPlayer = game_object()->get_component<VideoPlayer>();
  invoke(std::string(race_names::VideoSkipOffer), kSkipOfferDelay);
  if (videoPlayer) {
    videoPlayer->on_end([this](VideoPlayer& vp) { OnVideoEnd(vp); });
    videoPlayer->play();
  }
}

void videocontrol::gae() {
  if (SkipBtn) SkipBtn->set_active(true);
}

void videocontrol::OnVideoEnd(VideoPlayer& /*vp*/) {}

void videocontrol::LoadNextScene() {}
