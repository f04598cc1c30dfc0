#include "engine/automation.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "automation_input.h"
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

std::vector<std::pair<std::string, std::function<nlohmann::json()>>>& sections() {
  static std::vector<std::pair<std::string, std::function<nlohmann::json()>>> s;
  return s;
}

// What an object shows: a UI text or a world label on it, unless the game says otherwise.
bool read_shown_text(GameObject* o, std::string& out) {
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

Automation* g_automation = nullptr;

// Splits a line into words; "quoted text" is one word, with \n, \" and \\ escapes.
bool split_words(const std::string& line, std::vector<std::string>& out, std::string& error) {
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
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

bool parse_number(const std::string& s, double& v) {
  try {
    size_t used = 0;
    v = std::stod(s, &used);
    return used == s.size() && std::isfinite(v);
  } catch (...) {
    return false;
  }
}

struct Shape {
  const char* name;
  size_t min_args, max_args;  // words after the command
};

constexpr Shape kShapes[] = {
    {"wait", 1, 1},   {"wait_real", 1, 1}, {"wait_until", 2, 3}, {"tap", 1, 1},
    {"press", 1, 1},  {"release", 1, 1},   {"key", 2, 99},       {"type", 1, 99},
    {"expect", 2, 3}, {"set", 4, 4},       {"screenshot", 1, 1}, {"quit", 0, 0},
    {"clock", 1, 1},
};

std::string path_of(const GameObject* o) {
  std::string p = o->name;
  for (const GameObject* a = o->parent(); a; a = a->parent()) p = a->name + "/" + p;
  return p;
}

bool matches_path(const GameObject* o, const std::vector<std::string>& parts) {
  if (o->name != parts.back()) return false;
  // Earlier parts must appear among the ancestors, in order (not necessarily adjacent).
  int k = static_cast<int>(parts.size()) - 2;
  for (const GameObject* a = o->parent(); a && k >= 0; a = a->parent())
    if (a->name == parts[k]) --k;
  return k < 0;
}

}  // namespace

bool parse_script(const std::string& file, const std::string& source,
                  std::vector<ScriptCommand>& out, std::string& error) {
  std::istringstream in(source);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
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
    const Shape* shape = nullptr;
    for (const Shape& s : kShapes)
      if (words[0] == s.name) shape = &s;
    size_t nargs = words.size() - 1;
    if (!shape)
      why = "unknown command \"" + words[0] + "\"";
    else if (nargs < shape->min_args || nargs > shape->max_args)
      why = "wrong number of words";
    double num = 0;
    if (why.empty() && (words[0] == "wait" || words[0] == "wait_real") &&
        !parse_number(words[1], num))
      why = "\"" + words[1] + "\" is not a number of seconds";
    if (why.empty() && words[0] == "wait_until" && (words[1] != "active" && words[1] != "scene"))
      why = "wait_until takes \"active\" or \"scene\"";
    if (why.empty() && words[0] == "wait_until" && words.size() == 4 &&
        !parse_number(words[3], num))
      why = "\"" + words[3] + "\" is not a number of seconds";
    if (why.empty() && words[0] == "expect" &&
        !((words[1] == "active" || words[1] == "inactive") && words.size() == 3) &&
        !((words[1] == "text" || words[1] == "pref") && words.size() == 4))
      why = "expect takes active NAME, inactive NAME, text NAME TEXT or pref KEY VALUE";
    if (why.empty() && words[0] == "set" &&
        (words[1] != "pref" || (words[3] != "int" && words[3] != "float" && words[3] != "string")))
      why = "set takes pref KEY int|float|string VALUE";
    if (why.empty() && words[0] == "clock" &&
        (words[1].empty() || (words[1][0] != '+' && words[1][0] != '-') ||
         !parse_number(words[1], num) || std::fabs(num) > 1e9))
      why = "clock takes +SECONDS or -SECONDS (at most 1e9)";
    if (why.empty() && words[0] == "key" && words.back() != "down" && words.back() != "up")
      why = "key takes KEY down|up";
    if (!why.empty()) {
      error = file + ":" + std::to_string(n) + ": " + line + ": " + why;
      return false;
    }
    c.args = std::move(words);
    out.push_back(std::move(c));
  }
  return true;
}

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
  if (found.empty()) {
    // Name what is close: objects whose name contains the last part.
    std::string near;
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

Automation* Automation::get() { return g_automation; }

std::unique_ptr<System> make_automation_system() {
  auto a = std::make_unique<Automation>();
  g_automation = a.get();
  return a;
}

bool Automation::load_script(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    error_log("cannot read the script " + path);
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  file_ = path;
  commands_.clear();
  pc_ = 0;
  std::string error;
  if (!parse_script(path, ss.str(), commands_, error)) {
    error_log(error);
    failed_ = true;
    failure_ = error;
    commands_.clear();
    return false;
  }
  return true;
}

void Automation::fail(const ScriptCommand& c, const std::string& why) {
  failed_ = true;
  failure_ = file_ + ":" + std::to_string(c.line) + ": " + c.text + ": " + why;
  error_log(failure_);
  Engine::get().quit("script_failed");
}

void Automation::end_frame() {
  if (failed_ || pc_ >= commands_.size()) return;
  // A frame can run many instant commands; waits hand the frame back.
  while (pc_ < commands_.size() && !failed_ && !Engine::get().quitting()) {
    if (!step(commands_[pc_])) return;
    ++pc_;
    started_ = false;
  }
  // A script that runs to its end ends the run.
  if (pc_ >= commands_.size() && !failed_) Engine::get().quit("quit");
}

bool Automation::step(const ScriptCommand& c) {
  const auto& a = c.args;
  const std::string& cmd = a[0];
  const Time& t = time();
  std::string error;
  auto object = [&](const std::string& name) -> GameObject* {
    GameObject* o = resolve_object(name, error);
    if (!o) fail(c, error);
    return o;
  };
  if (cmd == "wait" || cmd == "wait_real") {
    double now = cmd == "wait" ? t.time : t.unscaled_time;
    if (!started_) {
      started_ = true;
      wait_until_ = now + std::stod(a[1]);
    }
    return now >= wait_until_ - 1e-9;
  }
  if (cmd == "wait_until") {
    if (!started_) {
      started_ = true;
      wait_until_ = t.unscaled_time + (a.size() > 3 ? std::stod(a[3]) : 30.0);
    }
    bool done = false;
    if (a[1] == "scene") {
      done = SceneManager::active_name() == a[2] && !SceneManager::load_pending();
    } else {
      std::string ignored;
      GameObject* o = resolve_object(a[2], ignored);
      done = o && o->active_in_hierarchy();
    }
    if (done) return true;
    if (t.unscaled_time >= wait_until_) {
      fail(c, "still not " + std::string(a[1] == "scene" ? "the active scene" : "active") +
                  " after " + (a.size() > 3 ? a[3] : std::string("30")) +
                  " s (scene: " + SceneManager::active_name() + ")");
    }
    return false;
  }
  if (cmd == "tap" || cmd == "press") {
    GameObject* o = object(a[1]);
    if (!o) return false;
    if (!o->active_in_hierarchy()) {
      fail(c, "\"" + a[1] + "\" is not active");
      return false;
    }
    std::string why;
    if (cmd == "tap") {
      if (!automation_tap(o, why)) fail(c, why);
    } else {
      int id = automation_press(o, why);
      if (id < 0 && !why.empty())
        fail(c, why);
      else
        held_.emplace_back(a[1], id);
    }
    return !failed_;
  }
  if (cmd == "release") {
    for (size_t i = 0; i < held_.size(); ++i)
      if (held_[i].first == a[1]) {
        automation_release(held_[i].second);
        held_.erase(held_.begin() + static_cast<long>(i));
        return true;
      }
    fail(c, "\"" + a[1] + "\" is not pressed");
    return false;
  }
  if (cmd == "key") {
    std::string name;
    for (size_t i = 1; i + 1 < a.size(); ++i) name += (i > 1 ? " " : "") + a[i];
    std::string why;
    if (!automation_key(name, a.back() == "down", why)) fail(c, why);
    return !failed_;
  }
  if (cmd == "type") {
    std::string text;
    for (size_t i = 1; i < a.size(); ++i) text += (i > 1 ? " " : "") + a[i];
    automation_type(text);
    return true;
  }
  if (cmd == "expect") {
    if (a[1] == "active" || a[1] == "inactive") {
      GameObject* o = object(a[2]);
      if (!o) return false;
      bool want = a[1] == "active";
      if (o->active_in_hierarchy() != want)
        fail(c, "\"" + a[2] + "\" is " + (want ? "inactive" : "active"));
      return !failed_;
    }
    if (a[1] == "text") {
      GameObject* o = object(a[2]);
      if (!o) return false;
      std::string shown;
      if (!text_reader() || !text_reader()(o, shown)) {
        fail(c, "\"" + a[2] + "\" shows no text");
        return false;
      }
      if (shown != a[3]) fail(c, "it shows \"" + shown + "\"");
      return !failed_;
    }
    // expect pref KEY VALUE: compares in the stored type.
    const PrefValue* v = prefs().find(a[2]);
    if (!v) {
      fail(c, "no value is stored under \"" + a[2] + "\"");
      return false;
    }
    bool same = false;
    std::string stored;
    double want = 0;
    if (auto* i = std::get_if<int32_t>(v)) {
      stored = std::to_string(*i);
      same = stored == a[3];
    } else if (auto* f = std::get_if<float>(v)) {
      stored = std::to_string(*f);
      same =
          parse_number(a[3], want) && std::fabs(*f - want) <= 1e-4 * std::max(1.0, std::fabs(want));
    } else {
      stored = "\"" + std::get<std::string>(*v) + "\"";
      same = std::get<std::string>(*v) == a[3];
    }
    if (!same) fail(c, "stored value is " + stored);
    return !failed_;
  }
  if (cmd == "set") {
    std::vector<std::string> args = {"set", a[2], a[3], a[4]};
    std::ostringstream out, err;
    if (prefs_command(prefs(), args, out, err) != 0) fail(c, err.str());
    return !failed_;
  }
  if (cmd == "screenshot") {
    Renderer* r = Renderer::get();
    if (!r || !r->screenshot(a[1])) fail(c, "could not write the screenshot");
    return !failed_;
  }
  if (cmd == "clock") {
    // The device clock jumps: the daily calendar and the app-open ad read it.
    auto step = std::chrono::seconds(std::llround(std::stod(a[1])));
    platform::set_clock_offset(platform::clock_offset() + step);
    return true;
  }
  if (cmd == "quit") {
    Engine::get().quit("quit");
    return true;
  }
  fail(c, "unknown command");
  return false;
}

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

nlohmann::json Automation::report() {
  nlohmann::json j;
  const Time& t = time();
  j["scene"] = SceneManager::active_name();
  j["frames"] = t.frame_count;
  j["game_seconds"] = std::round(t.time * 100.0) / 100.0;
  j["exit"] = Engine::get().exit_reason().empty() ? "quit" : Engine::get().exit_reason();
  j["clock_offset_seconds"] = platform::clock_offset().count();
  j["prefs"] = nlohmann::json::object();
  for (const auto& e : prefs().entries()) {
    nlohmann::json v;
    v["type"] = std::string(pref_type_name(e.type()));
    std::visit([&](const auto& x) { v["value"] = x; }, e.value);
    j["prefs"][e.key] = v;
  }
  for (auto& s : sections())
    if (s.second) {
      nlohmann::json v = s.second();
      if (!v.is_null()) j[s.first] = v;
    }
  if (g_automation && g_automation->failed()) j["failure"] = g_automation->failure();
  return j;
}

}  // namespace eng
