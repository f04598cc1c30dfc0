/*
 * Stops the channel on destruction, provided it can still be locked and is not destroyed.
 */
#include "audio/scene_loop_stop.h"

void SceneLoopStop::on_destroy() {
  if (auto c = channel.lock(); c && !c->destroyed()) c->stop();
}
