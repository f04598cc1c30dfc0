// Analytics events as JSON lines, event-name building, and the remote switches.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "game_fixture.h"
#include "services/analytics_events.h"
#include "services/analytics_service.h"
#include "services/remote_config.h"
#include "services/remote_keys.h"

namespace {

namespace fs = std::filesystem;
namespace ev = analytics_events;

TEST(AnalyticsEvents, NamesAreBuiltByPlainConcatenation) {
  struct Case {
    std::string got, want;
  };
  // The mode index counts from 0. The level events print it one higher, so (2, 12) gives
  // mode_3_level_12, while pause_home and the two mode selection events print it unchanged. The
  // level number is never shifted.
  const Case cases[] = {
      {ev::level_start(0, 1), "mode_1_level_1_start"},
      {ev::level_complete(2, 12), "mode_3_level_12_complete"},
      {ev::level_failed(1, 15), "mode_2_level_15_failed"},
      {ev::pause_home(0, 3), "pause_home_mode0_level3"},
      {ev::selected_mode(2), "selected_mode2"},
      {ev::bike_selected_mode(1), "bike_selected_mode1"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(AnalyticsService, EachEventIsOneJsonLine) {
  fs::path log = fs::temp_directory_path() / ("analytics-" + std::to_string(getpid()) + ".jsonl");
  // A log left by an earlier run could add to the three lines counted below.
  fs::remove(log);
  AnalyticsService::set_log_path(log.string());
  AnalyticsService::LogEvent(ev::Level_Complete, ev::Level_Complete_param, 12);
  AnalyticsService::LogLevelUp(12);
  AnalyticsService::LogEvent(ev::level_complete(2, 12));
  AnalyticsService::set_log_path("");

  std::ifstream in(log);
  std::vector<nlohmann::json> lines;
  // Parses each line by itself; an event split over two lines would make parse() throw and fail
  // the test.
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["name"], "Level Complete");
  // The parameter name ends in a full stop and a space, and both are part of the key.
  EXPECT_EQ(lines[0]["params"]["Level No. "], 12);
  EXPECT_EQ(lines[1]["name"], "level_up");
  EXPECT_EQ(lines[1]["params"]["level"], 12);
  EXPECT_EQ(lines[2]["name"], "mode_3_level_12_complete");
  EXPECT_TRUE(lines[2]["params"].empty());
  std::string t = lines[0]["time"];
  // Ten characters of date, the T, twelve of time with milliseconds and the Z make 24.
  EXPECT_EQ(t.size(), 24u) << t;  // 2026-12-23T01:20:00.123Z
  EXPECT_EQ(t.back(), 'Z');
  fs::remove(log);
}

class RemoteConfigTest : public GameTest {
 protected:
  // Puts the text in a file for this process, or makes sure there is none, and points the shared
  // RemoteConfig at it. Nothing is read until the test calls FetchDataAsync().
  RemoteConfig& config(const std::string& file_text, bool write = true) {
    file_ = fs::temp_directory_path() / ("remote-" + std::to_string(getpid()) + ".json");
    fs::remove(file_);
    // The temporary stream closes at the end of this statement, so the text is on disk before a
    // fetch reads it.
    if (write) std::ofstream(file_) << file_text;
    RemoteConfig& rc = ensure_remote_config();
    rc.path = file_.string();
    return rc;
  }
  void TearDown() override {
    fs::remove(file_);
    GameTest::TearDown();
  }
  fs::path file_;
};

TEST_F(RemoteConfigTest, SwitchesAreFalseWithoutAFile) {
  RemoteConfig& rc = config("", false);
  // A missing file counts as a successful fetch with no switches set, unlike a malformed one,
  // which returns false.
  EXPECT_TRUE(rc.FetchDataAsync());
  EXPECT_FALSE(rc.GetBool(remote_keys::vako_loading_mainmenu_race));
  EXPECT_FALSE(rc.GetBool("no_such_key"));
}

TEST_F(RemoteConfigTest, FetchActivatesAndAMalformedFileKeepsThePreviousValues) {
  // A switch may be a JSON boolean, the string "true" or a number, where 0 is off.
  RemoteConfig& rc = config(R"({"vako_int_ad_lvl": true, "vako_int_ad_exit": "true",
                                "vako_loading_homebutton": 0})");
  ASSERT_TRUE(rc.FetchDataAsync());
  EXPECT_TRUE(rc.GetBool(remote_keys::vako_int_ad_lvl));
  EXPECT_TRUE(rc.GetBool(remote_keys::vako_int_ad_exit));
  EXPECT_FALSE(rc.GetBool(remote_keys::vako_loading_homebutton));
  // Opening the stream empties the file first, so the good values exist only in the RemoteConfig
  // when the second fetch fails.
  std::ofstream(file_) << "{ not json";
  EXPECT_FALSE(rc.FetchDataAsync());
  EXPECT_TRUE(rc.GetBool(remote_keys::vako_int_ad_lvl)) << "the previous values stay";
}

// A bad switches file says which file and what is wrong in one line, like every content file.
TEST_F(RemoteConfigTest, AMalformedFileIsNamedWithItsProblemInOneLine) {
  // The first and last texts fail in the parser; the array is valid JSON of the wrong shape. An
  // empty file is an error although a missing one is not.
  const std::pair<const char*, const char*> cases[] = {
      {"{ not json", "invalid JSON"}, {"[1, 2]", "must be an object"}, {"", "invalid JSON"}};
  for (const auto& [text, why] : cases) {
    RemoteConfig& rc = config(text);
    // Capturing starts after the setup, so the single line counted below can come only from the
    // fetch.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(rc.FetchDataAsync()) << text;
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(file_.string() + ": "), std::string::npos) << err;
    EXPECT_NE(err.find(why), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
}

TEST_F(RemoteConfigTest, OneObjectSurvivesSceneLoads) {
  RemoteConfig& first = ensure_remote_config();
  load_scene("Demo");
  frames(2);
  // The same address after the load means that ensure_remote_config() found the first object again
  // and did not build a second one.
  EXPECT_EQ(&ensure_remote_config(), &first);
  EXPECT_TRUE(RemoteConfig::instance.alive());
}

}  // namespace
