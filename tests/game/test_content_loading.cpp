// The content loaders on bad input: every broken file gives one error line that names the
// file, the field and the problem, and nothing crashes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "state/bike_table.h"
#include "state/content_loader.h"
#include "state/level_file.h"
#include "state/race_defaults.h"
#include "state/rider_names.h"

namespace {

using nlohmann::json;

// A small, valid level: flat start, a ramp, a 5-unit gap, a run-out and the finish.
const char* const kLevel = R"(
// comments are allowed
{
  "raceSize": "two", "level": 3, "theme": "jungle",
  "start": {"x": 5, "y": 1.2},
  "startStand": {"x": 5, "y": 0},
  "finishTrigger": {"xMin": 150, "xMax": 151.5, "yMin": -1, "yMax": 25},
  "finishPoint": {"x": 150.75, "y": 1},
  "finishCamPos": {"x": 157, "y": 3.5, "z": -9},
  "terrain": [
    {"x": -20, "y": 0}, {"x": 0, "y": 0}, {"x": 40, "y": 0}, {"x": 50, "y": 2},
    {"x": 52, "y": 2, "gap": true}, {"x": 57, "y": 1.5}, {"x": 70, "y": 0}, {"x": 200, "y": 0}
  ],
  "objects": [{"tag": "Coin", "x": 20, "y": 1}, {"tag": "Hurdle", "x": 100, "y": 0}],
  /* scenery */
  "decor": [{"kind": "tree", "x": 10, "y": 0, "z": 20}]
})";

// The two flags after the null callback make the parser throw on bad syntax and skip comments,
// which kLevel contains. The result is a new tree per call, so a caller may spoil it freely.
json level_doc() { return json::parse(kLevel, nullptr, true, true); }

// One way to break the valid level. `spoil` edits the parsed tree in place, and `error` leaves out
// the file prefix because the loop adds it.
struct BadLevel {
  const char* name;
  std::function<void(json&)> spoil;
  const char* error;  // the whole line after "fixture.json: "
};

// Covers the text entry point, comments included; the bad cases below go through from_json
// instead. The numbers follow from kLevel's terrain, so moving a point there means working them
// out again here.
TEST(LevelFileTest, AValidLevelLoads) {
  auto lf = LevelFile::parse("fixture.json", kLevel);
  ASSERT_TRUE(lf.ok()) << lf.error();
  EXPECT_EQ(lf->theme, LevelTheme::jungle);
  EXPECT_EQ(lf->terrain.size(), 8u);
  ASSERT_EQ(lf->gaps().size(), 1u);
  // The lip is the index of the point that carries the gap flag: terrain[4] at x = 52. The ground
  // therefore splits into two solid runs, points 0 to 4 and points 5 to 7.
  EXPECT_EQ(lf->gaps()[0].lip, 4u);
  EXPECT_EQ(lf->solid_runs().size(), 2u);
  // x = 45 is halfway up the ramp from (40, 0) to (50, 2), so the interpolated height is 1. x = 54
  // lies between the lip at 52 and the landing at 57, where the optional comes back empty.
  EXPECT_FLOAT_EQ(*lf->ground_y(45), 1.0f);
  EXPECT_FALSE(lf->ground_y(54).has_value()) << "no ground over the gap";
  EXPECT_EQ(lf->objects[1].tag, "Hurdle");
}

