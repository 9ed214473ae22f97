// The data loader: any bytes as any one data file load or stop with a
// DataError; nothing else may escape, and nothing may crash.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/GameData.h"

namespace {
namespace fs = std::filesystem;

struct Folder {
  fs::path dir;
  std::vector<std::string> files;  // the data files, in a fixed order
};

const Folder& TestFolder() {
  static const Folder folder = [] {
    Folder f;
    f.dir = fs::temp_directory_path() / ("longshot-fuzz-data-" + std::to_string(getpid()));
    fs::remove_all(f.dir);
    fs::create_directories(f.dir);
    for (const auto& entry : fs::directory_iterator(content::DefaultDataFolder()))
      if (entry.path().extension() == ".json") f.files.push_back(entry.path().filename().string());
    std::sort(f.files.begin(), f.files.end());
    return f;
  }();
  return folder;
}

void Write(const fs::path& path, const uint8_t* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

}  // namespace

// The first byte picks the file the rest becomes; the others are the shipped ones.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Folder& folder = TestFolder();
  if (size < 1 || folder.files.empty()) return 0;
  const size_t target = data[0] % folder.files.size();
  // Only the file fuzzed last time differs from the shipped one.
  static size_t last = SIZE_MAX;
  for (size_t i = 0; i < folder.files.size(); ++i) {
    if (i == target) {
      Write(folder.dir / folder.files[i], data + 1, size - 1);
    } else if (i == last || last == SIZE_MAX) {
      fs::copy_file(content::DefaultDataFolder() / folder.files[i], folder.dir / folder.files[i],
                    fs::copy_options::overwrite_existing);
    }
  }
  last = target;
  try {
    content::LoadGameData(folder.dir);
  } catch (const content::DataError& e) {
    // The one line names the file it is about.
    if (std::string(e.what()).find(folder.dir.string()) != 0) __builtin_trap();
  }
  return 0;
}
