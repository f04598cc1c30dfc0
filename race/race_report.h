#pragma once
// RaceReport: the "race" section of the --report json document, from the race's state:
//   {"player_position": n | null,
//    "racers": [{"name", "player", "finished", "position", "time", "distance"}, …]}
// The player first, then the computer riders in creation order. A racer's position and time
// are null until it has finished; finishing entries are matched to racers in finishing order
// (by name, each name entry going to the first racer of that name not yet matched, finished
// racers first), so two racers who share a name are still told apart.
//
// The component sits in the race scene and keeps a copy of the section for after the race.
#include <nlohmann/json.hpp>

#include <engine/component.h>

#include <optional>
#include <string>
#include <vector>

class RaceReport : public eng::Component {
 public:
  /// Adds the section to the automation report (again: it is replaced).
  static void register_section();
  /// The section: from the live race, else as the last race scene left it; null when no
  /// race scene has run.
  static nlohmann::json section();

  /// Keeps the section of the live race after every frame, so the report still has it once
  /// the race scene has been left.
  void on_late_update() override;

 private:
  // One racer's line of the section, as the race left it.
  struct Row {
    std::string name;
    bool player = false;
    int position = 0;  // 0: not finished
    float time = 0;
    float distance = 0;
  };
  static std::vector<Row> compute();
  static nlohmann::json to_json(const std::vector<Row>& rows);
  // The copy is kept as plain rows and written out only when the report asks for it.
  static inline std::optional<std::vector<Row>> last_;
  static constexpr float kCopyPeriod = 0.5f;  // real seconds between copies
  float since_copy_ = 0;
  size_t copied_finishers_ = 0;
};
