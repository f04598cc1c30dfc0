#include "engine/prefs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <ostream>
#include <system_error>

#include "engine/log.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Marks the file as ours ("DRTL") so another program's database is never taken for it.
constexpr int kApplicationId = 0x4452544C;
// The table layout below; a file with another layout is not read.
constexpr int kSchemaVersion = 1;
// How long a write waits for another process (e.g. `dirtline prefs set`) holding the lock.
constexpr int kBusyTimeoutMs = 250;

constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID;"
    "PRAGMA application_id = 1146246220;"
    "PRAGMA user_version = 1;"
    "COMMIT;";
static_assert(kApplicationId == 1146246220);
static_assert(kSchemaVersion == 1);

constexpr const char* kUpsertSql =
    "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)";
constexpr const char* kDeleteSql = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAllSql = "DELETE FROM prefs";
constexpr const char* kSelectSql = "SELECT key, type, value FROM prefs";

// Error codes that mean the file's content is not a usable store (as opposed to the disk, the
// folder's permissions or another process being the trouble).
bool is_bad_content(int rc) {
  switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_ERROR:
    case SQLITE_FORMAT:
    case SQLITE_MISMATCH:
    case SQLITE_CONSTRAINT:
      return true;
    default:
      return false;
  }
}

// sqlite binds a null pointer as SQL NULL, and an empty string_view may carry one.
const char* text_ptr(std::string_view s) { return s.empty() ? "" : s.data(); }

// Runs one statement that yields at most one integer (a pragma); `out` keeps its value when
// the statement yields no row.
int query_int(sqlite3* db, const char* sql, int& out) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) out = sqlite3_column_int(stmt, 0);
    rc = (rc == SQLITE_ROW || rc == SQLITE_DONE) ? SQLITE_OK : rc;
  }
  sqlite3_finalize(stmt);
  return rc;
}

// Runs the quick integrity check; `verdict` gets its first line ("ok" for a sound file).
int quick_check(sqlite3* db, std::string& verdict) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &stmt, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
      const auto* text = sqlite3_column_text(stmt, 0);
      verdict = text ? reinterpret_cast<const char*>(text) : "";
      rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
      rc = SQLITE_OK;
    }
  }
  sqlite3_finalize(stmt);
  return rc;
}

std::string timestamp_now() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

// Looks at a non-empty file's first bytes before sqlite does: sqlite would treat any -wal
// lying next to it as its journal, and delete it on close. False with `problem` set when the
// file cannot be read or is not an SQLite database at all.
bool header_looks_like_sqlite(const std::string& path, std::string& problem) {
  constexpr char kMagic[] = "SQLite format 3";  // with its NUL: the first 16 bytes
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    problem = "cannot be read (" + std::string(std::strerror(errno)) + ")";
    return false;
  }
  char head[100];
  ssize_t got = ::read(fd, head, sizeof head);
  const int err = errno;
  ::close(fd);
  if (got < 0) {
    problem = "cannot be read (" + std::string(std::strerror(err)) + ")";
    return false;
  }
  if (got == 0) return true;  // an empty file is a fresh store
  if (got < static_cast<ssize_t>(sizeof head) || std::memcmp(head, kMagic, sizeof kMagic) != 0) {
    problem = "is not a preference file (not an SQLite database)";
    return false;
  }
  return true;
}

// `path` for a "file:" URI: the characters a URI gives meaning to are %-escaped.
std::string uri_path(const std::string& path) {
  std::string out;
  for (char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned char>(c));
      out += buf;
    } else {
      out += c;
    }
  }
  return out;
}

bool exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// Renames `path` and its -wal/-shm to `<path>.corrupt-<time>` (plus "-2", "-3" … when taken).
// The journal files go too: left behind, sqlite would replay an old journal into the new file.
bool move_aside(const std::string& path, std::string& moved, std::string& why) {
  const std::string base = path + ".corrupt-" + timestamp_now();
  moved = base;
  for (int n = 2; exists(moved) || exists(moved + "-wal") || exists(moved + "-shm"); ++n) {
    moved = base + "-" + std::to_string(n);
  }
  std::error_code ec;
  fs::rename(path, moved, ec);
  if (ec) {
    why = ec.message();
    return false;
  }
  for (const char* suffix : {"-wal", "-shm"}) {
    if (!exists(path + suffix)) continue;
    fs::rename(path + suffix, moved + suffix, ec);
    if (ec) {
      why = "could not move its " + std::string(suffix + 1) + " file: " + ec.message();
      return false;
    }
  }
  return true;
}

