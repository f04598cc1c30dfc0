/*
 * Runs the opponent search as a timed show on one page. Each showing resets the player side, lays
 * the page out by race size and starts a two-second timer; when it fires, StopLoadingImg() gathers
 * the visible slots into `ais`. A repeating check then waits until the needed slots report
 * connected and tells the level page to load the race. Meanwhile the frame updates turn the
 * spinner and light the seats from the same flags. Timers are started and cancelled by operation
 * name, so on_create() has to register those names first.
 */
#include "frontend/multiplayerpage.h"

#include <engine/audio.h>
#include <engine/time.h>
#include <engine/ui_builders.h>
#include <engine/ui_image.h>
#include <engine/ui_rect_transform.h>

#include <algorithm>
#include <string>

#include "frontend/avatar_selection.h"
#include "frontend/level_selection.h"
#include "frontend/mode_selection.h"
#include "frontend/page_names.h"
#include "frontend/search_sounds.h"
#include "state/player_name.h"
#include "state/pref_keys.h"
#include "state/race_choice.h"

namespace {

void show(eng::GameObject* o, bool on) {
  if (o) o->set_active(on);
}

void place(eng::GameObject* o, eng::Vec2 p) {
  if (eng::RectTransform* rt = eng::ui::rect_of(o)) rt->set_anchored_position(p);
}

// Where the player's card and the "VS" badge go: beside the one opponent in a two-racer
// race, above the row of opponents otherwise.
constexpr eng::Vec2 kPlayerCardBeside{-180, -125}, kVsBeside{0, -125};
constexpr eng::Vec2 kPlayerCardAbove{0, 90}, kVsAbove{0, -26};

// A seat waiting for its rider is a dim outline of itself; a found rider's seat is drawn in
// full and pops as it lights.
const eng::Color kSeatWaiting(0.32f, 0.3f, 0.42f, 0.75f);
const eng::Color kSeatFound(1, 1, 1, 1);
constexpr float kSeatPopSeconds = 0.25f, kSeatPopScale = 0.45f;

}  // namespace

// The player's own place is left out, so four racers need 3 opponents. Without a chosen size the
// result is 0, which hides the slots in on_enable().
int Multiplayerpage::opponents_needed() {
  if (!ModeSelection::_instance.has_value()) return 0;
  switch (ModeSelection::_instance->noOfRacers) {
    case ModeSelection::NoOfRacers::two:
      return 1;
    case ModeSelection::NoOfRacers::four:
      return 3;
    case ModeSelection::NoOfRacers::six:
      return 5;
  }
  return 0;
}

void Multiplayerpage::on_create() {
  _instance = this;
  register_operation(std::string(page_names::StopLoadingImg), [this] { StopLoadingImg(); });
  register_operation(std::string(page_names::CheckPlayersConnectivity),
                     [this] { CheckPlayersConnectivity(); });
  // The stored number counts from 1: 3 picks allConnectingSprites[2]. Zero or a number past the
  // end of the list leaves the picture as it was.
  const int n = pref_keys::playerimage.get();
  if (n > 0 && AvatarSelection::instance) {
    AvatarSelection& profile = *AvatarSelection::instance;
    if (n <= static_cast<int>(profile.allConnectingSprites.size()))
      profile.myConnectingImage = profile.allConnectingSprites[n - 1];
  }
}

void Multiplayerpage::on_enable() {
  // 1. The player's picture and name.
  if (AvatarSelection::instance && AvatarSelection::instance->myConnectingImage && playerImage)
    playerImage->sprite = AvatarSelection::instance->myConnectingImage->sprite;
  eng::ui::set_text(playerName, player_name::shown());

  // 2. The layout by race size.
  const int shown = opponents_needed();
  if (eng::RectTransform* rt = eng::ui::rect_of(popup)) {
    eng::Vec2 p = rt->anchored_position();
    rt->set_anchored_position(shown == 1 ? eng::Vec2{kTwoRacerPopupX, kTwoRacerPopupY}
                                         : eng::Vec2{0, p.y});
  }
  if (playerImage) show(playerImage->game_object(), true);
  for (size_t k = 0; k < aiIcons.size(); ++k) show(aiIcons[k], static_cast<int>(k) < shown);
  place(playerCard, shown == 1 ? kPlayerCardBeside : kPlayerCardAbove);
  place(vsBadge, shown == 1 ? kVsBeside : kVsAbove);

  // A search left through the back button starts again: its sound and its checks.
  if (cancelled_) {
    // on_start() sets up the first search only, so a search after Cancel() has to start its own
    // sound and checks here. canStartGame is cleared because a set flag would make the first check
    // cancel the repetition.
    cancelled_ = false;
    canStartGame = false;
    if (playerConnecting) {
      playerConnecting->set_enabled(true);
      playerConnecting->play();
    }
    invoke_repeating(std::string(page_names::CheckPlayersConnectivity), 0, kCheckPeriod);
  }

  // 3. The player side connects anew on every showing.
  isConnected = false;
  // An empty `ais` tells CheckPlayersConnectivity() that the player side has not connected yet, so
  // the entries of an earlier showing must go.
  ais.clear();
  onlinePlayers.clear();
  show(playerLoadingImg, true);
  show(playerConnectingTxt, true);
  start_sequence(ConnectingEffect(0));
  rotate = true;
  invoke(std::string(page_names::StopLoadingImg), kPlayerConnectSeconds);
}

