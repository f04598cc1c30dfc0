// The preference store: types and defaults, type replacement, persistence across reopen and
// across a killed process, bad files moved aside, failed writes, and the `prefs` command.
#include <engine/log.h>
#include <engine/prefs.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using eng::PrefStore;
using eng::PrefValue;

// A file that cannot be opened reads as an empty string, so callers comparing contents see a
// difference and no exception.
std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The temporary stream closes at the end of the statement, so the bytes have been handed to the
// file before the next call opens it.
void write_file(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// Floats compare by bits so NaN and -0 count as themselves.
bool same_value(const PrefValue& a, const PrefValue& b) {
  // Equal indexes guarantee that the std::get on `b` below finds a float and does not throw.
  if (a.index() != b.index()) return false;
  if (const float* f = std::get_if<float>(&a)) {
    return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(b));
  }
  return a == b;
}

// Chooses the setter from the type the value holds. The last branch takes for granted that what is
// left is a string; std::get would throw otherwise.
void store_value(PrefStore& s, const std::string& key, const PrefValue& v) {
  if (const int32_t* i = std::get_if<int32_t>(&v)) {
    EXPECT_TRUE(s.set_int(key, *i));
  } else if (const float* f = std::get_if<float>(&v)) {
    EXPECT_TRUE(s.set_float(key, *f));
  } else {
    EXPECT_TRUE(s.set_string(key, std::get<std::string>(v)));
  }
}

// Runs `body` in a child process and returns its wait status. The child never returns.
template <class F>
int in_child(F body) {
  // The child has its own copy of the test state, so a failed expectation there would not be seen
  // here. Bodies therefore report through their exit code, and callers decode the status with
  // WIFEXITED and WIFSIGNALED.
  pid_t pid = fork();
  if (pid == 0) {
    body();
    // _exit skips exit handlers and does not flush output buffers copied from the parent, which
    // would otherwise be written twice.
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Quiet logging still lets errors through; the failed-write and journal tests below count on
    // seeing them on stderr.
    eng::log_set_quiet(true);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps test runs going on at the same time in separate folders. A '/' in a
    // test name would otherwise add a folder level.
    std::string name = std::string(info->name()) + "-" + std::to_string(getpid());
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    dir_ = fs::temp_directory_path() / ("dirtline-prefs-" + name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // A test may stop while its folder is read-only, so permissions are widened before the
    // removal. The error_code forms keep a failure here from throwing.
    std::error_code ec;
    fs::permissions(dir_, fs::perms::all, ec);
    fs::remove_all(dir_, ec);
  }

  std::string path() const { return (dir_ / "prefs.sqlite").string(); }

  /// The files moved aside next to the store (journals excluded).
  std::vector<fs::path> moved_aside() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir_)) {
      std::string n = e.path().filename().string();
      if (n.starts_with("prefs.sqlite.corrupt-") && !n.ends_with("-wal") && !n.ends_with("-shm")) {
        out.push_back(e.path());
      }
    }
    return out;
  }

  fs::path dir_;
};

