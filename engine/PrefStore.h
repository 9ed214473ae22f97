#pragma once
// The player's profile: a flat store of typed entries (32-bit integers,
// 32-bit floats, strings) under case-sensitive keys.
//
// Reads come from a cache loaded when the store opens; every write goes to
// the cache and is committed to storage before it returns. When storage
// fails (a full disk, a read-only folder) the game goes on with the values in
// memory: the failure is logged once, nothing already stored is touched, and
// the next write that succeeds saves what was missed.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace ls {

using PrefValue = std::variant<int, float, std::string>;

// Where the profile is kept between runs.
class PrefStorage {
 public:
  virtual ~PrefStorage() = default;
  struct Change {
    std::string key;
    PrefValue value;
  };
  virtual std::vector<Change> LoadAll() = 0;
  // Applies the changes in one transaction, after wiping everything first
  // when `wipe_first` is set. On failure nothing of it is applied.
  virtual bool Commit(bool wipe_first, const std::vector<Change>& changes, std::string* error) = 0;
  // "the profile /home/p/.local/share/longshot/profile.db", for messages.
  virtual std::string Describe() const = 0;
  // The folder the profile's file is in; empty for storage without one.
  virtual std::filesystem::path Folder() const { return {}; }
};

class PrefStore {
 public:
  // Opens a store; the previous one is closed.
  static void Open(std::unique_ptr<PrefStorage> storage);
  // A store that lives only as long as the process (tests, scenarios).
  static void OpenInMemory();
  static void Close();
  static bool IsOpen() { return storage_ != nullptr; }
  // The folder of the open profile's file (empty in memory): what the game
  // keeps beside the profile goes there.
  static std::filesystem::path Folder() {
    return storage_ ? storage_->Folder() : std::filesystem::path();
  }

  static int GetInt(std::string_view key, int default_value = 0);
  static float GetFloat(std::string_view key, float default_value = 0.0f);
  static std::string GetString(std::string_view key, const std::string& default_value = "");
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, const std::string& value);
  static bool HasKey(std::string_view key);
  // Removes every key (the game's own and everyone else's).
  static void DeleteAll();

  // The stored value of a key as it is, for tools ("int 5", "string abc").
  static const PrefValue* Find(std::string_view key);
  static std::vector<std::string> Keys();
  // True while some change is kept in memory only because storage failed.
  static bool HasUnsavedChanges() { return wipePending_ || !unsaved_.empty(); }

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  static void Write(std::string_view key, PrefValue value);
  static void Save(std::vector<PrefStorage::Change> changes, bool wipe);

  static inline std::unique_ptr<PrefStorage> storage_;
  static inline std::unordered_map<std::string, PrefValue, Hash, std::equal_to<>> cache_;
  static inline std::unordered_map<std::string, PrefValue, Hash, std::equal_to<>> unsaved_;
  static inline bool wipePending_ = false;
  static inline bool failureReported_ = false;
};

// Storage that keeps nothing beyond the process.
class MemoryPrefStorage final : public PrefStorage {
 public:
  std::vector<Change> LoadAll() override { return {}; }
  bool Commit(bool, const std::vector<Change>&, std::string*) override { return true; }
  std::string Describe() const override { return "the in-memory profile"; }
};

}  // namespace ls
