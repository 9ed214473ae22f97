// The profile store: typed entries, write-through, durability and bad files.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/SqlitePrefStorage.h"

namespace ls {
namespace {
namespace fs = std::filesystem;

fs::path FreshDir(const std::string& name) {
  fs::path dir =
      fs::temp_directory_path() / ("longshot-test-" + name + "-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void OpenFile(const fs::path& path, std::string* notice = nullptr) {
  auto opened = SqlitePrefStorage::Open(path);
  if (notice) *notice = opened.notice;
  PrefStore::Open(std::move(opened.storage));
}

// The same semantics whichever storage is behind the store.
class PrefStoreSemantics : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    Log::Clear();
    if (GetParam()) {
      dir_ = FreshDir("semantics");
      OpenFile(dir_ / "profile.db");
    } else {
      PrefStore::OpenInMemory();
    }
  }
  void TearDown() override {
    PrefStore::Close();
    if (!dir_.empty()) fs::remove_all(dir_);
  }
  // Reopens a file store, so that the checks read what was stored.
  void Reopen() {
    if (GetParam()) OpenFile(dir_ / "profile.db");
  }
  fs::path dir_;
};

TEST_P(PrefStoreSemantics, AbsentKeysReadAsDefaults) {
  EXPECT_EQ(PrefStore::GetInt("Cash"), 0);
  EXPECT_EQ(PrefStore::GetInt("mode", 2), 2);
  EXPECT_EQ(PrefStore::GetFloat("Sensitivity"), 0.0f);
  EXPECT_EQ(PrefStore::GetFloat("Sensitivity", 3.0f), 3.0f);
  EXPECT_EQ(PrefStore::GetString("Grenade"), "");
  EXPECT_FALSE(PrefStore::HasKey("Cash"));
}

TEST_P(PrefStoreSemantics, EachKeyHoldsOneTypedValueAndKeysAreCaseSensitive) {
  PrefStore::SetInt("mode", 3);
  PrefStore::SetInt("Mode", 1);
  PrefStore::SetFloat("Sensitivity", 2.75f);
  PrefStore::SetString("Sniper0", "Unlock");
  PrefStore::SetInt("Gun3SilenceActDeAct", 0);
  PrefStore::SetInt("Cash", -2147483647 - 1);
  Reopen();
  EXPECT_EQ(PrefStore::GetInt("mode"), 3);
  EXPECT_EQ(PrefStore::GetInt("Mode"), 1);
  EXPECT_EQ(PrefStore::GetFloat("Sensitivity"), 2.75f);
  EXPECT_EQ(PrefStore::GetString("Sniper0"), "Unlock");
  EXPECT_TRUE(PrefStore::HasKey("Gun3SilenceActDeAct")) << "stored 0 is not absent";
  EXPECT_EQ(PrefStore::GetInt("Cash"), -2147483647 - 1);
  // A key read as another type yields the default; writing changes its type.
  EXPECT_EQ(PrefStore::GetInt("Sniper0", 7), 7);
  EXPECT_EQ(PrefStore::GetString("mode"), "");
  PrefStore::SetString("mode", "three");
  Reopen();
  EXPECT_EQ(PrefStore::GetInt("mode"), 0);
  EXPECT_EQ(PrefStore::GetString("mode"), "three");
}

TEST_P(PrefStoreSemantics, WipeRemovesEveryKey) {
  PrefStore::SetInt("accept", 1);
  PrefStore::SetInt("AdsAccept", 1);
  PrefStore::SetString("someone.else", "x");
  PrefStore::DeleteAll();
  PrefStore::SetInt("Nos", 0);
  Reopen();
  EXPECT_FALSE(PrefStore::HasKey("accept"));
  EXPECT_FALSE(PrefStore::HasKey("someone.else"));
  EXPECT_EQ(PrefStore::Keys(), std::vector<std::string>{"Nos"});
}

INSTANTIATE_TEST_SUITE_P(Storage, PrefStoreSemantics, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "SqliteFile" : "InMemory"; });

class PrefStoreFile : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Clear();
    dir = FreshDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    path = dir / "profile.db";
  }
  void TearDown() override {
    PrefStore::Close();
    fs::remove_all(dir);
  }
  fs::path dir;
  fs::path path;
};

