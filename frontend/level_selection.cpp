/*
 * Draws the level grid from the stored unlock count and carries the chosen level through to the
 * race. Enabling the page redraws the grid and picks the newest open level, and a tap on another
 * button replaces that choice. Play then runs in delayed steps called by name: the search page
 * opens (or is skipped), LoadIngame schedules GoToInGame, and that loads the race scene.
 * CloseSearch cancels the pending steps by the same names. Hooks set at static initialisation let
 * the race and the rewards reach the page through `_instance`.
 */
#include "frontend/level_selection.h"

#include <engine/log.h>
#include <engine/random.h>
#include <engine/scene.h>
#include <engine/ui_builders.h>
#include <engine/ui_button.h>
#include <engine/ui_rect_transform.h>
#include <engine/ui_text.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "frontend/menu.h"
#include "frontend/menu_hooks.h"
#include "frontend/menu_names.h"
#include "frontend/menu_pages.h"
#include "frontend/mode_selection.h"
#include "frontend/multiplayerpage.h"
#include "rewards/reward_manager.h"
#include "services/analytics_events.h"
#include "services/analytics_service.h"
#include "services/remote_keys.h"
#include "state/level_file.h"
#include "state/pref_keys.h"
#include "state/race_choice.h"
#include "state/rider_names.h"
#include "state/time_trial.h"
#include "ui/level_theme_art.h"
#include "ui/medal_art.h"

namespace {

const eng::Color kNumberOpen(0, 0, 0);
const eng::Color kNumberSelected(0, 1, 1);

void show(eng::GameObject* o, bool on) {
  if (o) o->set_active(on);
}

// Returns null for a missing button or an index past its last child, so show() can take the result
// unchecked.
eng::GameObject* child_at(eng::GameObject* button, size_t i) {
  if (!button) return nullptr;
  auto kids = button->children();
  return i < kids.size() ? kids[i] : nullptr;
}

void colour_number(eng::GameObject* button, eng::Color c) {
  if (eng::Text* t = eng::ui::text_of(child_at(button, 2))) t->color = c;
}

// A time trial's marks on an open level button: the best medal won (an empty slot before the
// first medal) and the best time; a normal race shows neither.
void show_time_trial_marks(eng::GameObject* button, int level, bool open) {
  const bool on = open && time_trial::active;
  eng::GameObject* medal = child_at(button, 4);
  eng::GameObject* best = child_at(button, 5);
  show(medal, on);
  // Hidden up front so that the early return for a level without a time leaves no text from an
  // earlier draw. It comes back only once the new text is set: 83.456 reads "BEST 83.46 S".
  show(best, false);
  if (!on) return;
  if (eng::Image* img = eng::ui::image_of(medal))
    img->sprite = medal_art::medal_icon(static_cast<int>(time_trial::medal(level)));
  const float t = time_trial::best(level);
  if (t <= 0) return;
  char buf[32];
  std::snprintf(buf, sizeof buf, "BEST %.2f S", static_cast<double>(t));
  if (best) eng::ui::set_text(best->child("Text"), buf);
  show(best, true);
}

// The theme of each level of a race size, read from the level files once per run (they do not
// change while the game runs); nullopt for a level whose file cannot be read (the race says
// why when it loads it).
std::optional<LevelTheme> theme_of(int race_size, int level) {
  static std::map<std::pair<int, int>, std::optional<LevelTheme>> themes;
  const auto key = std::make_pair(race_size, level);
  if (auto it = themes.find(key); it != themes.end()) return it->second;
  std::optional<LevelTheme> theme;
  // A size outside 0 to 2, such as the -1 show_theme passes when no race size is chosen, must not
  // reach the cast. That empty result and a failed load are stored too, so redraws do not try the
  // file again.
  if (race_size >= 0 && race_size <= 2)
    if (auto file = LevelFile::load(static_cast<RaceSize>(race_size), level))
      theme = file.value().theme;
  themes[key] = theme;
  return theme;
}

// The button's theme strip shows its level's theme for the race size in view.
void show_theme(eng::GameObject* button, int level) {
  eng::GameObject* strip = child_at(button, 3);
  if (!strip) return;
  const int size = ModeSelection::_instance.has_value()
                       ? static_cast<int>(ModeSelection::_instance->noOfRacers)
                       : -1;
  const std::optional<LevelTheme> theme = theme_of(size, level);
  show(strip, theme.has_value());
  if (!theme) return;
  if (eng::Image* scene = eng::ui::image_of(strip->child(std::string(menu_names::LevelThemeScene))))
    scene->sprite = level_theme_art::strip(*theme);
}

// The opponents a race of `size` racers has.
int opponents_for(ModeSelection::NoOfRacers size) {
  // The player takes one of the places, so six racers leave 5 opponents; a value outside the three
  // sizes gives 0.
  switch (size) {
    case ModeSelection::NoOfRacers::two:
      return 1;
    case ModeSelection::NoOfRacers::four:
      return 3;
    case ModeSelection::NoOfRacers::six:
      return 5;
  }
  return 0;
}

}  // namespace