TEST_F(PrefsTest, ReadsGiveTheReadersDefaultUnlessTheKeyHoldsThatType) {
  // The first round never calls open: such a store works from memory and must follow the same
  // rules as one on a file.
  for (bool on_file : {false, true}) {
    SCOPED_TRACE(on_file ? "file" : "memory");
    PrefStore s;
    if (on_file) {
      ASSERT_TRUE(s.open(path()));
    }
    EXPECT_FALSE(s.has_key("totalCoins"));
    EXPECT_EQ(s.get_int("totalCoins"), 0);
    EXPECT_EQ(s.get_int("Level", 1), 1);
    EXPECT_EQ(s.get_float("vol"), 0.f);
    EXPECT_EQ(s.get_float("volume", 0.5f), 0.5f);
    EXPECT_EQ(s.get_string("help"), "");
    EXPECT_EQ(s.get_string("help", "true"), "true");

    s.set_int("totalCoins", 250);
    s.set_float("volume", 0.25f);
    s.set_string("help", "false");
    EXPECT_EQ(s.get_int("totalCoins", 7), 250);
    EXPECT_EQ(s.get_float("volume", 0.5f), 0.25f);
    EXPECT_EQ(s.get_string("help", "true"), "false");
    // Another type than the stored one reads as the reader's default.
    EXPECT_EQ(s.get_float("totalCoins", 1.5f), 1.5f);
    EXPECT_EQ(s.get_string("totalCoins", "d"), "d");
    EXPECT_EQ(s.get_int("volume", 3), 3);
    EXPECT_EQ(s.get_int("help", 4), 4);
    // Keys are exact and case-sensitive.
    EXPECT_FALSE(s.has_key("totalcoins"));
    EXPECT_FALSE(s.has_key("totalCoins "));
    EXPECT_EQ(s.get_int("TotalCoins", -1), -1);

    EXPECT_TRUE(s.delete_key("totalCoins"));
    // Deleting a key that does not exist counts as success.
    EXPECT_TRUE(s.delete_key("neverWritten"));
    EXPECT_FALSE(s.has_key("totalCoins"));
    EXPECT_EQ(s.get_int("totalCoins", 9), 9);
    EXPECT_TRUE(s.has_key("volume"));
  }
}

TEST_F(PrefsTest, WritingAnotherTypeReplacesTheKey) {
  struct Case {
    PrefValue first, second;
  };
  const Case cases[] = {
      {int32_t{5}, 2.5f},
      {2.5f, std::string("five")},
      {std::string("five"), int32_t{5}},
  };
  for (const Case& c : cases) {
    // Each case starts without a file. The inner scope closes the first store before the second
    // opens the same path, since a file already held by one store is refused to another.
    fs::remove(path());
    {
      PrefStore s;
      ASSERT_TRUE(s.open(path()));
      store_value(s, "k", c.first);
      store_value(s, "k", c.second);
    }
    PrefStore s;
    ASSERT_TRUE(s.open(path()));
    auto entries = s.entries();
    // One entry means the second write replaced the row and did not add another of a different
    // type beside it.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(same_value(entries[0].value, c.second)) << "index " << c.second.index();
    if (!std::holds_alternative<int32_t>(c.second)) {
      EXPECT_EQ(s.get_int("k", -3), -3);
    }
    if (!std::holds_alternative<float>(c.second)) {
      EXPECT_EQ(s.get_float("k", -3.f), -3.f);
    }
    if (!std::holds_alternative<std::string>(c.second)) {
      EXPECT_EQ(s.get_string("k", "d"), "d");
    }
  }
}

TEST_F(PrefsTest, ValuesAndDeletionsSurviveReopen) {
  // The values sit at the edges of their types: smallest and largest int, negative zero, a
  // denormal, infinity and NaN. The "nul" string passes its length of 5, because without it the
  // text would end at the zero byte and be just "a". An empty key is a valid key.
  const std::pair<std::string, PrefValue> values[] = {
      {"totalCoins", int32_t{250}},
      {"min", std::numeric_limits<int32_t>::min()},
      {"max", std::numeric_limits<int32_t>::max()},
      {"music", 0.1f},
      {"negZero", -0.f},
      {"tiny", std::numeric_limits<float>::denorm_min()},
      {"inf", -std::numeric_limits<float>::infinity()},
      {"nan", std::numeric_limits<float>::quiet_NaN()},
      {"name", std::string("Rider \xc3\xa9 \xe2\x9c\x93")},
      {"empty", std::string()},
      {"nul", std::string("a\0b\nc", 5)},
      {"", int32_t{1}},
      {"Key With Spaces", std::string("x")},
      {"gone", int32_t{3}},
  };
  {
    PrefStore s;
    ASSERT_TRUE(s.open(path()));
    for (const auto& [k, v] : values) store_value(s, k, v);
    EXPECT_TRUE(s.delete_key("gone"));
  }
  {
    PrefStore s;
    ASSERT_TRUE(s.open(path()));
    for (const auto& [k, v] : values) {
      // find gives a null pointer for a key that is not there, which tells a deleted key from one
      // holding a default-like value such as "".
      const PrefValue* got = s.find(k);
      if (k == "gone") {
        EXPECT_EQ(got, nullptr);
        continue;
      }
      ASSERT_NE(got, nullptr) << k;
      EXPECT_TRUE(same_value(*got, v)) << k;
    }
    EXPECT_TRUE(s.delete_all());
    EXPECT_TRUE(s.entries().empty());
  }
  PrefStore s;
  ASSERT_TRUE(s.open(path()));
  EXPECT_TRUE(s.entries().empty());
  // None of the unusual values or the deletions made the store take its own file for a bad one.
  EXPECT_TRUE(moved_aside().empty());
}

