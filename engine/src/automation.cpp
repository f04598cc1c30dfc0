/*
 * Turns a script into a list of commands, runs them at the end of frames and builds the JSON
 * report of the run. At load every line is split into words and matched against the command table,
 * so a malformed line fails before anything has run. end_frame() then steps through the list: a
 * command returns true when it is done, or false to be called again next frame, with its progress
 * kept in ScriptState. A failure stores its message there and quits the engine. Game code can add
 * its own report sections and replace the way an object's text is read.
 */
#include "engine/automation.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "automation_commands.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/platform.h"
#include "engine/prefs.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/ui_text.h"
#include "engine/ui_text_label_3d.h"
#include "engine/world.h"

namespace eng {
namespace {

// Built on first use and kept outside any Automation, so sections can be registered before one
// exists and during static initialisation.
std::vector<std::pair<std::string, std::function<nlohmann::json()>>>& sections() {
  static std::vector<std::pair<std::string, std::function<nlohmann::json()>>> s;
  return s;
}

// What an object shows: a UI text or a world label on it, unless the game says otherwise.
bool read_shown_text(GameObject* o, std::string& out) {
  // An object with both components shows its UI text.
  if (auto* t = o->get_component<Text>()) {
    out = t->text;
    return true;
  }
  if (auto* l = o->get_component<TextLabel3D>()) {
    out = l->text;
    return true;
  }
  return false;
}

std::function<bool(GameObject*, std::string&)>& text_reader() {
  static std::function<bool(GameObject*, std::string&)> fn = read_shown_text;
  return fn;
}

// Set by make_automation_system() and not owned; the destructor clears it.
Automation* g_automation = nullptr;

// Splits a line into words; "quoted text" is one word, with \n, \" and \\ escapes.
bool split_words(const std::string& line, std::vector<std::string>& out, std::string& error) {
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    // A # opens a comment only where a word would begin, so a name like Slot#2 stays whole.
    if (i >= line.size() || line[i] == '#') break;
    std::string word;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char ch = line[i++];
        if (ch == '"') {
          closed = true;
          break;
        }
        if (ch == '\\' && i < line.size()) {
          char e = line[i++];
          // Any other escaped character stands for itself: \" gives a quote and \t gives a plain
          // t. A regular expression in quotes therefore needs its backslashes doubled.
          word += e == 'n' ? '\n' : e;
        } else {
          word += ch;
        }
      }
      if (!closed) {
        error = "unterminated quoted text";
        return false;
      }
    } else {
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) {
        // Outside quotes only \n is an escape. Other backslashes stay as written, so \d+ can be
        // given as it is.
        if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == 'n') {
          word += '\n';
          i += 2;
        } else {
          word += line[i++];
        }
      }
    }
    out.push_back(word);
  }
  return true;
}

// One word of a command's usage (see automation_commands.h) and what it accepts.
struct UsageWord {
  std::string word;  // as written, without "[ ]" and "..."
  bool optional = false;
  bool many = false;  // one or more words
};

// "[T]" becomes an optional T and "KEY..." a KEY that takes several words. Brackets come off
// before the dots, so a word could carry both marks.
std::vector<UsageWord> usage_words(const char* usage) {
  std::vector<UsageWord> out;
  std::istringstream in(usage);
  for (std::string w; in >> w;) {
    UsageWord u;
    if (w.size() > 2 && w.front() == '[' && w.back() == ']') {
      u.optional = true;
      w = w.substr(1, w.size() - 2);
    }
    if (w.size() > 3 && w.ends_with("...")) {
      u.many = true;
      w.resize(w.size() - 3);
    }
    u.word = w;
    out.push_back(u);
  }
  return out;
}

enum class Fit { ok, shape, number };  // fits; wrong words or count; a bad number (why set)