// The race size picks the stored counter. Without a size or a key for it the count is 0, which
// locks the whole grid and makes PlayLevel refuse.
int LevelSelection::unlocked_count() {
  if (!ModeSelection::_instance.has_value()) return 0;
  const pref_keys::IntKey* key = pref_keys::level_unlocked_key_for_race_size(
      static_cast<int>(ModeSelection::_instance->noOfRacers));
  return key ? pref_keys::open_level_count(*key) : 0;
}

void LevelSelection::on_create() {
  // The delayed calls in PlayLevel and LoadIngame name these operations, so the names here must
  // match the ones used there and in CloseSearch.
  register_operation(std::string(menu_names::OpenMultiplayerConnectingPage),
                     [this] { OpenMultiplayerConnectingPage(); });
  register_operation(std::string(menu_names::GoToInGame), [this] { GoToInGame(); });
}

void LevelSelection::on_start() {
  _instance = this;
  show(multiPlayerConnectingPage, false);
}

void LevelSelection::on_enable() {
  show(playBtn, false);
  CheckLevelUnlock();
  CheckActiveLevel();
  AnalyticsService::LogEvent(analytics_events::level_selection);
}

void LevelSelection::CheckLevelUnlock() {
  const int n = unlocked_count();
  for (int i = 0; i < static_cast<int>(Level.size()); ++i) {
    eng::GameObject* b = Level[i];
    if (!b) continue;
    eng::Button* button = eng::ui::button_of(b);
    if (i < n) {
      if (button) button->interactable = true;
      show(unlockFreeBtn, true);
      // `n` is a count and `Level` is 0-based, so Level[n] is the first locked button: with 4
      // levels open the badge moves onto Level[4], which is level 5. With all 15 open, or a grid
      // with no button left, it is hidden.
      if (n < kLevels && n < static_cast<int>(Level.size()) && unlockFreeBtn)
        unlockFreeBtn->set_parent(Level[n], true);
      else
        show(unlockFreeBtn, false);
      // Placed after the move, because an anchored position is measured against the parent.
      if (auto* rt = eng::ui::rect_of(unlockFreeBtn)) rt->set_anchored_position(kUnlockFreeOffset);
      show(child_at(b, 0), false);
      show(child_at(b, 1), false);
      show(child_at(b, 2), true);
      colour_number(b, kNumberOpen);
    } else {
      if (button) button->interactable = false;
      show(child_at(b, 0), false);
      show(child_at(b, 2), false);
      show(child_at(b, 1), true);
    }
    // Runs for locked buttons too, so marks from an earlier draw are cleared. Levels count from 1
    // here, hence i + 1.
    show_time_trial_marks(b, i + 1, i < n);
    show_theme(b, i + 1);
  }
  // A time trial opens no level, so it offers no free unlock either.
  if (time_trial::active) show(unlockFreeBtn, false);
}

// `level` is 1-based; the range check also covers the 0 that unlocked_count gives when nothing is
// open.
void LevelSelection::highlight(int level) {
  if (level < 1 || level > static_cast<int>(Level.size())) return;
  eng::GameObject* b = Level[level - 1];
  show(child_at(b, 0), true);
  colour_number(b, kNumberSelected);
}

// Also run by the reward hook below. The redraw must come before the highlight, because
// CheckLevelUnlock hides every button's highlight and turns open numbers black again.
void LevelSelection::CheckActiveLevel() {
  menu_hooks::button_click_sound();
  CheckLevelUnlock();
  show(playBtn, true);
  levelNumber = unlocked_count();
  highlight(levelNumber);
}

// Takes the number as given; PlayLevel decides whether it may start a race.
void LevelSelection::SelectLevel(int currentLevel) {
  menu_hooks::button_click_sound();
  levelNumber = currentLevel;
  CheckLevelUnlock();
  show(playBtn, true);
  highlight(levelNumber);
}

void LevelSelection::PlayLevel() {
  // Only a level that exists and is open starts a race.
  if (levelNumber < 1 || levelNumber > kLevels || levelNumber > unlocked_count()) return;
  invoke(std::string(menu_names::OpenMultiplayerConnectingPage), kOpenSearchDelay);
  AnalyticsService::LogEvent(analytics_events::Level_Selection,
                             analytics_events::Level_Selection_param, levelNumber);
}

