/*
 * Takes the player from launch to the menu by one of two routes. With consent stored, on_enable
 * goes straight to changepannel; otherwise the panel waits for okbtn, which stores the consent and
 * then joins the same route. The key handler taps the OK button instead of calling okbtn itself.
 */
#include "frontend/splash.h"

#include <engine/input.h>
#include <engine/scene.h>

#include <string>

#include "frontend/menu_names.h"
#include "services/analytics_events.h"
#include "services/analytics_service.h"
#include "state/pref_keys.h"

void Splash::on_enable() {
  if (pref_keys::privacy.get() != 0) {
    changepannel();
    return;
  }
  if (privacypol) privacypol->set_active(true);
}

void Splash::on_start() { AnalyticsService::LogEvent(analytics_events::game_start); }

void Splash::on_update() {
  eng::Input* in = eng::Input::get();
  // Keys count only while the consent panel is visible, so they do nothing during the loading
  // wait.
  if (!in || !privacypol || !privacypol->active_in_hierarchy()) return;
  if (!in->get_key_down("Return") && !in->get_key_down("Keypad Enter") &&
      !in->controller_button_down("a"))
    return;
  // A tap on OK, so the key goes the way a finger would (once: the panel hides with it).
  if (eng::GameObject* ok = privacypol->find_descendant(std::string(menu_names::privacyOkBtn));
      ok && ok->active_in_hierarchy())
    in->tap(ok);
}

void Splash::okbtn() {
  pref_keys::lotteryavailabe.set(1);
  pref_keys::spinavailabe.set(1);
  pref_keys::MenuTutorial.set(1);
  pref_keys::cardavailble.set(1);
  // A nonzero value here makes later launches skip the panel, and with it the grants above.
  pref_keys::privacy.set(1);
  changepannel();
}

void Splash::changepannel() { start_sequence(SplashSteps()); }

eng::Sequence Splash::SplashSteps() {
  co_await eng::next_frame();
  if (loading) loading->set_active(true);
  co_await eng::wait(kLoadingSeconds);
  eng::SceneManager::load(std::string(menu_names::MenuScene));
}
