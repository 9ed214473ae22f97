#pragma once
// The profile in a SQLite database file.
//
// Each commit is one transaction in WAL mode: once Commit returns, the change
// survives the process being killed. A file that is not a profile database,
// or is damaged, or whose profile table is not the game's, is kept beside the
// new one under a name with the time, byte for byte as it was found, and a
// fresh profile is started in its place; one in a form that SQLite reads but
// never writes is kept the same way, its values carried into the fresh
// profile. A profile that can be read but not written (a read-only file,
// folder or mount, a full disk) is loaded; commits fail until writing works
// again.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/PrefStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace ls {

class SqlitePrefStorage final : public PrefStorage {
 public:
  struct Opened {
    std::unique_ptr<PrefStorage> storage;  // never null: in memory when the file cannot be used
    std::string notice;                    // one line for the player when something was wrong
  };
  // Opens (or creates) the profile at `path`, creating its folder.
  static Opened Open(const std::filesystem::path& path);
  // $XDG_DATA_HOME/longshot/profile.db, or ~/.local/share/longshot/profile.db.
  static std::filesystem::path DefaultPath();

  ~SqlitePrefStorage() override;

  std::vector<Change> LoadAll() override;
  bool Commit(bool wipe_first, const std::vector<Change>& changes, std::string* error) override;
  std::string Describe() const override;
  std::filesystem::path Folder() const override { return path_.parent_path(); }

  // Caps the database at `pages` pages, so that tests can fill the "disk".
  void LimitSizeForTesting(int pages);

 private:
  SqlitePrefStorage(sqlite3* db, std::filesystem::path path, bool fresh);
  // Readies the file for commits (WAL mode, the table of a fresh profile),
  // reopening it for writing when it was opened for reading only.
  bool MakeWritable(std::string* error);
  bool Exec(const char* sql, std::string* error);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  std::filesystem::path path_;
  bool fresh_ = false;     // empty: the profile table is still to be made
  bool writable_ = false;  // ready for commits
};

}  // namespace ls
