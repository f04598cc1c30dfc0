#include "race/race_recorder.h"

#include <engine/automation.h>
#include <engine/engine.h>
#include <engine/input.h>
#include <engine/log.h>
#include <engine/object.h>
#include <engine/prefs.h>
#include <engine/random.h>
#include <engine/render.h>
#include <engine/rigidbody2d.h>
#include <engine/scene.h>
#include <engine/time.h>
#include <engine/ui_builders.h>
#include <engine/ui_button.h>
#include <engine/ui_image.h>
#include <engine/ui_rect_transform.h>
#include <engine/ui_system.h>
#include <engine/ui_text.h>
#include <engine/ui_theme.h>
#include <engine/world.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <variant>

#include "bike/bike_autopilot.h"
#include "bike/bike_controller.h"
#include "bike/bike_names.h"
#include "bike/keyboard_touch_driver.h"
#include "race/game_manager.h"
#include "race/race_ghost.h"
#include "race/race_keys.h"
#include "race/race_manager.h"
#include "race/race_report.h"
#include "services/analytics_events.h"
#include "services/analytics_service.h"
#include "state/launch_options.h"
#include "state/pref_keys.h"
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

// Puts the store back to `entries` (what it held when a race or its replay began).
void restore_store(const std::vector<eng::PrefEntry>& entries) {
  eng::PrefStore& store = eng::prefs();
  store.delete_all();
  for (const eng::PrefEntry& e : entries)
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, int32_t>)
            store.set_int(e.key, v);
          else if constexpr (std::is_same_v<T, float>)
            store.set_float(e.key, v);
          else
            store.set_string(e.key, v);
        },
        e.value);
}

// "1:02" for 62 seconds.
std::string clock_text(float seconds) {
  const long s = std::max(0L, std::lround(std::floor(seconds)));
  const std::string sec = std::to_string(s % 60);
  return std::to_string(s / 60) + ":" + (sec.size() < 2 ? "0" : "") + sec;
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
  eng::Engine::get().reset_step_phase();
  // The progress the race starts from (the computer riders' strength and the race's pages
  // read it): a replay of this race in this run starts from it again.
  if (!chosen_) start_progress_ = eng::prefs().entries();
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
  run_.help_shown = pref_keys::GameHelp.get() != 1;
  if (replay_) {
    // A replay changes no progress: what its race writes (coins, levels) stays in memory and
    // is dropped when the store's file is read again at its end.
    eng::PrefStore& store = eng::prefs();
    if (!store.in_memory() && !store.snapshot()) {
      sandboxed_store_ = store.path();
      store.close();
    }
    // A seek back rides the race again from the store the replay began with.
    restarting_ = pending_seek_.has_value();
    if (restarting_) {
      restore_store(replay_progress_);
    } else {
      if (replaying_last_) restore_store(start_progress_);
      replay_progress_ = store.entries();
      section_ = {{"file", chosen_path_},
                  {"frames", replay_->frames.size()},
                  {"matched", nullptr},
                  {"seeks", nlohmann::json::array()}};
    }
    float t = 0;
    frame_start_.reserve(replay_->frames.size() + 1);
    for (size_t i = 0; i <= replay_->frames.size(); ++i) {
      frame_start_.push_back(t);
      t += i < replay_->frame_ms.size() ? static_cast<float>(replay_->frame_ms[i]) / 1000.0f
                                        : 1.0f / static_cast<float>(std::max(replay_->fps, 1));
    }
    // Every frame takes the time it took in the race.
    const ReplayFile* file = replay_;
    const RaceRecorder* self = this;
    eng::Engine::get().frame_time_source = [file, self](float measured) {
      const size_t f = static_cast<size_t>(self->frame_);
      if (file->frame_ms.empty()) return 1.0f / static_cast<float>(std::max(file->fps, 1));
      if (f < file->frame_ms.size()) return static_cast<float>(file->frame_ms[f]) / 1000.0f;
      return measured;
    };
    // The world waits while paused, and while a finger is on the replay's own controls: the
    // race sees only the touches it saw when it was ridden.
    eng::Engine::get().hold_world = [this] { return hold_now(); };
    build_controls();
    ours_ = std::move(lifted_);
    lifted_.clear();
    if (restarting_) {
      const Seek to = *pending_seek_;
      pending_seek_.reset();
      speed_ = to.speed;
      resume_paused_ = to.paused;
      seek_to_ = to.frame;
      eng::Engine::get().frames_per_draw = kSeekFramesPerDraw;
      eng::Engine::get().pace_stretch = 1;
      if (speed_text_) speed_text_->text = "SEEK";
    }
  }
}

