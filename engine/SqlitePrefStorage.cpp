#include "engine/SqlitePrefStorage.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <system_error>

namespace ls {
namespace fs = std::filesystem;
namespace {

// Marks the file as this game's profile ("LSPR").
constexpr int kApplicationId = 0x4C535052;
constexpr int kSchemaVersion = 1;
// These numbers are stored in the kind column, so changing them would make existing profiles load
// with the wrong types.
enum StoredKind { kInt = 0, kFloat = 1, kString = 2 };

// Why a database cannot be used as the profile.
enum class Verdict { Usable, Damaged, Unavailable };

struct Problem {
  Verdict verdict = Verdict::Usable;
  std::string reason;
};

// Only a corrupt file or one that is not a database counts as damaged, since that verdict makes
// Open move the file away. Other errors, such as a lock or a full disk, leave it in place. The low
// byte of an extended code is its primary code: 267 & 0xff is 11, SQLITE_CORRUPT.
Problem Classify(int code, sqlite3* db) {
  std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  int primary = code & 0xff;
  if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) return {Verdict::Damaged, message};
  return {Verdict::Unavailable, message};
}

// Runs a statement that returns one text or integer cell.
bool QueryOne(sqlite3* db, const char* sql, std::string* text, int* code) {
  sqlite3_stmt* stmt = nullptr;
  *code = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (*code != SQLITE_OK) return false;
  *code = sqlite3_step(stmt);
  // A statement that returns no row also succeeds, and text then keeps its earlier value.
  bool ok = *code == SQLITE_ROW || *code == SQLITE_DONE;
  if (*code == SQLITE_ROW && text) {
    const unsigned char* cell = sqlite3_column_text(stmt, 0);
    *text = cell ? reinterpret_cast<const char*>(cell) : "";
  }
  if (ok) *code = SQLITE_OK;
  // Comes after the cell was copied, because the cell's memory belongs to the statement.
  sqlite3_finalize(stmt);
  return ok;
}

// Whether the file can be a database at all, from its first bytes, before
// SQLite opens it: a file set aside must stay exactly as it was found.
Problem SniffHeader(const fs::path& path) {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  if (ec || size == 0) return {};  // none yet, or empty: a fresh profile
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};  // SQLite says why it cannot be opened
  char header[16] = {};
  in.read(header, sizeof header);
  // Every database starts with this string and is at least one 512-byte page.
  static constexpr char kMagic[16] = "SQLite format 3";
  if (size < 512 || std::memcmp(header, kMagic, sizeof kMagic) != 0)
    return {Verdict::Damaged, "it is not a database"};
  return {};
}

// SQLite writes a database only when its header's write version (byte 18)
// is 1 or 2; a file with a higher one reads, but can never be written.
bool FormForbidsWriting(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  char header[19] = {};
  if (!in.read(header, sizeof header)) return false;
  return std::memcmp(header, "SQLite format 3", 16) == 0 &&
         static_cast<unsigned char>(header[18]) > 2;
}

// Checks, reading only, that an open database is this game's profile, or an
// empty one (`fresh`) that can become one.
Problem Check(sqlite3* db, bool* fresh) {
  int code = SQLITE_OK;
  std::string text;
  if (!QueryOne(db, "PRAGMA application_id", &text, &code)) return Classify(code, db);
  const int app_id = std::atoi(text.c_str());
  if (!QueryOne(db, "SELECT count(*) FROM sqlite_master", &text, &code)) return Classify(code, db);
  const int objects = std::atoi(text.c_str());
  if (app_id != kApplicationId && !(app_id == 0 && objects == 0))
    return {Verdict::Damaged, "it is not a profile database"};
  if (!QueryOne(db, "PRAGMA quick_check", &text, &code)) return Classify(code, db);
  if (text != "ok") return {Verdict::Damaged, "the database is damaged (" + text + ")"};
  *fresh = objects == 0;
  if (*fresh) return {};
  text.clear();
  if (!QueryOne(db, "SELECT type FROM sqlite_master WHERE name = 'prefs'", &text, &code))
    return Classify(code, db);
  if (text.empty()) return {Verdict::Damaged, "it has no profile table"};
  const Problem wrong_form{Verdict::Damaged,
                           "its profile table is not a table of key, kind and value"};
  if (text != "table") return wrong_form;
  // Exactly the columns the game writes, keyed by "key": anything else would
  // load wrongly or refuse every write.
  sqlite3_stmt* stmt = nullptr;
  code =
      sqlite3_prepare_v2(db, "SELECT name, pk FROM pragma_table_info('prefs')", -1, &stmt, nullptr);
  if (code != SQLITE_OK) return Classify(code, db);
  std::string columns;
  while ((code = sqlite3_step(stmt)) == SQLITE_ROW) {
    const unsigned char* name = sqlite3_column_text(stmt, 0);
    columns += std::string(name ? reinterpret_cast<const char*>(name) : "") + ":" +
               std::to_string(sqlite3_column_int(stmt, 1)) + " ";
  }
  sqlite3_finalize(stmt);
  if (code != SQLITE_DONE) return Classify(code, db);
  if (columns != "key:1 kind:0 value:0 ") return wrong_form;
  return {};
}

