#pragma once
// The script runner's command table: every script command is one entry (its words, its
// argument shape, an optional extra check and its action). parse_script() checks each line
// against the table; the runner calls the action of the entry the line matched.
//
// An entry's `usage` lists the words after its head, and the parser checks them from it:
//   NAME, KEY, VALUE, PATH, TEXT, FIELD, REGEX …  any word
//   S, T                                          a number of seconds
//   +SECONDS                                      a signed number of seconds (+3600, -60)
//   X, Y, DX, DY, TOL                             a number
//   down|up                                       one of these words
//   absent, ~                                     this very word
//   KEY...                                        one or more words (before the words after it)
//   [T]                                           optional (only at the end)
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/automation.h"
#include "engine/math.h"

namespace eng {

/// What the commands of one script act on: where the script is, what it holds and waits for.
struct ScriptState {
  std::string file;
  std::vector<ScriptCommand> commands;
  size_t pc = 0;
  bool started = false;   ///< the current command has begun waiting
  double wait_until = 0;  ///< when a wait ends or a wait_until gives up (its own clock)
  std::vector<std::pair<std::string, int>> held;  ///< press NAME -> touch id
  std::vector<int> held_at;                       ///< press_at touches, oldest first
  std::map<std::string, size_t> events_waited;    ///< wait_until event NAME: events used up
  nlohmann::json probes = nlohmann::json::array();
  bool failed = false;
  std::string failure;
  bool loaded = false;  ///< a script was read (it may hold no command at all)

  // The current command's own progress (reset when it starts).
  double elapsed = 0;  ///< seconds it has waited (game time; real time while paused)
  int touch = -1;      ///< the touch it holds
  Vec2 from{};         ///< where that touch went down
  int stage = 0;

  /// Ends the run: one line "FILE:LINE: COMMAND: why".
  void fail(const ScriptCommand& c, const std::string& why);
  /// The object NAME stands for; nullptr after failing the run when none or several match.
  GameObject* object(const ScriptCommand& c, const std::string& name);
};

struct CommandSpec {
  const char* head;   ///< the command's words: "wait", "expect text"
  const char* usage;  ///< the words after the head (see above)
  /// A check beyond the usage, or nullptr: sets `why` and returns false to refuse the line.
  bool (*check)(const ScriptCommand& c, std::string& why);
  /// Acts: true when done (go on to the next line), false while waiting or after fail().
  bool (*run)(ScriptState& s, const ScriptCommand& c);
};

/// Every command, in the order the parser tries them (the first fit wins).
std::span<const CommandSpec> script_commands();

/// What an object shows (the UI toolkit's reader unless the game set its own); false when it
/// shows no text.
bool read_object_text(GameObject* o, std::string& out);

/// Forgets the analytics events recorded so far (a new engine run).
void clear_recorded_events();
/// The report's "events": every event recorded this run, in order.
nlohmann::json events_report();
/// The report's "audio": the listener volume and every enabled audio source on an active
/// object (its clip, volume, mute and whether it plays).
nlohmann::json audio_report();

/// A number word: finite, nothing after it.
bool parse_number(const std::string& s, double& v);

}  // namespace eng
