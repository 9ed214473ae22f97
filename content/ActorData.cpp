// content/data/actors.json: where the hostages of each rescue level wait and
// how they follow, and where its breakable crates and explosive barrels stand. Checked as it is
// read, like the other data files: a mistake stops start-up naming the file, the JSON path and what
// was expected.
#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "content/GameData.h"

namespace content {
namespace {

using nlohmann::json;

// Writes at most about `budget` characters of a value, never walking a
// deeply nested one to its bottom.
void Abridge(const json& j, std::string* out, size_t budget) {
  // Stops the recursion once the budget is spent. With a budget of 4, [[1,2],3] gives "[[1,": the
  // comma fills the budget, the 2 is refused here and no bracket is closed. A single long string
  // is still written whole, so callers must cut the result.
  if (out->size() >= budget) return;
  if (!j.is_structured()) {
    *out += j.dump();
    return;
  }
  *out += j.is_array() ? '[' : '{';
  bool first = true;
  for (auto it = j.begin(); it != j.end() && out->size() < budget; ++it) {
    if (!first) *out += ',';
    first = false;
    if (j.is_object()) *out += json(it.key()).dump() + ':';
    Abridge(*it, out, budget);
  }
  if (out->size() < budget) *out += j.is_array() ? ']' : '}';
}

// A JSON value with the path that led to it, for error messages. It holds the value and the file
// name by reference, so the parsed document and the name must outlive it. A child refers to the
// document and not to its parent, which lets lookups be chained on a temporary Place.
class Place {
 public:
  Place(const json& value, const std::string& file, std::string path)
      : value_(value), file_(file), path_(std::move(path)) {}

  // Asks for 41 characters so that a text over the limit of 40 can be told from one that just
  // fits; a longer one becomes 37 characters and three dots.
  [[noreturn]] void Fail(const std::string& expected) const {
    std::string got;
    Abridge(value_, &got, 41);
    if (got.size() > 40) got = got.substr(0, 37) + "...";
    throw DataError(file_ + ": " + (path_.empty() ? "/" : path_) + ": expected " + expected +
                    ", got " + got);
  }
  // A missing field is reported at the parent's path, as it has no path of its own.
  Place operator[](const char* key) const {
    if (!value_.is_object()) Fail("an object");
    auto it = value_.find(key);
    if (it == value_.end())
      throw DataError(file_ + ": " + (path_.empty() ? "/" : path_) + ": expected a field \"" + key +
                      "\"");
    return Place(*it, file_, path_ + "/" + key);
  }
  // Does not check that the value is an array; callers go through Array or a size check first, so
  // that a mistake is reported as a DataError.
  Place operator[](size_t i) const {
    return Place(value_.at(i), file_, path_ + "/" + std::to_string(i));
  }
  size_t Array() const {
    if (!value_.is_array()) Fail("an array");
    return value_.size();
  }
  // Compares as a double before narrowing, so a number such as 1e300 is refused before it is
  // turned into a float.
  float Number(float min, float max) const {
    if (!value_.is_number() || !(value_.get<double>() >= min && value_.get<double>() <= max))
      Fail("a number from " + Text(min) + " to " + Text(max));
    return value_.get<float>();
  }
  int Int(int min, int max) const {
    if (!value_.is_number_integer() || value_.get<long long>() < min ||
        value_.get<long long>() > max)
      Fail("an integer from " + std::to_string(min) + " to " + std::to_string(max));
    return value_.get<int>();
  }
  // The size is checked before any index is used. The casts on the indices matter: a plain 0 could
  // also mean a null key, and the call would be ambiguous.
  glm::vec3 Vec3() const {
    if (!value_.is_array() || value_.size() != 3) Fail("three numbers [x, y, z]");
    return {(*this)[size_t(0)].Number(-1e4f, 1e4f), (*this)[size_t(1)].Number(-1e4f, 1e4f),
            (*this)[size_t(2)].Number(-1e4f, 1e4f)};
  }

 private:
  // Trims the zeros that to_string adds: 0.5 becomes "0.500000" and then "0.5", while 1000 becomes
  // "1000." and then "1000". The point stops the trimming before it reaches the zeros of the whole
  // number.
  static std::string Text(float v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
  }
  const json& value_;
  const std::string& file_;
  std::string path_;
};

json Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // Opening a folder as a stream can succeed on some systems, so it is ruled out by name.
  if (!in || std::filesystem::is_directory(path))
    throw DataError(path.string() + ": cannot be read");
  try {
    return json::parse(in);
  } catch (const json::exception& e) {
    std::string why = e.what();
    if (why.starts_with("[json.exception.")) why = why.substr(why.find("] ") + 2);
    throw DataError(path.string() + ": not valid JSON: " + why);
  }
}

}  // namespace

