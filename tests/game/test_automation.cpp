// The script runner and the report, on the engine's demo scene: in process for the commands
// and their messages, and through the real program for --report json and the exit status.
#include <engine/automation.h>
#include <engine/prefs.h>
#include <engine/render.h>
#include <engine/time.h>
#include <engine/utf8.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "game_fixture.h"

namespace {

namespace fs = std::filesystem;

// What one child process left behind. `status` stays -1 when the command could not be started or
// its shell did not exit normally, so a check against 0 or 1 fails in both cases.
struct ProgramRun {
  int status = -1;
  std::string out, err;
};

// Runs the real program with `args` and a fresh store in a temporary folder: headless with
// seed 1, unless `plain` leaves those options to `args` ("STORE" there names the store).
ProgramRun run_program(const std::string& args, bool plain = false) {
  // The counter separates the runs of one test process and the process id separates test processes
  // running at the same time, so no two runs share a store.
  static int n = 0;
  fs::path dir = fs::temp_directory_path() /
                 ("dirtline-auto-" + std::to_string(getpid()) + "-" + std::to_string(n++));
  // A finished test process may have left a folder of this name behind (process ids come
  // round again), and its store would start this run with another run's progress.
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::string err_file = (dir / "stderr.txt").string();
  const std::string store = (dir / "p.sqlite").string();
  std::string given = args;
  // Replaces every "STORE", not just the first: a command that chains two program runs gets the
  // same path in both, so the second reads what the first one wrote.
  for (auto at = given.find("STORE"); at != std::string::npos; at = given.find("STORE", at))
    given.replace(at, 5, store);
  // The program starts inside its own folder, so files it writes by relative name or under
  // XDG_STATE_HOME land there; script paths in `args` therefore have to be absolute. The
  // redirection comes last, so when `args` chains two commands with "&&" it covers only the
  // second.
  std::string cmd =
      "cd " + dir.string() + " && SDL_AUDIODRIVER=dummy XDG_STATE_HOME=" + dir.string() +
      " " DIRTLINE_BINARY " " + (plain ? "" : "--headless --seed 1 --prefs " + store + " ") +
      given + " 2>" + err_file;
  ProgramRun r;
  // popen hands back stdout alone, which is why stderr goes through a file. Keeping the two apart
  // lets the tests parse `out` as pure JSON.
  if (FILE* p = popen(cmd.c_str(), "r")) {
    std::array<char, 4096> buf{};
    size_t got;
    while ((got = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), got);
    // pclose waits for the child to end, so the stderr file is complete when it is read below.
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }
  std::ifstream e(err_file);
  r.err.assign(std::istreambuf_iterator<char>(e), {});
  return r;
}

// Writes a script to the temporary folder and returns its path. The unnamed stream is destroyed at
// the end of its statement, so the text is flushed and closed before anyone opens the path. A
// second call with the same name in one process overwrites the first script.
std::string write_script(const std::string& name, const std::string& body) {
  fs::path p = fs::temp_directory_path() / ("dirtline-" + std::to_string(getpid()) + "-" + name);
  std::ofstream(p) << body;
  return p.string();
}

class AutomationTest : public GameTest {
 protected:
  // Runs a script in process on the demo scene until it quits or fails.
  void play(const std::string& body) {
    load_scene("Demo");
    // A failed assertion here returns from `play` only; the calling test goes on, so callers check
    // the outcome themselves.
    ASSERT_TRUE(eng::Automation::get()->load_script(write_script("inproc.script", body)));
    // A failed script also makes the engine quit, so one condition covers both endings. The cap of
    // 2000 frames, about 33 s at 60 frames a second, keeps a script that never ends from hanging
    // the test.
    for (int i = 0; i < 2000 && !eng::Engine::get().quitting(); ++i) frames(1);
  }
};

// A script line the parser must refuse, and a piece of the message it must give.
struct BadLine {
  const char* line;
  const char* why;
};

TEST(ScriptParse, BadLinesNameFileLineAndReason) {
  const BadLine cases[] = {
      {"jump Foo", "unknown command \"jump\""},
      {"wait soon", "\"soon\" is not a number of seconds"},
      {"wait_until visible X", "wait_until takes active NAME [T], scene NAME [T]"},
      {"expect text Label", "expect takes"},
      {"set pref coins long 3", "set takes pref KEY int|float|string VALUE"},
      {"expect text A \"unclosed", "unterminated quoted text"},
      {"key Space sideways", "key takes KEY down|up"},
      {"clock 3600", "clock takes +SECONDS"},
      {"expect text A ~ \"([a-z\"", "is not a regular expression"},
      {"expect value A colour red", "no field \"colour\" (fields: "},
      {"probe value A", "probe takes text NAME, pref KEY or value NAME FIELD"},
      {"expect pref K", "pref KEY absent, pref KEY VALUE"},
      {"tap_at 10 top", "\"top\" is not a number"},
      {"drag A 10 20 soon", "\"soon\" is not a number of seconds"},
      {"wait_until event", "wait_until takes active NAME [T], scene NAME [T], text NAME TEXT [T]"},
      {"focus away", "focus takes lost|gained"},
      {"clock +1e12", "clock takes +SECONDS"},
  };
  for (const BadLine& c : cases) {
    std::vector<eng::ScriptCommand> out;
    std::string error;
    // The comment and the blank line put the bad line third, which proves that skipped lines still
    // count. The first case must give: s.script:3: jump Foo: unknown command "jump", followed by
    // whatever else the message says.
    EXPECT_FALSE(eng::parse_script("s.script", std::string("# comment\n\n") + c.line, out, error))
        << c.line;
    // rfind with position 0 tests for a prefix: the message has to open with file, line number and
    // the command exactly as written.
    EXPECT_EQ(error.rfind(std::string("s.script:3: ") + c.line + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
  }
}

TEST(ScriptParse, QuotedTextAndLineBreaks) {
  std::vector<eng::ScriptCommand> out;
  std::string error;
  // After C++ has read the literal, the script holds a backslash and an n, and backslashes before
  // the inner quotes. The parser has to turn these into a line break and plain quotes, keep the
  // double space, and drop the note after the #.
  ASSERT_TRUE(
      eng::parse_script("s", "expect text board \"1st\\nYou  \\\"fast\\\"\" # note", out, error))
      << error;
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].args.back(), "1st\nYou  \"fast\"");
}

TEST_F(AutomationTest, NamesResolveByPathAndReportCandidates) {
  auto* a = eng::GameObject::create("pageA");
  auto* b = eng::GameObject::create("pageB");
  eng::GameObject::create("continueBtn", a);
  // The inner call creates "row" under pageB, so this button sits one level deeper than the one in
  // pageA.
  auto* wanted = eng::GameObject::create("continueBtn", eng::GameObject::create("row", b));
  std::string error;
  // A bare name must be unique. With two matches the lookup returns null and lists the full path
  // of each, so the script's writer can pick one.
  EXPECT_EQ(eng::resolve_object("continueBtn", error), nullptr);
  EXPECT_NE(error.find("2 objects are named \"continueBtn\""), std::string::npos) << error;
  EXPECT_NE(error.find("pageA/continueBtn"), std::string::npos) << error;
  EXPECT_NE(error.find("pageB/row/continueBtn"), std::string::npos) << error;
  // A path may leave out levels: "row" is not mentioned, yet the button below it is found, because
  // only one continueBtn has pageB above it.
  EXPECT_EQ(eng::resolve_object("pageB/continueBtn", error), wanted);
  EXPECT_EQ(eng::resolve_object("continueButton", error), nullptr);
  EXPECT_NE(error.find("no object named \"continueButton\""), std::string::npos) << error;
}

TEST_F(AutomationTest, EveryCommandOnTheDemoScene) {
  // The button is worked in two ways, by a separate press and release and then by a tap on its
  // path, and the label's count proves each one counted once. The waits give the game frames to
  // handle the input before the label is read. "Left Shift" shows that a key name may contain a
  // space.
  play(R"(wait_until scene Demo 2
wait_until active DemoButton 2
expect active DemoText
expect text DemoText "Tap the button"
press DemoButton
wait_real 0.1
release DemoButton
wait 0.1
expect text DemoText "Tapped 1 time"
tap Canvas/DemoButton
wait 0.1
expect text DemoText "Tapped 2 times"
key Left Shift down
key Left Shift up
type hello
set pref totalCoins int 250
set pref music float 0.5
expect pref totalCoins 250
expect pref music 0.5
screenshot inproc.png
quit
)");
  EXPECT_FALSE(eng::Automation::get()->failed()) << eng::Automation::get()->failure();
  EXPECT_EQ(eng::Engine::get().exit_reason(), "quit");
  eng::Renderer::get()->finish_writes();  // the file is written on the renderer's thread
  // The script gave a relative name, so the picture is in the test's working directory. It is
  // removed afterwards, or a later run could pass on the old file.
  EXPECT_TRUE(fs::exists("inproc.png"));
  fs::remove("inproc.png");
}

TEST_F(AutomationTest, ReadsFieldsProbesAndEvents) {
  // Recorded before the scene and the script are loaded: an event that is already there must still
  // satisfy a later wait_until.
  eng::Automation::record_event("level_up", "level", 3);
  play(R"(wait_until event level_up 1
expect value DemoButton x 0
probe value DemoButton x
probe text DemoText
probe pref totalCoins
set pref totalCoins int 7
probe pref totalCoins
wait_until pref totalCoins 7 1
expect pref nothing absent
expect text DemoText ~ "^Tap the b"
wait_until text DemoText "Tap the button" 1
quit
)");
  ASSERT_FALSE(eng::Automation::get()->failed()) << eng::Automation::get()->failure();
  nlohmann::json j = eng::Automation::report();
  // Probes are listed in script order, each with the value it had when its line ran. The same key
  // therefore appears twice: null at index 2, before the set command, and 7 at index 3, after it.
  ASSERT_EQ(j["probes"].size(), 4u);
  EXPECT_EQ(j["probes"][0]["name"], "DemoButton x");
  EXPECT_EQ(j["probes"][0]["kind"], "value");
  EXPECT_EQ(j["probes"][1]["value"], "Tap the button");
  EXPECT_EQ(j["probes"][2]["value"], nullptr) << "not stored yet";
  EXPECT_EQ(j["probes"][3]["value"], 7);
  // The wait at the top of the script used this event up for waiting, but the report still lists
  // it.
  ASSERT_EQ(j["events"].size(), 1u);
  EXPECT_EQ(j["events"][0]["name"], "level_up");
  EXPECT_EQ(j["events"][0]["params"]["level"], 3);
  EXPECT_TRUE(j["audio"].contains("listener_volume"));
}

// Each wait_until event uses up one event: the second wait needs a second event.
TEST_F(AutomationTest, EachEventWaitUsesOneEvent) {
  eng::Automation::record_event("pause_btn_clicked", "", 0);
  play("wait_until event pause_btn_clicked 1\nwait_until event pause_btn_clicked 0.3\nquit\n");
  ASSERT_TRUE(eng::Automation::get()->failed());
  EXPECT_NE(eng::Automation::get()->failure().find(":2: "), std::string::npos)
      << eng::Automation::get()->failure();
}

// A paused game (time scale 0) still ends a game-time wait, on real time.
TEST_F(AutomationTest, WaitsRunOnRealTimeWhileThePauseHolds) {
  load_scene("Demo");
  eng::time().time_scale = 0;
  ASSERT_TRUE(
      eng::Automation::get()->load_script(write_script("paused.script", "wait 0.5\nquit\n")));
  int n = 0;
  for (; n < 200 && !eng::Engine::get().quitting(); ++n) frames(1);
  EXPECT_EQ(eng::Engine::get().exit_reason(), "quit");
  // Each pass is one frame of 1/60 s, so a wait of 0.5 s takes about 30 passes; the tolerance
  // allows roughly 27 to 33.
  EXPECT_NEAR(n / 60.0, 0.5, 0.05);
  // Game time has not moved at all, so the wait cannot have ended on it.
  EXPECT_EQ(eng::time().time, 0.0);
}

TEST_F(AutomationTest, FailingLinesStopTheRunWithOneLine) {
  struct Case {
    const char* script;
    const char* failure;  // after "FILE:LINE: COMMAND: "
  };
  const Case cases[] = {
      {"expect text DemoText \"nope\"", "it shows \"Tap the button\""},
      {"tap NoSuchButton", "no object named \"NoSuchButton\""},
      {"expect pref totalCoins 5", "no value is stored under \"totalCoins\""},
      {"wait_until active Nowhere 0.5", "still not active after 0.5 s"},
      {"release DemoButton", "\"DemoButton\" is not pressed"},
      {"expect inactive DemoButton", "\"DemoButton\" is active"},
      {"expect pref fresh absent", "stored value is 1"},
      {"expect text DemoText ~ \"^button\"", "it shows \"Tap the button\""},
      {"expect value DemoButton x 5", "x is 0"},
      {"expect value DemoText clip menu", "\"DemoText\" has no clip"},
      {"wait_until event never_sent 0.2", "no (further) \"never_sent\" event after 0.2 s"},
      {"wait_until text DemoText \"Tapped\" 0.2", "still shows \"Tap the button\""},
      {"wait_until pref fresh 2 0.2", "the stored value is still 1"},
      {"release_at 10 10", "no press_at touch is held"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // Each case gets a newly started engine, because the failure and the exit reason of the case
    // before would otherwise still be there. "fresh" has to be stored after SetUp; two of the
    // cases read it and expect 1.
    eng::Engine::get().shutdown();
    SetUp();
    eng::prefs().set_int("fresh", 1);
    play(std::string("wait 0.05\n") + c.script + "\nquit\n");
    ASSERT_TRUE(eng::Automation::get()->failed());
    const std::string& f = eng::Automation::get()->failure();
    EXPECT_NE(f.find(std::string(":2: ") + c.script + ": " + c.failure), std::string::npos) << f;
    EXPECT_EQ(eng::Engine::get().exit_reason(), "script_failed");
  }
}

TEST(AutomationProgram, ReportIsJsonAndFailuresExitOne) {
  ProgramRun ok =
      run_program("--scene Demo --report json --script " DIRTLINE_SCRIPTS_DIR "/demo.script");
  ASSERT_EQ(ok.status, 0) << ok.err;
  nlohmann::json j = nlohmann::json::parse(ok.out);  // throws (and fails) if not JSON
  EXPECT_EQ(j["scene"], "Demo");
  EXPECT_EQ(j["exit"], "quit");
  EXPECT_GT(j["frames"].get<int>(), 0);
  EXPECT_EQ(j["prefs"]["totalCoins"]["type"], "int");
  EXPECT_EQ(j["prefs"]["totalCoins"]["value"], 5);

  // A failing script must still print its report: the exit status is 1, stderr names the script by
  // the path it was given, and stdout stays valid JSON carrying the reason.
  std::string bad = write_script("bad.script", "wait 0.1\nexpect text DemoText \"x\"\n");
  ProgramRun fail = run_program("--scene Demo --report json --script " + bad);
  EXPECT_EQ(fail.status, 1);
  EXPECT_NE(fail.err.find(bad + ":2: expect text DemoText \"x\": it shows"), std::string::npos)
      << fail.err;
  EXPECT_EQ(nlohmann::json::parse(fail.out)["exit"], "script_failed");
}

TEST(AutomationProgram, ARaceRepeatsToTheLastDigit) {
  // run_program adds the same seed and an empty store to both runs, so the arguments fix
  // everything that may influence the race.
  const std::string args = "--scene InGame --racers 4 --level 3 --autopilot --report json";
  ProgramRun a = run_program(args);
  ProgramRun b = run_program(args);
  ASSERT_EQ(a.status, 0) << a.err;
  nlohmann::json j = nlohmann::json::parse(a.out);
  ASSERT_TRUE(j.contains("race"));
  EXPECT_NE(j["race"]["player_position"], nullptr) << "the autopilot finishes the race";
  // The whole output is compared as text. The two runs use different folders and take different
  // real time, so neither a path nor a wall-clock figure may appear in the report.
  EXPECT_EQ(a.out, b.out);
}

TEST(AutomationProgram, AScriptThatRunsOutEndsTheRun) {
  std::string s = write_script("no_quit.script", "wait 0.5\n");
  ProgramRun r = run_program("--scene Demo --report json --script " + s);
  ASSERT_EQ(r.status, 0) << r.err;
  nlohmann::json j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["exit"], "quit");
  EXPECT_NEAR(j["game_seconds"].get<double>(), 0.5, 0.05);
}

// Whatever a script holds, running out of it ends the run; one with no command at all ends
// on its first frame instead of leaving a headless run waiting forever.
TEST_F(AutomationTest, AScriptWithNothingLeftToDoEndsTheRun) {
  // A script body and the game seconds it should last.
  const std::pair<const char*, double> cases[] = {
      {"", 0.0}, {"# a comment only\n\n   \n", 0.0}, {"wait 0.25\n# done\n", 0.25}};
  for (const auto& [body, seconds] : cases) {
    SCOPED_TRACE(body);
    // The test framework has already called SetUp once. Tearing down first keeps the calls in
    // pairs, and the last SetUp is matched by the framework's own TearDown.
    TearDown();
    SetUp();
    const double start = eng::time().time;
    play(body);
    EXPECT_TRUE(eng::Engine::get().quitting());
    EXPECT_EQ(eng::Engine::get().exit_reason(), "quit");
    // For the empty scripts the expected time is 0, and 0.05 s leaves room for no more than three
    // frames of 1/60 s.
    EXPECT_NEAR(eng::time().time - start, seconds, 0.05);
  }
}

// A store holding text that is not UTF-8 (a damaged file, another program's write) still gives
// a report: the bad bytes are written replaced, the racer names are clean.
TEST(AutomationProgram, TheReportSurvivesTextThatIsNotUtf8) {
  // run_program cannot be used here: it empties its folder before starting, and this store has to
  // be filled first.
  fs::path dir = fs::temp_directory_path() / ("dirtline-utf8-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::string store = (dir / "p.sqlite").string();
  {
    // The inner block ends the life of this PrefStore before the program opens the same file.
    eng::PrefStore p;
    ASSERT_TRUE(p.open(store));
    // 0x80 is a continuation byte with nothing before it, so not one of the 10000 bytes forms a
    // valid character.
    p.set_string("playername", std::string(10000, '\x80'));
    // C3 AB is a valid two-byte character, while FF never occurs in UTF-8. Only the FF may be
    // replaced, by EF BF BD (U+FFFD), so the report has to show the letter before it unchanged.
    p.set_string("note", "Zo\xC3\xAB\xFF");
    p.set_int("GameHelp", 1);
  }
  const std::string cmd = "cd " + dir.string() +
                          " && SDL_AUDIODRIVER=dummy XDG_STATE_HOME=" + dir.string() +
                          " " DIRTLINE_BINARY " --headless --seed 1 --prefs " + store +
                          " --scene InGame --racers 2 --level 1 --seconds 6 --report json"
                          " 2>/dev/null";
  std::string out;
  int status = -1;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    std::array<char, 4096> buf{};
    size_t got;
    while ((got = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), got);
    const int st = pclose(p);
    status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }
  // Removed before the first assertion, since a failing ASSERT leaves the test at once and would
  // leave the folder behind.
  fs::remove_all(dir);
  ASSERT_EQ(status, 0);
  // With exceptions turned off, bad JSON gives a discarded value, so the next line can show the
  // start of the output.
  const nlohmann::json j = nlohmann::json::parse(out, nullptr, false);
  ASSERT_FALSE(j.is_discarded()) << out.substr(0, 200);
  EXPECT_EQ(j["prefs"]["note"]["value"], "Zo\xC3\xAB\xEF\xBF\xBD");
  ASSERT_TRUE(j.contains("race"));
  for (const auto& r : j["race"]["racers"])
    EXPECT_TRUE(eng::utf8_valid(r["name"].get<std::string>()));
}

// A value that is not one is refused with a line that says what the option takes.
TEST(AutomationProgram, OptionValuesThatAreNotValuesAreRefused) {
  // Each option with a piece of the message it must cause. 1e400 is too large for a double, and
  // 99999999999999999999 is above the largest 64-bit seed, 18446744073709551615.
  const std::pair<const char*, const char*> refused[] = {
      {"--seconds -1", "leave --seconds out"},
      {"--seconds nan", "0 or more"},
      {"--seconds inf", "0 or more"},
      {"--seconds 1e400", "0 or more"},
      {"--seed -1", "from 0 to 18446744073709551615"},
      {"--seed 99999999999999999999", "from 0 to"},
      {"--seed 2.5", "whole number"},
  };
  for (const auto& [args, why] : refused) {
    // Plain mode, so that the --seed under test is the only one on the command line.
    ProgramRun r = run_program(std::string("--headless --prefs STORE ") + args, true);
    EXPECT_NE(r.status, 0) << args;
    EXPECT_NE(r.err.find(why), std::string::npos) << args << ": " << r.err;
  }
  // The outermost accepted values: the largest seed, and a run of 0 seconds.
  ProgramRun ok = run_program(
      "--headless --prefs STORE --seed 18446744073709551615 "
      "--seconds 0 --report json",
      true);
  EXPECT_EQ(ok.status, 0) << ok.err;
}

// `prefs set` stores a string that starts with '-', with or without a "--" before it.
TEST(AutomationProgram, PrefsSetTakesAValueStartingWithADash) {
  for (const char* value : {"-x", "-- -x", "-- --dash"}) {
    // Two program runs in one shell line, one storing and one reading back. Because of the "&&",
    // the status is that of the second run only if the first succeeded.
    ProgramRun set = run_program(std::string("--prefs STORE prefs set k string ") + value +
                                     " && " DIRTLINE_BINARY " --prefs STORE prefs get k",
                                 true);
    EXPECT_EQ(set.status, 0) << value << ": " << set.err;
    // Skips the three characters "-- ", so "-- --dash" must come back as "--dash" and "-x" as it
    // stands.
    const std::string want = std::string(value).starts_with("-- ") ? value + 3 : value;
    EXPECT_EQ(set.out, want + "\n") << value;
  }
}

TEST(AutomationProgram, TheClockMovesByTheOptionAndTheScript) {
  std::string s = write_script("clock.script", "clock +86400\nwait 0.1\nclock -600\nquit\n");
  ProgramRun r = run_program("--scene Demo --clock-offset 3600 --report json --script " + s);
  ASSERT_EQ(r.status, 0) << r.err;
  // The option and both script commands add up, in either direction: 3600 + 86400 - 600 = 89400
  // seconds.
  EXPECT_EQ(nlohmann::json::parse(r.out)["clock_offset_seconds"], 3600 + 86400 - 600);
  ProgramRun plain = run_program("--scene Demo --seconds 0.1 --report json");
  ASSERT_EQ(plain.status, 0) << plain.err;
  EXPECT_EQ(nlohmann::json::parse(plain.out)["clock_offset_seconds"], 0);
}

TEST(AutomationProgram, ContentComesFromTheFolderNamed) {
  fs::path empty = fs::temp_directory_path() / ("dirtline-content-" + std::to_string(getpid()));
  fs::create_directories(empty);
  // The folder exists but is empty, so the complaint must name the file inside it. The second run
  // names a folder that does not exist, and that must fail the program itself.
  ProgramRun r = run_program("--scene InGame --seconds 0.5 --content " + empty.string());
  EXPECT_NE(r.err.find(empty.string() + "/bikes.json: cannot be read"), std::string::npos) << r.err;
  ProgramRun missing = run_program("--seconds 0.1 --content " + (empty / "nowhere").string());
  EXPECT_NE(missing.status, 0);
  fs::remove_all(empty);
}

TEST(AutomationProgram, SameSeedSameReport) {
  std::string s = write_script("repeat.script", "wait 2\ntap DemoButton\nwait 1\nquit\n");
  ProgramRun a = run_program("--scene Demo --report json --script " + s);
  ProgramRun b = run_program("--scene Demo --report json --script " + s);
  ASSERT_EQ(a.status, 0) << a.err;
  // The tap in the middle makes this cover input as well as the passing of time.
  EXPECT_EQ(a.out, b.out);
}

}  // namespace

