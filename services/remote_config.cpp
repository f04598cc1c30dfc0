#include "services/remote_config.h"

#include <engine/log.h>
#include <engine/object.h>

#include <fstream>
#include <sstream>

#include "services/remote_keys.h"
#include "state/content_loader.h"
#include "state/content_reader.h"

namespace {
constexpr const char* kObjectName = "RemoteConfig";
}

std::string RemoteConfig::default_path() { return eng::config_dir() + "/remote_config.json"; }

void RemoteConfig::on_create() {
  instance = this;
  if (path.empty()) path = default_path();
  SetDefaults();
}

void RemoteConfig::SetDefaults() {
  // Only test keys: none of the game's switches has a local default, so each is off until
  // the service turns it on.
  defaults_[std::string(remote_keys::config_test_string)] = "test";
  defaults_[std::string(remote_keys::config_test_int)] = 1;
  defaults_[std::string(remote_keys::config_test_float)] = 1.0;
  defaults_[std::string(remote_keys::config_test_bool)] = false;
}

bool RemoteConfig::GetBool(std::string_view key) const {
  const nlohmann::json* v = nullptr;
  if (auto it = active_.find(key); it != active_.end())
    v = &it->second;
  else if (auto d = defaults_.find(key); d != defaults_.end())
    v = &d->second;
  if (!v) return false;
  if (v->is_boolean()) return v->get<bool>();
  if (v->is_number()) return v->get<double>() != 0.0;
  if (v->is_string()) {
    std::string s = v->get<std::string>();
    return s == "true" || s == "1" || s == "True" || s == "TRUE";
  }
  return false;
}

bool RemoteConfig::FetchDataAsync() {
  std::ifstream in(path);
  if (!in) {
    active_.clear();  // the service supplies nothing
    return true;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  // The switches file gets the checks of every content file, and the same one line naming
  // the file and what is wrong; the switches in force stay as they were.
  auto parsed = ContentLoader::parse_json(path, ss.str());
  if (!parsed) {
    eng::error_log(parsed.error());
    return false;
  }
  const nlohmann::json& j = parsed.value();
  if (!j.is_object()) {
    eng::error_log(ContentReader::error_line(
        path, "", "must be an object of switches, not " + std::string(j.type_name())));
    return false;
  }
  active_.clear();
  for (auto& [k, v] : j.items()) active_[k] = v;
  return true;
}

RemoteConfig& ensure_remote_config() {
  if (RemoteConfig::instance) return *RemoteConfig::instance;
  auto* obj = eng::GameObject::create(kObjectName);
  obj->dont_destroy_on_load();
  return obj->add_component<RemoteConfig>();
}
