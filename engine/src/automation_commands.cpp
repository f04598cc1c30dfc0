#include "automation_commands.h"

#include <chrono>
#include <cmath>
#include <functional>
#include <sstream>

#include "automation_input.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/platform.h"
#include "engine/prefs.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/time.h"

namespace eng {
namespace {

// --- waits ----------------------------------------------------------------------------------

// Waits until `done` holds, failing after T real seconds (the optional last word; 30).
bool wait_for(ScriptState& s, const ScriptCommand& c, size_t timeout_param,
              const std::function<bool()>& done, const std::function<std::string()>& why_not) {
  const Time& t = time();
  const bool given = c.param_count() > timeout_param;
  if (!s.started) {
    s.started = true;
    s.wait_until = t.unscaled_time + (given ? std::stod(c.param(timeout_param)) : 30.0);
  }
  if (done()) return true;
  if (t.unscaled_time >= s.wait_until)
    s.fail(c, why_not() + " after " + (given ? c.param(timeout_param) : std::string("30")) +
                  " s (scene: " + SceneManager::active_name() + ")");
  return false;
}

bool run_wait(ScriptState& s, const ScriptCommand& c, bool real) {
  const Time& t = time();
  double now = real ? t.unscaled_time : t.time;
  if (!s.started) {
    s.started = true;
    s.wait_until = now + std::stod(c.param(0));
  }
  return now >= s.wait_until - 1e-9;
}

bool wait_game(ScriptState& s, const ScriptCommand& c) { return run_wait(s, c, false); }
bool wait_real(ScriptState& s, const ScriptCommand& c) { return run_wait(s, c, true); }

bool wait_until_active(ScriptState& s, const ScriptCommand& c) {
  return wait_for(
      s, c, 1,
      [&] {
        std::string ignored;
        GameObject* o = resolve_object(c.param(0), ignored);
        return o && o->active_in_hierarchy();
      },
      [] { return std::string("still not active"); });
}

bool wait_until_scene(ScriptState& s, const ScriptCommand& c) {
  return wait_for(
      s, c, 1,
      [&] { return SceneManager::active_name() == c.param(0) && !SceneManager::load_pending(); },
      [] { return std::string("still not the active scene"); });
}

// --- touches, keys, text --------------------------------------------------------------------

GameObject* active_target(ScriptState& s, const ScriptCommand& c) {
  GameObject* o = s.object(c, c.param(0));
  if (o && !o->active_in_hierarchy()) {
    s.fail(c, "\"" + c.param(0) + "\" is not active");
    return nullptr;
  }
  return o;
}

bool tap(ScriptState& s, const ScriptCommand& c) {
  GameObject* o = active_target(s, c);
  if (!o) return false;
  std::string why;
  if (!automation_tap(o, why)) s.fail(c, why);
  return !s.failed;
}

bool press(ScriptState& s, const ScriptCommand& c) {
  GameObject* o = active_target(s, c);
  if (!o) return false;
  std::string why;
  int id = automation_press(o, why);
  if (id < 0 && !why.empty())
    s.fail(c, why);
  else
    s.held.emplace_back(c.param(0), id);
  return !s.failed;
}

bool release(ScriptState& s, const ScriptCommand& c) {
  for (size_t i = 0; i < s.held.size(); ++i)
    if (s.held[i].first == c.param(0)) {
      automation_release(s.held[i].second);
      s.held.erase(s.held.begin() + static_cast<long>(i));
      return true;
    }
  s.fail(c, "\"" + c.param(0) + "\" is not pressed");
  return false;
}

// The words from `first` to `last` (exclusive) joined by single spaces.
std::string joined(const ScriptCommand& c, size_t first, size_t last) {
  std::string out;
  for (size_t i = first; i < last; ++i) out += (i > first ? " " : "") + c.param(i);
  return out;
}

bool key(ScriptState& s, const ScriptCommand& c) {
  const size_t n = c.param_count();
  std::string why;
  if (!automation_key(joined(c, 0, n - 1), c.param(n - 1) == "down", why)) s.fail(c, why);
  return !s.failed;
}

bool type(ScriptState&, const ScriptCommand& c) {
  automation_type(joined(c, 0, c.param_count()));
  return true;
}

// --- expectations ---------------------------------------------------------------------------

bool expect_state(ScriptState& s, const ScriptCommand& c, bool want) {
  GameObject* o = s.object(c, c.param(0));
  if (!o) return false;
  if (o->active_in_hierarchy() != want)
    s.fail(c, "\"" + c.param(0) + "\" is " + (want ? "inactive" : "active"));
  return !s.failed;
}

bool expect_active(ScriptState& s, const ScriptCommand& c) { return expect_state(s, c, true); }
bool expect_inactive(ScriptState& s, const ScriptCommand& c) { return expect_state(s, c, false); }

bool expect_text(ScriptState& s, const ScriptCommand& c) {
  GameObject* o = s.object(c, c.param(0));
  if (!o) return false;
  std::string shown;
  if (!read_object_text(o, shown)) {
    s.fail(c, "\"" + c.param(0) + "\" shows no text");
    return false;
  }
  if (shown != c.param(1)) s.fail(c, "it shows \"" + shown + "\"");
  return !s.failed;
}

// A stored value as a script writes it: 250, 0.500000, "text".
std::string stored_text(const PrefValue& v) {
  if (auto* i = std::get_if<int32_t>(&v)) return std::to_string(*i);
  if (auto* f = std::get_if<float>(&v)) return std::to_string(*f);
  return "\"" + std::get<std::string>(v) + "\"";
}

// Compares in the stored type (floats to 1e-4 relative).
bool stored_equals(const PrefValue& v, const std::string& want) {
  if (auto* i = std::get_if<int32_t>(&v)) return std::to_string(*i) == want;
  if (auto* f = std::get_if<float>(&v)) {
    double w = 0;
    return parse_number(want, w) && std::fabs(*f - w) <= 1e-4 * std::max(1.0, std::fabs(w));
  }
  return std::get<std::string>(v) == want;
}

bool expect_pref(ScriptState& s, const ScriptCommand& c) {
  const PrefValue* v = prefs().find(c.param(0));
  if (!v) {
    s.fail(c, "no value is stored under \"" + c.param(0) + "\"");
    return false;
  }
  if (!stored_equals(*v, c.param(1))) s.fail(c, "stored value is " + stored_text(*v));
  return !s.failed;
}

// --- the store, the clock, the frame, the end -----------------------------------------------

bool set_pref(ScriptState& s, const ScriptCommand& c) {
  std::vector<std::string> args = {"set", c.param(0), c.param(1), c.param(2)};
  std::ostringstream out, err;
  if (prefs_command(prefs(), args, out, err) != 0) s.fail(c, err.str());
  return !s.failed;
}

bool clock(ScriptState&, const ScriptCommand& c) {
  // The device clock jumps: the daily calendar and the app-open ad read it.
  auto step = std::chrono::seconds(std::llround(std::stod(c.param(0))));
  platform::set_clock_offset(platform::clock_offset() + step);
  return true;
}

bool screenshot(ScriptState& s, const ScriptCommand& c) {
  Renderer* r = Renderer::get();
  if (!r || !r->screenshot(c.param(0))) s.fail(c, "could not write the screenshot");
  return !s.failed;
}

bool quit(ScriptState&, const ScriptCommand&) {
  Engine::get().quit("quit");
  return true;
}

constexpr CommandSpec kCommands[] = {
    {"wait", "S", nullptr, wait_game},
    {"wait_real", "S", nullptr, wait_real},
    {"wait_until active", "NAME [T]", nullptr, wait_until_active},
    {"wait_until scene", "NAME [T]", nullptr, wait_until_scene},
    {"tap", "NAME", nullptr, tap},
    {"press", "NAME", nullptr, press},
    {"release", "NAME", nullptr, release},
    {"key", "KEY... down|up", nullptr, key},
    {"type", "TEXT...", nullptr, type},
    {"expect active", "NAME", nullptr, expect_active},
    {"expect inactive", "NAME", nullptr, expect_inactive},
    {"expect text", "NAME TEXT", nullptr, expect_text},
    {"expect pref", "KEY VALUE", nullptr, expect_pref},
    {"set pref", "KEY int|float|string VALUE", nullptr, set_pref},
    {"clock", "+SECONDS", nullptr, clock},
    {"screenshot", "PATH", nullptr, screenshot},
    {"quit", "", nullptr, quit},
};

}  // namespace

std::span<const CommandSpec> script_commands() { return kCommands; }

}  // namespace eng
