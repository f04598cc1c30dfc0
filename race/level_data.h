#pragma once
// LevelData: one on each level object. It names the level's finish point and theme and, before
// the level's first frame, brings in the theme's environment (scenery and its layers), the
// theme music and, on snow, the falling snow. Every level object is stored inactive and only
// the one being raced is activated, so the instance that registered last is the level raced.
#include <engine/component.h>
#include <engine/object.h>
#include <engine/world.h>

#include <memory>
#include <string_view>

#include "state/level_file.h"

class LevelData : public eng::Component {
 public:
  enum class Theme { desert = 0, jungle = 1, snow = 2 };

  /// The level object that registered last: the level being raced.
  static inline eng::InstanceSlot<LevelData> _instance;

  /// Racers' distances are measured to this object's position (scene-set).
  eng::GameObject* finishPoint = nullptr;
  Theme theme = Theme::desert;
  /// The level as written in its content file (scene-set): the ground and the decorations
  /// the level's drawings and the scenery read.
  std::shared_ptr<const LevelFile> file;

  /// The stored environment template of a theme ("Environment/DesertEnv" …); empty for a
  /// value outside the three themes.
  static std::string_view environment_path(Theme theme);
  /// Copies a theme's environment into the scene and activates it; nullptr (and one debug
  /// line) when the template is not registered.
  static eng::GameObject* load_environment(Theme theme);

  void on_create() override;
  void on_start() override;
};