// Both shortcuts end in LoadIngame, as a finished search does, so they share its delay and the way
// into the race.
void LevelSelection::OpenMultiplayerConnectingPage() {
  if (time_trial::active) {
    // Alone on the track: there are no opponents to search for.
    LoadIngame();
    return;
  }
  if (!menu_pages::kOpponentSearchReady) {
    // No opponent search page yet: find the opponents here and go on as the search would.
    fill_opponents_without_search();
    LoadIngame();
    return;
  }
  show(multiPlayerConnectingPage, true);
}

void LevelSelection::fill_opponents_without_search() {
  eng::GameObject* host = multiPlayerConnectingPage ? multiPlayerConnectingPage : game_object();
  Multiplayerpage* page = host->get_component<Multiplayerpage>();
  if (!page) page = &host->add_component<Multiplayerpage>();
  Multiplayerpage::_instance = page;
  // The component may be left over from an earlier Play. Without the clear, a second four-racer
  // race would list 6 opponents instead of 3.
  page->ais.clear();
  std::vector<std::string> names;
  if (auto loaded = RiderNames::load())
    names = loaded.value().names;
  else
    eng::error_log(loaded.error());
  const int count = ModeSelection::_instance.has_value()
                        ? opponents_for(ModeSelection::_instance->noOfRacers)
                        : 0;
  for (int k = 0; k < count; ++k) {
    auto& slot = host->add_component<OnlinePlayerDetails>();
    // When the list runs out or failed to load, the remaining slots keep their default name, and
    // the number of opponents stays the same.
    if (!names.empty()) {
      // Different names for every opponent while the list has enough.
      int pick = eng::random().range(0, static_cast<int>(names.size()));
      slot.name = names[pick];
      names.erase(names.begin() + pick);
    }
    page->ais.push_back(std::static_pointer_cast<OnlinePlayerDetails>(slot.shared_from_this()));
  }
}

void LevelSelection::LoadIngame() { invoke(std::string(menu_names::GoToInGame), kGoToInGameDelay); }

// Either step may still be pending: the page opening 0.3 s after Play, or GoToInGame 1 s after
// LoadIngame. Both are cancelled, so a late call can neither show the search page again nor start
// the race.
void LevelSelection::CloseSearch() {
  cancel_invoke(std::string(menu_names::OpenMultiplayerConnectingPage));
  cancel_invoke(std::string(menu_names::GoToInGame));
  menu_hooks::back_click_sound();
  show(multiPlayerConnectingPage, false);
  menu_hooks::menu_music();
}

void LevelSelection::GoToInGame() {
  Menu* menu = Menu::_instance ? Menu::_instance.get() : nullptr;
  eng::GameObject* overlay = menu ? menu->levelLoading : nullptr;
  // With this flag on, loadingLevel loads the race scene itself, so the return keeps the direct
  // load below from running as well.
  if (menu_hooks::remote_flag(remote_keys::vako_loading_levels_race)) {
    show(overlay, true);
    start_sequence(loadingLevel());
    return;
  }
  show(overlay, false);
  eng::SceneManager::load(std::string(menu_names::RaceScene));
  if (menu_hooks::remote_flag(remote_keys::vako_int_ad_lvl)) menu_hooks::show_interstitial();
}

eng::Sequence LevelSelection::loadingLevel() {
  co_await eng::wait_realtime(kLoadingSeconds);
  if (menu_hooks::remote_flag(remote_keys::vako_int_ad_lvl)) menu_hooks::show_interstitial();
  co_await eng::wait_realtime(kLoadingAdSeconds);
  // The menu is looked up again rather than kept from GoToInGame, since 4 s of waiting lie between
  // and the slot may have changed.
  if (Menu::_instance) show(Menu::_instance->levelLoading, false);
  eng::SceneManager::load(std::string(menu_names::RaceScene));
}

// Opens nothing itself: it only requests the video, and the grid is redrawn when the levelOpened
// hook below is called.
void LevelSelection::UnlockFreeLevel() {
  menu_hooks::button_click_sound();
  menu_hooks::show_rewarded(kFreeUnlockRewardId);
}

namespace {
// The race reads the chosen level through race_choice.
[[maybe_unused]] const bool kLevelReader = (
    race_choice::levelNumberOf = []() -> int* {
      // Hands out the address of the field, not a copy, so a write through it changes the chosen
      // level. The slot is read at each call, and an empty one gives null.
      return LevelSelection::_instance.has_value() ? &LevelSelection::_instance->levelNumber
                                                   : nullptr;
    },
    true);
}  // namespace

namespace {
// A level opened with a rewarded video redraws the level page.
[[maybe_unused]] const bool kRewardHook = (
    RewardManager::screens.levelOpened =
        [] {
          // The hook is set before any page exists, so the slot is checked when it runs; if it is
          // empty, nothing is redrawn.
          if (LevelSelection::_instance) LevelSelection::_instance->CheckActiveLevel();
        },
    true);
}  // namespace
