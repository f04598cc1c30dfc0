/*
 * Answers requests for menu texts and pictures by name. Each lookup tries its override map first;
 * without an entry there it serves the one name it knows, by reading the names file or drawing one
 * portrait per opponent style, and gives an empty result for other names. Both maps are shared by
 * the whole process and keep their entries until reset().
 */
#include "frontend/menu_resources.h"

#include <map>
#include <string>

#include "frontend/page_names.h"
#include "state/content_loader.h"
#include "state/rider_names.h"
#include "ui/rider_portrait.h"

namespace {

std::map<std::string, std::optional<std::string>, std::less<>>& text_overrides() {
  static std::map<std::string, std::optional<std::string>, std::less<>> m;
  return m;
}

std::map<std::string, std::vector<eng::Sprite>, std::less<>>& picture_overrides() {
  static std::map<std::string, std::vector<eng::Sprite>, std::less<>> m;
  return m;
}

}  // namespace

std::optional<std::string> MenuResources::text(std::string_view name) {
  // Having an entry is what counts, not its value: a stored nullopt is returned as it is, and the
  // file is not tried.
  if (auto it = text_overrides().find(name); it != text_overrides().end()) return it->second;
  if (name != page_names::ainames) return std::nullopt;
  auto file = ContentLoader::read_text(
      ContentLoader::path_in(ContentLoader::content_dir(), RiderNames::kFile));
  if (!file) return std::nullopt;
  return file.value();
}

std::vector<eng::Sprite> MenuResources::pictures(std::string_view folder) {
  if (auto it = picture_overrides().find(folder); it != picture_overrides().end())
    return it->second;
  std::vector<eng::Sprite> out;
  if (folder != page_names::newPictures) return out;
  const auto& styles = opponent_styles();
  for (size_t i = 0; i < styles.size(); ++i)
    out.push_back(rider_portrait(page_names::row("opponent_", static_cast<int>(i)), styles[i]));
  return out;
}

void MenuResources::override_text(std::string_view name, std::optional<std::string> value) {
  text_overrides()[std::string(name)] = std::move(value);
}

void MenuResources::override_pictures(std::string_view folder, std::vector<eng::Sprite> value) {
  picture_overrides()[std::string(folder)] = std::move(value);
}

void MenuResources::reset() {
  text_overrides().clear();
  picture_overrides().clear();
}
