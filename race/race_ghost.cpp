/*
 * Replays a recorded best run as a tinted bike beside the live race and measures the time between
 * the two. The frame update retries set_up() until the player's bike exists; that call loads and
 * checks the file and builds the objects. From the race's start the fixed update counts
 * race_steps_, the shared clock: it picks the ghost's pose and decides when the player's own pose
 * is sampled for the gaps. The late update then draws the pose and, once, compares finishing
 * times. An empty best_ means no ghost, and the fixed and late updates do nothing.
 */
#include "race/race_ghost.h"

#include <engine/automation.h>
#include <engine/log.h>
#include <engine/object.h>
#include <engine/rigidbody2d.h>
#include <engine/time.h>
#include <engine/ui_builders.h>
#include <engine/ui_image.h>
#include <engine/ui_rect_transform.h>
#include <engine/ui_text.h>
#include <engine/world.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "bike/bike_builder.h"
#include "bike/bike_controller.h"
#include "bike/bike_drawing.h"
#include "bike/rider_drawing.h"
#include "bike/suspension_drawing.h"
#include "bike/wheel_drawing.h"
#include "race/biker_details.h"
#include "race/game_manager.h"
#include "race/level_data.h"
#include "race/race_manager.h"
#include "race/race_recorder.h"
#include "race/route_map.h"
#include "services/analytics_events.h"
#include "services/analytics_service.h"
#include "state/pref_keys.h"

namespace {

const eng::Color kGhostBlue(0.5f, 0.86f, 1.0f);
const eng::Color kGapDark = eng::Color::hex(0x141b26, 0.72f);
const eng::Color kBehind = eng::Color::hex(0xff7a66);
const eng::Color kAhead = eng::Color::hex(0x6fe39a);
const eng::Color kLevel = eng::Color::hex(0xd6ecff);

// Moves the colour 70% of the way to the ghost's blue, then scales its own alpha, so a part that
// was already see-through stays fainter than the rest. A red of 1.0 becomes 0.65, and an alpha of
// 1.0 becomes 0.55.
eng::Color ghostly(eng::Color c) {
  const eng::Color w = eng::Color::lerp(c, kGhostBlue, RaceGhost::kWash);
  return w.with_alpha(c.a * RaceGhost::kOpacity);
}

int32_t mm(float metres) { return static_cast<int32_t>(std::lround(metres * 1000.0f)); }
float metres(int32_t mm) { return static_cast<float>(mm) / 1000.0f; }

// The count is part of the best file's path and must also match the one stored in the file. A
// value outside the enum counts as two racers.
int racers_of(GameManager::playVs v) {
  switch (v) {
    case GameManager::playVs::onePlayer:
      return 1;
    case GameManager::playVs::twoPlayers:
      return 2;
    case GameManager::playVs::fourPlayers:
      return 4;
    case GameManager::playVs::sixPlayers:
      return 6;
  }
  return 2;
}

eng::GameObject* part(const char* name, eng::GameObject* parent) {
  eng::GameObject* o = eng::GameObject::create(name, parent);
  o->layer = kBikeLayer;
  return o;
}

// The drawing sits on the wheel body's first child, not on the body itself, so a new child put
// before it would hide the look from the ghost.
const eng::GameObject* wheel_look(const eng::Rigidbody2D* wheel) {
  if (!wheel) return nullptr;
  const auto kids = wheel->game_object()->children();
  return kids.empty() ? nullptr : kids.front();
}

}  // namespace