TEST(LevelFileTest, BadLevelsGiveOneLineNamingFieldAndProblem) {
  // Values are picked so that the intended rule is the one reported. The wide gap puts the landing
  // at 65, 13 from the lip at 52 but still left of the next point at 70. The wall rises 20 over 10
  // units, atan(2) = 63.43 degrees, past the limit of 60. The long climb rises 8 over 10, about
  // 38.7 degrees: under 60 but over 36, and 10 units long where 3 are allowed. The finish cases
  // quote x = 150.75, the middle of 150 and 151.5.
  const std::vector<BadLevel> cases = {
      {"x is text", [](json& d) { d["terrain"][3]["x"] = "50"; },
       "terrain[3].x: must be a number, not a string"},
      {"x goes back", [](json& d) { d["terrain"][3]["x"] = 30; },
       "terrain[3].x: must be at least 0.05 more than terrain[2].x (40); the ground runs left "
       "to right"},
      {"theme missing", [](json& d) { d.erase("theme"); }, "theme: is missing"},
      {"theme unknown", [](json& d) { d["theme"] = "lava"; },
       "theme: must be one of \"desert\", \"jungle\", \"snow\" (is \"lava\")"},
      {"level too high", [](json& d) { d["level"] = 16; },
       "level: must be between 1 and 15 (is 16)"},
      {"misspelt field", [](json& d) { d["finshPoint"] = d["finishPoint"]; },
       "finshPoint: unknown field (expected one of \"raceSize\", \"level\", \"theme\", \"seed\", "
       "\"start\", \"startStand\", \"finishTrigger\", \"finishPoint\", \"finishCamPos\", "
       "\"terrain\", \"objects\", \"decor\")"},
      {"terrain not a list", [](json& d) { d["terrain"] = json::object(); },
       "terrain: must be a list, not an object"},
      {"one ground point", [](json& d) { d["terrain"] = json::array({d["terrain"][0]}); },
       "terrain: must hold 2 to 20000 entries, not 1"},
      {"gap too wide", [](json& d) { d["terrain"][5]["x"] = 65; },
       "terrain[4]: gap of 13 units to terrain[5] is wider than the 10 a bike can jump"},
      {"landing above lip", [](json& d) { d["terrain"][5]["y"] = 4; },
       "terrain[4]: gap lands 2 units higher at terrain[5]; the landing edge may be at most 1 "
       "above the lip"},
      {"wall", [](json& d) { d["terrain"][3]["y"] = 20; },
       "terrain[3]: rises at 63.43 degrees from terrain[2]; no ground may be steeper than 60"},
      {"long steep climb", [](json& d) { d["terrain"][3]["y"] = 8; },
       "terrain[3]: rises steeper than 36 degrees for 10 units from terrain[2]; such lips may "
       "last at most 3"},
      {"last point opens a gap", [](json& d) { d["terrain"][7]["gap"] = true; },
       "terrain[7].gap: the last point cannot open a gap"},
      {"two gaps in a row", [](json& d) { d["terrain"][5]["gap"] = true; },
       "terrain[5].gap: two gaps in a row leave terrain[5] floating in the air"},
      {"unknown tag", [](json& d) { d["objects"][1]["tag"] = "Rock"; },
       "objects[1].tag: must be one of \"Ball\", \"Hurdle\", \"Wooden\", \"Coin\" (is \"Rock\")"},
      {"buried hurdle", [](json& d) { d["objects"][1]["y"] = -1; },
       "objects[1].y: must stand on the ground (0 at x = 100) or at most 10 above it, is -1"},
      {"hurdle over the gap", [](json& d) { d["objects"][1]["x"] = 54; },
       "objects[1]: x = 54 lies over a gap"},
      {"coin out of reach", [](json& d) { d["objects"][0]["y"] = 30; },
       "objects[0].y: is 30 above the ground; a coin higher than 20 cannot be reached"},
      {"start off the ground", [](json& d) { d["start"]["x"] = -50; },
       "start: x = -50 lies outside the ground (-20 to 200)"},
      {"start under the ground", [](json& d) { d["start"]["y"] = -2; },
       "start.y: must be 0 to 5 above the ground (0 at x = 5), is -2"},
      {"finish before start", [](json& d) { d["finishTrigger"]["xMin"] = 2; },
       "finishTrigger.xMin: must lie after the start (x = 5)"},
      {"finish above the riders", [](json& d) { d["finishTrigger"]["yMin"] = 5; },
       "finishTrigger: must reach down to the ground (0 at x = 150.75) so that riders pass "
       "through it"},
      {"camera without depth", [](json& d) { d["finishCamPos"].erase("z"); },
       "finishCamPos.z: is missing"},
      {"decor kind", [](json& d) { d["decor"][0]["kind"] = "castle"; },
       "decor[0].kind: must be one of \"tree\", \"bush\", \"rock\", \"sign\" (is \"castle\")"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh document per case keeps one case's damage out of the next.
    json doc = level_doc();
    c.spoil(doc);
    auto lf = LevelFile::from_json("fixture.json", doc);
    // A fatal check, because error() has a message to compare only after a failed load. It ends
    // the whole test, so later cases do not run once one level loads unexpectedly.
    ASSERT_FALSE(lf.ok());
    // Compares the whole line, so rewording a loader message, or adding a level field to the list
    // of known ones, means changing the table above.
    EXPECT_EQ(lf.error(), std::string("fixture.json: ") + c.error);
    EXPECT_EQ(lf.error().find('\n'), std::string::npos) << "one line";
  }
}

TEST(LevelFileTest, BrokenJsonNamesTheFileAndPlace) {
  auto lf = LevelFile::parse("fixture.json", "{\n  \"theme\": \"snow\",\n}\n");
  ASSERT_FALSE(lf.ok());
  // rfind with position 0 can match only at the start, which makes this a prefix test. The rest of
  // the message is left open.
  EXPECT_EQ(lf.error().rfind("fixture.json: invalid JSON: parse error at line 3, column 1", 0), 0u)
      << lf.error();
}

// A content folder in the temp directory, removed after the test.
class ContentDirTest : public ::testing::Test {
 protected:
  // The process id and test name keep test processes running side by side out of each other's
  // folders. The old variable is copied into a string because a later setenv may invalidate the
  // pointer from getenv.
  void SetUp() override {
    if (const char* env = std::getenv("DIRTLINE_CONTENT")) saved_env_ = env;
    dir_ = std::filesystem::temp_directory_path() /
           ("dirtline_content_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_ / "levels" / "two");
  }
  // Runs even when an ASSERT ends the test body early, so a changed DIRTLINE_CONTENT does not leak
  // into later tests of the same process. An empty saved_env_ means there is no value to put back,
  // and the variable is removed.
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    if (saved_env_.empty())
      unsetenv("DIRTLINE_CONTENT");
    else
      setenv("DIRTLINE_CONTENT", saved_env_.c_str(), 1);
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before a
  // loader reads it. An existing file is replaced. The parent folder must already exist, which is
  // why SetUp creates levels/two.
  void write(const std::string& relative, const std::string& text) {
    std::ofstream(dir_ / relative) << text;
  }
  std::string dir() const { return dir_.string(); }
  std::filesystem::path dir_;
  std::string saved_env_;
};

TEST_F(ContentDirTest, LevelFileMustMatchItsPlace) {
  write("levels/two/level_03.json", kLevel);
  EXPECT_TRUE(LevelFile::load(RaceSize::two, 3, dir()).ok());

  // The document stays valid in itself; what is wrong is its raceSize compared with the folder it
  // is loaded from.
  json wrong = level_doc();
  wrong["raceSize"] = "four";
  write("levels/two/level_03.json", wrong.dump());
  auto lf = LevelFile::load(RaceSize::two, 3, dir());
  EXPECT_EQ(lf.error(), dir() +
                            "/levels/two/level_03.json: raceSize: is \"four\" but the file "
                            "lies in the folder of \"two\"");

  // Level 4 was not written, so the error carries the system's own text after the path the loader
  // built, with the level number padded to two digits.
  lf = LevelFile::load(RaceSize::two, 4, dir());
  EXPECT_EQ(lf.error(),
            dir() + "/levels/two/level_04.json: cannot be read (No such file or directory)");
}

TEST_F(ContentDirTest, EnvironmentPointsTheLoadersElsewhere) {
  write("levels/two/level_03.json", kLevel);
  setenv("DIRTLINE_CONTENT", dir().c_str(), 1);
  // The variable changes twice within this test, so content_dir() has to look at the environment
  // on each call; a value remembered from the first call would fail the last check.
  EXPECT_EQ(ContentLoader::content_dir(), dir());
  EXPECT_TRUE(LevelFile::load(RaceSize::two, 3).ok());
  // No bikes.json exists in the temp folder. The path in the error shows that the bike loader
  // looked there and not in the shipped content.
  auto bikes = BikeTable::load();
  EXPECT_EQ(bikes.error(), dir() + "/bikes.json: cannot be read (No such file or directory)");
  // Removed here and not left to TearDown, because the fallback to the built-in folder shows only
  // while the variable is unset.
  unsetenv("DIRTLINE_CONTENT");
  EXPECT_EQ(ContentLoader::content_dir(), DIRTLINE_CONTENT_DIR);
}

// The shipped bike table, spoilt one field at a time.
TEST(BikeTableTest, BadTablesGiveOneLineNamingFieldAndProblem) {
  auto text = ContentLoader::read_text(ContentLoader::path_in(DIRTLINE_CONTENT_DIR, "bikes.json"));
  ASSERT_TRUE(text.ok()) << text.error();
  const json base = json::parse(text.value(), nullptr, true, true);
  // The untouched table has to pass first; otherwise an error below could come from the shipped
  // data and not from the spoilt field.
  ASSERT_TRUE(BikeTable::parse("bikes.json", base.dump()).ok());
  struct Case {
    const char* name;
    std::function<void(json&)> spoil;
    const char* error;
  };
  // These cases lean on the shipped data: bike 3 must be a coin bike, bike 1 must be named "Gravel
  // Imp 125", and a wheelBase of 0.9 must be too short for bike 7's wheels. Changing those entries
  // in bikes.json can break this test.
  const std::vector<Case> cases = {
      {"nine bikes", [](json& d) { d["playerBikes"].erase(9); },
       "playerBikes: must hold exactly 10 entries, not 9"},
      {"bike 0 for sale",
       [](json& d) {
         // Both fields change together so that bike 0 is a consistent coin bike with a price above
         // 0. That leaves the rule that bike 0 is free as the one broken.
         d["playerBikes"][0]["UnlockThroughCoins"] = true;
         d["playerBikes"][0]["CoinsPrice"] = 100;
       },
       "playerBikes[0]: bike 0 is everyone's first bike and must be free (UnlockThroughCoins "
       "false, CoinsPrice 0)"},
      {"free coin bike", [](json& d) { d["playerBikes"][3]["CoinsPrice"] = 0; },
       "playerBikes[3].CoinsPrice: must be above 0 for a coin bike"},
      {"speed as text", [](json& d) { d["playerBikes"][4]["tuning"]["speed"] = "fast"; },
       "playerBikes[4].tuning.speed: must be a whole number, not a string"},
      {"bar above 100", [](json& d) { d["playerBikes"][2]["enginePower"] = 150; },
       "playerBikes[2].enginePower: must be between 0 and 100 (is 150)"},
      {"colour by name", [](json& d) { d["playerBikes"][1]["look"]["body"] = "red"; },
       "playerBikes[1].look.body: must be a colour written \"#rrggbb\" (is \"red\")"},
      {"bikes out of order", [](json& d) { d["playerBikes"][5]["bikeID"] = 6; },
       "playerBikes[5].bikeID: must be 5, the bike's place in the list"},
      {"same name twice",
       [](json& d) { d["playerBikes"][6]["bikeName"] = d["playerBikes"][1]["bikeName"]; },
       "playerBikes[6].bikeName: \"Gravel Imp 125\" is already the name of another bike"},
      {"wheels overlap", [](json& d) { d["playerBikes"][7]["tuning"]["wheelBase"] = 0.9; },
       "playerBikes[7].tuning.wheelBase: must leave room for both wheels (at least 2 × "
       "wheelRadius + 0.1)"},
      {"unknown difficulty", [](json& d) { d["riders"][2]["difficulty"] = "insane"; },
       "riders[2].difficulty: must be one of \"easy\", \"medium\", \"hard\", \"extrahard\" (is "
       "\"insane\")"},
      {"rider on bike 10", [](json& d) { d["riders"][0]["bike"] = 10; },
       "riders[0].bike: must be between 0 and 9 (is 10)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    json doc = base;
    c.spoil(doc);
    // The table is turned back into text because BikeTable::parse takes a string, unlike the level
    // cases, which hand over the tree.
    auto table = BikeTable::parse("bikes.json", doc.dump());
    ASSERT_FALSE(table.ok());
    EXPECT_EQ(table.error(), std::string("bikes.json: ") + c.error);
  }
}

TEST(RaceDefaultsTest, BadValuesGiveOneLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  // Here the expected text includes the file name, and it also serves as the trace label. Apart
  // from the one fault, each text is complete: 15 rewards, five names and a test name.
  const std::vector<Case> cases = {
      {R"({"levelReward": [1,2,3], "aiPlayerNames": ["a","b","c","d","e"],
           "testPlayerName": "T"})",
       "race.json: levelReward: must hold exactly 15 entries, not 3"},
      {R"({"levelReward": [1,2,3,4,5,6,7,8,9,10,11,12,13,14,-15],
           "aiPlayerNames": ["a","b","c","d","e"], "testPlayerName": "T"})",
       "race.json: levelReward[14]: must be between 0 and 1000000 (is -15)"},
      {R"({"levelReward": [1,2,3,4,5,6,7,8,9,10,11,12,13,14,15],
           "aiPlayerNames": ["a","b","","d","e"], "testPlayerName": "T"})",
       "race.json: aiPlayerNames[2]: must not be empty"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    auto d = RaceDefaults::parse("race.json", c.text);
    ASSERT_FALSE(d.ok());
    EXPECT_EQ(d.error(), c.error);
  }
}