namespace {
// Runs a shell command line; its stdout (stderr too when the line sends it there) and status.
ProgramRun run_shell(const std::string& cmd) {
  // `err` stays empty here; a caller that wants stderr folds it into `out` with 2>&1.
  ProgramRun r;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    std::array<char, 4096> buf{};
    size_t got;
    while ((got = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), got);
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }
  return r;
}
}  // namespace

// Started for a window on a machine with no display, the game says so in one line and stops
// with an error instead of running on unseen.
TEST(AutomationProgram, WithoutADisplayTheWindowedGameSaysSoAndStops) {
  fs::path dir = fs::temp_directory_path() / ("dirtline-nodisplay-" + std::to_string(getpid()));
  fs::create_directories(dir);
  // A test machine may have a display or a preset SDL video driver. Either could let the window
  // open, so all three variables are removed for this run.
  const ProgramRun r = run_shell("cd " + dir.string() +
                                 " && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER"
                                 " SDL_AUDIODRIVER=dummy XDG_STATE_HOME=" +
                                 dir.string() + " " DIRTLINE_BINARY " --prefs " +
                                 (dir / "p.sqlite").string() + " 2>&1");
  fs::remove_all(dir);
  EXPECT_EQ(r.status, 1);
  // Both streams are in `out`, so the one line allowed counts everything the program printed.
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
  EXPECT_NE(r.out.find("--headless"), std::string::npos) << r.out;
}

