#pragma once
// Multiplayerpage: the opponent search page, shown after Play on the level page. It presents
// the race as an online match being put together: the player's picture and name with a
// spinner, and one, three or five opponent slots that each "connect" after a random delay.
// Nothing is sent anywhere: the opponents are the race's computer riders. Once every needed
// slot has connected, the page asks the level page to load the race.
//
// The race scene reads `_instance->ais` (entry k's `name` for its computer rider k) after the
// menu scene is gone: `ais` holds shared owners of the slot components, so each entry's name
// stays readable.
//
// The completion check asks for the race once: later checks find `canStartGame` set and stop.
#include <engine/component.h>
#include <engine/object.h>
#include <engine/world.h>

#include <memory>
#include <vector>

#include "frontend/online_player_details.h"

namespace eng {
class AudioSource;
class Image;
}  // namespace eng

class Multiplayerpage : public eng::Component {
 public:
  /// Where the slot panel goes for a two-racer race (local position, canvas units).
  static constexpr float kTwoRacerPopupX = 180, kTwoRacerPopupY = -125;
  /// Game seconds from the page showing to the player side connecting.
  static constexpr float kPlayerConnectSeconds = 2.0f;
  /// Game seconds between completion checks.
  static constexpr float kCheckPeriod = 1.0f;
  static constexpr float kSpinDegreesPerSecond = -500.0f;

  static inline eng::InstanceSlot<Multiplayerpage> _instance;

  // --- scene-set ---
  /// The page's connecting sound; switched off on completion.
  eng::AudioSource* playerConnecting = nullptr;
  /// The player's picture and name.
  eng::Image* playerImage = nullptr;
  eng::GameObject* playerName = nullptr;
  /// The player's connecting indicators.
  eng::GameObject* playerConnectingTxt = nullptr;
  eng::GameObject* playerLoadingImg = nullptr;
  /// The panel that holds the slots; moved by race size.
  eng::GameObject* popup = nullptr;
  /// The opponent slot objects, in slot order.
  std::vector<eng::GameObject*> aiIcons;
  /// The player's card and the "VS" badge, placed by race size with the slot panel
  /// (optional).
  eng::GameObject* playerCard = nullptr;
  eng::GameObject* vsBadge = nullptr;

  /// The player side has connected.
  bool isConnected = false;
  /// The opponents found when the player side connected, in slot order.
  std::vector<std::shared_ptr<OnlinePlayerDetails>> ais;
  /// The same as `ais`.
  std::vector<std::shared_ptr<OnlinePlayerDetails>> onlinePlayers;
  /// Set on completion.
  bool canStartGame = false;
  /// Game seconds between dot steps.
  float delayToDots = 0.3f;
  /// The player's spinner turns.
  bool rotate = false;

  /// Registers; takes the stored avatar's search picture from the profile.
  void on_create() override;
  /// Player picture and name, layout by race size, the player side starts connecting.
  void on_enable() override;
  /// Connecting sound; the completion check every second, first at once.
  void on_start() override;
  /// Turns the player's spinner while `rotate` is set.
  void on_update() override;

  /// The player side connects: indicators hidden, the shown slots collected into `ais`.
  void StopLoadingImg();
  /// Asks for the race once every needed slot has connected.
  void CheckPlayersConnectivity();
  /// The player's dot texts until the player side has connected (the argument is not used).
  eng::Sequence ConnectingEffect(float delay);

  /// Opponents in a race of the chosen size: 1, 3 or 5 (0 without a chosen size).
  static int opponents_needed();
};