// Positions are stored in whole millimetres and the turn in hundredths, so 12.34 becomes 1234.
// Without a chassis the default pose comes back.
GhostPose RaceGhost::pose_of(const BikeController& bike) {
  GhostPose p;
  const eng::Rigidbody2D* body = bike.chassis();
  if (!body) return p;
  const eng::Vec2 c = body->position();
  const float turn = body->rotation();
  p.x_mm = mm(c.x);
  p.y_mm = mm(c.y);
  p.turn = static_cast<int32_t>(std::lround(turn * 100.0f));
  // Turning the offset back by the body's rotation gives the wheel's height in the bike's own
  // frame, so suspension travel reads the same on a slope as on the flat. The x part is dropped;
  // place_ghost() uses the fixed front_x_ and back_x_ instead.
  if (bike.frontwheel) p.front_mm = mm((bike.frontwheel->position() - c).rotated(-turn).y);
  if (bike.backwheel) p.back_mm = mm((bike.backwheel->position() - c).rotated(-turn).y);
  p.broken = bike.bikeBody && !bike.bikeBody->active_self();
  return p;
}

// The sign is chosen after rounding, so -0.004 gives 0 hundredths and reads "+0.00 s", never
// "-0.00 s", while -1.236 gives 124 and reads "-1.24 s".
std::string RaceGhost::gap_text(float seconds) {
  const long hundredths = std::lround(std::fabs(seconds) * 100.0f);
  char out[32];
  std::snprintf(out, sizeof out, "%c%ld.%02ld s", seconds < 0 && hundredths > 0 ? '-' : '+',
                hundredths / 100, hundredths % 100);
  return out;
}

bool RaceGhost::wanted() { return pref_keys::Ghost.get() != 0; }
void RaceGhost::set_wanted(bool on) { pref_keys::Ghost.set(on ? 1 : 0); }

void RaceGhost::register_section() {
  // The lambda reads section_ when it is called, so registering once covers later races too.
  eng::Automation::add_report_section("ghost", [] { return section_; });
}

BikeController* RaceGhost::player() const {
  GameManager* gm = GameManager::_instance ? GameManager::_instance.get() : nullptr;
  if (!gm || !gm->currentPlayerBike) return nullptr;
  return gm->currentPlayerBike->get_component<BikeController>();
}

// Once the race is set up (the level, race size and bike chosen): the best run's file, when
// the ghost is wanted and there is one with a track for this level and race size.
bool RaceGhost::set_up() {
  GameManager* gm = GameManager::_instance ? GameManager::_instance.get() : nullptr;
  BikeController* me = player();
  if (!gm || !me || !me->chassis()) return false;
  // Set only once the bike and its chassis exist, so earlier frames try again. From here on each
  // outcome is final, and a missing or unfit file is not read again every frame.
  tried_ = true;
  // section_ is static and outlives this component, so the previous race's ghost must be cleared.
  section_ = nullptr;
  if (!wanted() || RaceRecorder::chosen_replay()) return true;
  const int racers = racers_of(gm->PlayVs);
  const std::string path = replay_files::best_path(gm->levelNumber, racers);
  std::string problem;
  best_ = ReplayFile::load(path, problem);
  if (!best_) {
    // Having no file is normal before a first best run, so only a file that exists but fails to
    // load is logged.
    if (std::filesystem::exists(path)) eng::error_log("ghost: " + problem);
    return true;
  }
  // The file counts bikes from 1, playerBikes from 0.
  const int bike = best_->bike - 1;
  // Later code relies on these checks: ghost_steps is a divisor, player_time() is dereferenced
  // without a test, and bike indexes playerBikes.
  if (best_->ghost.empty() || best_->ghost_steps <= 0 || best_->level != gm->levelNumber ||
      best_->racers != racers || !best_->player_time() || bike < 0 ||
      bike >= static_cast<int>(gm->playerBikes.size())) {
    best_.reset();
    return true;
  }
  const BikeController* recorded =
      gm->playerBikes[bike] ? gm->playerBikes[bike]->get_component<BikeController>() : nullptr;
  if (!recorded) {
    best_.reset();
    return true;
  }
  lane_z_ = me->transform().position().z + kDepthBehind;
  build_ghost(*recorded);
  build_gap_line();
  // player_time() is in hundredths, so 6543 is reported as 65.43 seconds. This assignment replaces
  // the whole section, so report() has to come after it.
  section_ = {{"file", path}, {"shown", true}, {"ghost_time", *best_->player_time() / 100.0}};
  report();
  return true;
}

