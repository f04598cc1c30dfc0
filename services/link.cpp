/*
 * Passes the button's address to the platform, and the object's destruction to an optional
 * callback.
 */
#include "services/link.h"

#include <engine/platform.h>

bool Link::Open() { return eng::platform::open_url(url); }

void Link::on_destroy() {
  if (removeMeFromList) removeMeFromList(game_object());
}
