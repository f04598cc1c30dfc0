/*
 * Shows the platform's reply to a share as a toast, timed in unscaled seconds.
 */
#include "services/share_app.h"

#include <engine/object.h>
#include <engine/platform.h>
#include <engine/time.h>
#include <engine/ui_text.h>

void ShareApp::shareText() {
  const std::string message = eng::platform::share_text(subject, body);
  if (toastText) toastText->text = message;
  if (toast) toast->set_active(true);
  // Sharing again while the toast is up restarts its full time.
  toast_left_ = kToastSeconds;
}

void ShareApp::on_update() {
  if (toast_left_ <= 0) return;
  toast_left_ -= eng::time().unscaled_delta_time;
  if (toast_left_ <= 0 && toast) toast->set_active(false);
}