// A bike and rider of the recorded bike's shape, every colour washed to the ghost's.
void RaceGhost::build_ghost(const BikeController& recorded) {
  eng::BuildScope build;
  ghost_ = part("RaceGhostBike", nullptr);
  if (recorded.bikeBody)
    if (const auto* src = recorded.bikeBody->get_component<BikeDrawing>()) {
      auto& d = part("ghostBody", ghost_)->add_component<BikeDrawing>();
      d.chassis = ghost_;
      d.body = src->body;
      d.trim = src->trim;
      d.number = src->number;
      d.half_base = src->half_base;
      d.model = src->model;
      // The body is handed the wash as a function along with its plain colours; the rider, wheels
      // and suspension get colours that are already washed.
      d.recolour = ghostly;
    }
  if (recorded.bikeManChar)
    if (const auto* src = recorded.bikeManChar->get_component<RiderDrawing>()) {
      auto& r = part("ghostRider", ghost_)->add_component<RiderDrawing>();
      r.chassis = ghost_;
      r.helmet = ghostly(src->helmet);
      r.visor = ghostly(src->visor);
      r.jacket = ghostly(src->jacket);
      r.pants = ghostly(src->pants);
      r.boots = ghostly(src->boots);
      r.skin = ghostly(src->skin);
    }
  auto wheel = [&](const char* name, const eng::Rigidbody2D* body, float& local_x) {
    eng::GameObject* w = part(name, ghost_);
    auto& d = w->add_component<WheelDrawing>();
    if (const eng::GameObject* look = wheel_look(body))
      if (const auto* src = look->get_component<WheelDrawing>()) {
        d.radius = src->radius;
        d.tyre = src->tyre;
        d.rim = src->rim;
        d.hub = src->hub;
      }
    // The wash is outside the lookup, so a wheel with no source drawing still gets ghost colours,
    // from the drawing's defaults.
    d.tyre = ghostly(d.tyre);
    d.rim = ghostly(d.rim);
    d.hub = ghostly(d.hub);
    // Both wheels write this one field, so the back wheel, built last, sets the radius used to
    // spin both.
    wheel_radius_ = d.radius;
    // Without a wheel body the field's default of 0.7 or -0.7 stays.
    if (body) local_x = body->game_object()->transform().local_position().x;
    return w;
  };
  // The wheels come before the suspension parts, which take back_ as their rear wheel.
  front_ = wheel("ghostFrontWheel", recorded.frontwheel, front_x_);
  back_ = wheel("ghostBackWheel", recorded.backwheel, back_x_);
  auto suspension = [&](const char* name, const eng::GameObject* src_object) {
    const auto* src = src_object ? src_object->get_component<SuspensionDrawing>() : nullptr;
    // A bike without this part gives nullptr, and place_ghost() then leaves the fork alone.
    if (!src) return static_cast<eng::GameObject*>(nullptr);
    eng::GameObject* o = part(name, ghost_);
    o->transform().set_local_position(src_object->transform().local_position());
    auto& s = o->add_component<SuspensionDrawing>();
    s.part = src->part;
    s.chassis = ghost_;
    s.steering_head = src->steering_head;
    s.rear_wheel = back_;
    s.tube = ghostly(src->tube);
    s.slider = ghostly(src->slider);
    s.spring = ghostly(src->spring);
    return o;
  };
  fork_ = suspension("ghostFork", recorded.FSuspension);
  suspension("ghostSwingArm", recorded.BWheelRod);
  // Hidden until place_ghost() has a pose for it.
  ghost_->set_active(false);
}

