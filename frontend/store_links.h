#pragma once
// StoreLinks: the pages the menu opens in the system browser and the share text, read from
// content/links.json. A bad file gives one error line naming the file and the field; the
// links are then empty and opening one only logs a line.
#include <string>

#include "state/content_result.h"

struct StoreLinks {
  static constexpr const char* kFile = "links.json";

  std::string rateUs;         ///< the game's store page
  std::string moreGames;      ///< the maker's store page
  std::string privacyPolicy;  ///< the privacy policy page
  std::string shareText;      ///< what sharing the game sends

  /// Loads and checks the file from the content folder `dir`.
  static ContentResult<StoreLinks> load(const std::string& dir);
  /// The links of this run: loaded from the content folder on first use (an error is logged
  /// once and gives empty links).
  static const StoreLinks& get();
};