// Once a frame, as its input is in (also while the world stands still): the replay's own
// keys and scrub bar, the end of a seek, and whether the race waits this frame.
bool RaceRecorder::hold_now() {
  quiet_other_drivers();
  if (restart_pending_) return true;  // the race starts again at the end of this frame
  if (!replay_done_) follow_scrub();
  if (restart_pending_) return true;
  if (seek_to_ && frame_ >= *seek_to_) land();
  show_scrub();
  // After landing, the frames left of this drawn frame's run stand still, so the frame shown
  // is the one landed on.
  const bool settle = settling_;
  if (settling_ && eng::Engine::get().drawing_frame()) settling_ = false;
  return paused_ || settle || dragged_to_.has_value() || foreign_touch();
}

int RaceRecorder::frames_total() const {
  return replay_ ? static_cast<int>(replay_->frames.size()) : 0;
}

float RaceRecorder::time_at(int f) const {
  if (frame_start_.empty()) return 0;
  return frame_start_[static_cast<size_t>(
      std::clamp(f, 0, static_cast<int>(frame_start_.size()) - 1))];
}

int RaceRecorder::frame_at(float seconds) const {
  const auto it = std::lower_bound(frame_start_.begin(), frame_start_.end(), seconds - 1e-4f);
  return static_cast<int>(it - frame_start_.begin());
}

void RaceRecorder::seek_by(float seconds) {
  const int from = seek_to_ ? *seek_to_ : frame_;
  seek(frame_at(time_at(from) + seconds));
}

void RaceRecorder::seek(int target) {
  if (!replay_ || replay_done_ || restart_pending_ || frames_total() == 0) return;
  target = std::clamp(target, 0, frames_total() - 1);
  if (!seek_to_) resume_paused_ = paused_;
  paused_ = false;
  seek_to_ = target;
  eng::Engine& engine = eng::Engine::get();
  if (speed_text_) speed_text_->text = "SEEK";
  if (target >= frame_) {
    // Forward: the frames in between run without being drawn.
    engine.frames_per_draw = kSeekFramesPerDraw;
    engine.pace_stretch = 1;
    return;
  }
  // Back: the race again from its start, up to the frame.
  pending_seek_ = Seek{target, speed_, resume_paused_};
  restart_pending_ = true;
  eng::SceneManager::load(eng::SceneManager::active_index());
}

void RaceRecorder::land() {
  seek_to_.reset();
  settling_ = true;
  set_speed(speed_);
  if (resume_paused_) set_paused(true);
  resume_paused_ = false;
  nlohmann::json at = {{"frame", frame_}};
  if (const BikeController* bike = player(); bike && bike->chassis()) {
    at["x"] = bike->chassis()->position().x;
    at["y"] = bike->chassis()->position().y;
  }
  section_["seeks"].push_back(at);
}