TEST_F(PrefStoreFile, EveryAcknowledgedWriteSurvivesSigkill) {
  int pipe_fds[2];
  ASSERT_EQ(pipe(pipe_fds), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipe_fds[0]);
    OpenFile(path);
    for (int i = 0;; ++i) {
      PrefStore::SetInt("k" + std::to_string(i), i);
      if (write(pipe_fds[1], &i, sizeof i) != sizeof i) _exit(1);
    }
  }
  close(pipe_fds[1]);
  int last = -1;
  for (int i = 0; i < 300; ++i)
    ASSERT_EQ(read(pipe_fds[0], &last, sizeof last), ssize_t(sizeof last));
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  // Drain what the child acknowledged before it died.
  int more = 0;
  while (read(pipe_fds[0], &more, sizeof more) == ssize_t(sizeof more)) last = more;
  close(pipe_fds[0]);
  ASSERT_TRUE(WIFSIGNALED(status));

  std::string notice;
  OpenFile(path, &notice);
  EXPECT_EQ(notice, "");
  for (int i = 0; i <= last; ++i) ASSERT_EQ(PrefStore::GetInt("k" + std::to_string(i), -1), i) << i;
}

TEST_F(PrefStoreFile, DamagedFileIsKeptAsideAndAFreshProfileStarts) {
  const std::string garbage(4096, 'x');
  std::ofstream(path, std::ios::binary) << garbage;
  std::string notice;
  OpenFile(path, &notice);

  std::vector<fs::path> aside;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().filename().string().starts_with("profile.db.damaged-"))
      aside.push_back(entry.path());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadFile(aside[0]), garbage) << "the damaged file is kept as it was";
  EXPECT_NE(notice.find(path.string() + " could not be read"), std::string::npos) << notice;
  EXPECT_NE(notice.find("kept as " + aside[0].string()), std::string::npos) << notice;

  PrefStore::SetInt("Cash", 50);
  OpenFile(path, &notice);
  EXPECT_EQ(notice, "");
  EXPECT_EQ(PrefStore::GetInt("Cash"), 50);
}

TEST_F(PrefStoreFile, DatabaseOfAnotherProgramIsNotTakenForAProfile) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE notes(body TEXT); INSERT INTO notes VALUES('mine');",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  std::string notice;
  OpenFile(path, &notice);
  EXPECT_NE(notice.find("it is not a profile database"), std::string::npos) << notice;
  EXPECT_FALSE(PrefStore::HasKey("body"));
  PrefStore::SetInt("Cash", 1);  // the fresh profile works
  EXPECT_EQ(PrefStore::GetInt("Cash"), 1);
}

TEST_F(PrefStoreFile, FullDiskKeepsPlayingOnMemoryReportsOnceAndSavesWhenItCan) {
  {
    auto opened = SqlitePrefStorage::Open(path);
    PrefStore::Open(std::move(opened.storage));
  }
  PrefStore::SetInt("Cash", 700);
  // Fill the database to its cap: no further page can be added.
  auto opened = SqlitePrefStorage::Open(path);
  auto* storage = static_cast<SqlitePrefStorage*>(opened.storage.get());
  storage->LimitSizeForTesting(1);
  PrefStore::Open(std::move(opened.storage));
  const std::string big(8000, 'm');
  PrefStore::SetString("a", big);
  PrefStore::SetString("b", big);
  EXPECT_EQ(PrefStore::GetString("b"), big) << "the game plays on with the value in memory";
  EXPECT_TRUE(PrefStore::HasUnsavedChanges());
  int reports = 0;
  for (const auto& line : Log::Lines())
    if (line.starts_with("Cannot save the profile " + path.string())) ++reports;
  EXPECT_EQ(reports, 1);

  storage->LimitSizeForTesting(100000);
  PrefStore::SetInt("Medals", 2);
  EXPECT_FALSE(PrefStore::HasUnsavedChanges());
  OpenFile(path);
  EXPECT_EQ(PrefStore::GetInt("Cash"), 700) << "nothing already stored is lost";
  EXPECT_EQ(PrefStore::GetString("b"), big) << "the missed writes are saved with the next one";
  EXPECT_EQ(PrefStore::GetInt("Medals"), 2);
}

TEST_F(PrefStoreFile, FolderThatCannotBeCreatedFallsBackToMemoryWithANotice) {
  std::ofstream(dir / "blocker") << "a file where a folder should be";
  std::string notice;
  OpenFile(dir / "blocker" / "profile.db", &notice);
  EXPECT_NE(notice.find("the game runs on a profile kept in memory"), std::string::npos) << notice;
  PrefStore::SetInt("Cash", 5);
  EXPECT_EQ(PrefStore::GetInt("Cash"), 5);
  EXPECT_EQ(ReadFile(dir / "blocker"), "a file where a folder should be");
}

}  // namespace
}  // namespace ls