// Ctrl+C and SIGTERM end a run the normal way: the exit status is 0 and the report is printed
// with the reason.
TEST(AutomationProgram, SigintAndSigtermEndAHeadlessRunCleanly) {
  for (const char* sig : {"INT", "TERM"}) {
    SCOPED_TRACE(sig);
    fs::path dir =
        fs::temp_directory_path() / ("dirtline-signal-" + std::to_string(getpid()) + "-" + sig);
    fs::create_directories(dir);
    // No length or script is given, so the signal is what ends the run. The shell's wait passes on
    // the game's own exit status. A shell without job control starts background commands with
    // SIGINT ignored, so the INT case also needs the program to install its own handler.
    const ProgramRun r = run_shell(
        "cd " + dir.string() + " && (SDL_AUDIODRIVER=dummy XDG_STATE_HOME=" + dir.string() +
        " " DIRTLINE_BINARY " --headless --prefs " + (dir / "p.sqlite").string() +
        " --report json 2>/dev/null & pid=$!; sleep 2; kill -" + sig + " $pid; wait $pid)");
    fs::remove_all(dir);
    EXPECT_EQ(r.status, 0);
    const nlohmann::json j = nlohmann::json::parse(r.out, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << r.out.substr(0, 200);
    EXPECT_EQ(j["exit"], "signal");
  }
}
