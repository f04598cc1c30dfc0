/*
 * Takes an opponent slot from searching to found. Showing a slot starts two sequences side by
 * side: one waits out a random delay and then draws a picture and a name, the other cycles the dot
 * texts until the picture draw sets `isConnected`. Slots keep no shared list of used entries; a
 * draw asks the other slots in the scene what they hold and avoids it through pick_free. A slot
 * hidden before connecting starts the wait over when shown again.
 */
#include "frontend/online_player_details.h"

#include <engine/log.h>
#include <engine/random.h>
#include <engine/time.h>
#include <engine/ui_builders.h>
#include <engine/ui_image.h>
#include <engine/world.h>

#include <algorithm>
#include <set>
#include <string>

#include "frontend/menu_resources.h"
#include "frontend/page_names.h"
#include "frontend/search_sounds.h"
#include "state/content_loader.h"
#include "state/player_name.h"
#include "state/pref_keys.h"
#include "state/rider_names.h"
#include "ui/rider_portrait.h"

namespace {

constexpr float kSpinDegreesPerSecond = -500.0f;
constexpr int kShortestDelay = 2, kLongestDelay = 7;

void show(eng::GameObject* o, bool on) {
  if (o) o->set_active(on);
}

// The other slots in the scene that have drawn already.
std::vector<OnlinePlayerDetails*> other_slots(const OnlinePlayerDetails* self) {
  // Only `self` is left out here; the callers skip slots without a draw by testing `isConnected`
  // or an empty name.
  std::vector<OnlinePlayerDetails*> out;
  for (OnlinePlayerDetails* s : eng::find_objects_of_type<OnlinePlayerDetails>())
    if (s != self) out.push_back(s);
  return out;
}

// A uniform pick among the entries not in `taken`; among all when every entry is taken.
template <class T, class Key>
size_t pick_free(const std::vector<T>& items, const std::set<std::string>& taken, Key key) {
  // Holds positions in `items`, not entries: with three items and the middle one taken it is {0,
  // 2}, and a draw of 1 returns 2. `items` must not be empty, since the result is used as an
  // index; both callers turn to built-in entries first.
  std::vector<size_t> free;
  for (size_t k = 0; k < items.size(); ++k)
    if (!taken.count(key(items[k]))) free.push_back(k);
  if (free.empty())
    return static_cast<size_t>(eng::random().range(0, static_cast<int>(items.size())));
  return free[static_cast<size_t>(eng::random().range(0, static_cast<int>(free.size())))];
}

}  // namespace

void OnlinePlayerDetails::on_start() {
  started_ = true;
  LoadAllInitially();
}

void OnlinePlayerDetails::on_enable() {
  if (!started_) return;  // the first showing starts in on_start
  if (!isConnected) return LoadAllInitially();
  show(loadingImg, false);
  show(connectingTxt, false);
  rotate = false;
}

void OnlinePlayerDetails::on_update() {
  if (!rotate || !loadingImg) return;
  eng::Transform& t = loadingImg->transform();
  eng::Vec3 e = t.local_euler();
  e.z += kSpinDegreesPerSecond * eng::time().delta_time;
  t.set_local_euler(e);
}

void OnlinePlayerDetails::LoadAllInitially() {
  if (profilePic) show(profilePic->game_object(), false);
  show(loadingImg, true);
  // The integer range excludes its upper bound, so the 1 is added to let the longest delay come
  // up.
  const int delay = eng::random().range(kShortestDelay, kLongestDelay + 1);
  start_sequence(LoadLoadingImg(static_cast<float>(delay)));
  show(connectingTxt, true);
  rotate = true;
  start_sequence(ConnectingEffect(0));
}

eng::Sequence OnlinePlayerDetails::LoadLoadingImg(float delay) {
  co_await eng::wait(delay);
  show(loadingImg, false);
  rotate = false;
  // The name takes the connecting text's place at once (the dots may be mid-round).
  show(connectingTxt, false);
  if (profilePic) show(profilePic->game_object(), true);
  GenerateRandomProfilePics();
  GenerateRandomProfileNames();
}

eng::Sequence OnlinePlayerDetails::ConnectingEffect(float /*delay*/) {
  // The flag is tested once per round of three steps, 0.9 s at the default 0.3 s each, so dots may
  // still be written to the hidden text shortly after connecting.
  while (!isConnected) {
    for (std::string_view dots : page_names::SlotDots) {
      co_await eng::wait(delayToDots);
      eng::ui::set_text(connectingTxt, std::string(dots));
    }
  }
  co_await eng::next_frame();
  show(connectingTxt, false);
}

void OnlinePlayerDetails::GenerateRandomProfilePics() {
  profilePicArray = MenuResources::pictures(page_names::newPictures);
  if (profilePicArray.empty()) {
    // The folder is empty: the game's own opponent pictures.
    const auto& styles = opponent_styles();
    for (size_t k = 0; k < styles.size(); ++k)
      profilePicArray.push_back(
          rider_portrait(page_names::row("opponent_", static_cast<int>(k)), styles[k]));
  }
  profilePicList = profilePicArray;
  // A slot that has not connected still carries its placeholder picture, so only connected ones
  // block a sprite name.
  std::set<std::string> taken;
  for (OnlinePlayerDetails* s : other_slots(this))
    if (s->isConnected && s->profilePic) taken.insert(s->profilePic->sprite.name);
  const size_t k = pick_free(profilePicList, taken, [](const eng::Sprite& sp) { return sp.name; });
  if (profilePic) profilePic->sprite = profilePicList[k];
  // Ends the ConnectingEffect loop and makes this picture count as taken for slots that draw
  // later; it is set even when `profilePic` is null.
  isConnected = true;
  search_sounds::player_connected();
}

void OnlinePlayerDetails::read_names(const std::string& text) {
  // The names text gets the checks of the content file it is: a line that is not a name is
  // left out, with one line saying which and why (once per run, though every slot reads it).
  static std::set<std::string> reported;
  std::vector<std::string> problems;
  const std::string file = ContentLoader::path_in(ContentLoader::content_dir(), RiderNames::kFile);
  const RiderNames names = RiderNames::read(file, text, problems);
  for (const std::string& p : problems)
    if (reported.insert(p).second) eng::error_log(p);
  // Adds only past the current end, so reading the same text again adds nothing: with 3 names held
  // and 5 read, just positions 3 and 4 are appended.
  for (size_t k = 0; k < names.names.size(); ++k)
    if (opponentNamesList.size() <= k) opponentNamesList.push_back(names.names[k]);
}

void OnlinePlayerDetails::GenerateRandomProfileNames() {
  opponentNames = MenuResources::text(resourcesNameTxtFile);
  if (!opponentNames)
    eng::debug_log(page_names::NamesMissing);
  else
    read_names(*opponentNames);
  if (opponentNamesList.empty())
    for (std::string_view n : page_names::FallbackRiderNames) opponentNamesList.emplace_back(n);
  std::set<std::string> taken;
  taken.insert(player_name::shown());
  for (OnlinePlayerDetails* s : other_slots(this))
    if (!s->name.empty()) taken.insert(s->name);
  const size_t k = pick_free(opponentNamesList, taken, [](const std::string& n) { return n; });
  eng::ui::set_text(nameTxt, opponentNamesList[k]);
  // Until this line a new slot's `name` is empty, which is how the draws of other slots know to
  // ignore it.
  name = opponentNamesList[k];
}