// Reads one row's value as `type`; false when the stored value does not fit it.
bool read_value(sqlite3_stmt* stmt, int col, std::string_view type, PrefValue& out) {
  const int storage = sqlite3_column_type(stmt, col);
  if (type == "int") {
    if (storage != SQLITE_INTEGER) return false;
    const sqlite3_int64 v = sqlite3_column_int64(stmt, col);
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
      return false;
    }
    out = static_cast<int32_t>(v);
    return true;
  }
  if (type == "float") {
    // sqlite keeps NaN as NULL.
    if (storage == SQLITE_NULL) {
      out = std::numeric_limits<float>::quiet_NaN();
      return true;
    }
    if (storage != SQLITE_FLOAT && storage != SQLITE_INTEGER) return false;
    out = static_cast<float>(sqlite3_column_double(stmt, col));
    return true;
  }
  if (type == "string") {
    if (storage != SQLITE_TEXT && storage != SQLITE_BLOB) return false;
    const void* data = storage == SQLITE_TEXT
                           ? static_cast<const void*>(sqlite3_column_text(stmt, col))
                           : sqlite3_column_blob(stmt, col);
    const int bytes = sqlite3_column_bytes(stmt, col);
    out = std::string(data ? static_cast<const char*>(data) : "", static_cast<size_t>(bytes));
    return true;
  }
  return false;
}

constexpr const char* kUsage =
    "usage: dirtline prefs dump | get KEY | set KEY int|float|string VALUE | delete KEY | reset";

// Shortest text that reads back as the same float ("0.1", "5", "nan", "inf").
std::string format_float(float f) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, f);
  return std::string(buf, res.ptr);
}

std::string format_value(const PrefValue& v) {
  if (const int32_t* i = std::get_if<int32_t>(&v)) return std::to_string(*i);
  if (const float* f = std::get_if<float>(&v)) return format_float(*f);
  return std::get<std::string>(v);
}

// Keeps `dump` one entry per line: control characters and backslashes are written as escapes.
std::string escape_for_dump(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (unsigned char c : s) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20 || c == 0x7f) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\x%02x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out;
}

// Parses all of `text` as T (a leading '+' allowed); false on junk or when out of range.
template <class T>
bool parse_number(std::string_view text, T& out) {
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
  if (text.empty()) return false;
  auto res = std::from_chars(text.data(), text.data() + text.size(), out);
  return res.ec == std::errc{} && res.ptr == text.data() + text.size();
}

// 0 for a change that reached the file; 1, with the store's own reason, for one that did not.
int saved(const PrefStore& store, bool ok, std::ostream& err) {
  if (ok) return 0;
  err << store.last_write_error() << "\n";
  return 1;
}

int command_set(PrefStore& store, const std::vector<std::string>& args, std::ostream& err) {
  const std::string& key = args[1];
  const std::string& type = args[2];
  const std::string& text = args[3];
  if (type == "int") {
    int32_t v = 0;
    if (!parse_number(text, v)) {
      err << "prefs: \"" << text << "\" is not a 32-bit integer (-2147483648 to 2147483647)\n";
      return 2;
    }
    return saved(store, store.set_int(key, v), err);
  }
  if (type == "float") {
    float v = 0;
    if (!parse_number(text, v)) {
      err << "prefs: \"" << text << "\" is not a 32-bit float\n";
      return 2;
    }
    return saved(store, store.set_float(key, v), err);
  }
  if (type == "string") return saved(store, store.set_string(key, text), err);
  err << "prefs: unknown type \"" << type << "\" (int, float or string)\n" << kUsage << "\n";
  return 2;
}

}  // namespace

std::string_view pref_type_name(PrefType type) {
  switch (type) {
    case PrefType::int_value:
      return "int";
    case PrefType::float_value:
      return "float";
    case PrefType::string_value:
      return "string";
  }
  return "?";
}

PrefStore::~PrefStore() { close_db(); }

bool PrefStore::open(const std::string& path) {
  close_db();
  cache_.clear();
  path_ = path;
  open_failed_ = false;
  last_write_error_.clear();
  std::string problem;
  bool bad_file = false;
  if (try_open(path, problem, bad_file)) return true;
  cache_.clear();
  open_failed_ = true;
  const std::string in_memory = "; preferences are kept in memory for this run";
  if (!bad_file) {
    error_log("prefs: cannot open " + path + ": " + problem + in_memory);
    return false;
  }
  std::string moved, why;
  if (!move_aside(path, moved, why)) {
    error_log("prefs: " + path + " " + problem + " and could not be moved aside (" + why +
              "); the file is left untouched" + in_memory);
    return false;
  }
  const std::string first = problem;
  if (!try_open(path, problem, bad_file)) {
    cache_.clear();
    error_log("prefs: " + path + " " + first + "; moved it to " + moved +
              ", but a new file could not be made there (" + problem + ")" + in_memory);
    return false;
  }
  error_log("prefs: " + path + " " + first + "; moved it to " + moved +
            " and started with empty preferences");
  open_failed_ = false;
  return true;
}

