/*
 * Sets whether a panel's big banner is active each time the panel is enabled, by pairing five
 * remote switches with the panel's own flags.
 */
#include "services/check_big_banner.h"

#include <engine/object.h>

#include "services/remote_config.h"
#include "services/remote_keys.h"

namespace {
bool remote(std::string_view key) {
  // With no RemoteConfig yet, the switch reads off.
  return RemoteConfig::instance && RemoteConfig::instance->GetBool(key);
}
}  // namespace

void CheckBigBanner::on_enable() {
  if (!bigBanner) return;
  // A switch counts only beside its own flag: a panel with just `pause` set ignores the exit
  // switch, and one with no flag set hides its banner.
  const bool on[] = {remote(remote_keys::vako_bigbanner_ad_setting) && settings,
                     remote(remote_keys::vako_bigbanner_ad_exit) && exit,
                     remote(remote_keys::vako_bigbanner_ad_pause) && pause,
                     remote(remote_keys::vako_bigbanner_ad_fail) && fail,
                     remote(remote_keys::vako_bigbanner_ad_complete) && complete};
  bool show = false;
  for (bool b : on) show = show || b;
  bigBanner->set_active(show);
}
