/*
 * Climbs to the topmost ancestor and marks that one persistent.
 */
#include "ui/live_script.h"

#include <engine/object.h>

void LiveScript::on_start() {
  eng::GameObject* root = game_object();
  while (root->parent()) root = root->parent();
  root->dont_destroy_on_load();
}
