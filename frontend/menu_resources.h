#pragma once
// MenuResources: the stored resources the menu pages load by name: text resources (the
// opponents' names text "ainames", read from content/ainames.txt) and picture folders (the
// opponents' pictures "new", drawn by our code). Tests put their own resources in place of
// the game's with the override calls; reset() goes back to the game's.
#include <engine/ui_image.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class MenuResources {
 public:
  /// The text resource `name`; nothing when the game has no such resource or its file
  /// cannot be read.
  static std::optional<std::string> text(std::string_view name);
  /// Every picture of the folder `folder`, in a fixed order; empty for an unknown folder.
  static std::vector<eng::Sprite> pictures(std::string_view folder);

  /// From now on text(name) returns `value` (nothing: the resource is missing).
  static void override_text(std::string_view name, std::optional<std::string> value);
  /// From now on pictures(folder) returns `value`.
  static void override_pictures(std::string_view folder, std::vector<eng::Sprite> value);
  /// Drops every override.
  static void reset();
};
