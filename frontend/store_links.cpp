/*
 * Reads the menu's addresses and share text from a JSON file and keeps one copy for the whole run.
 * load returns either checked links or an error, and get turns an error into a log line and empty
 * links, so its callers receive a usable reference either way.
 */
#include "frontend/store_links.h"

#include <engine/log.h>
#include <engine/platform.h>

#include "state/content_loader.h"
#include "state/content_reader.h"

namespace {

std::string web_address(const ContentReader& r) {
  std::string s = r.text(1);
  if (!eng::platform::is_web_url(s)) r.fail("must be an http or https address");
  return s;
}

}  // namespace

ContentResult<StoreLinks> StoreLinks::load(const std::string& dir) {
  const std::string file = ContentLoader::path_in(dir, kFile);
  auto doc = ContentLoader::read_json(file);
  if (!doc) return ContentResult<StoreLinks>::failure(doc.error());
  return ContentReader::read<StoreLinks>(file, doc.value(), [](const ContentReader& r) {
    r.allow_only({"rateUs", "moreGames", "privacyPolicy", "shareText"});
    StoreLinks links;
    links.rateUs = web_address(r.field("rateUs"));
    links.moreGames = web_address(r.field("moreGames"));
    links.privacyPolicy = web_address(r.field("privacyPolicy"));
    links.shareText = r.field("shareText").text(1);
    return links;
  });
}

const StoreLinks& StoreLinks::get() {
  // A function-local static is initialised once, so a failed load is not retried and later edits
  // to the file wait for the next run.
  static const StoreLinks links = [] {
    auto r = load(ContentLoader::content_dir());
    if (r) return r.value();
    eng::error_log(r.error());
    return StoreLinks{};
  }();
  return links;
}
