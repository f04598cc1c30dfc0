#pragma once
// RaceRecorder: records every race into a replay file (state/replay_file.h) and plays one back.
//
// Recording: each frame of the race scene the touches the game sees (the keyboard and a
// controller hold the touch buttons as touches, so they are in it) and the crash skips; every
// 50 physics steps (a second of game time) a checksum of the player's position; and from the
// race's start until the player's finish, every few steps, where the player's bike is (the
// ghost track RaceGhost rides in a later race). The player's
// touches are kept until the player's bike crosses the line; the frames go on until every
// racer has finished or kAfterFinish game seconds have passed. The file is written as
// "last.dlreplay" at every finish and when the race scene ends, and as the level's and race
// size's best when the player finished faster than the kept best.
//
// Playing back (`--replay FILE`): the race is set up from the file (seed, level, race size,
// bike, frame rate, screen size) and its touches are put down, moved and lifted on the frames
// they were seen; the keyboard and controller drivers of the race stand aside. Each second's
// checksum is compared; at the end of the file the racers' times are compared and the "replay"
// section of the --report json document says whether the race matched, or at which second it
// diverged. A headless replay ends there.
#include <nlohmann/json.hpp>

#include <engine/component.h>

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <engine/prefs.h>

#include "state/replay_file.h"

class BikeController;
namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

class RaceRecorder : public eng::Component {
 public:
  /// Game seconds after the player's finish that the frames are still kept for.
  static constexpr float kAfterFinish = 30;
  static constexpr int kStepsPerChecksum = 50;
  /// Draw order of the replay's controls (over the race screen).
  static constexpr int kControlsOrder = 90;
  /// Frames run per frame drawn on the way to the results.
  static constexpr int kSkipFramesPerDraw = 240;
  /// Pixels from a touch button's centre within which a replayed touch lights its icon.
  static constexpr float kIconReach = 80;

  /// Loads the file `--replay` named; false with one line in `problem` when it cannot be read.
  static bool choose_replay(const std::string& path, std::string& problem);
  /// The replay the next race scene plays, or null when it records.
  static const ReplayFile* chosen_replay();
  /// Called as the race scene is built: puts the random source where the race (or the replay)
  /// starts from.
  static void begin_race();
  /// Adds the "replay" section to the --report json document.
  static void register_section();

  /// Called by RaceKeys when a key put the crashed bike back at once.
  static void note_crash_skip() { ++crash_skips_; }

  /// Plays the last race again (the results page's REPLAY): false with a line in `problem`
  /// when its file cannot be read.
  static bool replay_last_race(std::string& problem);

  /// Replay speeds: 0.25×, 1× and 4×.
  enum class Speed { quarter, normal, fourfold };
  void set_speed(Speed s);
  void set_paused(bool on);
  /// Runs the rest of the replay at once, to its results.
  void skip_to_results();

  /// Seconds of the replay a Left / Right key (a controller's d-pad) jumps.
  static constexpr float kScrubStep = 5;
  /// Frames run per frame drawn on the way to a point of the replay.
  static constexpr int kSeekFramesPerDraw = 600;
  /// Jumps the replay to frame `target` (kept inside the file): forward by running the frames
  /// in between without drawing them, backward by riding the race again from its start the
  /// same way. Either lands on exactly the state that playing straight through has at that
  /// frame, then plays on (or stays paused) as before.
  void seek(int target);
  /// Jumps by `seconds` of the replay (negative: back).
  void seek_by(float seconds);
  bool seeking() const { return seek_to_.has_value(); }
  /// Seconds of the replay at the start of `frame`, and the first frame at or after a time.
  float time_at(int frame) const;
  int frame_at(float seconds) const;
  /// Frames in the replay's file (0 when recording).
  int frames_total() const;

  bool replaying() const { return replay_ != nullptr; }
  /// Frames of this race scene so far.
  int frame() const { return frame_; }

 protected:
  void on_create() override;
  void on_update() override;
  void on_fixed_update() override;
  void on_destroy() override;

 private:
  BikeController* player() const;
  uint32_t position_checksum() const;
  void record_frame();
  void record_ghost_pose();
  void play_frame();
  void finish_replay();
  void save();
  void fill_times(ReplayFile& f) const;
  void quiet_other_drivers();
  void build_controls();
  void show_input_icons();
  bool foreign_touch() const;
  void end_replay_clock();
  bool hold_now();
  void land();
  void follow_scrub();
  void show_scrub();
  void build_scrub_bar(eng::GameObject* parent);

  const ReplayFile* replay_ = nullptr;
  ReplayFile run_;
  bool recording_ = true;
  bool saved_finish_ = false;
  size_t finishers_saved_ = 0;
  float since_finish_ = -1;
  int frame_ = 0;
  int steps_ = 0;
  int race_steps_ = 0;  // physics steps since the race started
  int crash_skips_seen_ = 0;
  bool drivers_quiet_ = false;
  bool replay_done_ = false;
  // recording: engine touch id → the file's id
  std::unordered_map<int, uint8_t> ids_;
  uint8_t next_id_ = 1;
  // playing back: the file's id → engine touch id
  std::unordered_map<uint8_t, int> live_;
  std::optional<int> diverged_second_;
  std::string sandboxed_store_;
  bool paused_ = false;
  std::vector<int> ours_;  // every touch id the replay put down
  eng::GameObject* controls_ = nullptr;
  eng::Text* speed_text_ = nullptr;
  std::vector<std::pair<std::string, eng::Image*>> input_icons_;
  Speed speed_ = Speed::normal;
  // seeking: the frame it goes to, and whether the replay was paused when it set off
  std::optional<int> seek_to_;
  bool resume_paused_ = false;
  bool settling_ = false;  // landed: the rest of this drawn frame's run stands still
  bool restarting_ = false;
  bool restart_pending_ = false;    // a seek back asked for the race again
  std::vector<float> frame_start_;  // replay seconds at the start of each frame
  eng::GameObject* scrub_track_ = nullptr;
  eng::Image* scrub_fill_ = nullptr;
  eng::GameObject* scrub_handle_ = nullptr;
  eng::Text* scrub_time_ = nullptr;
  std::optional<float> dragged_to_;  // where a finger holds the scrub bar (0 … 1)
  int scrub_finger_ = 0;

  struct Seek {
    int frame = 0;
    Speed speed = Speed::normal;
    bool paused = false;
  };
  static inline std::optional<Seek> pending_seek_;
  // The store as the replay found it: a seek back starts the race again from it.
  static inline std::vector<eng::PrefEntry> replay_progress_;
  // The touches a replay lifted as it ended (a seek back's new start treats them as its own).
  static inline std::vector<int> lifted_;

  static inline int crash_skips_ = 0;
  static inline std::optional<ReplayFile> chosen_;
  static inline std::string chosen_path_;
  static inline uint64_t race_seed_ = 0;
  static inline nlohmann::json section_;
  static inline bool autopilot_after_ = false;
  static inline bool replaying_last_ = false;
  static inline std::vector<eng::PrefEntry> start_progress_;
};
