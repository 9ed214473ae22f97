/*
 * Answers reads from the cache and sends each change through Save, which adds whatever earlier
 * commits failed to store. The cache is updated before the commit, so a value stays readable even
 * when storage refuses it. Setting or deleting with no store open starts one in memory, while
 * reading then just finds nothing.
 */
#include "engine/PrefStore.h"

#include "engine/Log.h"

namespace ls {

void PrefStore::Open(std::unique_ptr<PrefStorage> storage) {
  // Empties the cache first, so that no entry of the previous profile shows through; changes it
  // had not saved are dropped.
  Close();
  storage_ = std::move(storage);
  for (auto& change : storage_->LoadAll()) cache_[change.key] = std::move(change.value);
}

void PrefStore::OpenInMemory() {
  Open(std::make_unique<MemoryPrefStorage>());
}

void PrefStore::Close() {
  storage_.reset();
  cache_.clear();
  unsaved_.clear();
  wipePending_ = false;
  failureReported_ = false;
}

const PrefValue* PrefStore::Find(std::string_view key) {
  auto it = cache_.find(key);
  // Points into the cache: valid until Open, Close or DeleteAll clears it, and a later write to
  // the key changes the value behind it.
  return it == cache_.end() ? nullptr : &it->second;
}

int PrefStore::GetInt(std::string_view key, int default_value) {
  const PrefValue* v = Find(key);
  // Types are not converted: after SetFloat("a", 2.0f), GetInt("a", 7) gives 7.
  return v && std::holds_alternative<int>(*v) ? std::get<int>(*v) : default_value;
}

float PrefStore::GetFloat(std::string_view key, float default_value) {
  const PrefValue* v = Find(key);
  return v && std::holds_alternative<float>(*v) ? std::get<float>(*v) : default_value;
}

std::string PrefStore::GetString(std::string_view key, const std::string& default_value) {
  const PrefValue* v = Find(key);
  return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : default_value;
}

void PrefStore::SetInt(std::string_view key, int value) {
  Write(key, value);
}
void PrefStore::SetFloat(std::string_view key, float value) {
  Write(key, value);
}
void PrefStore::SetString(std::string_view key, const std::string& value) {
  Write(key, value);
}

bool PrefStore::HasKey(std::string_view key) {
  return Find(key) != nullptr;
}

std::vector<std::string> PrefStore::Keys() {
  std::vector<std::string> keys;
  for (const auto& [key, value] : cache_) keys.push_back(key);
  return keys;
}

void PrefStore::Write(std::string_view key, PrefValue value) {
  if (!storage_) OpenInMemory();
  auto it = cache_.find(key);
  if (it == cache_.end())
    it = cache_.emplace(std::string(key), std::move(value)).first;
  else
    it->second = std::move(value);
  Save({{it->first, it->second}}, false);
}

void PrefStore::DeleteAll() {
  if (!storage_) OpenInMemory();
  cache_.clear();
  // Left in place, these would be written back by Save right after the wipe.
  unsaved_.clear();
  Save({}, true);
}

void PrefStore::Save(std::vector<PrefStorage::Change> changes, bool wipe) {
  // What failed earlier goes with this commit, so one success saves it all.
  const bool retrying = HasUnsavedChanges();
  // A wipe that failed is still owed and goes before newer changes: if DeleteAll fails, a later
  // SetInt("a", 1) commits the wipe and then a = 1.
  wipe = wipe || wipePending_;
  for (auto& [key, value] : unsaved_) {
    bool superseded = false;
    // The newer value wins: if a = 1 failed and a = 2 is now being written, only 2 is sent.
    for (const auto& c : changes) superseded = superseded || c.key == key;
    if (!superseded) changes.push_back({key, value});
  }
  std::string error;
  if (storage_->Commit(wipe, changes, &error)) {
    unsaved_.clear();
    wipePending_ = false;
    if (retrying && failureReported_) {
      Log::Write("Saved " + storage_->Describe() + " again: every change is stored");
      failureReported_ = false;
    }
    return;
  }
  wipePending_ = wipe;
  for (auto& c : changes) unsaved_[c.key] = c.value;
  if (!failureReported_) {
    // Stays set until a retry gets through, so a full disk is not logged at every write.
    failureReported_ = true;
    Log::Write("Cannot save " + storage_->Describe() + " (" + error +
               "): the game goes on, but changes from now on are lost when it closes. "
               "Free some disk space or make the folder writable.");
  }
}

}  // namespace ls
