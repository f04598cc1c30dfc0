// Replays through the real program: a race recorded headless (autopilot, a seed) and played
// again from its file with --replay reproduces every racer's finishing time; a file whose
// player input was changed is caught by the position checksums; a bad file is refused in one
// line.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "state/replay_file.h"

namespace fs = std::filesystem;

namespace {

struct RaceRun {
  int status = -1;
  nlohmann::json report;
  std::string err;
};

class ReplayRaces : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("dirtline-replays-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The program, headless, with a store of its own in this test's folder; the replays go to
  // the "replays" folder beside it.
  RaceRun run(const std::string& store, const std::string& args) {
    const std::string err = (dir_ / "err.txt").string();
    const std::string cmd = "cd " + dir_.string() +
                            " && SDL_AUDIODRIVER=dummy " DIRTLINE_BINARY
                            " --headless --no-ads --prefs " +
                            (dir_ / store).string() + " " + args + " --report json 2>" + err;
    RaceRun r;
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
      std::array<char, 4096> buf{};
      size_t got;
      while ((got = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), got);
      const int st = pclose(p);
      r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }
    r.report = nlohmann::json::parse(out, nullptr, false);
    std::ifstream e(err);
    r.err.assign(std::istreambuf_iterator<char>(e), {});
    return r;
  }

  // Records a race and keeps its file under `name`.
  RaceRun record(int level, const std::string& name) {
    RaceRun r = run("rec.sqlite", "--seed 7 --scene InGame --racers 6 --level " +
                                      std::to_string(level) + " --autopilot");
    fs::copy_file(dir_ / "replays" / "last.dlreplay", dir_ / name,
                  fs::copy_options::overwrite_existing);
    return r;
  }

  fs::path dir_;
};

TEST_F(ReplayRaces, RecordedRaceReplayedHeadlessHasEveryFinishingTime) {
  for (int level : {1, 8, 15}) {
    SCOPED_TRACE("level " + std::to_string(level));
    const std::string file = "level" + std::to_string(level) + ".dlreplay";
    const RaceRun original = record(level, file);
    ASSERT_EQ(original.status, 0) << original.err;
    const auto& racers = original.report["race"]["racers"];
    ASSERT_EQ(racers.size(), 6u);
    ASSERT_TRUE(racers[0]["finished"].get<bool>()) << "the autopilot did not finish";

    const RaceRun replayed = run("replay.sqlite", "--replay " + file);
    ASSERT_EQ(replayed.status, 0) << replayed.err;
    EXPECT_EQ(replayed.report["exit"], "replay_end");
    EXPECT_EQ(replayed.report["replay"]["matched"], true) << replayed.report["replay"].dump();
    EXPECT_TRUE(replayed.report["replay"]["diverged_at_second"].is_null());
    const auto& again = replayed.report["race"]["racers"];
    ASSERT_EQ(again.size(), racers.size());
    for (size_t i = 0; i < racers.size(); ++i) {
      EXPECT_EQ(again[i]["time"], racers[i]["time"]) << racers[i]["name"];
      EXPECT_EQ(again[i]["position"], racers[i]["position"]) << racers[i]["name"];
    }
  }
}

TEST_F(ReplayRaces, ChangedInputDivergesAndABadFileIsRefused) {
  ASSERT_EQ(record(1, "race.dlreplay").status, 0);
  std::string problem;
  auto f = ReplayFile::load((dir_ / "race.dlreplay").string(), problem);
  ASSERT_TRUE(f) << problem;
  // The player lets go of every button after ten seconds.
  for (size_t i = 600; i < f->frames.size(); ++i) f->frames[i].touches.clear();
  ASSERT_TRUE(f->save((dir_ / "changed.dlreplay").string(), problem)) << problem;
  const RaceRun changed = run("replay.sqlite", "--replay changed.dlreplay");
  ASSERT_EQ(changed.status, 0) << changed.err;
  EXPECT_EQ(changed.report["replay"]["matched"], false);
  ASSERT_TRUE(changed.report["replay"]["diverged_at_second"].is_number());
  EXPECT_GE(changed.report["replay"]["diverged_at_second"].get<int>(), 10);

  std::ofstream(dir_ / "cut.dlreplay", std::ios::binary) << f->encode().substr(0, 40);
  const RaceRun cut = run("replay.sqlite", "--replay cut.dlreplay");
  EXPECT_EQ(cut.status, 2);
  EXPECT_NE(cut.err.find("cut.dlreplay: replay file cut short"), std::string::npos) << cut.err;
}