// Makes a checked database ready for writing: WAL mode, and the profile
// table when it is fresh. Fails on a read-only file or folder or a full disk;
// the profile can still be read then.
bool Prepare(sqlite3* db, bool fresh, std::string* error) {
  if (sqlite3_db_readonly(db, "main") == 1) {
    *error = sqlite3_errstr(SQLITE_READONLY);
    return false;
  }
  int code = SQLITE_OK;
  std::string mode;
  if (!QueryOne(db, "PRAGMA journal_mode=WAL", &mode, &code) || mode != "wal") {
    *error = code != SQLITE_OK ? sqlite3_errmsg(db) : "cannot switch to WAL mode";
    return false;
  }
  if (!QueryOne(db, "PRAGMA synchronous=NORMAL", nullptr, &code)) {
    *error = sqlite3_errmsg(db);
    return false;
  }
  if (!fresh) return true;
  char* err = nullptr;
  std::string create =
      "BEGIN IMMEDIATE;"
      "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
      "value) WITHOUT ROWID;"
      "PRAGMA application_id=" +
      std::to_string(kApplicationId) +
      ";"
      "PRAGMA user_version=" +
      std::to_string(kSchemaVersion) +
      ";"
      "COMMIT;";
  code = sqlite3_exec(db, create.c_str(), nullptr, nullptr, &err);
  if (code != SQLITE_OK) {
    *error = err ? err : sqlite3_errstr(code);
    sqlite3_free(err);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  }
  return true;
}

std::string Timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &utc);
  return buf;
}

// Moves a damaged profile (with its journal files) out of the way.
bool SetAside(const fs::path& path, fs::path* aside, std::string* error) {
  // If two files are set aside within one second, the second gets the suffix "-2", the next "-3".
  fs::path candidate = path.string() + ".damaged-" + Timestamp();
  for (int n = 2; fs::exists(candidate); ++n)
    candidate = path.string() + ".damaged-" + Timestamp() + "-" + std::to_string(n);
  std::error_code ec;
  fs::rename(path, candidate, ec);
  if (ec) {
    *error = ec.message();
    return false;
  }
  // SQLite finds these files by the database's name. They go along so that the old log stays with
  // its own data and is not picked up by the fresh profile.
  for (const char* suffix : {"-wal", "-shm"}) {
    fs::path side = path.string() + suffix;
    if (fs::exists(side)) fs::rename(side, candidate.string() + suffix, ec);
  }
  *aside = candidate;
  return true;
}