bool PrefStore::try_open(const std::string& path, std::string& problem, bool& bad_file) {
  bad_file = false;
  std::error_code ec;
  if (fs::path parent = fs::path(path).parent_path(); !parent.empty()) {
    fs::create_directories(parent, ec);
  }
  const bool existed = exists(path);
  if (existed && fs::is_regular_file(path, ec) && !header_looks_like_sqlite(path, problem)) {
    bad_file = true;
    return false;
  }
  if (!open_handle(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, problem)) {
    // A file that is there but cannot be read is bad input; a missing folder is not.
    bad_file = existed && fs::is_regular_file(path, ec);
    if (bad_file) problem = "cannot be read (" + problem + ")";
    return false;
  }
  // sqlite opens a write-protected file for reading only; it cannot take the exclusive lock.
  const bool read_only = sqlite3_db_readonly(db_, "main") == 1;
  if (!read_only) {
    // The file stays locked while the store has it: writes skip the per-commit locking, and a
    // second process gets "database is locked" instead of overwriting what this run holds in
    // memory. Set before the first read, so the WAL index lives in memory (no -shm file).
    sqlite3_exec(db_, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
  }
  locked_ = false;
  bool ok = check_and_load(problem, bad_file);
  std::string snapshot_reason;
  // A file another program holds is refused, not read behind its back.
  if (!ok && existed && !bad_file && !locked_) {
    // A sound file that sqlite cannot use as it is: write-protected, or in a folder where it
    // cannot make its journal (a read-only folder, a full disk). Read it as a snapshot that
    // nothing changes, so this run still sees the player's progress and never starts the
    // player over.
    snapshot_reason = problem;
    cache_.clear();
    ok = open_handle("file:" + uri_path(path) + "?immutable=1",
                     SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, problem) &&
         check_and_load(problem, bad_file);
    snapshot_ = ok;
  }
  if (!ok) return false;
  if (snapshot_ && !read_only) {
    warning_log("prefs: " + path + " cannot be written where it is (" + snapshot_reason +
                "); your progress is read, but changes made this run will not be saved");
  }
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  if (read_only) {
    warning_log("prefs: " + path + " is read-only; changes made this run will not be saved");
  }
  return true;
}

bool PrefStore::open_handle(const std::string& name, int flags, std::string& problem) {
  const int rc = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    const int err = db_ ? sqlite3_system_errno(db_) : 0;
    problem = err ? std::strerror(err) : (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
    close_db();
    return false;
  }
  // Until the file has proved sound, closing must neither checkpoint into it nor delete its
  // journal: both go aside with it untouched.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  return true;
}

bool PrefStore::check_and_load(std::string& problem, bool& bad_file) {
  int rc = SQLITE_OK;
  // `what` describes a bad file; other troubles (locked, disk) are told by sqlite's own words.
  // `reason`, when given, is sqlite's own message taken before anything else ran.
  auto fail = [&](int code, std::string what, std::string reason = "") {
    bad_file = is_bad_content(code);
    if (reason.empty()) reason = sqlite3_errmsg(db_);
    problem = bad_file ? std::move(what) : std::move(reason);
    locked_ = (code & 0xff) == SQLITE_BUSY;
    if (locked_) problem += " (another program has it open)";
    close_db();
    return false;
  };
  std::string verdict = "ok";
  if ((rc = quick_check(db_, verdict)) != SQLITE_OK) {
    return fail(rc, "is not a readable preference file (" + std::string(sqlite3_errmsg(db_)) + ")");
  }
  if (verdict != "ok") {
    std::replace(verdict.begin(), verdict.end(), '\n', ' ');
    return fail(SQLITE_CORRUPT, "is damaged (" + verdict + ")");
  }

  int app_id = 0, version = 0, objects = 0;
  if ((rc = query_int(db_, "PRAGMA application_id", app_id)) != SQLITE_OK ||
      (rc = query_int(db_, "PRAGMA user_version", version)) != SQLITE_OK ||
      (rc = query_int(db_, "SELECT count(*) FROM sqlite_schema", objects)) != SQLITE_OK) {
    return fail(rc, "cannot be read (" + std::string(sqlite3_errmsg(db_)) + ")");
  }
  const bool fresh = app_id == 0 && objects == 0;
  if (!fresh && app_id != kApplicationId) {
    return fail(SQLITE_FORMAT, "is not a Dirtline preference file");
  }
  if (!fresh && version != kSchemaVersion) {
    return fail(SQLITE_FORMAT, "has an unknown layout (version " + std::to_string(version) + ")");
  }

  char* msg = nullptr;
  // Small pages: a commit appends one 1 KiB frame to the journal (a new file only).
  if (fresh) sqlite3_exec(db_, "PRAGMA page_size = 1024", nullptr, nullptr, nullptr);
  if (fresh || sqlite3_db_readonly(db_, "main") != 1) {
    rc = sqlite3_exec(db_, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;", nullptr,
                      nullptr, &msg);
  }
  if (rc == SQLITE_OK && fresh) rc = sqlite3_exec(db_, kCreateSchema, nullptr, nullptr, &msg);
  if (rc != SQLITE_OK) {
    // The first error is the one to tell: the ROLLBACK below sets a message of its own
    // ("cannot rollback - no transaction is active").
    std::string what = msg ? msg : sqlite3_errmsg(db_);
    sqlite3_free(msg);
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return fail(rc, "cannot be set up (" + what + ")", what);
  }
  if (!load_rows(problem) || !prepare_statements(problem)) {
    return fail(sqlite3_errcode(db_), "cannot be read (" + problem + ")");
  }
  return true;
}

bool PrefStore::load_rows(std::string& problem) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db_, kSelectSql, -1, &stmt, nullptr);
  while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    rc = SQLITE_OK;
    const auto* key_text = sqlite3_column_text(stmt, 0);
    std::string key(key_text ? reinterpret_cast<const char*>(key_text) : "",
                    static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
    const auto* type_text = sqlite3_column_text(stmt, 1);
    std::string_view type = type_text ? reinterpret_cast<const char*>(type_text) : "";
    PrefValue value;
    if (!read_value(stmt, 2, type, value)) {
      // One bad row costs that key only; the row is left as it is until the key is written.
      const std::string why = type == "int" || type == "float" || type == "string"
                                  ? "its stored value is not a" +
                                        std::string(type == "int" ? "n " : " ") + std::string(type)
                                  : "unknown type \"" + std::string(type) + "\"";
      warning_log("prefs: " + path_ + ": ignoring key \"" + key + "\": " + why);
      continue;
    }
    cache_.insert_or_assign(std::move(key), std::move(value));
  }
  if (rc != SQLITE_DONE) problem = sqlite3_errmsg(db_);
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE;
}