TEST_F(PrefsTest, AWriteSurvivesTheProcessBeingKilledRightAfter) {
  struct Case {
    const char* name;
    bool sigkill;  // else _exit without closing
  };
  for (Case c : {Case{"SIGKILL", true}, Case{"_exit", false}}) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // The child opens the store itself, because an SQLite connection must not be carried across a
    // fork. Exit code 3 means a write or the open failed before the point under test.
    int status = in_child([&] {
      PrefStore s;
      if (!s.open(path()) || !s.set_int("totalCoins", 5) || !s.set_string("name", "Ace")) {
        _exit(3);
      }
      if (!s.set_int("totalCoins", 6)) _exit(3);
      // Neither way out runs the destructor of `s`, so whatever the parent reads must have reached
      // the file within the set calls themselves.
      if (c.sigkill) raise(SIGKILL);
      _exit(0);
    });
    if (c.sigkill) {
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    } else {
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    PrefStore s;
    ASSERT_TRUE(s.open(path()));
    // Reading 6 and not 5 shows that the last write before the end was kept, not just an earlier
    // one.
    EXPECT_EQ(s.get_int("totalCoins"), 6);
    EXPECT_EQ(s.get_string("name"), "Ace");
  }
}

// A store file with enough rows to span several pages.
std::string make_store_bytes(const fs::path& p) {
  {
    // The inner scope closes the store so that its rows are in the main file when it is read. The
    // values alone take 300 x 200 = 60,000 bytes.
    PrefStore s;
    s.open(p.string());
    for (int i = 0; i < 300; ++i) s.set_string("key" + std::to_string(i), std::string(200, 'v'));
  }
  return read_file(p);
}