// A finger on the scrub bar shows where it would go and jumps there as it lifts; Left and
// Right (a controller's d-pad) jump 5 s.
void RaceRecorder::follow_scrub() {
  eng::Input* in = eng::Input::get();
  const eng::UiSystem* ui = eng::UiSystem::get();
  eng::RectTransform* rt = eng::ui::rect_of(scrub_track_);
  if (!in) return;
  if (ui && rt && scrub_track_->active_in_hierarchy()) {
    const eng::Rect r = rt->rect();
    bool held = false;
    for (const eng::Touch& t : in->touches()) {
      if (std::find(ours_.begin(), ours_.end(), t.id) != ours_.end()) continue;
      const bool on_bar =
          ui->touch_pressed(t.id) == scrub_track_ || (dragged_to_ && t.id == scrub_finger_);
      if (!on_bar || r.w <= 0) continue;
      const float u = std::clamp((rt->screen_to_local(t.position).x - r.x) / r.w, 0.0f, 1.0f);
      scrub_finger_ = t.id;
      if (t.released()) {
        dragged_to_.reset();
        seek(frame_at(u * time_at(frames_total())));
        return;
      }
      dragged_to_ = u;
      held = true;
    }
    if (!held && dragged_to_) {  // the finger went without lifting (cancelled): stay
      dragged_to_.reset();
    }
  }
  if (in->get_key_down("Left") || in->controller_button_down("dpleft")) seek_by(-kScrubStep);
  if (in->get_key_down("Right") || in->controller_button_down("dpright")) seek_by(kScrubStep);
}

void RaceRecorder::show_scrub() {
  if (!scrub_fill_ || !replay_) return;
  const float total = std::max(time_at(frames_total()), 1e-3f);
  const float now = dragged_to_ ? *dragged_to_ * total : time_at(seek_to_ ? *seek_to_ : frame_);
  const float u = std::clamp(now / total, 0.0f, 1.0f);
  scrub_fill_->set_fill_amount(u);
  if (eng::RectTransform* h = eng::ui::rect_of(scrub_handle_)) h->set_anchors({u, 0.5f}, {u, 0.5f});
  if (scrub_time_) scrub_time_->text = clock_text(now) + " / " + clock_text(total);
}

bool RaceRecorder::replay_last_race(std::string& problem) {
  if (!choose_replay(replay_files::last_path(), problem)) return false;
  // The recorded touches ride the bike; the autopilot comes back for the next race.
  replaying_last_ = true;
  AnalyticsService::LogEvent(analytics_events::replay_watched);
  LaunchOptions& lo = LaunchOptions::get();
  autopilot_after_ = lo.autopilot;
  lo.autopilot = false;
  eng::time().time_scale = 1;
  eng::SceneManager::load(eng::SceneManager::active_index());
  return true;
}

bool RaceRecorder::foreign_touch() const {
  if (replay_done_) return false;
  const eng::Input* in = eng::Input::get();
  if (!in) return false;
  for (const eng::Touch& t : in->touches())
    if (std::find(ours_.begin(), ours_.end(), t.id) == ours_.end()) return true;
  return false;
}

void RaceRecorder::set_speed(Speed sp) {
  if (replay_done_) return;
  speed_ = sp;
  if (seek_to_) return;  // the seek lands at this speed
  eng::Engine& engine = eng::Engine::get();
  engine.pace_stretch = sp == Speed::quarter ? 4 : 1;
  engine.frames_per_draw = sp == Speed::fourfold ? 4 : 1;
  if (speed_text_)
    speed_text_->text = sp == Speed::quarter ? "0.25x" : (sp == Speed::fourfold ? "4x" : "1x");
}

void RaceRecorder::set_paused(bool on) {
  if (replay_done_) return;
  if (seek_to_) {  // the seek lands paused or playing
    resume_paused_ = on;
    return;
  }
  paused_ = on;
  if (speed_text_ && on) speed_text_->text = "PAUSED";
  if (!on) set_speed(speed_);
}

void RaceRecorder::skip_to_results() {
  if (replay_done_) return;
  seek_to_.reset();
  paused_ = false;
  eng::Engine::get().pace_stretch = 1;
  eng::Engine::get().frames_per_draw = kSkipFramesPerDraw;
}

