#pragma once
// RaceKeys: the race screen's buttons on a keyboard and a game controller, pressed as taps on
// the real buttons so that every key goes the way a finger would.
//
//   Escape, P, controller Start    pause; on the pause panel, resume
//   Return, controller A           on the pause panel, resume; on the reward and results
//                                  pages, their first button (Collect, Continue or Retry);
//                                  after a crash, once the wreck has been shown for a
//                                  second, put the bike back at once
//   Escape, controller B           on the results page, Home
//
// A race that is being ridden also pauses (the pause panel, sound off) when the window loses
// the focus and when the controller in use is unplugged; the player resumes from the panel.
//
// Riding keys (throttle, lean, jump, boost) are KeyboardTouchDriver's, on the controls
// overlay; the help panel and the intro's skip are there too.
#include <engine/component.h>
#include <engine/handle.h>
#include <engine/object.h>

#include <array>

namespace eng {
class Input;
}

class RaceKeys : public eng::Component {
 protected:
  void on_update() override;
  void on_application_focus(bool focused) override;

 private:
  bool pause_keys(eng::Input& in);
  bool confirm_keys(eng::Input& in);
  /// Pauses the race when it is being ridden (its pause button is there to press).
  void pause_ride();
  /// Whether a page after the finish shows one of its buttons (asked every frame): the
  /// buttons are found by name once and kept.
  bool finish_button_shown();
  std::array<eng::Handle<eng::GameObject>, 4> finish_buttons_{};
};
