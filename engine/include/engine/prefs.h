#pragma once
// The preference store: the player's saved progress as a flat map from exact, case-sensitive
// keys to a 32-bit int, a 32-bit float or a string. Backed by one SQLite file (WAL journal);
// every write is committed in its own transaction before the call returns, so a crash or a
// kill right after a write keeps it. Reads come from an in-memory copy of the file.
//
// Not thread-safe: the game reads and writes it from the main thread only.
#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

/// The type a key was last written with.
enum class PrefType { int_value, float_value, string_value };

/// "int", "float" or "string": the type's name in the file and in `dirtline prefs dump`.
std::string_view pref_type_name(PrefType type);

/// One stored value; the variant's alternative is its type.
using PrefValue = std::variant<int32_t, float, std::string>;

/// A key with its value, as listed by PrefStore::entries().
struct PrefEntry {
  std::string key;
  PrefValue value;
  /// The value's type (from the variant).
  PrefType type() const { return static_cast<PrefType>(value.index()); }
};

class PrefStore {
 public:
  /// An empty store in memory (no file): what tests use, and what the game gets until open().
  PrefStore() = default;
  ~PrefStore();
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  /// Closes any current file and opens (or creates) the store at `path`, loading every key.
  /// A file that is corrupt, unreadable or not a preference file is never overwritten: one
  /// error line is logged and the file (with its -wal/-shm) is renamed to
  /// `<path>.corrupt-<YYYYmmdd-HHMMSS>`, then an empty store is made at `path`. When no file
  /// can be used at all (no folder, disk trouble, or the file is locked by another process)
  /// the store logs one error line and keeps its values in memory. The file stays locked
  /// until close(): a second store or process cannot open it meanwhile. A sound file that
  /// sqlite cannot write where it is (write-protected, or in a folder where it cannot keep
  /// its journal) is read as a snapshot (see snapshot()), so the player's progress is there.
  /// Returns true when the store is backed by the file at `path`.
  bool open(const std::string& path);
  /// Closes the file (if any) and leaves an empty store in memory.
  void open_memory();
  /// Closes the file (everything written is already in it); the values stay readable in memory.
  void close();

  /// True when no file backs the store (memory mode, or a file that could not be used).
  bool in_memory() const { return db_ == nullptr; }
  /// True when the last open() asked for a file and fell back to memory.
  bool open_failed() const { return open_failed_; }
  /// The file asked for by the last open() ("" in memory mode).
  const std::string& path() const { return path_; }
  /// Number of writes this run that could not be saved to the file (each logged once).
  int write_failures() const { return write_failures_; }
  /// Number of changes made this run (each set, and each delete of a present key), with or
  /// without a file: what a screen costs the store.
  int writes() const { return writes_; }
  /// The line that told the last write failure ("" when none failed).
  const std::string& last_write_error() const { return last_write_error_; }
  /// True when the file is read as a snapshot: sound, but sqlite cannot write it where it is
  /// (write-protected, or a folder where it cannot keep its journal). Said once at open();
  /// changes then hold for the run only.
  bool snapshot() const { return snapshot_; }

  /// The value stored under `key`, or `def` when absent or stored with another type.
  int32_t get_int(std::string_view key, int32_t def = 0) const;
  float get_float(std::string_view key, float def = 0.f) const;
  std::string get_string(std::string_view key, std::string_view def = "") const;

  /// Stores `value` under `key`, replacing any value of any type, and commits it to the file.
  /// Returns false when the file write failed (logged; the value stays visible this run).
  bool set_int(std::string_view key, int32_t value);
  bool set_float(std::string_view key, float value);
  bool set_string(std::string_view key, std::string_view value);

  /// True when `key` holds a value of any type.
  bool has_key(std::string_view key) const;
  /// The value stored under `key` (any type), or nullptr when absent. Valid until the next
  /// change to the store.
  const PrefValue* find(std::string_view key) const;
  /// Removes `key` (no-op when absent). Returns false when the file write failed (logged).
  bool delete_key(std::string_view key);
  /// Removes every key. Returns false when the file write failed (logged).
  bool delete_all();
  /// Every key with its value, sorted by key (byte order).
  std::vector<PrefEntry> entries() const;

 private:
  bool set_value(std::string_view key, PrefValue value);
  /// Opens and checks the file; on failure `bad_file` tells whether the file itself is at fault.
  bool try_open(const std::string& path, std::string& problem, bool& bad_file);
  /// sqlite3_open_v2 of `name` (a path or a "file:" URI) with the store's connection settings.
  bool open_handle(const std::string& name, int flags, std::string& problem);
  /// Integrity and ownership checks, journal settings, a new file's table, then every row.
  bool check_and_load(std::string& problem, bool& bad_file);
  bool load_rows(std::string& problem);
  bool prepare_statements(std::string& problem);
  /// Steps a bound write statement; logs and counts a failure. `key` nullptr: every key.
  bool run_write(sqlite3_stmt* stmt, const char* verb, const std::string_view* key);
  /// A change the snapshot cannot take: counted and kept as the last error, not logged.
  bool snapshot_refuses(const std::string_view* key);
  void close_db();

  std::map<std::string, PrefValue, std::less<>> cache_;
  std::string path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* delete_all_ = nullptr;
  bool open_failed_ = false;
  int write_failures_ = 0;
  int writes_ = 0;
  bool snapshot_ = false;
  bool locked_ = false;  // the last check failed because another program holds the file
  std::string last_write_error_;
};

/// The game's one store, alive for the whole run (starts empty in memory until opened).
PrefStore& prefs();

/// Where the store lives unless `--prefs PATH` says otherwise: data_dir() + "/prefs.sqlite".
std::string default_prefs_path();

/// The `dirtline prefs` front end: `dump | get KEY | set KEY int|float|string VALUE |
/// delete KEY | reset`. Results go to `out`, problems to `err`. Returns the exit status:
/// 0 done; 1 key absent (get), change not saved, or the store's file could not be opened;
/// 2 bad usage or a bad number. `dump` writes `key type value` lines sorted by key, with
/// control characters and backslashes escaped (\n, \t, \\, \xNN); `get` writes the raw value.
int prefs_command(PrefStore& store, const std::vector<std::string>& args, std::ostream& out,
                  std::ostream& err);

}  // namespace eng
