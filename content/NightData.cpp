/*
 * Turns night_missions.json into a NightMission, stopping with a DataError at the first value that
 * breaks a rule. LoadNightMissions parses the whole file, then walks it through Field, which pairs
 * a JSON value with the path that led to it; stepping down makes a new Field with a longer path,
 * so a failed check can say where it happened. ReadLevel fills one level and turns enemy kind
 * names into indices of the list passed in, so that list must be loaded first. Fields hold
 * references to the parsed root and the file name, which must outlive them.
 */
#include "content/NightData.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <string>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "content/GameData.h"

namespace content {
namespace {

using nlohmann::json;

// A value as a message shows it: short, and never walked to its bottom.
std::string Shown(const json& j) {
  // Structured values are answered by type or size before dump() is reached, because dump()
  // recurses and deep nesting could exhaust the stack. What remains is a scalar or a flat array of
  // at most four.
  if (j.is_object()) return "an object";
  if (j.is_array())
    for (const json& entry : j)
      if (entry.is_structured()) return "an array of " + std::to_string(j.size());
  if (j.is_array() && j.size() > 4) return "an array of " + std::to_string(j.size());
  std::string text = j.dump();
  // 41 bytes of text become the first 37 plus three dots, so 40 at most.
  return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

// A place in the file, for reading a value there and saying what is wrong with it.
class Field {
 public:
  Field(const json& value, const std::string& file, std::string path)
      : value_(value), file_(file), path_(std::move(path)) {}

  // Callers read the value right after their check, with no else, and so rely on this never
  // returning.
  [[noreturn]] void Fail(const std::string& expected) const {
    throw DataError(file_ + ": " + Where() + ": expected " + expected + ", got " + Shown(value_));
  }
  Field operator[](const char* key) const {
    if (!value_.is_object()) Fail("an object");
    auto it = value_.find(key);
    if (it == value_.end())
      throw DataError(file_ + ": " + Where() + ": expected a field \"" + key + "\"");
    return Field(*it, file_, path_ + "/" + key);
  }
  // Does no bounds check, and an index past the end of a const json is undefined behaviour, so
  // call Array() first.
  Field operator[](size_t i) const {
    return Field(value_[i], file_, path_ + "/" + std::to_string(i));
  }
  // An array of `count` entries exactly, or of at least `at_least`.
  size_t Array(size_t at_least, const std::string& what, bool exactly = false) const {
    if (!value_.is_array()) Fail("an array of " + what);
    if (value_.size() < at_least || (exactly && value_.size() != at_least))
      Fail(std::to_string(at_least) + " " + what);
    return value_.size();
  }
  int Int(int min) const {
    // is_number_integer() holds for unsigned values too, and one of 2^63 or more would turn
    // negative in get<long long>(), so it is compared as unsigned first. 3.0 is parsed as a float
    // and refused.
    const bool fits = value_.is_number_integer() && !(value_.is_number_unsigned() &&
                                                      value_.get<unsigned long long>() > INT32_MAX);
    if (!fits || value_.get<long long>() < min || value_.get<long long>() > INT32_MAX)
      Fail("an integer of at least " + std::to_string(min));
    return value_.get<int>();
  }
  float Float() const {
    if (!IsFloat(value_)) Fail("a number from -3.4e38 to 3.4e38");
    return value_.get<float>();
  }
  float Seconds() const {
    const float v = Float();
    // Tested after the conversion to float, so a positive number small enough to become 0 is
    // refused too.
    if (!(v > 0.0f)) Fail("a number of seconds above 0");
    return v;
  }
  glm::vec3 Vec3() const {
    if (!value_.is_array() || value_.size() != 3 || !IsFloat(value_[0]) || !IsFloat(value_[1]) ||
        !IsFloat(value_[2]))
      Fail("three numbers [x, y, z]");
    return {value_[0].get<float>(), value_[1].get<float>(), value_[2].get<float>()};
  }
  // A place on the shared ground, clear of its edge.
  glm::vec3 OnGround() const {
    const glm::vec3 v = Vec3();
    // 130 - 5 = 125, so x runs from -125 to 125 and z, centred on 60, from -65 to 185, both ends
    // included.
    const float reach = kGroundHalfWidth - kGroundMargin;
    if (std::fabs(v.x) > reach || std::fabs(v.z - kGroundCentreZ) > reach || v.y != 0.0f)
      Fail("a place on the ground: y 0, x from " + std::to_string(int(-reach)) + " to " +
           std::to_string(int(reach)) + ", z from " + std::to_string(int(kGroundCentreZ - reach)) +
           " to " + std::to_string(int(kGroundCentreZ + reach)));
    return v;
  }
  std::string String() const {
    if (!value_.is_string()) Fail("a string");
    return value_.get<std::string>();
  }

 private:
  static bool IsFloat(const json& j) {
    // The limit lies just under the largest float, so the later get<float>() cannot overflow.
    // Integers pass as well.
    return j.is_number() && std::isfinite(j.get<double>()) && std::fabs(j.get<double>()) <= 3.4e38;
  }
  std::string Where() const { return path_.empty() ? "/" : path_; }

  const json& value_;
  const std::string& file_;
  std::string path_;
};

json ReadFile(const std::filesystem::path& path) {
  std::error_code ec;
  // Folders and other special files are refused before the open, which may succeed on a folder on
  // some systems. A missing file passes both checks and fails at the open.
  const auto status = std::filesystem::status(path, ec);
  if (!ec && std::filesystem::is_directory(status))
    throw DataError(path.string() + ": cannot be read: it is a folder, not a file");
  if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    throw DataError(path.string() + ": cannot be read: it is not a regular file");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw DataError(path.string() + ": cannot be read: " + std::strerror(errno));
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  if (in.bad()) throw DataError(path.string() + ": cannot be read: " + std::strerror(errno));
  try {
    return json::parse(text);
  } catch (const json::exception& e) {
    std::string problem = e.what();
    // "[json.exception.parse_error.101] parse error at ...": the tag means nothing to a reader.
    if (problem.starts_with("[json.exception.")) problem = problem.substr(problem.find("] ") + 2);
    throw DataError(path.string() + ": is not valid JSON: " + problem);
  }
}

NightLevel ReadLevel(const Field& level, const std::vector<EnemyKind>& kinds) {
  NightLevel l;
  l.reward = level["reward"].Int(0);
  l.playerStart = level["playerStart"]["position"].OnGround();
  l.playerYaw = level["playerStart"]["yaw"].Float();
  const Field enemies = level["enemies"];
  const size_t n = enemies.Array(1, "enemy positions");
  for (size_t e = 0; e < n; ++e) l.enemies.push_back(enemies[e].OnGround());
  const Field kind_names = level["enemyKinds"];
  // The two lists run in parallel: three enemies need exactly three kind names, and entry e of
  // each describes the same enemy.
  kind_names.Array(n, "enemy kinds, one per enemy", true);
  for (size_t e = 0; e < n; ++e) {
    const std::string name = kind_names[e].String();
    // With two kinds, the second one's name gives 1, and an unknown name leaves k at 2, the list's
    // size. If a name occurs twice, the first wins.
    size_t k = 0;
    while (k < kinds.size() && kinds[k].name != name) ++k;
    if (k == kinds.size()) kind_names[e].Fail("an enemy kind of day_missions.json's enemyKinds");
    l.enemyKinds.push_back(int(k));
  }
  l.bombDrop = level["bombDrop"].OnGround();
  l.plantSite = level["plantSite"].OnGround();
  // OnGround() has held both heights to 0, so this is distance along the ground. From (0, 0, 0) to
  // (9, 0, 12) is exactly 15 and passes.
  if (glm::distance(l.bombDrop, l.plantSite) < kMinBombWalk)
    level["plantSite"].Fail("a plant site at least " + std::to_string(int(kMinBombWalk)) +
                            " m from the bomb drop");
  const Field buildings = level["buildings"];
  for (size_t b = 0, count = buildings.Array(0, "buildings"); b < count; ++b) {
    // The position goes through Vec3(), not OnGround(), so a building is not held to the ground's
    // limits.
    NightBuilding building{buildings[b]["position"].Vec3(), buildings[b]["size"].Vec3()};
    if (!(building.size.x > 0.0f && building.size.y > 0.0f && building.size.z > 0.0f))
      buildings[b]["size"].Fail("three sizes above 0");
    l.buildings.push_back(building);
  }
  return l;
}

}  // namespace

NightMission LoadNightMissions(const std::filesystem::path& folder,
                               const std::vector<EnemyKind>& kinds) {
  const std::filesystem::path path = folder / "night_missions.json";
  const std::string file = path.string();
  const json root = ReadFile(path);
  // The root's path is empty, so a bad reward in the fourth level is reported at
  // /GamePlayNM/levels/3/reward.
  const Field top = Field(root, file, "")["GamePlayNM"];
  NightMission mission;
  const Field levels = top["levels"];
  // Exactly ten, which is what lets the loop index 0 to 9 unchecked.
  levels.Array(10, "levels", true);
  for (size_t i = 0; i < 10; ++i) mission.levels.push_back(ReadLevel(levels[i], kinds));
  const Field lengths = top["scenes"];
  mission.scenes.opening = lengths["opening"].Seconds();
  mission.scenes.bombDrop = lengths["bombDrop"].Seconds();
  mission.scenes.plantSite = lengths["plantSite"].Seconds();
  return mission;
}

}  // namespace content
