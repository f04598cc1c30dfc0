#pragma once
// Automation: `--script FILE` drives the game by object names, one command a line, and
// `--report json` prints what happened at exit. Testers, level designers and end-to-end tests
// play the real game this way. The commands are one table (engine/src/automation_commands.cpp;
// the README lists them): a new command is one entry there.
//
// NAME is an object's name or a path of names from an ancestor ("page/continueBtn").
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/engine.h"

namespace eng {

class GameObject;
struct CommandSpec;
struct ScriptState;

struct ScriptCommand {
  int line = 0;
  std::string text;                   ///< the line as written (for messages)
  std::vector<std::string> args;      ///< words; quoted words unquoted, "\n" turned into a break
  const CommandSpec* spec = nullptr;  ///< the command table's entry the line matched
  size_t head = 1;                    ///< words of the command's name ("expect text": 2)
  /// The i-th word after the command's name.
  const std::string& param(size_t i) const { return args[head + i]; }
  size_t param_count() const { return args.size() - head; }
};

/// Splits a script into commands. On a syntax error returns false and sets `error` to
/// "FILE:LINE: COMMAND: why".
bool parse_script(const std::string& file, const std::string& source,
                  std::vector<ScriptCommand>& out, std::string& error);

/// Resolves NAME or "a/b/NAME" among live objects (inactive ones too; when several match and
/// only one of them is active, that one). Sets `error` (with the candidates) and returns
/// nullptr when none or several match.
GameObject* resolve_object(const std::string& name, std::string& error);

class Automation : public System {
 public:
  Automation();
  ~Automation() override;
  static Automation* get();
  /// Loads a script; false (with one error line) when it cannot be read or parsed.
  bool load_script(const std::string& path);
  bool has_script() const;
  /// Runs commands at the end of each frame until one waits or fails.
  void end_frame() override;
  bool failed() const;
  const std::string& failure() const;

  /// Extra report sections the game adds ("race" …): called when the report is written.
  static void add_report_section(const std::string& key, std::function<nlohmann::json()> fn);
  /// The `--report json` document for this run.
  static nlohmann::json report();

  /// Reads the text an object shows (set by the UI toolkit).
  static void set_text_reader(std::function<bool(GameObject*, std::string&)> fn);

  /// Reads one FIELD of an object for `expect value` and `probe value`: a number, a text or a
  /// flag, or nothing when the object has no such thing. The engine reads "x", "y", "fill",
  /// "clip", "volume", "mute", "playing" and "listener_volume"; the game adds its own.
  using ValueReader = std::function<std::optional<nlohmann::json>(GameObject*)>;
  static void add_value_reader(const std::string& field, ValueReader fn);
  /// FIELD of `o`: nothing for an unknown field or an object without that thing.
  static std::optional<nlohmann::json> read_value(GameObject* o, const std::string& field);
  /// Whether scripts may name FIELD.
  static bool has_value_field(const std::string& field);
  /// Every field, sorted, joined by ", " (for messages).
  static std::string value_fields();

  /// Records an analytics event of this run (the report's "events", `wait_until event`);
  /// `param` empty: no parameter. Game time is noted with it.
  static void record_event(const std::string& name, const std::string& param, int value);
  /// How many events named `name` this run has recorded.
  static size_t event_count(const std::string& name);

 private:
  std::unique_ptr<ScriptState> s_;
};

}  // namespace eng
