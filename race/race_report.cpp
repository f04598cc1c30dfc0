#include "race/race_report.h"

#include <engine/automation.h>
#include <engine/object.h>
#include <engine/time.h>
#include <engine/world.h>

#include <cmath>
#include <vector>

#include "race/biker_details.h"
#include "race/game_manager.h"
#include "race/race_manager.h"

namespace {
double rounded(double v, double unit) { return std::round(v / unit) * unit; }
}  // namespace

void RaceReport::register_section() {
  eng::Automation::add_report_section("race", [] { return section(); });
}

nlohmann::json RaceReport::section() {
  if (RaceManager::_instance) return to_json(compute());
  return last_ ? to_json(*last_) : nlohmann::json();
}

void RaceReport::on_late_update() {
  // The copy only matters once the race scene is gone (the live race is read directly):
  // it is taken on every finish, and twice a second of real time for the distances.
  if (!RaceManager::_instance) return;
  since_copy_ += eng::time().unscaled_delta_time;
  const size_t finishers = RaceManager::_instance->rank.size();
  if (since_copy_ < kCopyPeriod && finishers == copied_finishers_ && last_) return;
  since_copy_ = 0;
  copied_finishers_ = finishers;
  last_ = compute();
}

std::vector<RaceReport::Row> RaceReport::compute() {
  const RaceManager& race = *RaceManager::_instance;
  const eng::GameObject* player_bike =
      GameManager::_instance ? GameManager::_instance->currentPlayerBike : nullptr;

  struct Entry {
    const BikerDetails* record = nullptr;
    bool player = false;
    int position = 0;  // 0: not finished
    float time = 0;
  };
  std::vector<Entry> entries;
  // The racer list holds handles: a racer destroyed meanwhile reads null and is left out.
  for (const eng::GameObject* bike : race.allRacers) {
    if (!bike) continue;
    Entry e;
    e.record = bike->get_component<BikerDetails>();
    e.player = bike == player_bike;
    if (e.record) entries.push_back(e);
  }
  // Finishing order: each entry of `rank` goes to the racer the finish line recorded with it,
  // or, for a name entered without its racer, to the first unmatched racer of that name,
  // preferring one whose race time has stopped (it crossed the line).
  for (size_t k = 0; k < race.rank.size(); ++k) {
    Entry* match = nullptr;
    if (k < race.finishers.size())
      for (Entry& e : entries)
        if (e.record == race.finishers[k]) match = &e;
    for (int pass = 0; pass < 2 && !match && k >= race.finishers.size(); ++pass)
      for (Entry& e : entries)
        if (!e.position && e.record->name == race.rank[k] &&
            (pass == 1 || e.record->stopCurrentTime)) {
          match = &e;
          break;
        }
    if (!match) continue;
    match->position = static_cast<int>(k) + 1;
    match->time = k < race.racersTimeOfComplete.size() ? race.racersTimeOfComplete[k]
                                                       : match->record->currentTime;
  }

  std::vector<Row> rows;
  rows.reserve(entries.size());
  for (const Entry& e : entries)
    rows.push_back({e.record->name, e.player, e.position, e.time, e.record->distance});
  return rows;
}

nlohmann::json RaceReport::to_json(const std::vector<Row>& rows) {
  nlohmann::json out;
  out["player_position"] = nullptr;
  out["racers"] = nlohmann::json::array();
  for (const Row& e : rows) {
    nlohmann::json r;
    r["name"] = e.name;
    r["player"] = e.player;
    r["finished"] = e.position > 0;
    r["position"] = e.position > 0 ? nlohmann::json(e.position) : nlohmann::json(nullptr);
    r["time"] = e.position > 0 ? nlohmann::json(rounded(e.time, 0.01)) : nlohmann::json(nullptr);
    r["distance"] = rounded(e.distance, 0.01);
    if (e.player && e.position > 0) out["player_position"] = e.position;
    out["racers"].push_back(r);
  }
  return out;
}