bool PrefStore::prepare_statements(std::string& problem) {
  for (auto [sql, stmt] : {std::pair{kUpsertSql, &upsert_}, std::pair{kDeleteSql, &delete_},
                           std::pair{kDeleteAllSql, &delete_all_}}) {
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) != SQLITE_OK) {
      problem = sqlite3_errmsg(db_);
      return false;
    }
  }
  return true;
}

void PrefStore::open_memory() {
  close_db();
  cache_.clear();
  path_.clear();
  open_failed_ = false;
}

void PrefStore::close() {
  close_db();
  open_failed_ = false;
}

void PrefStore::close_db() {
  for (sqlite3_stmt** stmt : {&upsert_, &delete_, &delete_all_}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
  snapshot_ = false;
}

const PrefValue* PrefStore::find(std::string_view key) const {
  auto it = cache_.find(key);
  return it == cache_.end() ? nullptr : &it->second;
}

int32_t PrefStore::get_int(std::string_view key, int32_t def) const {
  const PrefValue* v = find(key);
  const int32_t* i = v ? std::get_if<int32_t>(v) : nullptr;
  return i ? *i : def;
}

float PrefStore::get_float(std::string_view key, float def) const {
  const PrefValue* v = find(key);
  const float* f = v ? std::get_if<float>(v) : nullptr;
  return f ? *f : def;
}

std::string PrefStore::get_string(std::string_view key, std::string_view def) const {
  const PrefValue* v = find(key);
  const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
  return s ? *s : std::string(def);
}

bool PrefStore::has_key(std::string_view key) const { return find(key) != nullptr; }

bool PrefStore::set_int(std::string_view key, int32_t value) { return set_value(key, value); }
bool PrefStore::set_float(std::string_view key, float value) { return set_value(key, value); }
bool PrefStore::set_string(std::string_view key, std::string_view value) {
  return set_value(key, std::string(value));
}

bool PrefStore::set_value(std::string_view key, PrefValue value) {
  ++writes_;
  // The cache first: the value is visible for the rest of the run even if the file refuses it.
  auto it = cache_.find(key);
  if (it == cache_.end()) it = cache_.emplace(std::string(key), PrefValue{}).first;
  it->second = std::move(value);
  if (!db_) return true;
  if (snapshot_) return snapshot_refuses(&key);

  const PrefValue& v = it->second;
  const std::string_view type = pref_type_name(static_cast<PrefType>(v.index()));
  sqlite3_bind_text(upsert_, 1, text_ptr(key), static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_text(upsert_, 2, type.data(), static_cast<int>(type.size()), SQLITE_STATIC);
  if (const int32_t* i = std::get_if<int32_t>(&v)) {
    sqlite3_bind_int(upsert_, 3, *i);
  } else if (const float* f = std::get_if<float>(&v)) {
    sqlite3_bind_double(upsert_, 3, static_cast<double>(*f));
  } else {
    const std::string& s = std::get<std::string>(v);
    sqlite3_bind_text(upsert_, 3, s.c_str(), static_cast<int>(s.size()), SQLITE_STATIC);
  }
  return run_write(upsert_, "save", &key);
}

bool PrefStore::delete_key(std::string_view key) {
  auto it = cache_.find(key);
  if (it == cache_.end()) return true;
  ++writes_;
  cache_.erase(it);
  if (!db_) return true;
  if (snapshot_) return snapshot_refuses(&key);
  sqlite3_bind_text(delete_, 1, text_ptr(key), static_cast<int>(key.size()), SQLITE_STATIC);
  return run_write(delete_, "delete", &key);
}

bool PrefStore::delete_all() {
  ++writes_;
  cache_.clear();
  if (!db_) return true;
  if (snapshot_) return snapshot_refuses(nullptr);
  return run_write(delete_all_, "delete", nullptr);
}

bool PrefStore::run_write(sqlite3_stmt* stmt, const char* verb, const std::string_view* key) {
  // Outside an explicit transaction each statement is its own, committed when step is done.
  const int rc = sqlite3_step(stmt);
  std::string reason = rc == SQLITE_DONE ? "" : sqlite3_errmsg(db_);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  if (rc == SQLITE_DONE) return true;
  ++write_failures_;
  const std::string subject = key ? "\"" + std::string(*key) + "\"" : "every key";
  last_write_error_ = "prefs: could not " + std::string(verb) + " " + subject + " in " + path_ +
                      ": " + reason + " (the change holds for this run only)";
  error_log(last_write_error_);
  return false;
}

bool PrefStore::snapshot_refuses(const std::string_view* key) {
  // Said once when the store was opened; each refused change is only counted.
  ++write_failures_;
  const std::string subject = key ? "\"" + std::string(*key) + "\"" : "every key";
  last_write_error_ = "prefs: could not save " + subject + " in " + path_ +
                      ": the file is read as a snapshot this run (the change holds for this "
                      "run only)";
  return false;
}

std::vector<PrefEntry> PrefStore::entries() const {
  std::vector<PrefEntry> out;
  out.reserve(cache_.size());
  for (const auto& [key, value] : cache_) out.push_back({key, value});
  return out;
}

PrefStore& prefs() {
  static PrefStore store;
  return store;
}

std::string default_prefs_path() { return data_dir() + "/prefs.sqlite"; }

int prefs_command(PrefStore& store, const std::vector<std::string>& args, std::ostream& out,
                  std::ostream& err) {
  const std::string verb = args.empty() ? "" : args[0];
  const size_t n = args.size();
  const bool changes = verb == "set" || verb == "delete" || verb == "reset";
  const bool known = (verb == "dump" && n == 1) || (verb == "get" && n == 2) ||
                     (verb == "set" && n == 4) || (verb == "delete" && n == 2) ||
                     (verb == "reset" && n == 1);
  if (!known) {
    err << kUsage << "\n";
    return 2;
  }
  if (store.open_failed()) {
    err << "prefs: " << store.path() << " could not be opened; nothing was "
        << (changes ? "changed" : "read") << "\n";
    return 1;
  }
  if (verb == "dump") {
    for (const PrefEntry& e : store.entries()) {
      out << escape_for_dump(e.key) << ' ' << pref_type_name(e.type()) << ' '
          << escape_for_dump(format_value(e.value)) << '\n';
    }
    return 0;
  }
  if (verb == "get") {
    const PrefValue* v = store.find(args[1]);
    if (!v) return 1;
    out << format_value(*v) << '\n';
    return 0;
  }
  if (verb == "set") return command_set(store, args, err);
  if (verb == "delete") return saved(store, store.delete_key(args[1]), err);
  return saved(store, store.delete_all(), err);
}

}  // namespace eng