// A small line under the route map: "GHOST" and the gap once the first tenth is passed.
void RaceGhost::build_gap_line() {
  eng::GameObject* map = eng::find_object("RouteMap");
  // Without a route map there is no line and no marker, but gaps are still measured and reported.
  if (!map) return;
  namespace ui = eng::ui;
  eng::GameObject* pill = ui::make_panel(
      map, "GhostGap", ui::at(eng::Align::bottom, {0, -78}, {250, 32}), kGapDark, 14, false);
  ui::make_text(pill, "GhostGapCaption", "GHOST", 17, ui::at(eng::Align::left, {14, 0}, {80, 28}),
                kGhostBlue, eng::Align::left, true);
  // On the route map, a pale dot for the ghost on the track line, under the racers' pins.
  if (eng::GameObject* bar = map->child("RouteBar")) {
    marker_ = ui::make_image(bar, "GhostMapMarker", ui::centered({16, 16}, {0, -8}),
                             kGhostBlue.with_alpha(0.9f), eng::ImageShape::circle);
    eng::Image* dot = ui::image_of(marker_);
    dot->border_width = 2;
    dot->border_color = eng::Color(1, 1, 1, 0.85f);
    dot->raycast_target = false;
    marker_->set_active(false);
  }
  route_map_ = map->get_component<RouteMap>();
  gap_text_ = ui::text_of(ui::make_text(pill, "GhostGapTxt", "--", 20,
                                        ui::at(eng::Align::right, {-14, 0}, {140, 28}), kLevel,
                                        eng::Align::right, true));
}

void RaceGhost::on_update() {
  // The result isn't needed, as tried_ tells whether to call again.
  if (!tried_) set_up();
}

void RaceGhost::on_fixed_update() {
  if (!best_) return;
  const RaceManager* race = RaceManager::_instance ? RaceManager::_instance.get() : nullptr;
  if (!race || !race->isRaceStarted) return;
  // Where the steps so far left the player: the pose the file would have taken now.
  if (BikeController* me = player();
      me && race_steps_ % best_->ghost_steps == 0 && !me->reachedFinish)
    take_player_pose(*me);
  // Counted after the sample, so the first pose belongs to step 0 and pose i to step i *
  // ghost_steps, as pose_now() assumes for the file. Counting goes on after the player finishes,
  // so a slower ghost still rides home.
  ++race_steps_;
}

float RaceGhost::distance_to_finish(const GhostPose& p) const {
  const LevelData* level = LevelData::_instance.has_value() ? LevelData::_instance.get() : nullptr;
  // With no finish to measure from, the distance is 0, which reads as being there already.
  if (!level || !level->finishPoint) return 0;
  const eng::Vec2 f = level->finishPoint->transform().position().xy();
  return (eng::Vec2{metres(p.x_mm), metres(p.y_mm)} - f).length();
}

// Finds the first pose within the threshold and places the crossing on the straight line from the
// pose before. With 5 steps per pose, pose 3 at 92 m, pose 4 at 88 m and a threshold of 90 m, u is
// 0.5 and the result is 3.5 * 5 = 17.5 steps. A track that begins inside the threshold gives 0.
float RaceGhost::crossing_steps(const std::vector<GhostPose>& poses, float threshold) const {
  const float per = static_cast<float>(best_->ghost_steps);
  float before = -1;
  for (size_t i = 0; i < poses.size(); ++i) {
    const float d = distance_to_finish(poses[i]);
    if (d <= threshold) {
      if (i == 0 || before <= d) return static_cast<float>(i) * per;
      const float u = (before - threshold) / (before - d);
      return (static_cast<float>(i - 1) + u) * per;
    }
    before = d;
  }
  return -1;
}

