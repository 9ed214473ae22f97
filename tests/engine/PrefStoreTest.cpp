// The profile store: typed entries, write-through, durability and bad files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/fsuid.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/SqlitePrefStorage.h"

namespace ls {
namespace {
namespace fs = std::filesystem;

// The process id in the name keeps test runs going at the same time apart. Whatever an earlier run
// or call left under that name is removed first, so the folder returned exists and is empty.
fs::path FreshDir(const std::string& name) {
  fs::path dir =
      fs::temp_directory_path() / ("longshot-test-" + name + "-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// Binary mode leaves the bytes untouched, so two results can be compared byte for byte. A file
// that cannot be opened reads as an empty string, not as an error.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Tests call this again on a path already in use to replace the open store, so that later reads
// show what reached the disk. Pass `notice` where the outcome of opening matters; a null one is
// skipped.
void OpenFile(const fs::path& path, std::string* notice = nullptr) {
  auto opened = SqlitePrefStorage::Open(path);
  if (notice) *notice = opened.notice;
  PrefStore::Open(std::move(opened.storage));
}

// The same semantics whichever storage is behind the store.
class PrefStoreSemantics : public ::testing::TestWithParam<bool> {
 protected:
  // The parameter picks the storage: true for a database file, false for memory. In the memory
  // case dir_ stays empty, and TearDown relies on that to know there is no folder to remove.
  void SetUp() override {
    Log::Clear();
    if (GetParam()) {
      dir_ = FreshDir("semantics");
      OpenFile(dir_ / "profile.db");
    } else {
      PrefStore::OpenInMemory();
    }
  }
  // The store is closed before its folder goes, so the database is not deleted while still open.
  void TearDown() override {
    PrefStore::Close();
    if (!dir_.empty()) fs::remove_all(dir_);
  }
  // Reopens a file store, so that the checks read what was stored.
  void Reopen() {
    // A memory store has nothing to load again, so it is left as it is and the same checks then
    // read its live values.
    if (GetParam()) OpenFile(dir_ / "profile.db");
  }
  fs::path dir_;
};

// Without a second argument the default is 0, 0.0f or an empty string. The HasKey check comes
// after GetInt on the same key, so it also shows that reading a missing key does not create it.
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
  // The lowest int is written as a subtraction because 2147483648 does not fit in an int, so
  // negating that literal would give a wider type.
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
  // The string replaces the stored int instead of sitting beside it: after the reopen
  // GetInt("mode") falls back to 0, although 3 was stored under that key before.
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
  // Writing after the wipe checks the order as well: the list of keys must hold exactly this one,
  // so the wipe may neither leave older keys in the file nor take the later write with it.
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
    // The folder is named after the running test, so tests in one process do not share files.
    // Nothing is opened here, since each test first decides what lies at `path`.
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

// A child process stores k0, k1 and so on, and sends each number through a pipe only after SetInt
// has returned. Each number the parent reads therefore stands for a write the store has
// acknowledged. The child is then killed with no chance to clean up, and the parent looks for
// those keys in the file. A key stored but not yet announced may exist too; it is not checked.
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
      // _exit ends the child without running the parent's test teardown or exit handlers in it.
      // The loop has no other way out, so normally only the signal stops it.
      if (write(pipe_fds[1], &i, sizeof i) != sizeof i) _exit(1);
    }
  }
  // The parent must give up its own copy of the write end. Otherwise the draining loop below would
  // never see the end of the pipe and would wait forever after the child's death.
  close(pipe_fds[1]);
  int last = -1;
  for (int i = 0; i < 300; ++i)
    ASSERT_EQ(read(pipe_fds[0], &last, sizeof last), ssize_t(sizeof last));
  kill(child, SIGKILL);
  int status = 0;
  // Once the child has been waited for, nothing more can enter the pipe, so draining it afterwards
  // gives the final acknowledged number.
  waitpid(child, &status, 0);
  // Drain what the child acknowledged before it died.
  int more = 0;
  while (read(pipe_fds[0], &more, sizeof more) == ssize_t(sizeof more)) last = more;
  close(pipe_fds[0]);
  // Tells death by the signal from the child's own _exit(1), which would mean that the pipe failed
  // and the test proved nothing.
  ASSERT_TRUE(WIFSIGNALED(status));

