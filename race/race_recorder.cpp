#include "race/race_recorder.h"

#include <engine/automation.h>
#include <engine/engine.h>
#include <engine/input.h>
#include <engine/log.h>
#include <engine/object.h>
#include <engine/random.h>
#include <engine/render.h>
#include <engine/rigidbody2d.h>
#include <engine/time.h>
#include <engine/world.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstring>

#include "bike/bike_controller.h"
#include "bike/keyboard_touch_driver.h"
#include "race/game_manager.h"
#include "race/race_keys.h"
#include "race/race_manager.h"
#include "race/race_report.h"
#include "state/race_choice.h"

namespace {

uint32_t fnv(uint32_t h, float v) {
  uint32_t bits = 0;
  std::memcpy(&bits, &v, sizeof bits);
  for (int i = 0; i < 4; ++i) {
    h ^= (bits >> (8 * i)) & 0xFF;
    h *= 16777619u;
  }
  return h;
}

uint16_t pixel(float v) { return static_cast<uint16_t>(std::clamp(std::lround(v), 0L, 65535L)); }

// How the screen of this run compares with the recorded one (1 when the sizes match).
eng::Vec2 screen_scale(const ReplayFile& f) {
  const eng::EngineOptions& o = eng::Engine::get().options();
  if (f.width <= 0 || f.height <= 0 || o.width <= 0 || o.height <= 0) return {1, 1};
  return {static_cast<float>(o.width) / static_cast<float>(f.width),
          static_cast<float>(o.height) / static_cast<float>(f.height)};
}

}  // namespace

bool RaceRecorder::choose_replay(const std::string& path, std::string& problem) {
  chosen_ = ReplayFile::load(path, problem);
  chosen_path_ = path;
  return chosen_.has_value();
}

const ReplayFile* RaceRecorder::chosen_replay() { return chosen_ ? &*chosen_ : nullptr; }

void RaceRecorder::begin_race() {
  // A race opened on its own with --seed starts from that seed, as it always did; any other
  // race from a seed drawn now. Either way the file keeps it, and a replay starts from it.
  const eng::EngineOptions& o = eng::Engine::get().options();
  if (chosen_)
    race_seed_ = chosen_->seed;
  else if (!race_choice::cameFromMenu && o.seeded)
    race_seed_ = o.seed;
  else
    race_seed_ = (static_cast<uint64_t>(eng::random().range(0, INT_MAX)) << 31) ^
                 static_cast<uint64_t>(eng::random().range(0, INT_MAX));
  eng::random().seed(race_seed_);
}

void RaceRecorder::register_section() {
  eng::Automation::add_report_section("replay", [] { return section_; });
}

void RaceRecorder::on_create() {
  replay_ = chosen_replay();
  recording_ = replay_ == nullptr;
  crash_skips_seen_ = crash_skips_;
  const eng::EngineOptions& o = eng::Engine::get().options();
  run_.game_version = DIRTLINE_VERSION;
  run_.seed = race_seed_;
  run_.fps = o.fps;
  run_.width = o.width;
  run_.height = o.height;
  if (replay_) {
    section_ = {{"file", chosen_path_}, {"frames", replay_->frames.size()}, {"matched", nullptr}};
  }
}

BikeController* RaceRecorder::player() const {
  GameManager* gm = GameManager::_instance ? GameManager::_instance.get() : nullptr;
  if (!gm || !gm->currentPlayerBike) return nullptr;
  return gm->currentPlayerBike->get_component<BikeController>();
}

uint32_t RaceRecorder::position_checksum() const {
  uint32_t h = 2166136261u;
  const BikeController* bike = player();
  const eng::Rigidbody2D* body = bike ? bike->chassis() : nullptr;
  if (!body) return h;
  h = fnv(h, body->position().x);
  h = fnv(h, body->position().y);
  return fnv(h, body->rotation());
}

