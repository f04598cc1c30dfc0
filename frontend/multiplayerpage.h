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
//
// The row of seats above the cards lights one seat per rider found: the player's when the
// player side connects, then one for each opponent as its slot connects. The back button
// (Escape, a controller's B) ends the search where it is: nothing more connects, the race is
// not asked for (or no longer), and the level page shows again. Showing the page again
// searches anew; slots that found their rider keep it.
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
  /// The seat icons: seat 0 the player, seat k + 1 opponent slot k (optional).
  std::vector<eng::GameObject*> seats;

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
  /// Lights the seats of the riders found, after the frame's sequences have connected them.
  void on_late_update() override;

  /// Bound to the back button, Escape and B: the search stops and the level page shows
  /// again; no race starts.
  void Cancel();
  /// Whether seat k shows its rider found (lit).
  bool seat_lit(size_t k) const;

  /// The player side connects: indicators hidden, the shown slots collected into `ais`.
  void StopLoadingImg();
  /// Asks for the race once every needed slot has connected.
  void CheckPlayersConnectivity();
  /// The player's dot texts until the player side has connected (the argument is not used).
  eng::Sequence ConnectingEffect(float delay);

  /// Opponents in a race of the chosen size: 1, 3 or 5 (0 without a chosen size).
  static int opponents_needed();

 private:
  void light_seats();
  bool started_ = false;    // on_start has run
  bool cancelled_ = false;  // left through Cancel; the next showing restarts the search
  std::vector<bool> lit_;   // per seat, as drawn
  std::vector<float> pop_;  // per seat, seconds left of its lighting pop
};