// The replay's strip along the top: a REPLAY badge with the speed, pause, the three speeds
// and the way to the results; under it the player's input as small icons.
void RaceRecorder::build_controls() {
  namespace ui = eng::ui;
  using eng::Align;
  controls_ = ui::make_canvas("ReplayControls", kControlsOrder, eng::CanvasFit::expand);
  eng::GameObject* bar =
      ui::make_panel(controls_, "replayBar", ui::at(Align::top, {150, -128}, {760, 64}),
                     eng::Color(0.05f, 0.07f, 0.1f, 0.82f), 16, true);
  eng::GameObject* badge =
      ui::make_image(bar, "replayBadge", ui::at(Align::left, {10, 0}, {150, 44}),
                     eng::Color::hex(0xe0322c), eng::ImageShape::rounded_rect);
  ui::make_text(badge, "replayBadgeTxt", "REPLAY", 26, ui::fill(), eng::Color(1, 1, 1),
                Align::center, true);
  speed_text_ = ui::text_of(ui::make_text(bar, "replaySpeedTxt", "1x", 24,
                                          ui::at(Align::left, {168, 0}, {100, 44}),
                                          eng::Color::hex(0xffd45a), Align::center, true));
  struct Btn {
    const char* name;
    const char* label;
    float x, w;
    std::function<void()> click;
  };
  const Btn buttons[] = {
      {"replayPauseBtn", "||", 282, 60, [this] { set_paused(!paused_); }},
      {"replaySlowBtn", "0.25x", 350, 84, [this] { set_speed(Speed::quarter); }},
      {"replayNormalBtn", "1x", 442, 60, [this] { set_speed(Speed::normal); }},
      {"replayFastBtn", "4x", 510, 60, [this] { set_speed(Speed::fourfold); }},
      {"replayResultsBtn", "RESULTS", 578, 170, [this] { skip_to_results(); }},
  };
  for (const Btn& b : buttons)
    ui::make_button(bar, b.name, b.label, ui::at(Align::left, {b.x, 0}, {b.w, 46}),
                    eng::ui::ButtonStyle::dark, b.click);
  build_scrub_bar(controls_);
  eng::GameObject* row =
      ui::make_rect(controls_, "replayInput", ui::at(Align::top, {150, -250}, {560, 40}));
  const std::pair<std::string_view, const char*> icons[] = {
      {bike_names::ForwardInput, "GAS"}, {bike_names::BackwardInput, "BRAKE"},
      {bike_names::LeftLean, "LEAN <"},  {bike_names::RightLean, "LEAN >"},
      {bike_names::JumpLean, "JUMP"},    {bike_names::boostBtn, "BOOST"}};
  float x = -235;
  for (const auto& [button, label] : icons) {
    eng::GameObject* pill =
        ui::make_image(row, "replayInput_" + std::string(button), ui::centered({88, 34}, {x, 0}),
                       eng::Color(0.1f, 0.12f, 0.16f, 0.7f), eng::ImageShape::rounded_rect);
    ui::make_text(pill, "Text", label, 18, ui::fill(), eng::Color(1, 1, 1, 0.9f), Align::center,
                  true);
    input_icons_.emplace_back(std::string(button), ui::image_of(pill));
    x += 94;
  }
}

// Under the strip: the replay's time, a bar to drag anywhere in it, and its length.
void RaceRecorder::build_scrub_bar(eng::GameObject* parent) {
  namespace ui = eng::ui;
  using eng::Align;
  eng::GameObject* strip =
      ui::make_panel(parent, "replayScrub", ui::at(Align::top, {150, -196}, {760, 48}),
                     eng::Color(0.05f, 0.07f, 0.1f, 0.82f), 16, true);
  scrub_time_ = ui::text_of(ui::make_text(strip, "replayTimeTxt", "0:00 / 0:00", 20,
                                          ui::at(Align::left, {14, 0}, {130, 36}),
                                          eng::Color(1, 1, 1, 0.92f), Align::left, true));
  scrub_track_ = ui::make_image(strip, "replayScrubTrack", ui::at(Align::left, {160, 0}, {580, 36}),
                                eng::Color(0, 0, 0, 0));
  auto& press = scrub_track_->add_component<eng::Button>();
  press.press_scale = 1;
  eng::GameObject* groove =
      ui::make_image(scrub_track_, "replayScrubGroove", ui::centered({580, 10}),
                     eng::Color::hex(0x0c0818, 0.9f), eng::ImageShape::rounded_rect);
  ui::image_of(groove)->raycast_target = false;
  eng::GameObject* fill = ui::make_filled_image(
      groove, "replayScrubFill", ui::fill(), eng::Color::hex(0xe0322c), eng::FillMethod::horizontal,
      eng::FillOrigin::left, 0, eng::ImageShape::rounded_rect);
  scrub_fill_ = ui::image_of(fill);
  scrub_fill_->raycast_target = false;
  scrub_handle_ = ui::make_image(scrub_track_, "replayScrubHandle", ui::centered({26, 26}),
                                 eng::Color::hex(0xffffff), eng::ImageShape::circle);
  eng::Image* knob = ui::image_of(scrub_handle_);
  knob->border_width = 4;
  knob->border_color = eng::Color::hex(0xe0322c);
  knob->raycast_target = false;
}

