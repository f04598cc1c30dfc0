#include "services/remote_config.h"

#include <engine/log.h>
#include <engine/object.h>

#include <fstream>
#include <sstream>

#include "services/remote_keys.h"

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
  nlohmann::json j = nlohmann::json::parse(ss.str(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    eng::debug_log("Fetch encountered an error.");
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