void RaceGhost::take_player_pose(const BikeController& bike) {
  mine_.push_back(pose_of(bike));
  // Runs on the first sample only. Both runs are measured against thresholds from the player's
  // start, so a ghost that began elsewhere is still compared at the same places. From 360 m,
  // checkpoint 1 is at 324 m and checkpoint 9 at 36 m.
  if (start_distance_ < 0) {
    // The tenths of this level, measured from where the player starts.
    start_distance_ = distance_to_finish(mine_.front());
    for (int k = 1; k < kCheckpoints; ++k)
      ghost_crossings_.push_back(crossing_steps(
          best_->ghost, start_distance_ * (1.0f - static_cast<float>(k) / kCheckpoints)));
  }
  // A loop, because one fast stretch between samples can pass more than one tenth.
  while (next_checkpoint_ < kCheckpoints) {
    const float threshold =
        start_distance_ * (1.0f - static_cast<float>(next_checkpoint_) / kCheckpoints);
    if (distance_to_finish(mine_.back()) > threshold) break;
    const float ghost_at = ghost_crossings_[static_cast<size_t>(next_checkpoint_ - 1)];
    // A tenth the ghost never reached adds no gap, but the checkpoint still moves on, so later
    // ones aren't held up.
    if (ghost_at >= 0) {
      // The difference is in steps and becomes seconds here: 17.5 against 12.5 with a 0.02 s step
      // is +0.10 s.
      const float gap = (crossing_steps(mine_, threshold) - ghost_at) * eng::Time::fixed_delta_time;
      gaps_.push_back(std::round(static_cast<double>(gap) * 100.0) / 100.0);
      show_gap(gap);
    }
    ++next_checkpoint_;
  }
  report();
}

void RaceGhost::show_gap(float seconds) {
  if (!gap_text_) return;
  gap_text_->text = gap_text(seconds);
  // Rounds as gap_text() does, so a line that reads zero gets the neutral colour.
  const bool level = std::lround(std::fabs(seconds) * 100.0f) == 0;
  gap_text_->color = level ? kLevel : (seconds > 0 ? kBehind : kAhead);
}

// At the player's finish: the two finishing times, as the results show them.
void RaceGhost::measure_finish() {
  if (finish_measured_ || !best_) return;
  const RaceManager* race = RaceManager::_instance ? RaceManager::_instance.get() : nullptr;
  const BikerDetails* mine = race ? race->myPlayer.get() : nullptr;
  const BikeController* me = player();
  // Waits until the player's clock has stopped too, or a time still running would be compared.
  if (!mine || !me || !me->reachedFinish || !mine->stopCurrentTime) return;
  // Set before the gap is added and the event logged, so later frames can't do either twice.
  finish_measured_ = true;
  // Compared as whole hundredths, so equal shown times are a tie and not a win. 65.43 s against
  // 65.50 s is 6543 - 6550 = -7, shown as "-0.07 s" and counted as beaten.
  const long ours = std::lround(mine->currentTime * 100.0f);
  const long theirs = *best_->player_time();
  gaps_.push_back(static_cast<double>(ours - theirs) / 100.0);
  show_gap(static_cast<float>(ours - theirs) / 100.0f);
  const bool beaten = ours < theirs;
  if (beaten) AnalyticsService::LogEvent(analytics_events::ghost_beaten);
  section_["beaten"] = beaten;
  report();
}

// Works from race_steps_ alone, so it doesn't matter how many physics steps fell in a frame. With
// 5 steps per pose, step 12 is pose 2 with 2 steps into it, so u is 0.4, and x from 1000 to 1500
// mm gives 1200. Before the start the count is 0, which holds the first pose.
std::optional<GhostPose> RaceGhost::pose_now() const {
  if (!best_) return std::nullopt;
  const auto& poses = best_->ghost;
  const int per = best_->ghost_steps;
  const size_t i = static_cast<size_t>(race_steps_ / per);
  if (i >= poses.size()) return std::nullopt;
  const GhostPose& a = poses[i];
  if (a.broken) return std::nullopt;
  const int into = race_steps_ % per;
  // The last pose, or the last before a break, is held for its whole interval, so the ghost never
  // slides toward a broken pose.
  if (into == 0 || i + 1 >= poses.size() || poses[i + 1].broken) return a;
  // Between two poses: along the straight line from one to the next.
  const GhostPose& b = poses[i + 1];
  const float u = static_cast<float>(into) / static_cast<float>(per);
  auto mix = [u](int32_t x, int32_t y) {
    return static_cast<int32_t>(std::lround(static_cast<float>(x) + static_cast<float>(y - x) * u));
  };
  GhostPose p = a;
  p.x_mm = mix(a.x_mm, b.x_mm);
  p.y_mm = mix(a.y_mm, b.y_mm);
  p.turn = mix(a.turn, b.turn);  // the body's turn is not wrapped
  p.front_mm = mix(a.front_mm, b.front_mm);
  p.back_mm = mix(a.back_mm, b.back_mm);
  return p;
}