  std::string notice;
  OpenFile(path, &notice);
  // What a killed process leaves behind must open as a normal profile, not be taken for a damaged
  // one.
  EXPECT_EQ(notice, "");
  // The default is -1 because k0 holds 0, which a plain GetInt would also return for a missing
  // key.
  for (int i = 0; i <= last; ++i) ASSERT_EQ(PrefStore::GetInt("k" + std::to_string(i), -1), i) << i;
}

// Writes a database with the given SQL at `path`.
void MakeDatabase(const fs::path& path, const std::string& sql) {
  sqlite3* db = nullptr;
  // A failed ASSERT leaves only this helper; the calling test carries on with whatever file there
  // is.
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(db);
}

// A profile the game wrote, with a little in it.
void MakeProfile(const fs::path& path) {
  // Opens, writes and closes, so no store holds the file when the caller then alters its bytes or
  // permissions.
  OpenFile(path);
  PrefStore::SetInt("Cash", 700);
  PrefStore::SetString("Grenade", "unlocked");
  PrefStore::Close();
}

// Finds the profiles moved out of the way in `dir`. The -wal and -shm files SQLite may keep beside
// a database are left out, so one profile set aside counts as one entry.
std::vector<fs::path> KeptAside(const fs::path& dir) {
  std::vector<fs::path> aside;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("profile.db.damaged-") && !name.ends_with("-wal") &&
        !name.ends_with("-shm"))
      aside.push_back(entry.path());
  }
  return aside;
}

// Counts from the last Log::Clear, so a test that expects an exact number clears the log first.
int LinesStartingWith(const std::string& start) {
  int count = 0;
  for (const auto& line : Log::Lines()) count += line.starts_with(start);
  return count;
}

