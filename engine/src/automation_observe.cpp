// What a script can read besides texts and stored values: fields of objects (positions,
// fills, audio channels, and whatever the game adds), the analytics events of the run, and
// the report's "audio" and "events" sections.
#include <algorithm>
#include <cmath>
#include <map>

#include "automation_commands.h"
#include "engine/audio.h"
#include "engine/automation.h"
#include "engine/object.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui_image.h"
#include "engine/world.h"

namespace eng {
namespace {

// Rounded so that reports stay readable and repeat exactly.
double rounded(double v, double per_unit = 1e4) { return std::round(v * per_unit) / per_unit; }

// Passes a null object through as nullptr, so callers need only one test for "no such component".
template <class T>
T* component_of(GameObject* o) {
  return o ? o->get_component<T>() : nullptr;
}

// The built-in fields are entered on the first call, before add_value_reader() can insert, so a
// game's reader replaces a built-in one of the same name. A reader returns nullopt when the object
// lacks the component it needs. Those for x and y use the object unchecked and rely on
// read_value() to turn null away.
std::map<std::string, Automation::ValueReader>& readers() {
  static std::map<std::string, Automation::ValueReader> r = [] {
    std::map<std::string, Automation::ValueReader> m;
    using J = std::optional<nlohmann::json>;
    m["x"] = [](GameObject* o) -> J { return rounded(o->transform().position().x); };
    m["y"] = [](GameObject* o) -> J { return rounded(o->transform().position().y); };
    m["fill"] = [](GameObject* o) -> J {
      if (auto* i = component_of<Image>(o)) return rounded(i->fill_amount());
      return std::nullopt;
    };
    m["clip"] = [](GameObject* o) -> J {
      // A source with no clip reads as an empty string, which a script can still compare, while
      // nullopt means there is no AudioSource.
      if (auto* a = component_of<AudioSource>(o)) return a->clip ? a->clip->name() : "";
      return std::nullopt;
    };
    m["volume"] = [](GameObject* o) -> J {
      if (auto* a = component_of<AudioSource>(o)) return rounded(a->volume);
      return std::nullopt;
    };
    m["mute"] = [](GameObject* o) -> J {
      if (auto* a = component_of<AudioSource>(o)) return a->mute;
      return std::nullopt;
    };
    m["playing"] = [](GameObject* o) -> J {
      if (auto* a = component_of<AudioSource>(o)) return a->is_playing();
      return std::nullopt;
    };
    m["listener_volume"] = [](GameObject*) -> J { return rounded(AudioListener::volume); };
    return m;
  }();
  return r;
}

struct RecordedEvent {
  std::string name, param;
  int value = 0;
  double time = 0;
};

// Lives as long as the process, so events from one run stay until clear_recorded_events() is
// called.
std::vector<RecordedEvent>& events() {
  static std::vector<RecordedEvent> e;
  return e;
}

// Climbs to the root, putting each parent's name in front: "Fill" under "Bar" under "Hud" gives
// "Hud/Bar/Fill".
std::string path_name(const GameObject* o) {
  std::string p = o->name;
  for (const GameObject* a = o->parent(); a; a = a->parent()) p = a->name + "/" + p;
  return p;
}

}  // namespace

void Automation::add_value_reader(const std::string& field, ValueReader fn) {
  readers()[field] = std::move(fn);
}

std::optional<nlohmann::json> Automation::read_value(GameObject* o, const std::string& field) {
  auto it = readers().find(field);
  // Calling an empty std::function would throw, so a field registered with one reads as nothing,
  // although has_value_field() still reports it.
  if (!o || it == readers().end() || !it->second) return std::nullopt;
  return it->second(o);
}

bool Automation::has_value_field(const std::string& field) { return readers().count(field) > 0; }

std::string Automation::value_fields() {
  std::string out;
  // The map keeps its keys sorted, so the list comes out in alphabetical order whatever the order
  // of registration.
  for (const auto& r : readers()) out += (out.empty() ? "" : ", ") + r.first;
  return out;
}

void Automation::record_event(const std::string& name, const std::string& param, int value) {
  events().push_back({name, param, value, time().time});
}

size_t Automation::event_count(const std::string& name) {
  return static_cast<size_t>(std::count_if(events().begin(), events().end(),
                                           [&](const RecordedEvent& e) { return e.name == name; }));
}

void clear_recorded_events() { events().clear(); }

nlohmann::json events_report() {
  nlohmann::json list = nlohmann::json::array();
  for (const RecordedEvent& e : events()) {
    // Times keep two decimals: 12.3456 is scaled to 1234.56, rounded to 1235 and written as 12.35.
    nlohmann::json j = {{"name", e.name}, {"game_seconds", rounded(e.time, 100)}};
    // "params" exists only for events with a parameter name; without one, the value is left out of
    // the report.
    if (!e.param.empty()) j["params"][e.param] = e.value;
    list.push_back(j);
  }
  return list;
}

nlohmann::json audio_report() {
  nlohmann::json channels = nlohmann::json::array();
  for (const auto& o : World::get().objects()) {
    if (o->destroyed() || !o->active_in_hierarchy()) continue;
    for (AudioSource* a : o->get_components<AudioSource>()) {
      if (!a->enabled()) continue;
      // The clip name is wrapped in json so that both arms of the conditional have one type; a
      // missing clip is written as null, unlike the empty string the "clip" field reads.
      channels.push_back({{"object", path_name(o.get())},
                          {"clip", a->clip ? nlohmann::json(a->clip->name()) : nullptr},
                          {"volume", rounded(a->volume)},
                          {"mute", a->mute},
                          {"playing", a->is_playing()}});
    }
  }
  return {{"listener_volume", rounded(AudioListener::volume)}, {"channels", channels}};
}

}  // namespace eng