// Checks one word against its usage word. Number words give their own reason.
Fit fit_word(const std::string& usage, const std::string& word, std::string& why) {
  double v = 0;
  if (usage == "S" || usage == "T") {
    if (parse_number(word, v)) return Fit::ok;
    why = "\"" + word + "\" is not a number of seconds";
    return Fit::number;
  }
  if (usage == "X" || usage == "Y" || usage == "DX" || usage == "DY" || usage == "TOL") {
    if (parse_number(word, v)) return Fit::ok;
    why = "\"" + word + "\" is not a number";
    return Fit::number;
  }
  // The sign is required: +60 and -60 fit, while 60 does not and is answered with the command's
  // usage. The limit keeps the later conversion to whole seconds in range.
  if (usage == "+SECONDS")
    return (word.starts_with('+') || word.starts_with('-')) && parse_number(word, v) &&
                   std::fabs(v) <= 1e9
               ? Fit::ok
               : Fit::shape;
  // A usage word starting with a capital is a placeholder that takes any word. Others, such as
  // "absent", "~" or "down|up", must be typed literally.
  const bool named = std::isupper(static_cast<unsigned char>(usage[0]));
  if (named) return Fit::ok;
  // Literal words, or a choice of them ("down|up").
  std::istringstream in(usage);
  for (std::string choice; std::getline(in, choice, '|');)
    if (choice == word) return Fit::ok;
  return Fit::shape;
}

// Checks the words after a command's head against its usage.
Fit fit_usage(const CommandSpec& spec, const ScriptCommand& c, std::string& why) {
  // Words are matched from left to right, so optional words have to come last in a usage.
  const std::vector<UsageWord> u = usage_words(spec.usage);
  const size_t n = c.param_count();
  size_t required = 0;
  bool many = false;
  for (const UsageWord& w : u) {
    required += w.optional ? 0 : 1;
    many = many || w.many;
  }
  if (n < required || (!many && n > u.size())) return Fit::shape;
  size_t k = 0;  // the word of the line
  // For "KEY... down|up" and the words "left shift down", KEY takes 3 - 0 - (2 - 1 - 0) = 2 words
  // and "down" is left for the second usage word.
  for (size_t i = 0; i < u.size() && k < n; ++i) {
    // A "many" word takes what the words after it leave.
    size_t take = u[i].many ? n - k - (u.size() - 1 - i) : 1;
    for (size_t j = 0; j < take; ++j, ++k) {
      Fit f = fit_word(u[i].word, c.param(k), why);
      if (f != Fit::ok) return f;
    }
  }
  // Runs last, when the word count is known to fit, so a check can read its parameters by index.
  // Its refusal counts as Fit::number so that its reason reaches the message.
  if (spec.check && !spec.check(c, why)) return Fit::number;
  return Fit::ok;
}

// The head of a spec as words.
std::vector<std::string> head_words(const CommandSpec& spec) {
  std::vector<std::string> out;
  std::istringstream in(spec.head);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Finds the table entry a line's words fit; sets `why` when none does.
bool match_command(ScriptCommand& c, std::string& why) {
  // The first entry that fits wins, so table order decides where two forms accept the same words.
  // The line must have at least one word; parse_script() skips empty ones.
  const std::string& first = c.args[0];
  std::string forms;  // every form of this first word, for the message
  size_t form_count = 0;
  std::string number_why;
  for (const CommandSpec& spec : script_commands()) {
    std::vector<std::string> head = head_words(spec);
    // Every entry with this first word adds its form to the message, even if its later head words
    // differ, so a mistyped "wait_until" line is answered with all its forms.
    if (head[0] != first) continue;
    std::string form;
    for (size_t i = 1; i < head.size(); ++i) form += head[i] + " ";
    for (const UsageWord& w : usage_words(spec.usage))
      form += (w.optional ? "[" + w.word + "]" : w.word) + " ";
    if (!form.empty()) form.pop_back();
    forms += (form_count++ ? ", " : "") + form;
    if (c.args.size() < head.size() ||
        !std::equal(head.begin() + 1, head.end(), c.args.begin() + 1))
      continue;
    // Set before the check, because fit_usage() reads the words after the head through `c`.
    c.spec = &spec;
    c.head = head.size();
    std::string reason;
    Fit f = fit_usage(spec, c, reason);
    if (f == Fit::ok) return true;
    // The first specific reason is kept and reported instead of the list of forms: "wait abc" says
    // that "abc" is not a number of seconds.
    if (f == Fit::number && number_why.empty()) number_why = reason;
  }
  c.spec = nullptr;
  if (form_count == 0) {
    why = "unknown command \"" + first + "\"";
  } else if (!number_why.empty()) {
    why = number_why;
  } else {
    // "a, b or c"
    size_t last = forms.rfind(", ");
    if (last != std::string::npos) forms.replace(last, 2, " or ");
    why = first + " takes " + forms;
  }
  return false;
}

// The result, root first, can be used in a script as a path to the same object.
std::string path_of(const GameObject* o) {
  std::string p = o->name;
  for (const GameObject* a = o->parent(); a; a = a->parent()) p = a->name + "/" + p;
  return p;
}

// The parts "Garage", "Bike" match World/Garage/Slot/Bike. With a single part `k` starts at -1 and
// the name alone decides.
bool matches_path(const GameObject* o, const std::vector<std::string>& parts) {
  if (o->name != parts.back()) return false;
  // Earlier parts must appear among the ancestors, in order (not necessarily adjacent).
  int k = static_cast<int>(parts.size()) - 2;
  for (const GameObject* a = o->parent(); a && k >= 0; a = a->parent())
    if (a->name == parts[k]) --k;
  return k < 0;
}

}  // namespace