// Names are text: a line that is not UTF-8 or holds a control character is named, and the
// length limit counts characters, not bytes.
TEST(RiderNamesTest, NamesMustBeUtf8AndTheirLengthCountsCharacters) {
  const std::string five = "Ana\nBo\nCy\nDee\n";
  std::string accented;  // 20 characters, 40 bytes
  for (int k = 0; k < 20; ++k) accented += "\xC3\xA9";
  struct Case {
    std::string line;
    const char* error;  // nullptr: accepted
  };
  // The plain "e" makes 21 characters, one over the limit. The bytes FF and FE never occur in
  // UTF-8, and 80 is a continuation byte with no lead byte before it. The run of 300 is also far
  // too long, so its expected error shows that the encoding is judged before the length.
  const Case cases[] = {
      {accented, nullptr},
      {accented + "e", "is longer than 20 characters"},
      {"Bad\xFF\xFEName", "ainames.txt: line 5: is not UTF-8 text"},
      {std::string(300, '\x80'), "ainames.txt: line 5: is not UTF-8 text"},
      {"Tab\tName", "ainames.txt: line 5: holds a control character"},
  };
  for (const Case& c : cases) {
    auto r = RiderNames::parse("ainames.txt", five + c.line + "\nEli\n");
    if (!c.error) {
      ASSERT_TRUE(r) << r.error();
      EXPECT_EQ(r.value().names[4], c.line);
      continue;
    }
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().find(c.error), std::string::npos) << r.error();
    std::vector<std::string> problems;
    // read() takes the same text but drops the bad line and reports it in `problems`, where
    // parse() refuses the whole file. Ana, Bo, Cy, Dee and Eli remain.
    RiderNames kept = RiderNames::read("ainames.txt", five + c.line + "\nEli\n", problems);
    EXPECT_EQ(kept.names.size(), 5u) << "the other names are kept";
    EXPECT_EQ(problems.size(), 1u);
  }
}

TEST(RiderNamesTest, NamesAreTrimmedAndBadLinesNamed) {
  // Mixes a Windows line ending, spaces around a name and a blank line; none of them may end up in
  // a name or count as one.
  auto ok = RiderNames::parse("ainames.txt", "Ana\r\n  Bo  \n\nCy\nDee\nEli\n");
  ASSERT_TRUE(ok.ok()) << ok.error();
  EXPECT_EQ(ok->names, (std::vector<std::string>{"Ana", "Bo", "Cy", "Dee", "Eli"}));

  // The third name has 26 letters. The file is also short of five names, so this shows that a bad
  // line is reported ahead of the count.
  auto too_long = RiderNames::parse("ainames.txt", "Ana\nBo\nAbcdefghijklmnopqrstuvwxyz\n");
  EXPECT_EQ(too_long.error(),
            "ainames.txt: line 3: \"Abcdefghijklmnopqrstuvwxyz\" is longer than 20 characters");
  auto few = RiderNames::parse("ainames.txt", "Ana\nBo\n");
  EXPECT_EQ(few.error(), "ainames.txt: holds 2 names; at least 5 are needed");
}

}  // namespace
