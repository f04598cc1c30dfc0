/*
 * Implements the script commands and lists them in the table that the parser matches lines
 * against. A command function returns true when it is done, and false either to be called again
 * next frame or because it failed the run. Commands that last several frames keep their progress
 * in ScriptState's started, elapsed, stage and touch, which end_frame() resets between commands;
 * fingers held from one command to a later one are kept in held and held_at. Numeric words,
 * patterns and field names were checked when the script was loaded, so the functions convert them
 * without checking again.
 */
#include "automation_commands.h"

#include <chrono>
#include <cmath>
#include <functional>
#include <optional>
#include <regex>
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

// --- stored values -------------------------------------------------------------------------

// A stored value as a script writes it: 250, 0.500000, "text".
std::string stored_text(const PrefValue& v) {
  if (auto* i = std::get_if<int32_t>(&v)) return std::to_string(*i);
  if (auto* f = std::get_if<float>(&v)) return std::to_string(*f);
  return "\"" + std::get<std::string>(v) + "\"";
}

// Compares in the stored type (floats to 1e-4 relative).
bool stored_equals(const PrefValue& v, const std::string& want) {
  // Integers are compared as text: a stored 250 equals "250" but not "250.0" or "+250".
  if (auto* i = std::get_if<int32_t>(&v)) return std::to_string(*i) == want;
  if (auto* f = std::get_if<float>(&v)) {
    double w = 0;
    // The tolerance grows with the wanted value but never falls below 1e-4: wanting 2000 allows
    // 0.2, wanting 0.5 allows 0.0001.
    return parse_number(want, w) && std::fabs(*f - w) <= 1e-4 * std::max(1.0, std::fabs(w));
  }
  return std::get<std::string>(v) == want;
}

// --- waits ----------------------------------------------------------------------------------

// Waits until `done` holds, failing after T real seconds (the optional last word; 30).
bool wait_for(ScriptState& s, const ScriptCommand& c, size_t timeout_param,
              const std::function<bool()>& done, const std::function<std::string()>& why_not) {
  // `timeout_param` is the index of the optional T, so T was given when there are more words than
  // that. "wait_until active Menu 5" has index 1 and two words, so it waits 5 seconds.
  const Time& t = time();
  const bool given = c.param_count() > timeout_param;
  // The deadline is fixed on the first call only. It uses unscaled time, so a paused game cannot
  // hold the script forever.
  if (!s.started) {
    s.started = true;
    s.wait_until = t.unscaled_time + (given ? std::stod(c.param(timeout_param)) : 30.0);
  }
  // Tested before the deadline, so a condition that becomes true in the very last frame still
  // passes.
  if (done()) return true;
  if (t.unscaled_time >= s.wait_until)
    s.fail(c, why_not() + " after " + (given ? c.param(timeout_param) : std::string("30")) +
                  " s (scene: " + SceneManager::active_name() + ")");
  return false;
}

// The seconds this frame adds to a wait: game time, or real time while the game is paused
// (so a script can wait on a pause panel instead of hanging).
double wait_step() {
  const Time& t = time();
  return t.time_scale > 0 ? t.delta_time : t.unscaled_delta_time;
}

// The first call only marks the start, so the frame in which the script reaches the wait adds no
// time. "wait 0" is done at once.
bool run_wait(ScriptState& s, const ScriptCommand& c, bool real) {
  if (!s.started) {
    s.started = true;
  } else {
    s.elapsed += real ? time().unscaled_delta_time : wait_step();
  }
  // The margin absorbs rounding in the sum: ten steps of 0.1 add up to slightly less than 1 and
  // still end "wait 1".
  return s.elapsed >= std::stod(c.param(0)) - 1e-9;
}

bool wait_game(ScriptState& s, const ScriptCommand& c) { return run_wait(s, c, false); }
bool wait_real(ScriptState& s, const ScriptCommand& c) { return run_wait(s, c, true); }

