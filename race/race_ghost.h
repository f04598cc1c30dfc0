#pragma once
// RaceGhost: the ghost of the player's best run of this level and race size (a time trial's
// best time trial). The race's best replay file (state/replay_file.h) keeps where the player's
// bike was every few physics steps; the ghost is a translucent bike and rider of its own pale
// colour drawn there, step for step from the race's start. It has no physics bodies, no
// sound, no name label and no racer record: the race does not know it is there.
//
// The gap line under the route map compares the two runs at every tenth of the level (the
// straight distance from the start to the finish, as the route map measures it): "+1.24 s"
// while the player is behind the ghost, "-0.80 s" ahead; at the finish it shows the
// difference of the finishing times, and a finish ahead of the ghost logs "ghost_beaten".
// The player's crossings are taken from poses made the way the file's are, so a run ridden
// exactly as the ghost's reads "+0.00 s" at every tenth.
//
// The Settings page's GHOST button turns it off (stored "Ghost" = 0). A replay shows none.
#include <nlohmann/json.hpp>

#include <engine/component.h>

#include <optional>
#include <string>
#include <vector>

#include "state/replay_file.h"

class BikeController;
class RouteMap;
namespace eng {
class GameObject;
class Text;
}  // namespace eng

class RaceGhost : public eng::Component {
 public:
  /// Tenths of the level at which the gap is measured (the finish is the tenth tenth).
  static constexpr int kCheckpoints = 10;
  /// The ghost rides this much deeper than the player's lane: all of it behind the player's
  /// bike (whose parts reach 0.2 either side of its lane), in front of the first computer
  /// rider, and near enough that the race camera's perspective barely moves it.
  static constexpr float kDepthBehind = 0.35f;
  /// How far every colour of the ghost goes toward its own pale blue, and its opacity.
  static constexpr float kWash = 0.7f;
  static constexpr float kOpacity = 0.55f;

  /// Where a bike is, as the ghost track keeps it.
  static GhostPose pose_of(const BikeController& bike);
  /// "+1.24 s" (behind the ghost) or "-0.80 s" (ahead).
  static std::string gap_text(float seconds);
  /// The ghost setting (on unless stored off).
  static bool wanted();
  static void set_wanted(bool on);
  /// Adds the "ghost" section to the --report json document (only when a ghost rode).
  static void register_section();

  /// The ghost's pose now (interpolated between the file's poses), or nothing when there is
  /// no ghost or it is not shown (before its file's first pose, after its last, or broken).
  std::optional<GhostPose> pose_now() const;
  /// The gap line, or nullptr.
  eng::Text* gap_line() const { return gap_text_; }
  /// Physics steps of the race so far.
  int race_steps() const { return race_steps_; }

 protected:
  void on_update() override;
  void on_fixed_update() override;
  void on_late_update() override;

 private:
  BikeController* player() const;
  bool set_up();
  void build_ghost(const BikeController& recorded);
  void build_gap_line();
  void place_ghost();
  void place_marker();
  void take_player_pose(const BikeController& bike);
  void measure_finish();
  /// The time (steps, from the race's start) at which a track first came within
  /// `threshold` metres of the finish, interpolated between its poses; -1 if it never did.
  float crossing_steps(const std::vector<GhostPose>& poses, float threshold) const;
  float distance_to_finish(const GhostPose& p) const;
  void show_gap(float seconds);
  void report();

  bool tried_ = false;
  std::optional<ReplayFile> best_;
  eng::GameObject* ghost_ = nullptr;
  eng::GameObject* front_ = nullptr;
  eng::GameObject* back_ = nullptr;
  eng::GameObject* fork_ = nullptr;
  float front_x_ = 0.7f, back_x_ = -0.7f, wheel_radius_ = 0.4f;
  float lane_z_ = 0;
  eng::Text* gap_text_ = nullptr;
  eng::GameObject* marker_ = nullptr;  // the ghost's pin on the route map
  const RouteMap* route_map_ = nullptr;
  int race_steps_ = 0;
  // the player's run, posed like the file's
  std::vector<GhostPose> mine_;
  float start_distance_ = -1;
  std::vector<float> ghost_crossings_;  // steps, per checkpoint 1 … 9
  int next_checkpoint_ = 1;
  std::vector<double> gaps_;  // seconds, rounded to hundredths
  bool finish_measured_ = false;
  float max_apart_ = 0;

  static inline nlohmann::json section_;
};
