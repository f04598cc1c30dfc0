#pragma once
// Player: one entry of the ranking — a racer's name and straight-line distance to the finish.
// `racer` says whose entry it is, so two racers that share a name stay two entries.
#include <string>

class BikerDetails;

class Player {
 public:
  Player() = default;
  Player(std::string name, float distance, float targetDistance = 0,
         const BikerDetails* racer = nullptr)
      : name(std::move(name)), distance(distance), targetDistance(targetDistance), racer(racer) {}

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