// The whole word must be a finite number: "12s", "inf" and "nan" are refused, and what std::stod
// throws for no number or one out of range becomes false. `v` may be overwritten even then.
bool parse_number(const std::string& s, double& v) {
  try {
    size_t used = 0;
    v = std::stod(s, &used);
    return used == s.size() && std::isfinite(v);
  } catch (...) {
    return false;
  }
}

// Stops at the first bad line, leaving the commands before it in `out`. Blank and comment lines
// give no command but still count, so reported numbers match the file.
bool parse_script(const std::string& file, const std::string& source,
                  std::vector<ScriptCommand>& out, std::string& error) {
  std::istringstream in(source);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    // Files with Windows line ends would otherwise carry the carriage return into the error
    // messages.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ScriptCommand c;
    c.line = n;
    c.text = line;
    std::vector<std::string> words;
    std::string why;
    if (!split_words(line, words, why)) {
      error = file + ":" + std::to_string(n) + ": " + line + ": " + why;
      return false;
    }
    if (words.empty()) continue;
    c.args = std::move(words);
    if (!match_command(c, why)) {
      error = file + ":" + std::to_string(n) + ": " + line + ": " + why;
      return false;
    }
    out.push_back(std::move(c));
  }
  return true;
}

// Returns the only live match, or among several the only active one; otherwise null with `error`
// set. Empty parts are dropped, so "/A//B" means "A/B".
GameObject* resolve_object(const std::string& name, std::string& error) {
  std::vector<std::string> parts;
  std::stringstream ss(name);
  for (std::string p; std::getline(ss, p, '/');)
    if (!p.empty()) parts.push_back(p);
  if (parts.empty()) {
    error = "no object name given";
    return nullptr;
  }
  std::vector<GameObject*> found;
  for (auto& o : World::get().objects())
    if (!o->destroyed() && matches_path(o.get(), parts)) found.push_back(o.get());
  if (found.size() == 1) return found[0];
  // Among copies of one template (ten garage bikes, one of them raced) the one on screen.
  if (found.size() > 1) {
    GameObject* only_active = nullptr;
    int active = 0;
    for (GameObject* o : found)
      if (o->active_in_hierarchy()) {
        only_active = o;
        ++active;
      }
    if (active == 1) return only_active;
  }
  if (found.empty()) {
    // Name what is close: objects whose name contains the last part.
    std::string near;
    // Counts only objects that passed the name test, so up to eight similar ones are listed.
    int shown = 0;
    for (auto& o : World::get().objects())
      if (!o->destroyed() && o->name.find(parts.back()) != std::string::npos && shown++ < 8)
        near += (near.empty() ? "" : ", ") + path_of(o.get());
    error = "no object named \"" + name + "\"" + (near.empty() ? "" : " (similar: " + near + ")");
  } else {
    std::string list;
    for (size_t i = 0; i < found.size() && i < 12; ++i) list += (i ? ", " : "") + path_of(found[i]);
    error =
        std::to_string(found.size()) + " objects are named \"" + name + "\"; use a path: " + list;
  }
  return nullptr;
}

Automation::Automation() : s_(std::make_unique<ScriptState>()) { clear_recorded_events(); }
Automation::~Automation() {
  // Only the registered instance clears the pointer; destroying another one leaves it in place.
  if (g_automation == this) g_automation = nullptr;
}

Automation* Automation::get() { return g_automation; }

bool Automation::has_script() const { return !s_->commands.empty(); }
bool Automation::failed() const { return s_->failed; }
const std::string& Automation::failure() const { return s_->failure; }

