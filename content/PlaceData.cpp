/*
 * Reads places.json into three lists of LevelPlace, one per game mode. LoadPlaces parses the file,
 * ReadMode holds a mode to its number of levels, and ReadPlace checks the values of one place
 * against their ranges. Field carries a value with its path through these steps, so the first bad
 * value ends the load with a DataError that says where it is.
 */
#include "content/PlaceData.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>

#include <nlohmann/json.hpp>

#include "content/GameData.h"

namespace content {
namespace {

using nlohmann::json;

// A value in places.json and its JSON path, for the messages.
struct Field {
  const json& value;
  const std::string& file;
  std::string path;

  [[noreturn]] void Fail(const std::string& expected) const {
    std::string got = value.dump();
    if (got.size() > 40) got = got.substr(0, 37) + "...";
    throw DataError(file + ": " + (path.empty() ? "/" : path) + ": expected " + expected +
                    ", got " + got);
  }
  Field operator[](const char* key) const {
    if (!value.is_object()) Fail("an object");
    auto it = value.find(key);
    if (it == value.end())
      throw DataError(file + ": " + (path.empty() ? "/" : path) + ": expected a field \"" + key +
                      "\"");
    return {*it, file, path + "/" + key};
  }
  // at() throws the JSON library's own exception past the end, not a DataError, so ReadMode
  // settles the size before indexing.
  Field operator[](size_t i) const { return {value.at(i), file, path + "/" + std::to_string(i)}; }
  int Int(int min, int max) const {
    // The cast needs max to be 0 or more, as it is for the callers here; a negative one would
    // become huge and let oversized values through to the signed comparison.
    if (!value.is_number_integer() ||
        (value.is_number_unsigned() && value.get<unsigned long long>() > (unsigned long long)max) ||
        value.get<long long>() < min || value.get<long long>() > max)
      Fail("an integer from " + std::to_string(min) + " to " + std::to_string(max));
    return int(value.get<long long>());
  }
  float Float(float min, float max) const {
    // Both bounds are allowed. The message cuts them to whole numbers, so pass whole ones.
    if (!value.is_number() || !(value.get<double>() >= min && value.get<double>() <= max))
      Fail("a number from " + std::to_string(int(min)) + " to " + std::to_string(int(max)));
    return value.get<float>();
  }
  // Gives the position of the matching name, compared letter for letter: "port" in kKinds gives 1.
  // A value that is not a string fails with the same list of choices.
  int OneOf(const std::vector<const char*>& names) const {
    if (value.is_string())
      for (size_t i = 0; i < names.size(); ++i)
        if (value.get<std::string>() == names[i]) return int(i);
    std::string list;
    for (const char* n : names) list += (list.empty() ? "" : ", ") + std::string(n);
    Fail("one of " + list);
  }
};

// ReadPlace casts the position in this list to PlaceKind, so the order must follow that enum:
// "farm" becomes PlaceKind(4). kSkies is tied to SkyKind in the same way.
const std::vector<const char*> kKinds = {"village", "port",   "compound", "city block",
                                         "farm",    "quarry", "desert",   "forest camp"};
const std::vector<const char*> kSkies = {"noon", "morning", "evening", "overcast", "night"};

LevelPlace ReadPlace(const Field& f) {
  LevelPlace p;
  const Field name = f["name"];
  if (!name.value.is_string() || name.value.get<std::string>().empty()) name.Fail("a name");
  p.name = name.value.get<std::string>();
  p.kind = PlaceKind(f["kind"].OneOf(kKinds));
  p.sky = SkyKind(f["sky"].OneOf(kSkies));
  // 1 << 30 fits an int and negatives are refused, so the cast keeps the value.
  p.seed = uint32_t(f["seed"].Int(0, 1 << 30));
  p.hills = f["hills"].Float(0.0f, 60.0f);
  p.trees = f["trees"].Int(0, 400);
  p.rocks = f["rocks"].Int(0, 400);
  p.cover = f["cover"].Int(0, 100);
  return p;
}

std::vector<LevelPlace> ReadMode(const Field& top, const char* mode, size_t levels) {
  const Field list = top[mode];
  if (!list.value.is_array()) list.Fail("an array of places");
  // Reports the count itself, since Fail() would show the start of the array's text instead.
  if (list.value.size() != levels)
    throw DataError(list.file + ": " + list.path + ": expected " + std::to_string(levels) +
                    " places, one per level, got " + std::to_string(list.value.size()));
  std::vector<LevelPlace> places;
  for (size_t i = 0; i < levels; ++i) places.push_back(ReadPlace(list[i]));
  return places;
}

}  // namespace

Places LoadPlaces(const std::filesystem::path& folder) {
  const std::string file = (folder / "places.json").string();
  std::ifstream in(file, std::ios::binary);
  if (!in) throw DataError(file + ": cannot be read: " + std::strerror(errno));
  json root;
  try {
    root = json::parse(in);
  } catch (const json::exception& e) {
    std::string why = e.what();
    if (why.starts_with("[json.exception.")) why = why.substr(why.find("] ") + 2);
    throw DataError(file + ": is not valid JSON: " + why);
  }
  const Field top{root, file, ""};
  Places places;
  // The keys must match the JSON exactly, "ComaignMode" included, and the counts are the levels of
  // each mode.
  places.rescue = ReadMode(top, "GamePlay", 10);
  places.campaign = ReadMode(top, "ComaignMode", 5);
  places.night = ReadMode(top, "GamePlayNM", 10);
  return places;
}

}  // namespace content
