// The browser links and share text of content/links.json: the shipped file loads, and a bad
// file gives one line naming the file, the field and the problem.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "frontend/store_links.h"
#include "state/content_loader.h"

namespace {

namespace fs = std::filesystem;

TEST(StoreLinks, ShippedFileHasThreeWebAddressesAndAShareText) {
  auto r = StoreLinks::load(ContentLoader::content_dir());
  ASSERT_TRUE(r) << r.error();
  // The loader's own message allows http as well, but the shipped links are held to https. With
  // start position 0, rfind can match only at index 0, so this is a prefix test.
  for (const std::string* url : {&r->rateUs, &r->moreGames, &r->privacyPolicy})
    EXPECT_EQ(url->rfind("https://", 0), 0u) << *url;
  EXPECT_FALSE(r->shareText.empty());
}

TEST(StoreLinks, BadFilesNameTheFieldAndTheProblem) {
  struct Case {
    const char* json;
    const char* error_part;
  };
  // In order: a wrong scheme, a missing field, an unknown field that differs from rateUs only in
  // case, and JSON that breaks off.
  const Case cases[] = {
      {R"({"rateUs": "ftp://x", "moreGames": "https://a.example", "privacyPolicy":
          "https://b.example", "shareText": "hi"})",
       "rateUs: must be an http or https address"},
      {R"({"rateUs": "https://a.example", "moreGames": "https://a.example", "shareText": "hi"})",
       "privacyPolicy"},
      {R"({"rateUs": "https://a.example", "moreGames": "https://a.example", "privacyPolicy":
          "https://b.example", "shareText": "hi", "rateus": "https://c.example"})",
       "rateus"},
      {R"({"rateUs": )", "invalid JSON"},
  };
  // The process id keeps test processes that run at the same time out of each other's files.
  fs::path dir = fs::temp_directory_path() / ("dirtline-links-" + std::to_string(getpid()));
  fs::create_directories(dir);
  for (const Case& c : cases) {
    // The unnamed stream closes at the end of this statement, so load reads the whole text, and
    // each case overwrites the one before.
    std::ofstream(dir / StoreLinks::kFile) << c.json;
    auto r = StoreLinks::load(dir.string());
    ASSERT_FALSE(r) << c.json;
    EXPECT_NE(r.error().find(StoreLinks::kFile), std::string::npos) << r.error();
    EXPECT_NE(r.error().find(c.error_part), std::string::npos) << r.error();
  }
  fs::remove_all(dir);
}

}  // namespace
