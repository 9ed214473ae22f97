#include "content/GameData.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

namespace content {
namespace {

using nlohmann::json;

std::string Describe(const json& j) {
  std::string text = j.dump();
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return text;
}

// A place in a data file: the value and its JSON path, for messages.
class Node {
 public:
  Node(const json& value, std::string file, std::string path)
      : value_(value), file_(std::move(file)), path_(std::move(path)) {}

  [[noreturn]] void Fail(const std::string& expected) const {
    throw DataError(file_ + ": " + (path_.empty() ? "/" : path_) + ": expected " + expected +
                    ", got " + Describe(value_));
  }

  Node operator[](const char* key) const {
    if (!value_.is_object()) Fail("an object");
    auto it = value_.find(key);
    if (it == value_.end())
      throw DataError(file_ + ": " + (path_.empty() ? "/" : path_) + ": expected a field \"" + key +
                      "\"");
    return Node(*it, file_, path_ + "/" + key);
  }
  Node operator[](size_t i) const {
    return Node(value_.at(i), file_, path_ + "/" + std::to_string(i));
  }

  size_t Array(size_t at_least, const std::string& what) const {
    if (!value_.is_array()) Fail("an array of " + what);
    if (value_.size() < at_least)
      throw DataError(file_ + ": " + path_ + ": expected " + std::to_string(at_least) + " " + what +
                      ", got " + std::to_string(value_.size()));
    return value_.size();
  }
  int Int(int min = INT32_MIN) const {
    if (!value_.is_number_integer()) Fail("an integer");
    long long v = value_.get<long long>();
    if (v < min || v > INT32_MAX) Fail("an integer of at least " + std::to_string(min));
    return int(v);
  }
  float Float() const {
    if (!value_.is_number()) Fail("a number");
    return value_.get<float>();
  }
  bool Bool() const {
    if (!value_.is_boolean()) Fail("true or false");
    return value_.get<bool>();
  }
  int OneOf(const std::vector<std::string>& names) const {
    const std::string text = value_.is_string() ? value_.get<std::string>() : std::string();
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == text) return int(i);
    std::string list;
    for (const auto& n : names) list += (list.empty() ? "" : ", ") + n;
    Fail("one of " + list);
  }
  std::string String() const {
    if (!value_.is_string()) Fail("a string");
    return value_.get<std::string>();
  }
  glm::vec3 Vec3() const {
    if (!value_.is_array() || value_.size() != 3 || !value_[0].is_number() ||
        !value_[1].is_number() || !value_[2].is_number())
      Fail("three numbers [x, y, z]");
    return {value_[0].get<float>(), value_[1].get<float>(), value_[2].get<float>()};
  }

 private:
  const json& value_;
  std::string file_;
  std::string path_;
};

json ReadJson(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) throw DataError(path.string() + ": cannot be read: " + std::strerror(errno));
  try {
    return json::parse(in);
  } catch (const json::parse_error& e) {
    throw DataError(path.string() + ": is not valid JSON: " + e.what());
  }
}

DayMission ReadMission(const Node& node, int mode, size_t levels) {
  DayMission mission;
  mission.mode = node["mode"].Int();
  if (mission.mode != mode) node["mode"].Fail(std::to_string(mode));
  Node list = node["levels"];
  list.Array(levels, "levels");
  for (size_t i = 0; i < levels; ++i) {
    Node level = list[i];
    DayLevel l;
    l.reward = level["reward"].Int(0);
    if (mode == 2) l.killTarget = level["killTarget"].Int(1);
    l.playerStart = level["playerStart"]["position"].Vec3();
    l.playerYaw = level["playerStart"]["yaw"].Float();
    Node enemies = level["enemies"];
    for (size_t e = 0, n = enemies.Array(1, "enemy positions"); e < n; ++e)
      l.enemies.push_back(enemies[e].Vec3());
    l.goal = level["goal"].Vec3();
    Node scenery = level["scenery"];
    for (size_t b = 0, n = scenery.Array(0, "blocks"); b < n; ++b)
      l.scenery.push_back({scenery[b]["position"].Vec3(), scenery[b]["size"].Vec3()});
    mission.levels.push_back(std::move(l));
  }
  return mission;
}

AdSettings ReadAds(const Node& node) {
  const std::vector<std::string> moments = {"None", "AtCreation", "AtFirstUpdate", "AtActivation"};
  AdSettings a;
  a.korvInitOn = node["korvInitOn"].OneOf(moments);
  a.pellanInitOn = node["pellanInitOn"].OneOf(moments);
  a.dontDestroyOnload = node["dontDestroyOnload"].Bool();
  a.acceptConsentOnCreate = node["AcceptGDPRPVCOnCreate"].Bool();
  a.pellanAppId = node["Pellan_App_Id"].String();
  a.pellanBannerId = node["Pellan_Banner_Id"].String();
  a.pellanInterstitialId = node["Pellan_InterStitial_Id"].String();
  a.pellanRewardedVideoId = node["Pellan_RewardedVideo_Id"].String();
  a.korvGameId = node["KorvAdsId"].String();
  a.korvBanner = node["korvBanner"].String();
  a.korvTestMode = node["useKorvAdsTestMode"].Bool();
  a.toastTestMode = node["useToastTestMode"].Bool();
  return a;
}

std::unique_ptr<GameData>& Loaded() {
  static std::unique_ptr<GameData> data;
  return data;
}

}  // namespace

GameData LoadGameData(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / "day_missions.json";
  const json root = ReadJson(file);
  Node top(root, file.string(), "");
  GameData data;
  data.rescue = ReadMission(top["GamePlay"], 1, 10);
  data.campaign = ReadMission(top["ComaignMode"], 2, 5);
  Node loadout = top["loadout"];
  Node slots = loadout["slots"];
  for (size_t i = 0, n = slots.Array(11, "weapon slots"); i < n; ++i)
    data.loadout.slots.push_back(slots[i].String());
  data.loadout.shopGuns = loadout["shopGuns"].Int(1);
  if (size_t(data.loadout.shopGuns) + 2 > data.loadout.slots.size())
    loadout["shopGuns"].Fail("at most " + std::to_string(data.loadout.slots.size() - 2) +
                             " (one slot each from slot 2)");
  const std::filesystem::path ads_file = folder / "ads.json";
  const json ads = ReadJson(ads_file);
  data.ads = ReadAds(Node(ads, ads_file.string(), "")["mediator"]);
  const std::filesystem::path store_file = folder / "store.json";
  const json store = ReadJson(store_file);
  Node s(store, store_file.string(), "");
  data.store.pagePrefix = s["storePagePrefix"].String();
  data.store.scheme = s["storeScheme"].String();
  Node games = s["promotedGames"];
  for (size_t i = 0, n = games.Array(4, "promoted games"); i < n; ++i)
    data.store.promotedGames.push_back(games[i].String());
  return data;
}

void Load(const std::filesystem::path& folder) {
  Loaded() = std::make_unique<GameData>(LoadGameData(folder));
}

const GameData& Data() {
  if (!Loaded()) throw DataError("the game data was not loaded");
  return *Loaded();
}

std::filesystem::path DefaultDataFolder() {
  return LONGSHOT_DATA_DIR;
}

}  // namespace content
