/*
 * Hides the race's loading objects each time the view is enabled; on start it registers the view
 * and writes the stored coin balance.
 */
#include "race/level_fail.h"

#include <engine/object.h>
#include <engine/ui_text.h>

#include <string>

#include "race/game_manager.h"
#include "state/pref_keys.h"

void LevelFail::on_enable() {
  isLevelFail = true;
  if (GameManager::_instance && GameManager::_instance->loading) {
    GameManager::_instance->loading->set_active(false);
    if (GameManager::_instance->staticLoading)
      GameManager::_instance->staticLoading->set_active(false);
  }
}

void LevelFail::on_start() {
  _instance = this;
  // The text is a snapshot: a balance that changes later needs another call.
  UpdateCoinText();
}

void LevelFail::UpdateCoinText() {
  if (totalCoinsText) totalCoinsText->text = std::to_string(pref_keys::totalCoins.get());
}
