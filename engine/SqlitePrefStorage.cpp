#include "engine/SqlitePrefStorage.h"

#include <sqlite3.h>

#include <cstdlib>
#include <ctime>
#include <system_error>

namespace ls {
namespace fs = std::filesystem;
namespace {

// Marks the file as this game's profile ("LSPR").
constexpr int kApplicationId = 0x4C535052;
constexpr int kSchemaVersion = 1;
enum StoredKind { kInt = 0, kFloat = 1, kString = 2 };

// Why a database cannot be used as the profile.
enum class Verdict { Usable, Damaged, Unavailable };

struct Problem {
  Verdict verdict = Verdict::Usable;
  std::string reason;
};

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
  bool ok = *code == SQLITE_ROW || *code == SQLITE_DONE;
  if (*code == SQLITE_ROW && text) {
    const unsigned char* cell = sqlite3_column_text(stmt, 0);
    *text = cell ? reinterpret_cast<const char*>(cell) : "";
  }
  if (ok) *code = SQLITE_OK;
  sqlite3_finalize(stmt);
  return ok;
}

// Checks that an open database is this game's profile (or empty), and makes
// it one when it is empty.
Problem Prepare(sqlite3* db) {
  int code = SQLITE_OK;
  std::string text;
  sqlite3_busy_timeout(db, 2000);
  if (!QueryOne(db, "PRAGMA application_id", &text, &code)) return Classify(code, db);
  const int app_id = std::atoi(text.c_str());
  if (!QueryOne(db, "SELECT count(*) FROM sqlite_master", &text, &code)) return Classify(code, db);
  const int objects = std::atoi(text.c_str());
  if (app_id != kApplicationId && !(app_id == 0 && objects == 0))
    return {Verdict::Damaged, "it is not a profile database"};
  if (!QueryOne(db, "PRAGMA quick_check", &text, &code)) return Classify(code, db);
  if (text != "ok") return {Verdict::Damaged, "the database is damaged (" + text + ")"};
  if (!QueryOne(db, "PRAGMA journal_mode=WAL", &text, &code)) return Classify(code, db);
  if (!QueryOne(db, "PRAGMA synchronous=NORMAL", nullptr, &code)) return Classify(code, db);
  if (objects == 0) {
    char* err = nullptr;
    std::string create =
        "BEGIN;"
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT "
        "ROWID;"
        "PRAGMA application_id=" +
        std::to_string(kApplicationId) +
        ";"
        "PRAGMA user_version=" +
        std::to_string(kSchemaVersion) +
        ";"
        "COMMIT;";
    code = sqlite3_exec(db, create.c_str(), nullptr, nullptr, &err);
    if (code != SQLITE_OK) {
      std::string message = err ? err : sqlite3_errstr(code);
      sqlite3_free(err);
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      return {Verdict::Unavailable, message};
    }
  } else if (!QueryOne(db, "SELECT count(*) FROM prefs", &text, &code)) {
    return {Verdict::Damaged, "it has no profile table"};
  }
  return {};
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
  fs::path candidate = path.string() + ".damaged-" + Timestamp();
  for (int n = 2; fs::exists(candidate); ++n)
    candidate = path.string() + ".damaged-" + Timestamp() + "-" + std::to_string(n);
  std::error_code ec;
  fs::rename(path, candidate, ec);
  if (ec) {
    *error = ec.message();
    return false;
  }
  for (const char* suffix : {"-wal", "-shm"}) {
    fs::path side = path.string() + suffix;
    if (fs::exists(side)) fs::rename(side, candidate.string() + suffix, ec);
  }
  *aside = candidate;
  return true;
}

sqlite3* OpenFile(const fs::path& path, Problem* problem) {
  sqlite3* db = nullptr;
  int code =
      sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code != SQLITE_OK) {
    *problem = Classify(code, db);
    sqlite3_close(db);
    return nullptr;
  }
  *problem = Prepare(db);
  if (problem->verdict != Verdict::Usable) {
    sqlite3_close(db);
    return nullptr;
  }
  return db;
}

}  // namespace

fs::path SqlitePrefStorage::DefaultPath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return fs::path(xdg) / "longshot" / "profile.db";
  const char* home = std::getenv("HOME");
  return fs::path(home && *home ? home : ".") / ".local" / "share" / "longshot" / "profile.db";
}

SqlitePrefStorage::Opened SqlitePrefStorage::Open(const fs::path& path) {
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);

  Problem problem;
  sqlite3* db = OpenFile(path, &problem);
  std::string notice;
  if (!db && problem.verdict == Verdict::Damaged) {
    fs::path aside;
    std::string move_error;
    if (SetAside(path, &aside, &move_error)) {
      notice = "The profile " + path.string() + " could not be read (" + problem.reason +
               "): it was kept as " + aside.string() + " and a fresh profile was started at " +
               path.string();
      db = OpenFile(path, &problem);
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
  return {std::unique_ptr<PrefStorage>(new SqlitePrefStorage(db, path)), notice};
}

SqlitePrefStorage::SqlitePrefStorage(sqlite3* db, fs::path path) : db_(db), path_(std::move(path)) {
  sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?, ?, ?)", -1,
                     &upsert_, nullptr);
}

SqlitePrefStorage::~SqlitePrefStorage() {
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

void SqlitePrefStorage::LimitSizeForTesting(int pages) {
  std::string sql = "PRAGMA max_page_count=" + std::to_string(pages);
  sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
}

}  // namespace ls
