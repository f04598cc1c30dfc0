#pragma once
// Player: one entry of the ranking — a racer's name and straight-line distance to the finish.
// `racer` says whose entry it is, so two racers that share a name stay two entries.
#include <string>

class BikerDetails;

class Player {
 public:
  Player() = default;
  Player(std::string racer_name, float to_finish, float target = 0,
         const BikerDetails* record = nullptr)
      : name(std::move(racer_name)), distance(to_finish), targetDistance(target), racer(record) {}

  std::string name;
  /// World units to the finish point.
  float distance = 0;
  /// Always 0 in this game; the first sort key.
  float targetDistance = 0;
  /// The racer record this entry ranks (nullptr: an entry known by its name only).
  const BikerDetails* racer = nullptr;

  /// `distance` in the shortest decimal form that reads back the same ("80", "57.4"), then
  /// "__", then `name`.
  std::string ToString() const;
};
