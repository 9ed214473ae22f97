// The profile opener: any bytes as the profile file open without a crash,
// a file set aside is kept byte for byte, and the opened profile saves.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/SqlitePrefStorage.h"

namespace {
namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fs::path dir =
      fs::temp_directory_path() / ("longshot-fuzz-profile-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path path = dir / "profile.db";
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::ofstream(path, std::ios::binary) << bytes;

  ls::Log::Clear();
  auto opened = ls::SqlitePrefStorage::Open(path);
  const bool in_memory = opened.storage->Describe() == "the in-memory profile";
  ls::PrefStore::Open(std::move(opened.storage));
  for (const std::string& key : ls::PrefStore::Keys()) {
    ls::PrefStore::GetInt(key);
    ls::PrefStore::GetFloat(key);
    ls::PrefStore::GetString(key);
  }
  const int cash = ls::PrefStore::GetInt("Cash") ^ 1;
  ls::PrefStore::SetInt("Cash", cash);
  ls::PrefStore::SetString("Grenade", "unlocked");

  // A file set aside is exactly the bytes that were there.
  const std::string kept = " it was kept as ";
  if (size_t at = opened.notice.find(kept); at != std::string::npos) {
    at += kept.size();
    const fs::path aside = opened.notice.substr(at, opened.notice.find(" and a fresh", at) - at);
    if (ReadAll(aside) != bytes) __builtin_trap();
  }
  // What was written is there when the profile is opened again.
  if (!in_memory) {
    if (ls::PrefStore::HasUnsavedChanges()) __builtin_trap();
    auto again = ls::SqlitePrefStorage::Open(path);
    if (!again.notice.empty()) __builtin_trap();
    ls::PrefStore::Open(std::move(again.storage));
    if (ls::PrefStore::GetInt("Cash") != cash || ls::PrefStore::GetString("Grenade") != "unlocked")
      __builtin_trap();
  }
  ls::PrefStore::Close();
  return 0;
}