// The ghost of the best run: it rides where the recorded player rode, never touches the race
// (every racer finishes as without it), its gap line reads the known gap at every tenth of the
// level and at the finish, and the setting turned off shows none.
TEST_F(ReplayRaces, GhostRidesTheBestRunAndNeverTouchesTheRace) {
  const std::string race = "--seed 7 --scene InGame --racers 2 --level 1 --autopilot";
  const RaceRun first = run("first.sqlite", race);
  ASSERT_EQ(first.status, 0) << first.err;
  ASSERT_TRUE(first.report["race"]["racers"][0]["finished"].get<bool>());
  EXPECT_FALSE(first.report.contains("ghost")) << "no best run yet";
  const std::string best = (dir_ / "replays" / "best-L1-R2.dlreplay").string();
  std::string problem;
  const auto kept = ReplayFile::load(best, problem);
  ASSERT_TRUE(kept) << problem;
  ASSERT_FALSE(kept->ghost.empty());

  auto same_times = [&](const RaceRun& r) {
    ASSERT_EQ(r.status, 0) << r.err;
    const auto& racers = r.report["race"]["racers"];
    ASSERT_EQ(racers.size(), first.report["race"]["racers"].size());
    for (size_t i = 0; i < racers.size(); ++i)
      EXPECT_EQ(racers[i]["time"], first.report["race"]["racers"][i]["time"]) << i;
  };
  auto beaten_event = [](const RaceRun& r) {
    for (const auto& e : r.report["events"])
      if (e["name"] == "ghost_beaten") return true;
    return false;
  };

  // The same race from the same empty store: the ghost is where the player's bike is at every
  // pose (to the millimetre the file keeps) and level with it at every tenth.
  const RaceRun same = run("same.sqlite", race);
  same_times(same);
  const auto& ghost = same.report["ghost"];
  ASSERT_TRUE(ghost.is_object()) << same.report.dump();
  EXPECT_EQ(ghost["shown"], true);
  EXPECT_LE(ghost["most_apart_m"].get<double>(), 0.002);
  EXPECT_EQ(ghost["gaps"], nlohmann::json(std::vector<double>(10, 0.0)));
  EXPECT_EQ(ghost["gap_text"], "+0.00 s");
  EXPECT_EQ(ghost["beaten"], false);

  // Turned off in the settings: no ghost, the same race.
  const std::string off = (dir_ / "off.sqlite").string();
  ASSERT_EQ(std::system((DIRTLINE_BINARY " --prefs " + off + " prefs set Ghost int 0").c_str()), 0);
  const RaceRun without = run("off.sqlite", race);
  same_times(without);
  EXPECT_FALSE(without.report.contains("ghost"));

  // A ghost 40 steps (0.8 s) ahead all the way and 1 s faster at the finish; then one 1 s
  // slower at the finish, which the player beats.
  struct Case {
    int cut_poses;
    int finish_hundredths;
    std::vector<double> gaps;
    const char* text;
    bool beaten;
  } cases[] = {
      {10, -100, {0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 1.0}, "+1.00 s", false},
      {0, 100, {0, 0, 0, 0, 0, 0, 0, 0, 0, -1.0}, "-1.00 s", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ReplayFile ahead = *kept;
    ahead.ghost.erase(ahead.ghost.begin(), ahead.ghost.begin() + c.cut_poses);
    ahead.times.front().hundredths += c.finish_hundredths;
    ASSERT_TRUE(ahead.save(best, problem)) << problem;
    fs::remove(dir_ / "gap.sqlite");
    const RaceRun gap = run("gap.sqlite", race);
    same_times(gap);
    EXPECT_EQ(gap.report["ghost"]["gaps"], nlohmann::json(c.gaps));
    EXPECT_EQ(gap.report["ghost"]["gap_text"], c.text);
    EXPECT_EQ(gap.report["ghost"]["beaten"], c.beaten);
    EXPECT_EQ(beaten_event(gap), c.beaten);
  }
}

}  // namespace