// Needs data.rescue and data.campaign to be filled already, because their level counts are what
// the lists here are checked against. On a mistake it throws and leaves data partly filled.
void LoadActorData(const std::filesystem::path& folder, GameData& data) {
  const std::filesystem::path path = folder / "actors.json";
  const json root = Read(path);
  const std::string file = path.string();
  Place hostages = Place(root, file, "")["hostages"];
  HostageTuning& tuning = data.actors.hostage;
  tuning.walkDistance = hostages["walkDistance"].Number(0, 1000);
  tuning.followRange = hostages["followRange"].Number(0, 1000);
  tuning.rescueRange = hostages["rescueRange"].Number(0, 1000);
  tuning.getDamage = hostages["getDamage"].Int(1, 100);
  // Demands exactly one list per rescue level, so that the index of a list is also the index of
  // its level. Ten rescue levels with nine lists stop the load.
  auto per_level = [&](const Place& levels, const char* where, const char* what) {
    const size_t count = levels.Array();
    if (count != data.rescue.levels.size())
      throw DataError(file + ": " + where + ": expected " +
                      std::to_string(data.rescue.levels.size()) + " levels, one list of " + what +
                      " each, got " + std::to_string(count));
    return count;
  };
  Place levels = hostages["GamePlay"];
  const size_t count = per_level(levels, "/hostages/GamePlay", "hostages");
  data.actors.rescueHostages.clear();
  for (size_t l = 0; l < count; ++l) {
    Place list = levels[l];
    std::vector<HostagePlace> places;
    for (size_t h = 0, n = list.Array(); h < n; ++h)
      places.push_back(HostagePlace{list[h]["position"].Vec3(), list[h]["yaw"].Number(-360, 360)});
    data.actors.rescueHostages.push_back(std::move(places));
  }
  // Crates and barrels share one layout, a list of positions per rescue level. An empty list is
  // allowed and still takes its place, which keeps the later levels in step.
  auto points = [&](const char* kind, std::vector<std::vector<glm::vec3>>& out) {
    Place levels = Place(root, file, "")[kind]["GamePlay"];
    out.clear();
    const std::string where = std::string("/") + kind + "/GamePlay";
    for (size_t l = 0, n = per_level(levels, where.c_str(), kind); l < n; ++l) {
      Place list = levels[l];
      std::vector<glm::vec3> places;
      for (size_t c = 0, m = list.Array(); c < m; ++c) places.push_back(list[c].Vec3());
      out.push_back(std::move(places));
    }
  };
  points("crates", data.actors.rescueCrates);
  points("barrels", data.actors.rescueBarrels);
  Place campaign = Place(root, file, "")["attackers"]["ComaignMode"];
  const size_t levels_count = campaign.Array();
  if (levels_count != data.campaign.levels.size())
    throw DataError(file + ": /attackers/ComaignMode: expected " +
                    std::to_string(data.campaign.levels.size()) +
                    " levels, one set of attackers each, got " + std::to_string(levels_count));
  data.actors.campaignAttackers.clear();
  for (size_t l = 0; l < levels_count; ++l) {
    LevelAttackers level;
    // Reads one kind of attacker for level l. The escorts field is looked up only for tankers; the
    // other kinds keep the default of AttackerRoute.
    auto routes = [&](const char* kind, std::vector<AttackerRoute>& out, bool escorted) {
      Place list = campaign[l][kind];
      for (size_t r = 0, n = list.Array(); r < n; ++r) {
        AttackerRoute route;
        Place path = list[r]["path"];
        const size_t points = path.Array();
        // A single point gives no direction to travel in, so a route needs a start and an end.
        if (points < 2) path.Fail("at least two points");
        for (size_t p = 0; p < points; ++p) route.path.push_back(path[p].Vec3());
        route.seconds = list[r]["seconds"].Number(0.5f, 3600);
        if (escorted) route.escorts = list[r]["escorts"].Int(0, 8);
        out.push_back(std::move(route));
      }
    };
    routes("helicopters", level.helicopters, false);
    routes("jets", level.jets, false);
    routes("tankers", level.tankers, true);
    data.actors.campaignAttackers.push_back(std::move(level));
  }
}

}  // namespace content