// Lights the icon of every button a replayed touch is on.
void RaceRecorder::show_input_icons() {
  const eng::Input* in = eng::Input::get();
  if (!in || input_icons_.empty()) return;
  for (auto& [button, image] : input_icons_) {
    if (!image) continue;
    bool held = false;
    if (const eng::GameObject* o = eng::find_object(button); o && o->active_in_hierarchy())
      if (const auto at = eng::Input::screen_point_of(o))
        for (const eng::Touch& t : in->touches())
          if (std::find(ours_.begin(), ours_.end(), t.id) != ours_.end() && !t.released() &&
              (t.position - *at).length() < kIconReach)
            held = true;
    image->color = held ? eng::Color::hex(0x2fa84f) : eng::Color(0.1f, 0.12f, 0.16f, 0.7f);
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
  if (recording_) record_ghost_pose();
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

// The ghost track: where the player's bike is every few steps from the race's start (before
// this step moves it) until it crosses the line.
void RaceRecorder::record_ghost_pose() {
  const RaceManager* race = RaceManager::_instance ? RaceManager::_instance.get() : nullptr;
  const BikeController* bike = player();
  if (!race || !race->isRaceStarted || !bike) return;
  if (race_steps_++ % run_.ghost_steps == 0 && !bike->reachedFinish)
    run_.ghost.push_back(RaceGhost::pose_of(*bike));
}

void RaceRecorder::on_update() {
  if (replay_) {
    play_frame();
    show_input_icons();
  } else if (recording_)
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
                  : gm->PlayVs == GameManager::playVs::onePlayer   ? 1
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
  if (!eng::Engine::get().headless())
    run_.frame_ms.push_back(static_cast<uint16_t>(
        std::clamp(std::lround(eng::time().unscaled_delta_time * 1000), 0L, 65535L)));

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

void RaceRecorder::end_replay_clock() {
  eng::Engine& engine = eng::Engine::get();
  engine.frame_time_source = nullptr;
  engine.hold_world = nullptr;
  paused_ = false;
  engine.frames_per_draw = 1;
  engine.pace_stretch = 1;
}

void RaceRecorder::on_destroy() {
  if (replay_) end_replay_clock();
  if (!sandboxed_store_.empty()) eng::prefs().open(sandboxed_store_);
  // The touches this replay holds are lifted (a seek back starts with none down; they count
  // as its own while they go).
  if (eng::Input* in = eng::Input::get(); in && replay_)
    for (const auto& [file_id, id] : live_) {
      in->release_touch(id);
      lifted_.push_back(id);
    }
  // A seek back: the same replay starts again at once.
  if (replay_ && pending_seek_) return;
  if (replay_ && autopilot_after_) LaunchOptions::get().autopilot = true;
  if (replay_) replaying_last_ = false;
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
  for (BikeAutopilot* a : eng::find_objects_of_type<BikeAutopilot>()) a->set_enabled(false);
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
      const int id = in->hold_touch_at(at);
      live_[t.id] = id;
      ours_.push_back(id);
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
  end_replay_clock();
  // The race's own keys come back for its results page.
  for (KeyboardTouchDriver* d : eng::find_objects_of_type<KeyboardTouchDriver>())
    d->set_enabled(true);
  for (RaceKeys* k : eng::find_objects_of_type<RaceKeys>()) k->set_enabled(true);
  if (controls_) controls_->set_active(false);
  const eng::Automation* script = eng::Automation::get();
  if (eng::Engine::get().headless() && !(script && script->has_script()))
    eng::Engine::get().quit("replay_end");
}