void RaceGhost::place_ghost() {
  if (!ghost_) return;
  const std::optional<GhostPose> p = pose_now();
  if (!p) {
    // The marker goes with the bike, so no pin is left standing on the map.
    if (ghost_->active_self()) ghost_->set_active(false);
    if (marker_ && marker_->active_self()) marker_->set_active(false);
    return;
  }
  const float turn = static_cast<float>(p->turn) / 100.0f;
  const eng::Vec2 at{metres(p->x_mm), metres(p->y_mm)};
  ghost_->transform().set_position({at, lane_z_});
  ghost_->transform().set_rotation_z(turn);
  // The wheels hang on their suspension and turn with the distance ridden.
  const float spin = -at.x / std::max(wheel_radius_, 0.05f) * eng::kRad2Deg;
  auto wheel = [&](eng::GameObject* w, float x, int32_t height) {
    if (!w) return;
    w->transform().set_position({at + eng::Vec2{x, metres(height)}.rotated(turn), lane_z_});
    w->transform().set_rotation_z(spin);
  };
  // The wheels are children of the ghost, so they are placed after it has moved.
  wheel(front_, front_x_, p->front_mm);
  wheel(back_, back_x_, p->back_mm);
  if (fork_ && front_) fork_->transform().set_position(front_->transform().position());
  // Shown only after everything is in place, so it doesn't flash at its old position.
  if (!ghost_->active_self()) ghost_->set_active(true);
  place_marker();

  // How far the drawn ghost is from the player's bike at a pose step of the race (a run
  // ridden as the ghost's was keeps them together; before the start the ghost waits where its
  // run started while the bike settles on the line).
  const BikeController* me = player();
  if (me && me->chassis() && race_steps_ > 0 && race_steps_ % best_->ghost_steps == 0 &&
      !me->reachedFinish) {
    const float apart = (me->chassis()->position() - at).length();
    // Only a new largest distance is reported, which avoids rewriting the section at every pose.
    if (apart > max_apart_) {
      max_apart_ = apart;
      report();
    }
  }
}

// The ghost's pin goes along the route map as the racers' markers do.
void RaceGhost::place_marker() {
  const RaceManager* race = RaceManager::_instance ? RaceManager::_instance.get() : nullptr;
  eng::RectTransform* rt = eng::ui::rect_of(marker_);
  // Written as a negated test so that a total distance of NaN is turned away along with zero and
  // negative ones.
  if (!rt || !route_map_ || !route_map_->GameFinish || !race || !race->isRaceStarted ||
      !(route_map_->Player_TotalDis > 0))
    return;
  const float d = eng::Vec3::distance(ghost_->transform().position(),
                                      route_map_->GameFinish->transform().position());
  const eng::Vec2 at = rt->anchored_position();
  // Only x follows the ride; y keeps the height given when the marker was built.
  rt->set_anchored_position({route_map_->marker_x(d, route_map_->Player_TotalDis), at.y});
  if (!marker_->active_self()) marker_->set_active(true);
}

void RaceGhost::on_late_update() {
  if (!best_) return;
  place_ghost();
  measure_finish();
}

// Reached only once a ghost has been built. Writing a key into a null section_ would turn it into
// an object, and a race without a ghost would then have a section of its own.
void RaceGhost::report() {
  section_["gaps"] = gaps_;
  section_["gap_text"] = gap_text_ ? gap_text_->text : "";
  // Rounded to the millimetre, so 0.12345 is reported as 0.123.
  section_["most_apart_m"] = std::round(static_cast<double>(max_apart_) * 1000.0) / 1000.0;
  section_["poses"] = best_ ? best_->ghost.size() : 0;
}