void Multiplayerpage::on_start() {
  started_ = true;
  search_sounds::connecting_music();
  if (playerConnecting) {
    if (!playerConnecting->clip) playerConnecting->clip = search_sounds::searching_loop();
    playerConnecting->loop = true;
    playerConnecting->play();
  }
  invoke_repeating(std::string(page_names::CheckPlayersConnectivity), 0, kCheckPeriod);
}

void Multiplayerpage::on_late_update() { light_seats(); }

void Multiplayerpage::on_update() {
  if (!rotate || !playerLoadingImg) return;
  eng::Transform& t = playerLoadingImg->transform();
  eng::Vec3 e = t.local_euler();
  e.z += kSpinDegreesPerSecond * eng::time().delta_time;
  t.set_local_euler(e);
}

bool Multiplayerpage::seat_lit(size_t k) const {
  if (k == 0) return isConnected;
  const size_t slot = k - 1;
  // Seat 3 stands for slot 2. A slot hidden for this race size counts as unlit, even if its rider
  // was found in an earlier showing.
  if (slot >= aiIcons.size() || !aiIcons[slot] || !aiIcons[slot]->active_in_hierarchy())
    return false;
  const auto* details = aiIcons[slot]->get_component<OnlinePlayerDetails>();
  return details && details->isConnected;
}

void Multiplayerpage::light_seats() {
  lit_.resize(seats.size(), false);
  pop_.resize(seats.size(), 0);
  for (size_t k = 0; k < seats.size(); ++k) {
    eng::Image* img = eng::ui::image_of(seats[k]);
    if (!img) continue;
    const bool lit = seat_lit(k);
    // The pop starts only on the change from waiting to found. With a frame of 0.05 s the first
    // drawn value is 0.25 - 0.05 = 0.2, a scale of 1 + 0.45 * 0.2 / 0.25 = 1.36, which falls to 1
    // as the time runs out.
    if (lit && !lit_[k]) pop_[k] = kSeatPopSeconds;
    lit_[k] = lit;
    img->color = lit ? kSeatFound : kSeatWaiting;
    pop_[k] = std::max(0.0f, pop_[k] - eng::time().delta_time);
    const float grow = 1 + kSeatPopScale * pop_[k] / kSeatPopSeconds;
    seats[k]->transform().set_local_scale({grow, grow, 1});
  }
}

void Multiplayerpage::Cancel() {
  // Nothing more connects on this showing, and the race is not asked for.
  cancel_invoke(std::string(page_names::StopLoadingImg));
  cancel_invoke(std::string(page_names::CheckPlayersConnectivity));
  canStartGame = false;
  isConnected = false;
  rotate = false;
  if (playerConnecting) playerConnecting->stop();
  // If on_start() has not run yet, the flag stays off: on_start() will still start the checks
  // itself, and a restart from on_enable() would ask for them a second time.
  cancelled_ = started_;
  if (LevelSelection::_instance)
    LevelSelection::_instance->CloseSearch();
  else
    game_object()->set_active(false);
}

eng::Sequence Multiplayerpage::ConnectingEffect(float /*delay*/) {
  // The flag is tested only between full rounds of dots, so texts may still be written after the
  // player side connects; StopLoadingImg() has already hidden their object by then.
  while (!isConnected) {
    for (std::string_view dots : page_names::PlayerDots) {
      co_await eng::wait(delayToDots);
      eng::ui::set_text(playerConnectingTxt, std::string(dots));
    }
  }
  co_await eng::next_frame();
  show(playerConnectingTxt, false);
}

void Multiplayerpage::StopLoadingImg() {
  isConnected = true;
  rotate = false;
  show(playerLoadingImg, false);
  show(playerConnectingTxt, false);
  ais.clear();
  for (eng::GameObject* slot : aiIcons) {
    // Slots hidden by on_enable() are skipped, so `ais` holds only opponents of the chosen race
    // size.
    if (!slot || !slot->active_in_hierarchy()) continue;
    if (auto details = slot->get_shared<OnlinePlayerDetails>()) ais.push_back(details);
  }
  onlinePlayers = ais;
}

void Multiplayerpage::CheckPlayersConnectivity() {
  if (canStartGame) return cancel_invoke(std::string(page_names::CheckPlayersConnectivity));
  // The player side takes 2 s to connect, so the checks at 0 and 1 s end here.
  if (ais.empty()) return;
  const int needed = opponents_needed();
  if (static_cast<int>(ais.size()) < needed) return;
  for (int k = 0; k < needed; ++k)
    if (!ais[k]->isConnected) return;
  canStartGame = true;
  if (playerConnecting) playerConnecting->set_enabled(false);
  if (LevelSelection::_instance) LevelSelection::_instance->LoadIngame();
}

namespace {
// The race names its computer riders through race_choice.
[[maybe_unused]] const bool kOpponentReader = (
    race_choice::aiNameOf = [](int k) -> const std::string* {
      const Multiplayerpage* page =
          Multiplayerpage::_instance.has_value() ? Multiplayerpage::_instance.get() : nullptr;
      if (!page || k < 0 || k >= static_cast<int>(page->ais.size()) || !page->ais[k])
        return nullptr;
      // Points into the entry itself, so the pointer is good only while that OnlinePlayerDetails
      // lives.
      return &page->ais[k]->name;
    },
    true);
}  // namespace