void RaceRecorder::on_fixed_update() {
  if (!recording_ && !replay_) return;
  ++steps_;
  if (steps_ % kStepsPerChecksum != 0) return;
  const uint32_t sum = position_checksum();
  if (recording_) {
    run_.checksums.push_back(sum);
    return;
  }
  const size_t k = static_cast<size_t>(steps_ / kStepsPerChecksum) - 1;
  if (replay_done_ || diverged_second_ || k >= replay_->checksums.size()) return;
  if (replay_->checksums[k] != sum) {
    diverged_second_ = static_cast<int>(k) + 1;
    eng::debug_log("replay: the race diverged from the file at second " +
                   std::to_string(*diverged_second_));
  }
}

void RaceRecorder::on_update() {
  if (replay_)
    play_frame();
  else if (recording_)
    record_frame();
  ++frame_;
}

void RaceRecorder::record_frame() {
  BikeController* bike = player();
  GameManager* gm = GameManager::_instance ? GameManager::_instance.get() : nullptr;
  if (gm && bike) {
    // The race's setup as the game made it (the menu's choice, or the command line's).
    run_.level = gm->levelNumber;
    run_.racers = gm->PlayVs == GameManager::playVs::sixPlayers    ? 6
                  : gm->PlayVs == GameManager::playVs::fourPlayers ? 4
                                                                   : 2;
    const auto& bikes = gm->playerBikes;
    const auto it = std::find(bikes.begin(), bikes.end(), bike->game_object());
    if (it != bikes.end()) run_.bike = static_cast<int>(it - bikes.begin()) + 1;
  }
  const bool finished = bike && bike->reachedFinish;
  ReplayFrame f;
  if (crash_skips_ != crash_skips_seen_) {
    crash_skips_seen_ = crash_skips_;
    f.flags |= ReplayFrame::kSkipCrashWait;
  }
  eng::Input* in = eng::Input::get();
  if (in && !finished) {
    for (const eng::Touch& t : in->touches()) {
      if (t.released()) {
        ids_.erase(t.id);
        continue;
      }
      auto [it, fresh] = ids_.try_emplace(t.id, next_id_);
      if (fresh) next_id_ = next_id_ == 255 ? 1 : static_cast<uint8_t>(next_id_ + 1);
      f.touches.push_back({it->second, pixel(t.position.x), pixel(t.position.y)});
    }
  }
  run_.frames.push_back(std::move(f));

  // Written at every finish; the frames stop once every racer is in or the wait is over.
  const RaceManager* race = RaceManager::_instance ? RaceManager::_instance.get() : nullptr;
  const size_t finishers = race ? race->rank.size() : 0;
  if (finished) since_finish_ = since_finish_ < 0 ? 0 : since_finish_ + eng::time().delta_time;
  const size_t racers = race ? race->allRacers.size() : 0;
  const bool all_in = race && racers > 0 && finishers >= racers;
  if (finishers != finishers_saved_) {
    finishers_saved_ = finishers;
    save();
  }
  if (all_in || since_finish_ >= kAfterFinish) {
    save();
    recording_ = false;
  }
}

void RaceRecorder::fill_times(ReplayFile& f) const {
  f.times.clear();
  const nlohmann::json race = RaceReport::section();
  if (!race.is_object() || !race.contains("racers")) return;
  for (const auto& r : race["racers"]) {
    ReplayRacerTime t;
    t.name = r.value("name", "");
    t.hundredths = r["time"].is_number()
                       ? static_cast<int32_t>(std::llround(r["time"].get<double>() * 100))
                       : -1;
    f.times.push_back(t);
  }
}

void RaceRecorder::save() {
  if (replay_) return;
  const BikeController* bike = player();
  run_.finished = bike && bike->reachedFinish;
  fill_times(run_);
  if (run_.frames.empty()) return;
  std::string problem;
  if (!run_.save(replay_files::last_path(), problem)) {
    eng::error_log("replay: " + problem);
    return;
  }
  if (run_.player_time() &&
      !replay_files::keep_if_best(run_, replay_files::best_path(run_.level, run_.racers),
                                  problem) &&
      !problem.empty())
    eng::error_log("replay: " + problem);
}

