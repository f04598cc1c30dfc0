/*
 * Moves a marker along a progress bar for each rider, by straight-line distance to the finish. A
 * delayed init measures the full distances from where the bikes stand at that moment; on_update
 * then turns each bike's remaining distance into a place between the bar's ends.
 */
#include "race/route_map.h"

#include <engine/object.h>
#include <engine/ui_rect_transform.h>

#include <string>

#include "race/game_manager.h"
#include "race/race_manager.h"
#include "race/race_names.h"

namespace {

// UI objects give their anchored x, others their world x. The bar's ends and the markers must
// share one of these spaces for the result to fit.
float bar_x(const eng::GameObject* o) {
  if (auto* rt = o->get_component<eng::RectTransform>()) return rt->anchored_position().x;
  return o->transform().position().x;
}

void set_bar_x(eng::GameObject* o, float x) {
  if (auto* rt = o->get_component<eng::RectTransform>()) {
    eng::Vec2 p = rt->anchored_position();
    rt->set_anchored_position({x, p.y});
    return;
  }
  eng::Vec3 p = o->transform().position();
  o->transform().set_position({x, p.y, p.z});
}

}  // namespace

void RouteMap::on_create() {
  register_operation(std::string(race_names::RouteMapInit), [this] { init(); });
}

void RouteMap::on_start() { invoke(std::string(race_names::RouteMapInit), kInitDelay); }

// A missing object gives 0, which on_update treats as not ready.
float RouteMap::CheckDistance(const eng::GameObject* startposi, const eng::GameObject* Finishposi) {
  if (!startposi || !Finishposi) return 0;
  return eng::Vec3::distance(startposi->transform().position(), Finishposi->transform().position());
}

void RouteMap::init() {
  const RaceManager* race = RaceManager::_instance ? RaceManager::_instance.get() : nullptr;
  const size_t riders = race ? race->currentAiBikes.size() : 0;
  // Only as many markers are switched on as there are riders; the rest are left as they were.
  for (size_t i = 0; i < riders && i < Bar_AI_car_1.size(); ++i)
    if (Bar_AI_car_1[i]) Bar_AI_car_1[i]->set_active(true);
  if (!Bar_Player_Car) Bar_Player_Car = eng::find_object(std::string(race_names::PlayerCarMap));
  if (!GameFinish) GameFinish = eng::find_object(std::string(race_names::FinishCollider));
  // The last computer bike's distance serves as the full distance for all of them.
  if (race && !race->currentAiBikes.empty())
    Aicar_1_TotalDis = CheckDistance(race->currentAiBikes.back(), GameFinish);
  if (GameManager::_instance)
    Player_TotalDis = CheckDistance(GameManager::_instance->currentPlayerBike, GameFinish);
}

// With ends at -100 and 100, a total of 200 and 50 left, this gives -100 + 200 * 0.75 = 50. The
// total must not be zero.
float RouteMap::marker_x(float d, float total) const {
  const float start = bar_x(Bar_Start), finish = bar_x(Bar_Finish);
  return start + (finish - start) * (1 - d / total);
}

void RouteMap::on_update() {
  const RaceManager* race = RaceManager::_instance ? RaceManager::_instance.get() : nullptr;
  eng::GameObject* player =
      GameManager::_instance ? GameManager::_instance->currentPlayerBike : nullptr;
  if (!GameFinish || !race || !player || !Bar_Start || !Bar_Finish) return;
  // Keeps the markers still until init has measured both distances and the race runs, and keeps
  // zero out of the division below.
  if (!(Aicar_1_TotalDis > 0) || !(Player_TotalDis > 0) || !race->isRaceStarted) return;
  // The bar's ends and the finish, read once for every marker.
  const float start = bar_x(Bar_Start), finish = bar_x(Bar_Finish);
  const eng::Vec3 goal = GameFinish->transform().position();
  auto x_of = [&](const eng::GameObject* bike, float total) {
    const float d = eng::Vec3::distance(bike->transform().position(), goal);
    return start + (finish - start) * (1 - d / total);
  };
  for (size_t i = 0; i < race->currentAiBikes.size() && i < Bar_AI_car_1.size(); ++i) {
    // Marker i follows bike i, so a gap in either list skips that pair without shifting the
    // others.
    if (!Bar_AI_car_1[i] || !race->currentAiBikes[i]) continue;
    set_bar_x(Bar_AI_car_1[i], x_of(race->currentAiBikes[i], Aicar_1_TotalDis));
  }
  if (Bar_Player_Car) set_bar_x(Bar_Player_Car, x_of(player, Player_TotalDis));
}