bool wait_until_active(ScriptState& s, const ScriptCommand& c) {
  return wait_for(
      s, c, 1,
      [&] {
        // An object that does not exist yet is no failure here; the wait goes on until it appears
        // or time runs out.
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

bool wait_until_text(ScriptState& s, const ScriptCommand& c) {
  // Lives outside both lambdas so that the timeout message can quote the text read last.
  std::string shown;
  return wait_for(
      s, c, 2,
      [&] {
        std::string ignored;
        GameObject* o = resolve_object(c.param(0), ignored);
        return o && read_object_text(o, shown) && shown == c.param(1);
      },
      [&] { return "still shows \"" + shown + "\""; });
}

bool wait_until_pref(ScriptState& s, const ScriptCommand& c) {
  return wait_for(
      s, c, 2,
      [&] {
        // A key that is not stored yet counts as still waiting, and the message tells that case
        // apart from a wrong value.
        const PrefValue* v = prefs().find(c.param(0));
        return v && stored_equals(*v, c.param(1));
      },
      [&] {
        const PrefValue* v = prefs().find(c.param(0));
        return v ? "the stored value is still " + stored_text(*v) : std::string("still not stored");
      });
}

// Each wait_until event NAME uses up one NAME event: the first waits for the first one, the
// second for the second, so a script can wait for an event that repeats.
bool wait_until_event(ScriptState& s, const ScriptCommand& c) {
  // `used` starts at 0 and counts the events earlier waits took. If NAME has already happened
  // twice, two waits pass at once and a third waits for the count to reach 3.
  const std::string& name = c.param(0);
  size_t& used = s.events_waited[name];
  const bool done = wait_for(
      s, c, 1, [&] { return Automation::event_count(name) > used; },
      [&] { return "no (further) \"" + name + "\" event"; });
  // Raised only on success, because this function runs again every frame while it waits.
  if (done) ++used;
  return done;
}

// --- touches, keys, text --------------------------------------------------------------------

GameObject* active_target(ScriptState& s, const ScriptCommand& c) {
  // Null means the run has already been failed, either because no single object was found or
  // because it is inactive.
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

// Holds a finger on NAME across the following commands, until a release of the same name.
bool press(ScriptState& s, const ScriptCommand& c) {
  GameObject* o = active_target(s, c);
  if (!o) return false;
  std::string why;
  int id = automation_press(o, why);
  // A negative id without a reason is not a failure: it is stored like the others, so a later
  // release finds its entry.
  if (id < 0 && !why.empty())
    s.fail(c, why);
  else
    s.held.emplace_back(c.param(0), id);
  return !s.failed;
}

bool release(ScriptState& s, const ScriptCommand& c) {
  // Compares the name as the script wrote it, not the object, so release must use the spelling
  // that press used. If a name is held twice, the older press is lifted first.
  for (size_t i = 0; i < s.held.size(); ++i)
    if (s.held[i].first == c.param(0)) {
      automation_release(s.held[i].second);
      s.held.erase(s.held.begin() + static_cast<long>(i));
      return true;
    }
  s.fail(c, "\"" + c.param(0) + "\" is not pressed");
  return false;
}

// Reads two neighbouring words as x and y. Both are known to be numbers, because the usage words
// X, Y, DX and DY are checked at load.
Vec2 point_param(const ScriptCommand& c, size_t i) {
  return {static_cast<float>(std::stod(c.param(i))), static_cast<float>(std::stod(c.param(i + 1)))};
}

bool tap_at(ScriptState& s, const ScriptCommand& c) {
  std::string why;
  if (!automation_tap_at(point_param(c, 0), why)) s.fail(c, why);
  return !s.failed;
}

bool press_at(ScriptState& s, const ScriptCommand& c) {
  std::string why;
  int id = automation_press_at(point_param(c, 0), why);
  if (id < 0)
    s.fail(c, why);
  else
    s.held_at.push_back(id);
  return !s.failed;
}

// Lifts the newest press_at finger at X Y: it moves there in one frame (so what follows the
// finger sees it arrive) and lifts in the next.
bool release_at(ScriptState& s, const ScriptCommand& c) {
  // The second call, one frame after the move.
  if (s.stage == 1) {
    automation_release(s.touch);
    return true;
  }
  if (s.held_at.empty()) {
    s.fail(c, "no press_at touch is held");
    return false;
  }
  // The id leaves held_at now, and `touch` carries it over to the next frame, when the finger
  // lifts.
  s.touch = s.held_at.back();
  s.held_at.pop_back();
  automation_move(s.touch, point_param(c, 0));
  s.stage = 1;
  return false;
}

// drag NAME DX DY [S]: down on NAME, moves DX DY pixels (y down) evenly over S real seconds
// (0.25), and lifts there. The finger moves every frame, at least once before it lifts.
bool drag(ScriptState& s, const ScriptCommand& c) {
  // Takes at least three frames: the press, one or more moves, then the lift.
  const Vec2 by = point_param(c, 1);
  const double span = c.param_count() > 3 ? std::stod(c.param(3)) : 0.25;
  if (!s.started) {
    GameObject* o = active_target(s, c);
    if (!o) return false;
    std::string why;
    auto p = automation_point_of(o, why);
    if (p) s.touch = automation_press_at(*p, why);
    // `why` comes from whichever step failed, finding the point or pressing there.
    if (!p || s.touch < 0) {
      s.fail(c, why);
      return false;
    }
    s.started = true;
    s.from = *p;
    return false;
  }
  // Tested before the move, so the lift comes one frame after the finger has arrived.
  if (s.stage == 1) {
    automation_release(s.touch);
    return true;
  }
  s.elapsed += time().unscaled_delta_time;
  // The part of the way covered so far, capped at 1. With S at 0.25 and frames of 0.1 seconds it
  // runs 0.4, 0.8, 1. A span of 0 goes the whole way in one move.
  const float f = span <= 0 ? 1.0f : static_cast<float>(std::min(1.0, s.elapsed / span));
  // Measured from the starting point instead of adding up steps, so rounding does not build up and
  // the last move lands exactly DX DY away.
  automation_move(s.touch, s.from + by * f);
  if (f >= 1.0f) s.stage = 1;  // lift next frame, where it ended
  return false;
}

// hold NAME S: a finger on NAME for S seconds (game time; real time while paused).
bool hold(ScriptState& s, const ScriptCommand& c) {
  // The first call presses and adds no time; counting starts with the next frame.
  if (!s.started) {
    GameObject* o = active_target(s, c);
    if (!o) return false;
    std::string why;
    s.touch = automation_press(o, why);
    if (s.touch < 0) {
      s.fail(c, why);
      return false;
    }
    s.started = true;
    return false;
  }
  s.elapsed += wait_step();
  if (s.elapsed < std::stod(c.param(1)) - 1e-9) return false;
  automation_release(s.touch);
  return true;
}

// The usage lets only "down" and "up" through, so anything other than "down" is a lift. The key
// and focus commands rely on the same kind of check.
bool controller(ScriptState& s, const ScriptCommand& c) {
  std::string why;
  if (!automation_controller(c.param(0), c.param(1) == "down", why)) s.fail(c, why);
  return !s.failed;
}

bool unplug_controller(ScriptState&, const ScriptCommand&) {
  automation_unplug_controller();
  return true;
}

bool focus(ScriptState&, const ScriptCommand& c) {
  automation_focus(c.param(0) == "gained");
  return true;
}

// The words from `first` to `last` (exclusive) joined by single spaces.
std::string joined(const ScriptCommand& c, size_t first, size_t last) {
  std::string out;
  for (size_t i = first; i < last; ++i) out += (i > first ? " " : "") + c.param(i);
  return out;
}

bool key(ScriptState& s, const ScriptCommand& c) {
  // The last word is the direction and all words before it form the key's name: "key left shift
  // down" presses "left shift". The usage guarantees at least two words, so n - 1 is at least 1.
  const size_t n = c.param_count();
  std::string why;
  if (!automation_key(joined(c, 0, n - 1), c.param(n - 1) == "down", why)) s.fail(c, why);
  return !s.failed;
}

bool type(ScriptState&, const ScriptCommand& c) {
  // The line was split at white space, so several spaces between words arrive as one. Quoted text
  // keeps its spaces.
  automation_type(joined(c, 0, c.param_count()));
  return true;
}

// --- expectations ---------------------------------------------------------------------------

bool expect_state(ScriptState& s, const ScriptCommand& c, bool want) {
  // Looks once, in the current frame, and does not wait. The object has to exist even for "expect
  // inactive"; a missing one fails the run.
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

bool expect_pref(ScriptState& s, const ScriptCommand& c) {
  const PrefValue* v = prefs().find(c.param(0));
  if (!v) {
    s.fail(c, "no value is stored under \"" + c.param(0) + "\"");
    return false;
  }
  if (!stored_equals(*v, c.param(1))) s.fail(c, "stored value is " + stored_text(*v));
  return !s.failed;
}

// Runs while the script is loaded, so a bad pattern stops it before the first command. The pattern
// is parameter 2, because the "~" is parameter 1.
bool check_regex(const ScriptCommand& c, std::string& why) {
  try {
    std::regex re(c.param(2));
    return true;
  } catch (const std::regex_error& e) {
    why = "\"" + c.param(2) + "\" is not a regular expression (" + e.what() + ")";
    return false;
  }
}

// Matches anywhere in the text; ^ and $ pin it to the whole text.
bool expect_text_matches(ScriptState& s, const ScriptCommand& c) {
  GameObject* o = s.object(c, c.param(0));
  if (!o) return false;
  std::string shown;
  if (!read_object_text(o, shown)) {
    s.fail(c, "\"" + c.param(0) + "\" shows no text");
    return false;
  }
  if (!std::regex_search(shown, std::regex(c.param(2)))) s.fail(c, "it shows \"" + shown + "\"");
  return !s.failed;
}

bool expect_pref_absent(ScriptState& s, const ScriptCommand& c) {
  if (const PrefValue* v = prefs().find(c.param(0)))
    s.fail(c, "stored value is " + stored_text(*v));
  return !s.failed;
}

// Catches a misspelt field at load. Whether a particular object has that field is known only
// during the run, and field_value() tests it then.
bool check_field(const ScriptCommand& c, std::string& why) {
  if (Automation::has_value_field(c.param(1))) return true;
  why = "no field \"" + c.param(1) + "\" (fields: " + Automation::value_fields() + ")";
  return false;
}

// FIELD of NAME, or nothing after failing the run.
std::optional<nlohmann::json> field_value(ScriptState& s, const ScriptCommand& c) {
  GameObject* o = s.object(c, c.param(0));
  if (!o) return std::nullopt;
  auto v = Automation::read_value(o, c.param(1));
  if (!v) s.fail(c, "\"" + c.param(0) + "\" has no " + c.param(1));
  return v;
}

// Numbers within TOL (default: 1e-4 of the wanted value, at least 1e-4); flags as true/false
// or 1/0; texts exactly.
bool expect_value(ScriptState& s, const ScriptCommand& c) {
  auto v = field_value(s, c);
  if (!v) return false;
  const std::string& want = c.param(2);
  // Stays false for values that are no flag, number or text, so null, lists and objects match
  // nothing.
  bool same = false;
  double w = 0;
  if (v->is_boolean()) {
    bool b = v->get<bool>();
    same = want == (b ? "true" : "false") || want == (b ? "1" : "0");
  } else if (v->is_number()) {
    // A wanted word that is no number cannot match a numeric field, and the expectation fails with
    // the real value.
    if (parse_number(want, w)) {
      // A given TOL is an absolute distance. Without it, wanting 500 allows 0.05 and wanting 0.2
      // allows 0.0001.
      double tol = c.param_count() > 3 ? std::stod(c.param(3)) : 1e-4 * std::max(1.0, std::fabs(w));
      same = std::fabs(v->get<double>() - w) <= tol;
    }
  } else if (v->is_string()) {
    same = v->get<std::string>() == want;
  }
  if (!same) s.fail(c, c.param(1) + " is " + v->dump());
  return !s.failed;
}

// --- probes: values noted in the report, in order ------------------------------------------

void note_probe(ScriptState& s, const ScriptCommand& c, const char* kind, nlohmann::json value) {
  // A value probe is named "NAME FIELD"; text and pref probes have one parameter and carry just
  // that. The entries end up under "probes" in the report.
  std::string name = c.param(0);
  if (c.param_count() > 1) name += " " + c.param(1);
  s.probes.push_back({{"name", name},
                      {"kind", kind},
                      {"value", std::move(value)},
                      {"game_seconds", std::round(time().time * 100.0) / 100.0}});
}

bool probe_text(ScriptState& s, const ScriptCommand& c) {
  GameObject* o = s.object(c, c.param(0));
  if (!o) return false;
  std::string shown;
  // An object that shows no text is noted as null and the script goes on; only an object that
  // cannot be resolved fails the run.
  note_probe(s, c, "text", read_object_text(o, shown) ? nlohmann::json(shown) : nullptr);
  return true;
}

bool probe_pref(ScriptState& s, const ScriptCommand& c) {
  // Stays null when the key is not stored, so the report shows the absence instead of failing.
  nlohmann::json v = nullptr;
  if (const PrefValue* p = prefs().find(c.param(0))) std::visit([&](const auto& x) { v = x; }, *p);
  note_probe(s, c, "pref", v);
  return true;
}

bool probe_value(ScriptState& s, const ScriptCommand& c) {
  auto v = field_value(s, c);
  if (!v) return false;
  note_probe(s, c, "value", *v);
  return true;
}

// --- the store, the clock, the frame, the end -----------------------------------------------

bool set_pref(ScriptState& s, const ScriptCommand& c) {
  // Passes the words to the prefs command as its arguments. The usage has checked only the type
  // word, so a value that does not suit its type is refused here, and the command's error output
  // becomes the reason.
  std::vector<std::string> args = {"set", c.param(0), c.param(1), c.param(2)};
  std::ostringstream out, err;
  if (prefs_command(prefs(), args, out, err) != 0) s.fail(c, err.str());
  return !s.failed;
}

bool clock(ScriptState&, const ScriptCommand& c) {
  // The device clock jumps: the daily calendar and the app-open ad read it.
  auto step = std::chrono::seconds(std::llround(std::stod(c.param(0))));
  // Adds to the offset already in force: "clock +60" twice moves the clock by 120 seconds.
  // Fractions were rounded, so +1.5 counts as 2.
  platform::set_clock_offset(platform::clock_offset() + step);
  return true;
}

bool screenshot(ScriptState& s, const ScriptCommand& c) {
  // Also fails when there is no renderer to take the picture.
  Renderer* r = Renderer::get();
  if (!r || !r->screenshot(c.param(0))) s.fail(c, "could not write the screenshot");
  return !s.failed;
}

bool quit(ScriptState&, const ScriptCommand&) {
  // end_frame() checks for quitting before each further command, so those after this one do not
  // run.
  Engine::get().quit("quit");
  return true;
}

// Each row holds the head, the usage of the words after it, an optional check at load and the
// function to run. Order matters, since the first fitting row wins: "KEY absent" stands before
// "KEY VALUE", which would accept "absent" as a value. The two "expect text" forms differ in word
// count, so a text with spaces needs quotes.
constexpr CommandSpec kCommands[] = {
    {"wait", "S", nullptr, wait_game},
    {"wait_real", "S", nullptr, wait_real},
    {"wait_until active", "NAME [T]", nullptr, wait_until_active},
    {"wait_until scene", "NAME [T]", nullptr, wait_until_scene},
    {"wait_until text", "NAME TEXT [T]", nullptr, wait_until_text},
    {"wait_until pref", "KEY VALUE [T]", nullptr, wait_until_pref},
    {"wait_until event", "NAME [T]", nullptr, wait_until_event},
    {"tap", "NAME", nullptr, tap},
    {"press", "NAME", nullptr, press},
    {"release", "NAME", nullptr, release},
    {"hold", "NAME S", nullptr, hold},
    {"drag", "NAME DX DY [S]", nullptr, drag},
    {"tap_at", "X Y", nullptr, tap_at},
    {"press_at", "X Y", nullptr, press_at},
    {"release_at", "X Y", nullptr, release_at},
    {"key", "KEY... down|up", nullptr, key},
    {"type", "TEXT...", nullptr, type},
    {"controller unplug", "", nullptr, unplug_controller},
    {"controller", "BUTTON down|up", nullptr, controller},
    {"focus", "lost|gained", nullptr, focus},
    {"expect active", "NAME", nullptr, expect_active},
    {"expect inactive", "NAME", nullptr, expect_inactive},
    {"expect text", "NAME TEXT", nullptr, expect_text},
    {"expect text", "NAME ~ REGEX", check_regex, expect_text_matches},
    {"expect pref", "KEY absent", nullptr, expect_pref_absent},
    {"expect pref", "KEY VALUE", nullptr, expect_pref},
    {"expect value", "NAME FIELD VALUE [TOL]", check_field, expect_value},
    {"probe text", "NAME", nullptr, probe_text},
    {"probe pref", "KEY", nullptr, probe_pref},
    {"probe value", "NAME FIELD", check_field, probe_value},
    {"set pref", "KEY int|float|string VALUE", nullptr, set_pref},
    {"clock", "+SECONDS", nullptr, clock},
    {"screenshot", "PATH", nullptr, screenshot},
    {"quit", "", nullptr, quit},
};

}  // namespace

// The table lives as long as the program, so the `spec` pointers that parsed commands keep into it
// stay valid.
std::span<const CommandSpec> script_commands() { return kCommands; }

}  // namespace eng
