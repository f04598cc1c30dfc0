#pragma once
// Automation: `--script FILE` drives the game by object names, one command a line, and
// `--report json` prints what happened at exit. Testers, level designers and end-to-end tests
// play the real game this way.
//
//   wait S | wait_real S | wait_until active NAME [T] | wait_until scene NAME [T]
//   tap NAME | press NAME | release NAME | key KEY down|up | type TEXT
//   expect active NAME | expect inactive NAME | expect text NAME "TEXT" | expect pref KEY VALUE
//   set pref KEY int|float|string VALUE | clock +SECONDS | screenshot PATH | quit
//
// NAME is an object's name or a path of names from an ancestor ("page/continueBtn").
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/engine.h"

namespace eng {

class GameObject;

struct ScriptCommand {
  int line = 0;
  std::string text;               ///< the line as written (for messages)
  std::vector<std::string> args;  ///< words; quoted words unquoted, "\n" turned into a break
};

/// Splits a script into commands. On a syntax error returns false and sets `error` to
/// "FILE:LINE: COMMAND: why".
bool parse_script(const std::string& file, const std::string& source,
                  std::vector<ScriptCommand>& out, std::string& error);

/// Resolves NAME or "a/b/NAME" among live objects (inactive ones too). Sets `error` (with the
/// candidates) and returns nullptr when none or several match.
GameObject* resolve_object(const std::string& name, std::string& error);

class Automation : public System {
 public:
  static Automation* get();
  /// Loads a script; false (with one error line) when it cannot be read or parsed.
  bool load_script(const std::string& path);
  bool has_script() const { return !commands_.empty(); }
  /// Runs commands at the end of each frame until one waits or fails.
  void end_frame() override;
  bool failed() const { return failed_; }
  const std::string& failure() const { return failure_; }

  /// Extra report sections the game adds ("race" …): called when the report is written.
  static void add_report_section(const std::string& key, std::function<nlohmann::json()> fn);
  /// The `--report json` document for this run.
  static nlohmann::json report();

  /// Reads the text an object shows (set by the UI toolkit).
  static void set_text_reader(std::function<bool(GameObject*, std::string&)> fn);

 private:
  bool step(const ScriptCommand& c);  // true: done, go on; false: waiting (or failed)
  void fail(const ScriptCommand& c, const std::string& why);
  std::string file_;
  std::vector<ScriptCommand> commands_;
  size_t pc_ = 0;
  bool started_ = false;  // the current command has begun waiting
  double wait_until_ = 0;
  std::vector<std::pair<std::string, int>> held_;  // press NAME -> touch id
  bool failed_ = false;
  std::string failure_;
};

}  // namespace eng