TEST_F(PrefStoreFile, AFileThatIsNotAGoodProfileIsKeptAsideAsItWasAndAFreshOneStarts) {
  // Goes in front of the tables in the cases below, so that each is refused for its own reason and
  // not already as "not a profile database".
  const std::string id = "PRAGMA application_id=1280528466;";
  const std::string wrong_form = "its profile table is not a table of key, kind and value";
  std::string random(3000, '\0');
  unsigned seed = 12345;
  // A fixed seed gives the same bytes on every run. Unsigned arithmetic wraps by definition, and
  // the shift skips the low bits, which repeat quickly in this kind of generator.
  for (char& c : random) c = char((seed = seed * 1103515245u + 12345u) >> 16);
  struct Case {
    const char* what;
    std::function<void()> make;
    std::string reason;  // empty: any reason SQLite gives
  } cases[] = {
      {"text", [&] { std::ofstream(path, std::ios::binary) << std::string(4096, 'x'); },
       "it is not a database"},
      {"one byte", [&] { std::ofstream(path, std::ios::binary) << "x"; }, "it is not a database"},
      {"random bytes", [&] { std::ofstream(path, std::ios::binary) << random; },
       "it is not a database"},
      {"another program's database",
       [&] {
         MakeDatabase(path, "CREATE TABLE notes(body TEXT); INSERT INTO notes VALUES('mine');");
       },
       "it is not a profile database"},
      {"no profile table", [&] { MakeDatabase(path, id + "CREATE TABLE other(x);"); },
       "it has no profile table"},
      {"other columns",
       [&] {
         MakeDatabase(path, id + "CREATE TABLE prefs(name TEXT, number INTEGER);"
                                 "INSERT INTO prefs VALUES('Cash', 5);");
       },
       wrong_form},
      {"no value column",
       [&] {
         MakeDatabase(path, id + "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER);"
                                 "INSERT INTO prefs VALUES('Cash', 0);");
       },
       wrong_form},
      {"a view named prefs",
       [&] {
         // The view has the expected column names and a readable row, yet it must be refused
         // because it is not a table.
         MakeDatabase(path, id + "CREATE TABLE t(key TEXT PRIMARY KEY, kind INTEGER, value);"
                                 "INSERT INTO t VALUES('Cash', 0, 5);"
                                 "CREATE VIEW prefs AS SELECT * FROM t;");
       },
       wrong_form},
      {"a damaged page",
       [&] {
         MakeProfile(path);
         // Opening for both input and output keeps the existing contents. Bytes 4096 to 8191 are
         // overwritten while the SQLite header at the start stays intact, so the file still looks
         // like a database until its pages are read.
         std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
         f.seekp(4096);
         f << std::string(4096, '\x5a');
       },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The store from the previous case still has its file in this folder, so it is closed before
    // the folder is emptied.
    PrefStore::Close();
    Log::Clear();
    fs::remove_all(dir);
    fs::create_directories(dir);
    c.make();
    // Read before opening, because opening moves the file away from `path`.
    const std::string original = ReadFile(path);
    std::string notice;
    OpenFile(path, &notice);

    const std::vector<fs::path> aside = KeptAside(dir);
    EXPECT_EQ(aside.size(), 1u) << notice;
    // Goes on to the next case instead of ending the test, and keeps aside[0] from being read when
    // nothing was set aside.
    if (aside.size() != 1) continue;
    EXPECT_TRUE(ReadFile(aside[0]) == original) << "the file is kept byte for byte as it was";
    const std::string head = "The profile " + path.string() + " could not be read (";
    const std::string tail = "): it was kept as " + aside[0].string() +
                             " and a fresh profile was started at " + path.string();
    if (!c.reason.empty()) {
      EXPECT_EQ(notice, head + c.reason + tail);
    }
    EXPECT_TRUE(notice.starts_with(head) && notice.ends_with(tail)) << notice;
    EXPECT_TRUE(PrefStore::Keys().empty()) << "nothing of the bad file is loaded";

    PrefStore::SetInt("Cash", 50);
    EXPECT_EQ(LinesStartingWith("Cannot save"), 0);
    // Opening the fresh file a second time must give no notice: it has to be a valid profile
    // itself, not just a working store in memory.
    OpenFile(path, &notice);
    EXPECT_EQ(notice, "");
    EXPECT_EQ(PrefStore::GetInt("Cash"), 50) << "the fresh profile saves";
  }
}

// A header whose write version is past what SQLite writes (found by the
// profile fuzzer) opens for reading only, whatever the folder allows: no
// write would ever be saved. The file is kept and its values carry on.
TEST_F(PrefStoreFile, AProfileInAFormThatCannotBeWrittenIsKeptAsideAndItsValuesCarryOn) {
  MakeProfile(path);
  {
    std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
    // Byte 18 of an SQLite header is the write version and byte 19 the read version. The value put
    // here is 129, above the highest known version 2, while the read version is untouched, so the
    // values can still be read.
    f.seekp(18);
    f.put('\x81');
  }
  const std::string original = ReadFile(path);
  std::string notice;
  OpenFile(path, &notice);

  const std::vector<fs::path> aside = KeptAside(dir);
  ASSERT_EQ(aside.size(), 1u) << notice;
  EXPECT_TRUE(ReadFile(aside[0]) == original) << "the file is kept byte for byte as it was";
  EXPECT_EQ(notice, "The profile " + path.string() +
                        " is in a form this game can read but not write: it was kept as " +
                        aside[0].string() + " and a fresh profile was started at " + path.string() +
                        " with its values");
  EXPECT_EQ(PrefStore::GetInt("Cash"), 700);
  EXPECT_EQ(PrefStore::GetString("Grenade"), "unlocked");

  PrefStore::SetInt("Cash", 50);
  EXPECT_EQ(LinesStartingWith("Cannot save"), 0);
  OpenFile(path, &notice);
  EXPECT_EQ(notice, "");
  EXPECT_EQ(PrefStore::GetInt("Cash"), 50) << "the fresh profile saves";
  // Grenade was not set again after the file was replaced, so finding it here shows that the old
  // values were written to the fresh file and not only held in memory.
  EXPECT_EQ(PrefStore::GetString("Grenade"), "unlocked");
}

// Root writes into read-only folders and files, so when the tests run as
// root the checks on them run with the file-system rights of "nobody".
class OrdinaryUser {
 public:
  explicit OrdinaryUser(const fs::path& dir) {
    if (geteuid() != 0) return;
    // The folder changes owner while the process still has root's rights; afterwards "nobody" can
    // create files in it and change its permissions.
    active_ = chown(dir.c_str(), kNobody, kNobody) == 0;
    if (active_) setfsuid(kNobody);
    // setfsuid reports no failure: it returns the previous id either way. The second call
    // therefore reveals whether the first took effect.
    active_ = active_ && setfsuid(kNobody) == int(kNobody);  // returns the uid now in force
  }
  ~OrdinaryUser() {
    if (active_) setfsuid(0);
  }
  // A process that is not root needs no switch, so it counts as ready although active_ is false.
  bool Ok() const { return active_ || geteuid() != 0; }

 private:
  static constexpr uid_t kNobody = 65534;
  bool active_ = false;
};

// A small tmpfs (root only): a real full disk, a real read-only mount.
class SmallDisk {
 public:
  explicit SmallDisk(const fs::path& at) : at_(at) {
    mounted_ = mount("tmpfs", at.c_str(), "tmpfs", 0, "size=512k") == 0;
  }
  ~SmallDisk() {
    // Detaching works even if a file on the disk is still open, as after an ASSERT that left the
    // test early.
    if (mounted_) umount2(at_.c_str(), MNT_DETACH);
  }
  bool Ok() const { return mounted_; }
  void ReadOnly(bool read_only) {
    // Linux refuses to make a mount read-only while a file on it is open for writing, so the store
    // must be closed before this is called with true.
    ASSERT_EQ(
        mount(nullptr, at_.c_str(), nullptr, MS_REMOUNT | (read_only ? MS_RDONLY : 0), "size=512k"),
        0)
        << std::strerror(errno);
  }
  // Writes a file until the disk has no room left.
  void Fill() {
    const int fd = open((at_ / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    const std::string block(4096, 'f');
    while (write(fd, block.data(), block.size()) > 0) {
    }
    close(fd);
  }
  void Free() { fs::remove(at_ / "filler"); }

 private:
  fs::path at_;
  bool mounted_ = false;
};

TEST_F(PrefStoreFile, AProfileThatCannotBeWrittenIsLoadedPlayedOnAndSavedOnceItCanBe) {
  struct Case {
    const char* what;
    bool on_small_disk;
    std::function<void(const fs::path&home, SmallDisk&disk)> lock, unlock;
  } cases[] = {
      {"read-only folder", false,
       [](const fs::path& home, SmallDisk&) { fs::permissions(home, fs::perms(0555)); },
       [](const fs::path& home, SmallDisk&) { fs::permissions(home, fs::perms(0755)); }},
      {"read-only file", false,
       [](const fs::path& home, SmallDisk&) {
         // Only the file loses its write permission; the folder still accepts new files, unlike in
         // the case above.
         fs::permissions(home / "profile.db", fs::perms(0444));
       },
       [](const fs::path& home, SmallDisk&) {
         fs::permissions(home / "profile.db", fs::perms(0644));
       }},
      {"read-only mount", true, [](const fs::path&, SmallDisk& disk) { disk.ReadOnly(true); },
       [](const fs::path&, SmallDisk& disk) { disk.ReadOnly(false); }},
      {"full disk", true, [](const fs::path&, SmallDisk& disk) { disk.Fill(); },
       [](const fs::path&, SmallDisk& disk) { disk.Free(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PrefStore::Close();
    Log::Clear();
    const fs::path home = dir / (c.on_small_disk ? "disk" : "home");
    fs::create_directories(home);
    // Built for each case, so as root the "home" folder is a small tmpfs too. Without root the
    // mount fails, and cases that do not need it run in the plain folder.
    SmallDisk disk(home);
    if (c.on_small_disk && !disk.Ok()) {
      std::printf("[ SKIPPED  ] %s: mounting a tmpfs needs root\n", c.what);
      continue;
    }
    // Comes after the mount, so that the owner is set on the mounted folder and not on the one it
    // hides. Declared after `disk`, it is also destroyed first, which restores root's rights
    // before the unmounting.
    OrdinaryUser user(home);
    ASSERT_TRUE(user.Ok());
    const fs::path profile = home / "profile.db";
    // Without root the two folder cases share one profile; this puts Cash back to 700 before the
    // second.
    MakeProfile(profile);

    c.lock(home, disk);
    std::string notice;
    OpenFile(profile, &notice);
    EXPECT_EQ(notice, "") << "the profile is not given up";
    EXPECT_EQ(PrefStore::GetInt("Cash"), 700) << "what can be read is loaded";
    EXPECT_EQ(PrefStore::GetString("Grenade"), "unlocked");
    PrefStore::SetInt("Cash", 800);
    PrefStore::SetInt("Medals", 1);
    EXPECT_EQ(PrefStore::GetInt("Cash"), 800) << "the game plays on in memory";
    EXPECT_TRUE(PrefStore::HasUnsavedChanges());
    EXPECT_EQ(LinesStartingWith("Cannot save the profile " + profile.string() + " ("), 1)
        << "said once";

    c.unlock(home, disk);
    // One write after the obstacle is gone must save the whole backlog: Cash and Medals from
    // before, along with Health.
    PrefStore::SetInt("Health", 40);
    EXPECT_FALSE(PrefStore::HasUnsavedChanges());
    EXPECT_EQ(LinesStartingWith("Saved the profile " + profile.string() + " again"), 1);
    OpenFile(profile, &notice);
    EXPECT_EQ(notice, "");
    EXPECT_EQ(PrefStore::GetInt("Cash"), 800) << "the changes made meanwhile are saved";
    EXPECT_EQ(PrefStore::GetInt("Medals"), 1);
    EXPECT_EQ(PrefStore::GetInt("Health"), 40);
    EXPECT_EQ(PrefStore::GetString("Grenade"), "unlocked");
    EXPECT_TRUE(KeptAside(home).empty()) << "a good profile is never set aside";
    PrefStore::Close();
  }
}

TEST_F(PrefStoreFile, FullDiskKeepsPlayingOnMemoryReportsOnceAndSavesWhenItCan) {
  {
    auto opened = SqlitePrefStorage::Open(path);
    PrefStore::Open(std::move(opened.storage));
  }
  PrefStore::SetInt("Cash", 700);
  // Fill the database to its cap: no further page can be added.
  auto opened = SqlitePrefStorage::Open(path);
  // The pointer is taken before the store receives the storage, and is used only until OpenFile
  // below puts another storage in its place.
  auto* storage = static_cast<SqlitePrefStorage*>(opened.storage.get());
  storage->LimitSizeForTesting(1);
  PrefStore::Open(std::move(opened.storage));
  // Each string is long enough to need new pages, which the limit forbids. Two such writes are
  // made to show that the failure is reported once, not once per write.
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
  // A regular file stands where the profile's parent folder would have to be, so creating that
  // folder fails even for root.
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
