#pragma once
// The remote-configuration component: boolean switches that turn loading views, interstitials
// and big banners on. Our "service" is a local JSON file ($XDG_CONFIG_HOME/dirtline/
// remote_config.json, an object of key → value) that a fetch reads; a successful fetch
// activates its values, a failed one logs a line and keeps the previous ones. Switches are
// read at the moment of use; a key the service has not supplied reads false.
//
// Created once (ensure_remote_config) and kept across scene loads.
#include <engine/component.h>
#include <engine/world.h>

#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

class RemoteConfig : public eng::Component {
 public:
  static inline eng::InstanceSlot<RemoteConfig> instance;

  /// The switch under `key`: true for true, a non-zero number or "true"/"1"; false when absent.
  bool GetBool(std::string_view key) const;
  /// Re-reads the service's file and activates what it holds. A missing file supplies
  /// nothing (every switch false); a malformed one logs "Fetch encountered an error." and
  /// keeps the values there were. Returns true when values were activated.
  bool FetchDataAsync();

  /// The service's file (tests point it elsewhere).
  static std::string default_path();
  std::string path;

  void on_create() override;

 private:
  void SetDefaults();
  std::map<std::string, nlohmann::json, std::less<>> defaults_;
  std::map<std::string, nlohmann::json, std::less<>> active_;
};

/// Makes the game's one remote-configuration object if there is none yet.
RemoteConfig& ensure_remote_config();