// "file:/a%20b/profile.db?immutable=1": the profile to be read with no
// journal, lock or shared memory beside it, none of which a read-only folder
// or a full disk lets SQLite make.
std::string ImmutableUri(const fs::path& path) {
  std::string uri = "file:";
  for (unsigned char c : path.string()) {
    if (std::isalnum(c) || std::strchr("/._-~", c)) {
      uri += char(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      uri += hex;
    }
  }
  return uri + "?immutable=1";
}

// Opens the profile and checks it before anything in it is changed. A file
// that cannot be opened for writing is opened for reading. Returns null with
// the problem when the file cannot be used at all.
sqlite3* OpenFile(const fs::path& path, Problem* problem, bool* fresh) {
  *problem = SniffHeader(path);
  if (problem->verdict != Verdict::Usable) return nullptr;
  // Reading as immutable leaves nothing beside the file: journal files made
  // now would take the file's read-only mode and keep it after it is fixed.
  // It is not used while the journal holds changes, which it would not see.
  enum Way { kReadWrite, kImmutable, kReadOnly };
  for (Way way : {kReadWrite, kImmutable, kReadOnly}) {
    if (way != kReadWrite && !fs::exists(path)) break;
    std::error_code ec;
    const fs::path wal = path.string() + "-wal";
    if (way == kImmutable && fs::exists(wal) && fs::file_size(wal, ec) != 0) continue;
    sqlite3* db = nullptr;
    int code =
        way == kReadWrite  ? sqlite3_open_v2(path.c_str(), &db,
                                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        : way == kReadOnly ? sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr)
                           : sqlite3_open_v2(ImmutableUri(path).c_str(), &db,
                                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (code == SQLITE_OK && way == kReadWrite && sqlite3_db_readonly(db, "main") == 1) {
      sqlite3_close(db);  // a read-only file: read it as such
      continue;
    }
    if (code == SQLITE_OK) {
      // Closing must not fold the journal into the file: a file that is set
      // aside stays byte for byte as it was found.
      sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
      sqlite3_busy_timeout(db, 2000);
      *problem = Check(db, fresh);
      if (problem->verdict == Verdict::Usable) return db;
    } else {
      *problem = Classify(code, db);
    }
    sqlite3_close(db);
    if (problem->verdict == Verdict::Damaged) return nullptr;
  }
  return nullptr;
}

}  // namespace

fs::path SqlitePrefStorage::DefaultPath() {
  // An empty variable is treated like one that is not set. With neither available, the path starts
  // at the current folder.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return fs::path(xdg) / "longshot" / "profile.db";
  const char* home = std::getenv("HOME");
  return fs::path(home && *home ? home : ".") / ".local" / "share" / "longshot" / "profile.db";
}

SqlitePrefStorage::Opened SqlitePrefStorage::Open(const fs::path& path) {
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);

  Problem problem;
  bool fresh = false;
  sqlite3* db = OpenFile(path, &problem, &fresh);
  std::string notice;
  if (db && FormForbidsWriting(path)) {
    // A profile that no write would ever reach: its values move into a
    // fresh profile, and the file is kept as it was found.
    const std::vector<Change> values = SqlitePrefStorage(db, path, fresh).LoadAll();
    const std::string form =
        "The profile " + path.string() + " is in a form this game can read but not write";
    fs::path aside;
    std::string move_error;
    if (!SetAside(path, &aside, &move_error)) {
      // Played as a profile that cannot be written: each change is kept in memory.
      notice = form + ", and it could not be moved aside (" + move_error + ")";
      db = OpenFile(path, &problem, &fresh);
    } else if ((db = OpenFile(path, &problem, &fresh))) {
      auto storage = std::unique_ptr<SqlitePrefStorage>(new SqlitePrefStorage(db, path, fresh));
      std::string error;
      const bool copied = storage->MakeWritable(&error) && storage->Commit(false, values, &error);
      notice = form + ": it was kept as " + aside.string() +
               " and a fresh profile was started at " + path.string() +
               (copied ? " with its values"
                       : ", but its values could not be copied (" + error +
                             "): they are still in the file kept");
      return {std::move(storage), notice};
    } else {
      notice = form + ": it was kept as " + aside.string();
    }
  }
  if (!db && problem.verdict == Verdict::Damaged) {
    fs::path aside;
    std::string move_error;
    if (SetAside(path, &aside, &move_error)) {
      notice = "The profile " + path.string() + " could not be read (" + problem.reason +
               "): it was kept as " + aside.string() + " and a fresh profile was started at " +
               path.string();
      db = OpenFile(path, &problem, &fresh);
    } else {
      problem = {Verdict::Unavailable, "it is damaged and could not be moved aside: " + move_error};
    }
  }
  if (!db) {
    Opened fallback{std::make_unique<MemoryPrefStorage>(), ""};
    fallback.notice = (notice.empty() ? "" : notice + ". ") + "The profile " + path.string() +
                      " cannot be used (" + problem.reason +
                      "): the game runs on a profile kept in memory, which is lost when it "
                      "closes. Check that the folder is writable and the disk has space.";
    return fallback;
  }
  // A profile that reads but cannot be written yet (a read-only folder, a
  // full disk) is played on: the first write that fails says so, and the
  // first that succeeds saves everything since.
  auto storage = std::unique_ptr<SqlitePrefStorage>(new SqlitePrefStorage(db, path, fresh));
  storage->MakeWritable(nullptr);
  return {std::move(storage), notice};
}

