// Preference store speed: a write (committed to the WAL file before it returns) and a read
// (from the in-memory copy), next to a bare SQLite upsert in WAL mode with synchronous=NORMAL,
// each statement its own transaction: with SQLite's defaults, and with the store's settings
// (the floor a store write can reach).
//
// Each operation is timed on its own; the p50_us / p99_us counters are its median and 99th
// percentile in microseconds. Files go to $TMPDIR (else /tmp).
#include <benchmark/benchmark.h>
#include <engine/log.h>
#include <engine/prefs.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Keys the benchmarks cycle through, shaped like the game's ("UnlockedPlayer3", "bike7" …).
constexpr int kKeys = 64;

std::vector<std::string> make_keys() {
  std::vector<std::string> keys;
  for (int i = 0; i < kKeys; ++i) keys.push_back("UnlockedPlayer" + std::to_string(i));
  return keys;
}

fs::path fresh_dir(const char* name) {
  fs::path dir = fs::temp_directory_path() /
                 ("dirtline-bench-" + std::string(name) + "-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// Records one sample per operation and publishes the median and the 99th percentile.
class Samples {
 public:
  explicit Samples(benchmark::State& state) : state_(state) { us_.reserve(1 << 20); }
  void add(Clock::duration d) {
    us_.push_back(std::chrono::duration<double, std::micro>(d).count());
  }
  ~Samples() {
    if (us_.empty()) return;
    std::sort(us_.begin(), us_.end());
    auto at = [&](double q) {
      return us_[static_cast<size_t>(q * static_cast<double>(us_.size() - 1))];
    };
    state_.counters["p50_us"] = at(0.50);
    state_.counters["p99_us"] = at(0.99);
    state_.counters["max_us"] = us_.back();
  }

 private:
  benchmark::State& state_;
  std::vector<double> us_;
};

void BM_PrefStoreWrite(benchmark::State& state) {
  eng::log_set_quiet(true);
  fs::path dir = fresh_dir("write");
  const auto keys = make_keys();
  {
    eng::PrefStore store;
    store.open((dir / "prefs.sqlite").string());
    Samples samples(state);
    int32_t n = 0;
    for (auto _ : state) {
      auto t0 = Clock::now();
      bool ok = store.set_int(keys[n % kKeys], n);
      samples.add(Clock::now() - t0);
      benchmark::DoNotOptimize(ok);
      ++n;
    }
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_PrefStoreWrite);

void BM_PrefStoreRead(benchmark::State& state) {
  eng::log_set_quiet(true);
  fs::path dir = fresh_dir("read");
  const auto keys = make_keys();
  {
    eng::PrefStore store;
    store.open((dir / "prefs.sqlite").string());
    for (int i = 0; i < kKeys; ++i) store.set_int(keys[i], i);
    Samples samples(state);
    int n = 0;
    for (auto _ : state) {
      auto t0 = Clock::now();
      int32_t v = store.get_int(keys[n % kKeys]);
      samples.add(Clock::now() - t0);
      benchmark::DoNotOptimize(v);
      ++n;
    }
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_PrefStoreRead);

void BM_SqliteWalUpsertBaseline(benchmark::State& state) {
  fs::path dir = fresh_dir("sqlite");
  const auto keys = make_keys();
  sqlite3* db = nullptr;
  sqlite3_open((dir / "base.sqlite").string().c_str(), &db);
  if (state.range(0) == 1) {
    sqlite3_exec(db, "PRAGMA locking_mode = EXCLUSIVE; PRAGMA page_size = 1024;", nullptr, nullptr,
                 nullptr);
  }
  sqlite3_exec(db,
               "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
               "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) "
               "WITHOUT ROWID;",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO kv (key, type, value) VALUES (?1, 'int', ?2)", -1,
                     &stmt, nullptr);
  {
    Samples samples(state);
    int n = 0;
    for (auto _ : state) {
      auto t0 = Clock::now();
      const std::string& key = keys[n % kKeys];
      sqlite3_bind_text(stmt, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_STATIC);
      sqlite3_bind_int(stmt, 2, n);
      int rc = sqlite3_step(stmt);
      sqlite3_reset(stmt);
      samples.add(Clock::now() - t0);
      if (rc != SQLITE_DONE) state.SkipWithError("sqlite write failed");
      ++n;
    }
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  fs::remove_all(dir);
}
// store_settings:0 is SQLite's defaults; 1 adds the store's exclusive lock and 1 KiB pages.
BENCHMARK(BM_SqliteWalUpsertBaseline)->ArgName("store_settings")->Arg(0)->Arg(1);

}  // namespace