TEST_F(PrefsTest, ABadFileIsMovedAsideAndAnEmptyStoreTakesItsPlace) {
  struct Case {
    const char* name;
    // Returns the bytes of the bad file. It may build a real database at the given path first; the
    // loop then overwrites that path with the result.
    std::string (*make)(const fs::path&);
    bool with_wal;  // a stale journal lies next to it
  };
  const Case cases[] = {
      {"garbage text", [](const fs::path&) { return std::string(3000, '#') + "not a database"; },
       false},
      {"garbage with a stale journal",
       [](const fs::path&) { return std::string("\x01\x02\x03 junk \xff\xfe", 12); }, true},
      {"sqlite header then garbage",
       [](const fs::path&) {
         // The explicit length of 16 keeps the zero byte that ends the header text. With 8176 more
         // bytes the file is 8192 long.
         return std::string("SQLite format 3\0", 16) + std::string(8176, 'x');
       },
       false},
      {"damaged pages",
       [](const fs::path& p) {
         std::string bytes = make_store_bytes(p);
         // Damage starts at byte 4196 and hits every 97th byte after it, so the header at the
         // front stays intact and only later content is wrong.
         for (size_t i = 4096 + 100; i < bytes.size(); i += 97) bytes[i] = '\x5a';
         return bytes;
       },
       true},
      {"another program's database",
       [](const fs::path& p) {
         // This database is healthy but has no prefs table, so it must be kept as another
         // program's data and not be written into.
         sqlite3* db = nullptr;
         sqlite3_open(p.string().c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE scores (who TEXT, points INT)", nullptr, nullptr, nullptr);
         sqlite3_close(db);
         return read_file(p);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    const std::string bad = c.make(path());
    write_file(path(), bad);
    const std::string wal = "stale journal bytes";
    if (c.with_wal) write_file(path() + "-wal", wal);

    PrefStore s;
    // Opening succeeds on a new file at the same path: the store is neither in memory nor filled
    // with anything from the bad one.
    EXPECT_TRUE(s.open(path()));
    EXPECT_FALSE(s.in_memory());
    EXPECT_TRUE(s.entries().empty());
    auto moved = moved_aside();
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(read_file(moved[0]), bad);
    if (c.with_wal) {
      // The journal has to move along with its database. Left behind, it would lie next to the new
      // file, to which it does not belong.
      EXPECT_EQ(read_file(moved[0].string() + "-wal"), wal);
    }

    EXPECT_TRUE(s.set_int("totalCoins", 40));
    s.close();
    // Opening again must find the replacement sound: the value is there, and still only one file
    // has been moved aside.
    PrefStore again;
    EXPECT_TRUE(again.open(path()));
    EXPECT_EQ(again.get_int("totalCoins"), 40);
    EXPECT_EQ(moved_aside().size(), 1u);
  }
}

TEST_F(PrefsTest, AnEmptyFileIsAFreshStoreNotABadOne) {
  // SQLite treats a file of zero length as a new, empty database, so nothing is worth moving
  // aside.
  write_file(path(), "");
  PrefStore s;
  EXPECT_TRUE(s.open(path()));
  EXPECT_TRUE(s.set_int("a", 1));
  EXPECT_TRUE(moved_aside().empty());
}

TEST_F(PrefsTest, ABadRowCostsOnlyItsKey) {
  {
    PrefStore s;
    ASSERT_TRUE(s.open(path()));
    s.set_int("good", 1);
    s.set_int("notInt", 2);
  }
  // The store is closed by now, so the rows can be spoiled through plain SQLite: text in an int
  // row, 5000000000, which is above the int limit of 2147483647, and a type name the store does
  // not know.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path().c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "UPDATE prefs SET value = 'abc' WHERE key = 'notInt';"
                         "INSERT INTO prefs VALUES ('huge', 'int', 5000000000);"
                         "INSERT INTO prefs VALUES ('odd', 'bool', 1);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);

  PrefStore s;
  ASSERT_TRUE(s.open(path()));
  EXPECT_EQ(s.get_int("good"), 1);
  // A row that cannot be read counts as absent, while the good key keeps its value and the file
  // stays in place.
  for (const char* k : {"notInt", "huge", "odd"}) {
    EXPECT_FALSE(s.has_key(k)) << k;
  }
  EXPECT_TRUE(moved_aside().empty());
  // A key with a bad row can be written again, and the new value replaces the bad row for good.
  EXPECT_TRUE(s.set_int("notInt", 3));
  s.close();
  PrefStore again;
  ASSERT_TRUE(again.open(path()));
  EXPECT_EQ(again.get_int("notInt"), 3);
}

TEST_F(PrefsTest, AFailedWriteIsLoggedOnceAndTheValueStaysForTheRun) {
  const std::string big(4 << 20, 'x');
  const fs::path log = dir_ / "child.log";
  // The limits and the redirected stderr belong to the child process, so the parent and later
  // tests keep their own.
  int status = in_child([&] {
    PrefStore s;
    if (!s.open(path()) || !s.set_string("keep", "old")) _exit(3);
    // Files may not grow past 256 KiB from here on: the 4 MiB value cannot reach the file.
    FILE* err = std::fopen(log.c_str(), "w");
    // Descriptor 2 itself is replaced, so anything written to stderr from here on lands in
    // child.log for the parent to count.
    dup2(fileno(err), 2);
    // By default this signal ends the process when a file grows past the limit. Ignored, the write
    // fails with an error that the store can handle.
    signal(SIGXFSZ, SIG_IGN);
    // 256 << 10 is 262,144 bytes, against 4 << 20 = 4,194,304 for the value. Only the soft limit
    // is lowered.
    rlimit lim{256 << 10, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &lim);
    if (s.set_string("keep", big)) _exit(4);
    if (s.get_string("keep") != big || s.write_failures() != 1) _exit(5);
    // One failed write must not stop later ones: a small value still fits under the limit and is
    // saved.
    if (!s.set_int("after", 1)) _exit(6);
    _exit(0);
  });
  ASSERT_TRUE(WIFEXITED(status)) << status;
  ASSERT_EQ(WEXITSTATUS(status), 0);

  std::istringstream lines(read_file(log));
  std::vector<std::string> errors;
  for (std::string line; std::getline(lines, line);) {
    if (line.find("error:") != std::string::npos) errors.push_back(line);
  }
  ASSERT_EQ(errors.size(), 1u) << read_file(log);
  EXPECT_NE(errors[0].find(path()), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("\"keep\""), std::string::npos) << errors[0];

  PrefStore s;
  ASSERT_TRUE(s.open(path()));
  // The file still has the old value, so the failed write left nothing partial, and the later
  // write of "after" did not bring the big value along.
  EXPECT_EQ(s.get_string("keep"), "old");
  EXPECT_EQ(s.get_int("after"), 1);
  EXPECT_TRUE(moved_aside().empty());
}

// Permission cases run in a child that is not root (root reads and writes anything).
bool drop_root() {
  if (geteuid() != 0) return true;
  // The order matters: once the user id is given up, the process no longer has the right to change
  // its groups.
  return setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0;
}

TEST_F(PrefsTest, AFileThatCannotBeWrittenOrReadIsNeverChanged) {
  struct Case {
    const char* name;
    fs::perms file, folder;
    bool readable;
  };
  using P = fs::perms;
  const P ro = P::owner_read | P::group_read | P::others_read;
  // A folder needs its execute bits for the files in it to be reached at all; without them the
  // read-only cases would turn into unreadable ones.
  const P folder_ro = ro | P::owner_exec | P::group_exec | P::others_exec;
  const Case cases[] = {
      {"read-only file, read-only folder", ro, folder_ro, true},
      {"read-only file, writable folder", ro, P::all, true},
      {"unreadable file, writable folder", P::none, P::all, false},
      // sqlite cannot make its journal beside the file: it is read as a snapshot.
      {"writable file, read-only folder", P::all, folder_ro, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::permissions(dir_, P::all);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    {
      PrefStore s;
      ASSERT_TRUE(s.open(path()));
      s.set_int("totalCoins", 80);
    }
    // Taken after the store has closed and before the permissions change, as the reference for
    // "never changed".
    const std::string before = read_file(path());
    fs::permissions(path(), c.file);
    fs::permissions(dir_, c.folder);
    int status = in_child([&] {
      if (!drop_root()) _exit(10);
      PrefStore s;
      // In all four cases the store must open on a file and not fall back to memory.
      if (!s.open(path()) || s.in_memory()) _exit(11);
      if (c.readable) {
        // The player's progress is there; changes hold for the run and each failure is counted.
        if (s.get_int("totalCoins") != 80) _exit(12);
        // The set returns false because nothing was saved, yet the new value is what reads give
        // for the rest of the run.
        if (s.set_int("totalCoins", 90) || s.get_int("totalCoins") != 90) _exit(13);
        if (s.write_failures() != 1) _exit(14);
      } else {
        // Renaming needs write permission on the folder and not on the file, so the unreadable
        // file can be moved aside and a new empty store takes its place.
        if (s.has_key("totalCoins") || !s.set_int("totalCoins", 5)) _exit(15);
      }
      _exit(0);
    });
    // Permissions come back before the assertions, because the parent may not be root and still
    // has to read the files and clean up.
    fs::permissions(dir_, P::all);
    fs::permissions(path(), P::owner_read | P::owner_write);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    auto moved = moved_aside();
    if (c.readable) {
      EXPECT_EQ(read_file(path()), before);
      EXPECT_TRUE(moved.empty());
    } else {
      ASSERT_EQ(moved.size(), 1u);
      // The moved file kept its empty permissions, so it has to be made readable before its bytes
      // can be compared.
      fs::permissions(moved[0], P::owner_read);
      EXPECT_EQ(read_file(moved[0]), before);
      PrefStore s;
      ASSERT_TRUE(s.open(path()));
      EXPECT_EQ(s.get_int("totalCoins"), 5);
    }
  }
}

// Where the journal cannot be made (here its place is taken by a folder), the store tells the
// first error once, in its own words, and the player's progress is still read.
TEST_F(PrefsTest, AJournalThatCannotBeMadeIsToldOnceAndTheProgressIsRead) {
  // WAL mode is recorded in the database file itself, so a file with and one without that mark may
  // take different paths through the open; both must end the same way.
  for (const bool wal_file : {true, false}) {
    SCOPED_TRACE(wal_file ? "file in WAL mode" : "file in rollback-journal mode");
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    {
      PrefStore s;
      ASSERT_TRUE(s.open(path()));
      s.set_int("totalCoins", 80);
    }
    if (!wal_file) {
      sqlite3* db = nullptr;
      ASSERT_EQ(sqlite3_open(path().c_str(), &db), SQLITE_OK);
      ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr),
                SQLITE_OK);
      sqlite3_close(db);
    }
    // SQLite needs a plain file under this name for its write-ahead log, and a folder there makes
    // creating it fail, even for root.
    fs::create_directories(path() + "-wal");
    testing::internal::CaptureStderr();
    PrefStore s;
    // The result is kept and the capture ended before the assertion, so a failure can print what
    // was logged.
    const bool opened = s.open(path());
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(opened) << err;
    EXPECT_TRUE(s.snapshot());
    EXPECT_EQ(s.get_int("totalCoins"), 80) << "a returning player is not new";
    // Each message ends in a newline, so one newline means one message.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find(path()), std::string::npos) << err;
    EXPECT_EQ(err.find("cannot rollback"), std::string::npos) << err;

    // Changes hold for the run; each refusal is counted, and `prefs set` says why it failed.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(s.set_int("totalCoins", 90));
    EXPECT_EQ(s.get_int("totalCoins"), 90);
    std::ostringstream out, why;
    EXPECT_EQ(eng::prefs_command(s, {"set", "coins", "int", "5"}, out, why), 1);
    // The reason for the refused command goes to the stream passed in as `why`, not to the log.
    // The count of 2 below is the direct set plus this command.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "said once, at the open";
    EXPECT_EQ(s.write_failures(), 2);
    EXPECT_NE(why.str().find("\"coins\""), std::string::npos) << why.str();
    s.close();
    fs::remove_all(path() + "-wal");
  }
}

TEST_F(PrefsTest, WithNoUsableFileTheStoreKeepsValuesInMemory) {
  // A plain file where the store's folder should be: nothing can be made under it.
  write_file(dir_ / "blocker", "mine");
  const std::string blocked = (dir_ / "blocker" / "prefs.sqlite").string();
  PrefStore s;
  EXPECT_FALSE(s.open(blocked));
  EXPECT_TRUE(s.in_memory());
  EXPECT_TRUE(s.open_failed());
  // With no file at all a set reports success, unlike in the snapshot case above, where it returns
  // false. Callers tell the two apart with in_memory and open_failed.
  EXPECT_TRUE(s.set_int("totalCoins", 12));
  EXPECT_EQ(s.get_int("totalCoins"), 12);
  EXPECT_EQ(read_file(dir_ / "blocker"), "mine");

  // The command must not report an empty or changed store as done.
  for (std::vector<std::string> args :
       {std::vector<std::string>{"set", "a", "int", "1"}, {"dump"}, {"get", "totalCoins"}}) {
    std::ostringstream out, err;
    EXPECT_EQ(eng::prefs_command(s, args, out, err), 1) << args[0];
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("could not be opened"), std::string::npos);
  }
}

TEST_F(PrefsTest, ASecondStoreOnTheSameFileIsRefusedNotSilentlyOverwriting) {
  PrefStore first;
  ASSERT_TRUE(first.open(path()));
  first.set_int("totalCoins", 100);

  PrefStore second;
  // A file in use is not a bad file: the second open fails, but nothing is moved aside from under
  // the first store.
  EXPECT_FALSE(second.open(path()));
  EXPECT_TRUE(second.open_failed());
  EXPECT_TRUE(moved_aside().empty());

  // The first store still owns the file and its writes land.
  EXPECT_TRUE(first.set_int("totalCoins", 110));
  // Closing gives up the hold on the file, so the next open of the same path succeeds.
  first.close();
  PrefStore again;
  ASSERT_TRUE(again.open(path()));
  EXPECT_EQ(again.get_int("totalCoins"), 110);
}

TEST_F(PrefsTest, PrefsCommand) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string out;
    std::string err_has;  // "" : nothing on err
    std::string dump_after;
  };
  // A dump has one line per entry, sorted by key, with the type between key and value. Newlines
  // inside strings are written as \n to keep that shape, whereas `get` prints the string as it is.
  const std::string start =
      "music float 0.5\n"
      "name string Rider\\nOne\n"
      "totalCoins int 5\n";
  const std::string usage = "usage: dirtline prefs";
  // Status 0 is done, 1 a key that `get` did not find, and 2 wrong usage or a value that does not
  // parse. 2147483648 is one above the largest int, and 1e60 is beyond the largest float, about
  // 3.4e38. Deleting a missing key is still 0.
  const Case cases[] = {
      {{"dump"}, 0, start, "", start},
      {{"get", "totalCoins"}, 0, "5\n", "", start},
      {{"get", "music"}, 0, "0.5\n", "", start},
      {{"get", "name"}, 0, "Rider\nOne\n", "", start},
      {{"get", "TotalCoins"}, 1, "", "", start},
      {{"set", "totalCoins", "int", "-12"},
       0,
       "",
       "",
       "music float 0.5\nname string Rider\\nOne\ntotalCoins int -12\n"},
      {{"set", "totalCoins", "string", "lots of coins"},
       0,
       "",
       "",
       "music float 0.5\nname string Rider\\nOne\ntotalCoins string lots of coins\n"},
      {{"set", "vol", "float", "0.1"},
       0,
       "",
       "",
       "music float 0.5\nname string Rider\\nOne\n"
       "totalCoins int 5\nvol float 0.1\n"},
      {{"set", "a", "int", "12x"}, 2, "", "not a 32-bit integer", start},
      {{"set", "a", "int", "2147483648"}, 2, "", "not a 32-bit integer", start},
      {{"set", "a", "int", ""}, 2, "", "not a 32-bit integer", start},
      {{"set", "a", "float", "fast"}, 2, "", "not a 32-bit float", start},
      {{"set", "a", "float", "1e60"}, 2, "", "not a 32-bit float", start},
      {{"set", "a", "bool", "1"}, 2, "", usage, start},
      {{"delete", "totalCoins"}, 0, "", "", "music float 0.5\nname string Rider\\nOne\n"},
      {{"delete", "missing"}, 0, "", "", start},
      {{"reset"}, 0, "", "", ""},
      {{}, 2, "", usage, start},
      {{"frob"}, 2, "", usage, start},
      {{"get"}, 2, "", usage, start},
      {{"dump", "extra"}, 2, "", usage, start},
      {{"set", "a", "int"}, 2, "", usage, start},
  };
  for (const Case& c : cases) {
    std::string label;
    for (const auto& a : c.args) label += a + " ";
    SCOPED_TRACE(label);
    // This store was never opened, and the command accepts it; only one whose open failed is
    // refused, as tested above.
    PrefStore s;
    s.set_int("totalCoins", 5);
    s.set_float("music", 0.5f);
    s.set_string("name", "Rider\nOne");
    std::ostringstream out, err;
    EXPECT_EQ(eng::prefs_command(s, c.args, out, err), c.status);
    EXPECT_EQ(out.str(), c.out);
    if (c.err_has.empty()) {
      EXPECT_EQ(err.str(), "");
    } else {
      EXPECT_NE(err.str().find(c.err_has), std::string::npos) << err.str();
    }
    std::ostringstream dump, dump_err;
    // Dumping after every command shows that a refused one left the store as it was.
    eng::prefs_command(s, {"dump"}, dump, dump_err);
    EXPECT_EQ(dump.str(), c.dump_after);
  }
}

}  // namespace