bool SqlitePrefStorage::MakeWritable(std::string* error) {
  if (writable_) return true;
  std::string reason;
  if (sqlite3_db_readonly(db_, "main") == 1) {
    // SQLite opened the file for reading only: writing needs a new connection.
    Problem problem;
    bool fresh = false;
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (code == SQLITE_OK && sqlite3_db_readonly(db, "main") != 1) {
      sqlite3_busy_timeout(db, 2000);
      problem = Check(db, &fresh);
      if (problem.verdict == Verdict::Usable && Prepare(db, fresh, &reason)) {
        sqlite3_close(db_);
        db_ = db;
        fresh_ = false;
        writable_ = true;
      } else if (problem.verdict != Verdict::Usable) {
        reason = problem.reason;
      }
    } else {
      reason = code == SQLITE_OK ? sqlite3_errstr(SQLITE_READONLY) : Classify(code, db).reason;
    }
    if (!writable_) sqlite3_close(db);
  } else if (Prepare(db_, fresh_, &reason)) {
    fresh_ = false;
    writable_ = true;
  }
  if (!writable_) {
    if (error) *error = reason;
    return false;
  }
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?, ?, ?)", -1,
                     &upsert_, nullptr);
  return true;
}

SqlitePrefStorage::SqlitePrefStorage(sqlite3* db, fs::path path, bool fresh)
    : db_(db), path_(std::move(path)), fresh_(fresh) {}

SqlitePrefStorage::~SqlitePrefStorage() {
  // Must come before the close, which SQLite refuses while a statement is still open.
  sqlite3_finalize(upsert_);
  sqlite3_close(db_);
}

std::string SqlitePrefStorage::Describe() const {
  return "the profile " + path_.string();
}

std::vector<PrefStorage::Change> SqlitePrefStorage::LoadAll() {
  std::vector<Change> entries;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &stmt, nullptr) !=
      SQLITE_OK)
    return entries;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    const unsigned char* key = sqlite3_column_text(stmt, 0);
    if (!key) continue;
    Change c{reinterpret_cast<const char*>(key), 0};
    switch (sqlite3_column_int(stmt, 1)) {
      case kInt:
        c.value = int(sqlite3_column_int64(stmt, 2));
        break;
      case kFloat:
        c.value = float(sqlite3_column_double(stmt, 2));
        break;
      case kString: {
        const unsigned char* text = sqlite3_column_text(stmt, 2);
        c.value = std::string(text ? reinterpret_cast<const char*>(text) : "");
        break;
      }
      default:
        continue;  // a kind this version does not know: left as it is
    }
    entries.push_back(std::move(c));
  }
  sqlite3_finalize(stmt);
  return entries;
}

bool SqlitePrefStorage::Exec(const char* sql, std::string* error) {
  if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  if (error) *error = sqlite3_errmsg(db_);
  return false;
}

bool SqlitePrefStorage::Commit(bool wipe_first, const std::vector<Change>& changes,
                               std::string* error) {
  if (!MakeWritable(error)) return false;
  if (!upsert_) {
    if (error) *error = sqlite3_errmsg(db_);
    return false;
  }
  const bool batch = wipe_first || changes.size() > 1;
  if (batch && !Exec("BEGIN IMMEDIATE", error)) return false;
  auto fail = [&] {
    if (error) *error = sqlite3_errmsg(db_);
    if (batch) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  };
  if (wipe_first && sqlite3_exec(db_, "DELETE FROM prefs", nullptr, nullptr, nullptr) != SQLITE_OK)
    return fail();
  for (const Change& c : changes) {
    sqlite3_reset(upsert_);
    sqlite3_bind_text(upsert_, 1, c.key.data(), int(c.key.size()), SQLITE_TRANSIENT);
    if (const int* i = std::get_if<int>(&c.value)) {
      sqlite3_bind_int(upsert_, 2, kInt);
      sqlite3_bind_int(upsert_, 3, *i);
    } else if (const float* f = std::get_if<float>(&c.value)) {
      sqlite3_bind_int(upsert_, 2, kFloat);
      sqlite3_bind_double(upsert_, 3, *f);
    } else {
      const std::string& s = std::get<std::string>(c.value);
      sqlite3_bind_int(upsert_, 2, kString);
      sqlite3_bind_text(upsert_, 3, s.data(), int(s.size()), SQLITE_TRANSIENT);
    }
    if (sqlite3_step(upsert_) != SQLITE_DONE) {
      bool result = fail();
      sqlite3_reset(upsert_);
      return result;
    }
  }
  sqlite3_reset(upsert_);
  if (batch && !Exec("COMMIT", error)) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  }
  return true;
}

// Once the file reaches the cap, writes that need more pages fail as if the disk were full. SQLite
// does not set the cap below the current size.
void SqlitePrefStorage::LimitSizeForTesting(int pages) {
  std::string sql = "PRAGMA max_page_count=" + std::to_string(pages);
  sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
}

}  // namespace ls