std::unique_ptr<System> make_automation_system() {
  auto a = std::make_unique<Automation>();
  g_automation = a.get();
  return a;
}

// An unreadable file leaves the earlier state untouched. A script that does not parse marks the
// state failed and drops its commands, so end_frame() runs none of them.
bool Automation::load_script(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    error_log("cannot read the script " + path);
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  *s_ = ScriptState{};
  s_->file = path;
  std::string error;
  if (!parse_script(path, ss.str(), s_->commands, error)) {
    error_log(error);
    s_->failed = true;
    s_->failure = error;
    s_->commands.clear();
    return false;
  }
  // Separate from having commands, so that an empty script still reaches the quit at the end of
  // end_frame().
  s_->loaded = true;
  return true;
}

// Does not throw: the calling command carries on, so it must return by itself after a failure.
void ScriptState::fail(const ScriptCommand& c, const std::string& why) {
  failed = true;
  failure = file + ":" + std::to_string(c.line) + ": " + c.text + ": " + why;
  error_log(failure);
  Engine::get().quit("script_failed");
}

// Null means the run has already been failed; the caller only has to return false.
GameObject* ScriptState::object(const ScriptCommand& c, const std::string& name) {
  std::string error;
  GameObject* o = resolve_object(name, error);
  if (!o) fail(c, error);
  return o;
}

// False when the object shows no text, and also when an empty reader was set.
bool read_object_text(GameObject* o, std::string& out) {
  return text_reader() && text_reader()(o, out);
}

void Automation::end_frame() {
  ScriptState& s = *s_;
  if (s.failed || !s.loaded) return;
  // A frame can run many instant commands; waits hand the frame back.
  while (s.pc < s.commands.size() && !s.failed && !Engine::get().quitting()) {
    const ScriptCommand& c = s.commands[s.pc];
    // False means either "call me again next frame" or "failed". In both cases `pc` stays on this
    // command.
    if (!c.spec->run(s, c)) return;
    ++s.pc;
    // These fields belong to the running command and are cleared for the next one. Fingers held
    // across commands are kept elsewhere in the state.
    s.started = false;
    s.elapsed = 0;
    s.touch = -1;
    s.stage = 0;
  }
  // A script that runs to its end ends the run, whatever it held (an empty or comment-only
  // script too: nothing else would ever end a headless run).
  if (s.pc >= s.commands.size() && !s.failed && !Engine::get().quitting())
    Engine::get().quit("quit");
}

// Registering a key again replaces its function instead of adding a second section. An empty
// function leaves the section out of the report.
void Automation::add_report_section(const std::string& key, std::function<nlohmann::json()> fn) {
  for (auto& s : sections())
    if (s.first == key) {
      s.second = std::move(fn);
      return;
    }
  sections().emplace_back(key, std::move(fn));
}

void Automation::set_text_reader(std::function<bool(GameObject*, std::string&)> fn) {
  text_reader() = std::move(fn);
}

// Works without an Automation too, then without probes and failure. Registered sections are
// written after the built-in ones, so one that reuses a built-in key replaces that value.
nlohmann::json Automation::report() {
  nlohmann::json j;
  const Time& t = time();
  j["scene"] = SceneManager::active_name();
  j["frames"] = t.frame_count;
  // Rounded to hundredths: 12.3456 is reported as 12.35.
  j["game_seconds"] = std::round(t.time * 100.0) / 100.0;
  j["exit"] = Engine::get().exit_reason().empty() ? "quit" : Engine::get().exit_reason();
  j["clock_offset_seconds"] = platform::clock_offset().count();
  j["prefs"] = nlohmann::json::object();
  for (const auto& e : prefs().entries()) {
    nlohmann::json v;
    v["type"] = std::string(pref_type_name(e.type()));
    // Writes the value in its stored type, so a number stays a number in the JSON.
    std::visit([&](const auto& x) { v["value"] = x; }, e.value);
    j["prefs"][e.key] = v;
  }
  j["audio"] = audio_report();
  j["events"] = events_report();
  if (g_automation) j["probes"] = g_automation->s_->probes;
  for (auto& s : sections())
    if (s.second) {
      // A section that returns null is left out, so a game can skip one that has nothing to say.
      nlohmann::json v = s.second();
      if (!v.is_null()) j[s.first] = v;
    }
  if (g_automation && g_automation->failed()) j["failure"] = g_automation->failure();
  return j;
}

}  // namespace eng