void RaceRecorder::on_destroy() {
  if (recording_) save();
  if (replay_ && !replay_done_) finish_replay();
  // A replay plays once: the next race of the run (Retry) is ridden and recorded.
  if (replay_) chosen_.reset();
}

// The keyboard and controller drivers and the autopilot would add their own touches; what they
// did in the recorded race is in the file.
void RaceRecorder::quiet_other_drivers() {
  if (drivers_quiet_) return;
  auto drivers = eng::find_objects_of_type<KeyboardTouchDriver>();
  for (KeyboardTouchDriver* d : drivers) d->set_enabled(false);
  for (RaceKeys* k : eng::find_objects_of_type<RaceKeys>()) k->set_enabled(false);
  drivers_quiet_ = !drivers.empty();
}

void RaceRecorder::play_frame() {
  if (replay_done_) return;
  quiet_other_drivers();
  const auto& frames = replay_->frames;
  const size_t f = static_cast<size_t>(frame_);
  if (f >= frames.size()) {
    finish_replay();
    return;
  }
  if (frames[f].flags & ReplayFrame::kSkipCrashWait)
    if (BikeController* bike = player()) bike->SkipResetWait();
  // Put the next frame's touches down, move or lift them now: they are seen next frame.
  eng::Input* in = eng::Input::get();
  if (!in) return;
  const eng::Vec2 scale = screen_scale(*replay_);
  static const ReplayFrame kNone;
  const ReplayFrame& next = f + 1 < frames.size() ? frames[f + 1] : kNone;
  for (auto it = live_.begin(); it != live_.end();) {
    const bool stays = std::any_of(next.touches.begin(), next.touches.end(),
                                   [&](const ReplayTouch& t) { return t.id == it->first; });
    if (stays) {
      ++it;
      continue;
    }
    in->release_touch(it->second);
    it = live_.erase(it);
  }
  for (const ReplayTouch& t : next.touches) {
    const eng::Vec2 at{t.x * scale.x, t.y * scale.y};
    auto it = live_.find(t.id);
    if (it == live_.end()) {
      live_[t.id] = in->hold_touch_at(at);
      continue;
    }
    const auto& now = frames[f].touches;
    const auto was =
        std::find_if(now.begin(), now.end(), [&](const ReplayTouch& o) { return o.id == t.id; });
    if (was == now.end() || was->x != t.x || was->y != t.y) in->move_touch(it->second, at);
  }
}

void RaceRecorder::finish_replay() {
  replay_done_ = true;
  ReplayFile now;
  fill_times(now);
  nlohmann::json racers = nlohmann::json::array();
  bool times_match = now.times.size() == replay_->times.size();
  for (size_t i = 0; i < replay_->times.size(); ++i) {
    const int32_t want = replay_->times[i].hundredths;
    const int32_t got = i < now.times.size() ? now.times[i].hundredths : -1;
    if (want != got) times_match = false;
    auto t = [](int32_t h) { return h < 0 ? nlohmann::json(nullptr) : nlohmann::json(h / 100.0); };
    racers.push_back(
        {{"name", replay_->times[i].name}, {"recorded", t(want)}, {"replayed", t(got)}});
  }
  section_["frames_played"] = frame_;
  section_["racers"] = racers;
  section_["diverged_at_second"] =
      diverged_second_ ? nlohmann::json(*diverged_second_) : nlohmann::json(nullptr);
  section_["matched"] = times_match && !diverged_second_;
  eng::debug_log(std::string("replay: ") + (section_["matched"].get<bool>()
                                                ? "the race matched its file"
                                                : "the race did not match its file"));
  if (eng::Engine::get().headless()) eng::Engine::get().quit("replay_end");
}
