/*
 * Reads the JSON data files into one GameData and stops at the first mistake with a DataError that
 * names the file and, for a bad value, its JSON path. ReadJson parses a file, Node walks the
 * result while it gathers the path, and the Read functions fill the structures through Node's
 * checked getters. LoadGameData runs them in a set order, as later steps are checked against the
 * slots, enemy kinds and levels read earlier. Load keeps the result in a single holder from which
 * Data serves it, so Load must succeed before Data is called.
 */
#include "content/GameData.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

namespace content {
namespace {

using nlohmann::json;

// Writes at most about `budget` characters of a value. Each level of nesting
// costs a character, so a deeply nested value is never walked to its bottom.
void Abridge(const json& j, std::string* out, size_t budget) {
  // Once the budget is spent every deeper call returns here, which also bounds the recursion.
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
  // A closing bracket appears only while there is budget left, so a value that was cut short also
  // looks unfinished.
  if (out->size() < budget) *out += j.is_array() ? ']' : '}';
}

// The budget is one more than the limit of 40, which shows whether the text was too long. If so,
// 37 characters and three dots bring it back to 40.
std::string Describe(const json& j) {
  std::string text;
  Abridge(j, &text, 41);
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return text;
}

// The largest magnitude a float holds; data numbers are read as floats.
constexpr double kFloatLimit = 3.4028234663852886e38;

// Drops the zeros to_string adds: 2.5 goes from "2.500000" to "2.5 m", and 3 from "3.000000" by
// way of "3." to "3 m".
std::string Metres(float value) {
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text + " m";
}

// A place in a data file: the value and its JSON path, for messages.
class Node {
 public:
  // The value is held by reference, so the parsed document must outlive every Node made from it.
  // File name and path are copies, so a child may outlive a temporary parent, as LoadGameData
  // relies on for the ads.
  Node(const json& value, std::string file, std::string path)
      : value_(value), file_(std::move(file)), path_(std::move(path)) {}

  [[noreturn]] void Fail(const std::string& expected) const {
    throw DataError(file_ + ": " + (path_.empty() ? "/" : path_) + ": expected " + expected +
                    ", got " + Describe(value_));
  }

  // Each step adds to the path: the price of the first rifle is reached as
  // /sniperShop/rifles/0/price. A missing field is reported at its parent's path.
  Node operator[](const char* key) const {
    if (!value_.is_object()) Fail("an object");
    auto it = value_.find(key);
    if (it == value_.end())
      throw DataError(file_ + ": " + (path_.empty() ? "/" : path_) + ": expected a field \"" + key +
                      "\"");
    return Node(*it, file_, path_ + "/" + key);
  }
  // For optional fields, which must be tested first because the lookup by key throws when the
  // field is absent.
  bool Has(const char* key) const { return value_.is_object() && value_.contains(key); }
  // Callers check the length through Array before they index.
  Node operator[](size_t i) const {
    return Node(value_.at(i), file_, path_ + "/" + std::to_string(i));
  }

  // The count is a minimum only. A caller that needs an exact length compares the returned size as
  // well, as ReadTrack does for its prices.
  size_t Array(size_t at_least, const std::string& what) const {
    if (!value_.is_array()) Fail("an array of " + what);
    if (value_.size() < at_least)
      throw DataError(file_ + ": " + path_ + ": expected " + std::to_string(at_least) + " " + what +
                      ", got " + std::to_string(value_.size()));
    return value_.size();
  }
  // Large unsigned numbers are refused before the signed read. Otherwise 18446744073709551615
  // would turn into -1 there and pass when min is left at INT32_MIN.
  int Int(int min = INT32_MIN) const {
    if (!value_.is_number_integer()) Fail("an integer");
    // Above INT64_MAX the number is held unsigned; it is out of range either way.
    if (value_.is_number_unsigned() && value_.get<unsigned long long>() > INT32_MAX)
      Fail("an integer of at least " + std::to_string(min));
    long long v = value_.get<long long>();
    if (v < min || v > INT32_MAX) Fail("an integer of at least " + std::to_string(min));
    return int(v);
  }
  // A JSON number may be a valid double and still not fit a float, such as 1e300; the range is
  // tested before the conversion.
  float Float() const {
    if (!IsFloat(value_)) Fail("a number from -3.4e38 to 3.4e38");
    return value_.get<float>();
  }
  bool Bool() const {
    if (!value_.is_boolean()) Fail("true or false");
    return value_.get<bool>();
  }
  // Returns the position of the first exact match, so the order of names is part of the result:
  // with the moments in ReadAds, "AtFirstUpdate" gives 2. A value that is not a string is looked
  // up as an empty text. No return follows Fail, which does not come back.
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
  // Fails on the whole array and not on one element, so that the message shows all the coordinates
  // together.
  glm::vec3 Vec3() const {
    if (!value_.is_array() || value_.size() != 3 || !IsFloat(value_[0]) || !IsFloat(value_[1]) ||
        !IsFloat(value_[2]))
      Fail("three numbers [x, y, z]");
    return {value_[0].get<float>(), value_[1].get<float>(), value_[2].get<float>()};
  }

 private:
  // The type is tested first, because reading a string as a double would throw the JSON library's
  // own error in place of a DataError.
  static bool IsFloat(const json& j) {
    return j.is_number() && std::fabs(j.get<double>()) <= kFloatLimit;
  }

  const json& value_;
  std::string file_;
  std::string path_;
};

// Follows the JSON path while a file is parsed, so that a file that is not
// valid JSON can say where it went wrong as well as how.
class PathTracker final : public nlohmann::json_sax<json> {
 public:
  std::string path;       // where parsing stopped
  std::string problem;    // the parser's reason
  std::string token;      // the text it stopped at
  bool overflow = false;  // a number too large for a double

  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool string(string_t&) override { return Value(); }
  bool binary(binary_t&) override { return Value(); }
  bool start_object(std::size_t) override { return Open(true); }
  // A key can only arrive inside an open object, so there is always a level to store it in. It
  // stays until the next key replaces it, and so names the member being read.
  bool key(string_t& name) override {
    levels_.back().key = name;
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(false); }
  bool end_array() override { return Close(); }
  // Builds the path from the outermost level inwards. An object adds its latest key, or nothing if
  // no key was read yet; an array adds its count of finished elements, which is also the index of
  // the one being read. Returning false ends the parse.
  bool parse_error(std::size_t, const std::string& last_token,
                   const nlohmann::detail::exception& e) override {
    token = last_token;
    // 406 is the JSON library's id for a number that overflows, such as 1e999. ReadJson words that
    // case as a range error, since the syntax itself is valid.
    overflow = e.id == 406;
    for (const Level& level : levels_) {
      if (level.object && level.key) path += "/" + *level.key;
      if (!level.object) path += "/" + std::to_string(level.count);
    }
    problem = e.what();
    // "[json.exception.parse_error.101] parse error at ...": the tag means nothing to a reader.
    if (problem.starts_with("[json.exception.")) problem = problem.substr(problem.find("] ") + 2);
    return false;
  }

 private:
  struct Level {
    bool object = false;
    std::optional<std::string> key;
    size_t count = 0;  // array elements already read
  };
  // Called for each finished value. A lone value at the root has no level to count in. Objects are
  // counted as well, though only arrays use the number.
  bool Value() {
    if (!levels_.empty()) ++levels_.back().count;
    return true;
  }
  bool Open(bool object) {
    levels_.push_back({object, std::nullopt, 0});
    return true;
  }
  // A closed container is itself one finished value of its parent, so it is counted after the pop.
  // In [[1,2],[3,x the first inner array raises the outer count to 1, the 3 raises the second
  // inner one to 1, and the error is placed at /1/1.
  bool Close() {
    levels_.pop_back();
    return Value();
  }
  std::vector<Level> levels_;
};

// Keeps the whole text in memory because a file that fails to parse is gone through a second time.
// The first pass makes the value; only after a failure does PathTracker follow the same text to
// find where it went wrong.
json ReadJson(const std::filesystem::path& path) {
  // With an error code the status call does not throw. If it fails, the checks below are passed
  // over and opening the file gives the reason.
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  // A folder or a pipe under a data file's name would fail, or block, when read.
  if (!ec && std::filesystem::is_directory(status))
    throw DataError(path.string() + ": cannot be read: it is a folder, not a file");
  if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    throw DataError(path.string() + ": cannot be read: it is not a regular file");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw DataError(path.string() + ": cannot be read: " + std::strerror(errno));
  std::string text;
  try {
    text.assign(std::istreambuf_iterator<char>(in), {});
  } catch (const std::ios_base::failure& e) {
    throw DataError(path.string() + ": cannot be read: " + e.code().message());
  }
  if (in.bad()) throw DataError(path.string() + ": cannot be read: " + std::strerror(errno));
  try {
    return json::parse(text);
  } catch (const json::exception&) {
    PathTracker tracker;
    json::sax_parse(text, &tracker);
    const std::string where = path.string() + ": " + (tracker.path.empty() ? "/" : tracker.path);
    if (tracker.overflow)
      throw DataError(where + ": expected a number from -3.4e38 to 3.4e38, got " + tracker.token);
    throw DataError(where + ": is not valid JSON: " + tracker.problem);
  }
}

// A block of a level's scenery; one marked enterable must be large enough
// for the stair inside it to reach its roof.
Block ReadBlock(const Node& node) {
  Block block{node["position"].Vec3(), node["size"].Vec3()};
  // The field is optional; without it the block keeps the default of its type.
  if (!node.Has("enterable")) return block;
  const Node enterable = node["enterable"];
  // An explicit false is accepted too, and such a block is free of the size limits below.
  block.enterable = enterable.Bool();
  const glm::vec3 size = block.size;
  if (block.enterable &&
      (size.x < kEnterableMinSide || size.z < kEnterableMinSide || size.y < kEnterableMinHeight ||
       size.y > kEnterableMaxHeight))
    node["size"].Fail("a size of at least " + Metres(kEnterableMinSide) + " across and " +
                      Metres(kEnterableMinHeight) + " to " + Metres(kEnterableMaxHeight) +
                      " high for an enterable block, whose stair must fit inside");
  return block;
}

// Reads one mission with a fixed number of levels. The number is a minimum for the file: if 10 are
// wanted and 12 are given, the last two are ignored. LoadActorData later compares its lists with
// the number read here, not with the number in the file.
DayMission ReadMission(const Node& node, int mode, size_t levels) {
  DayMission mission;
  mission.mode = node["mode"].Int();
  // Guards against the two missions being swapped: the mode in the file must be the one the caller
  // expects for that section.
  if (mission.mode != mode) node["mode"].Fail(std::to_string(mode));
  Node list = node["levels"];
  list.Array(levels, "levels");
  for (size_t i = 0; i < levels; ++i) {
    Node level = list[i];
    DayLevel l;
    l.reward = level["reward"].Int(0);
    // A kill target is demanded in mode 2 only; in mode 1 the field is not looked at.
    if (mode == 2) l.killTarget = level["killTarget"].Int(1);
    l.playerStart = level["playerStart"]["position"].Vec3();
    l.playerYaw = level["playerStart"]["yaw"].Float();
    Node enemies = level["enemies"];
    for (size_t e = 0, n = enemies.Array(1, "enemy positions"); e < n; ++e)
      l.enemies.push_back(enemies[e].Vec3());
    l.goal = level["goal"].Vec3();
    Node scenery = level["scenery"];
    for (size_t b = 0, n = scenery.Array(0, "blocks"); b < n; ++b)
      l.scenery.push_back(ReadBlock(scenery[b]));
    l.shortEndCutScene = level["shortEndCutScene"].Bool();
    l.objectiveToFind = level["objectiveToFind"].Bool();
    mission.levels.push_back(std::move(l));
  }
  // Zero is refused as well as negative lengths, and the message carries the path of the single
  // cut scene at fault.
  auto seconds = [](const Node& n) {
    const float v = n.Float();
    if (!(v > 0.0f)) n.Fail("a number of seconds above 0");
    return v;
  };
  Node lengths = node["cutScenes"];
  mission.cutScenes.opening = seconds(lengths["opening"]);
  mission.cutScenes.shortEnd = seconds(lengths["shortEnd"]);
  mission.cutScenes.final = seconds(lengths["final"]);
  return mission;
}

// The catalogue of enemy kinds. A kill pays through one of the kill
// rewards' operations, Reward_50 to Reward_300.
std::vector<EnemyKind> ReadEnemyKinds(const Node& node) {
  std::vector<EnemyKind> kinds;
  for (size_t i = 0, n = node.Array(1, "enemy kinds"); i < n; ++i) {
    EnemyKind kind;
    kind.name = node[i]["name"].String();
    // Levels refer to kinds by name and OneOf takes the first match, so a second kind of the same
    // name could never be reached.
    for (const EnemyKind& other : kinds)
      if (other.name == kind.name) node[i]["name"].Fail("a name no other kind has");
    kind.hitPoints = node[i]["hitPoints"].Float();
    if (!(kind.hitPoints > 0.0f)) node[i]["hitPoints"].Fail("a number above 0");
    // The minimum of 50 is needed because 0 would pass the test for a multiple of 50. After that
    // 120 fails with a remainder of 20, and 350 fails on the upper limit.
    kind.killReward = node[i]["killReward"].Int(50);
    if (kind.killReward % 50 != 0 || kind.killReward > 300)
      node[i]["killReward"].Fail("one of 50, 100, 150, 200, 250, 300");
    kinds.push_back(std::move(kind));
  }
  return kinds;
}

// Each level names the kind of each of its enemies, in the enemies' order.
void ReadLevelEnemyKinds(const Node& node, DayMission& mission,
                         const std::vector<EnemyKind>& kinds) {
  // Must follow ReadMission on the same node, as it relies on the enemies already read. Each name
  // is stored as its index in kinds, so enemyKinds[e] belongs to enemies[e]. The entries are
  // appended, so running it twice on one mission would break that pairing.
  std::vector<std::string> names;
  for (const EnemyKind& kind : kinds) names.push_back(kind.name);
  for (size_t i = 0; i < mission.levels.size(); ++i) {
    DayLevel& level = mission.levels[i];
    Node list = node["levels"][i]["enemyKinds"];
    const size_t n = level.enemies.size();
    // Array refuses a list that is too short, and the comparison one that is too long.
    if (list.Array(n, "enemy kinds, one per enemy") != n)
      list.Fail(std::to_string(n) + " enemy kinds, one per enemy");
    for (size_t e = 0; e < n; ++e) level.enemyKinds.push_back(list[e].OneOf(names));
  }
}

// A list of slot names, as a mark per slot.
std::vector<bool> SlotMarks(const Node& node, const std::vector<std::string>& slots) {
  // The result is as long as slots, whatever the length of the list. An empty list leaves every
  // mark false, and a name given twice counts once.
  std::vector<bool> marks(slots.size(), false);
  for (size_t i = 0, n = node.Array(0, "weapon slot names"); i < n; ++i)
    marks[size_t(node[i].OneOf(slots))] = true;
  return marks;
}

AdSettings ReadAds(const Node& node) {
  // Each moment is stored as its position in this list, None being 0 and AtActivation 3, so
  // reordering the names changes what the same file means.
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

// A track may rise from level L while levelNum[L] is below the table's
// length; every level it can reach needs an entry in all three tables.
UpgradeTrack ReadTrack(const Node& node) {
  // The three tables must be equally long, since one level number indexes them all. LevelNum sets
  // the length and the other two are checked against it.
  UpgradeTrack t;
  Node levels = node["LevelNum"];
  const size_t n = levels.Array(1, "levels");
  for (size_t i = 0; i < n; ++i) t.levelNum.push_back(levels[i].Int());
  Node prices = node["price"];
  if (prices.Array(n, "prices, one per level of LevelNum") != n)
    prices.Fail(std::to_string(n) + " prices, one per level of LevelNum");
  for (size_t i = 0; i < n; ++i) t.price.push_back(prices[i].Int(0));
  Node values = node["value"];
  if (values.Array(n, "values, one per level of LevelNum") != n)
    values.Fail(std::to_string(n) + " values, one per level of LevelNum");
  for (size_t i = 0; i < n; ++i) {
    const float v = values[i].Float();
    if (v < 0.0f || v > 100.0f) values[i].Fail("a percentage from 0 to 100");
    t.value.push_back(v);
  }
  // Climbs from level 0 until a level's LevelNum is no longer below n. With n = 3, the values 1,
  // 2, 3 stop at level 2; with 1, 2, 2 the climb runs off the end, top becomes 3 and the track is
  // refused.
  size_t top = 0;
  while (top < n && t.levelNum[top] < int(n)) ++top;
  if (top == n)
    levels.Fail("a value of at least " + std::to_string(n) +
                " (its length) at the highest level, so that the track stops within its tables");
  return t;
}

// The number of rifles must equal shop_guns exactly, which pairs each rifle with a shop gun by
// position.
Armory ReadArmory(const Node& top, int shop_guns) {
  Armory a;
  Node rifles = top["sniperShop"]["rifles"];
  const size_t n = rifles.Array(size_t(shop_guns), "rifles, one per shop gun of the loadout");
  if (n != size_t(shop_guns))
    rifles.Fail(std::to_string(shop_guns) + " rifles, one per shop gun of the loadout");
  // The order here decides which index of rifle.tracks holds which upgrade: damage is 0 and scope
  // is 4. The order in the file does not matter.
  const char* const tracks[5] = {"damage", "range", "stability", "magazines", "scope"};
  for (size_t i = 0; i < n; ++i) {
    Node r = rifles[i];
    ShopRifle rifle;
    rifle.name = r["name"].String();
    rifle.price = r["price"].Int(0);
    rifle.silencerPrice = r["silencerPrice"].Int(0);
    for (int t = 0; t < 5; ++t) rifle.tracks[t] = ReadTrack(r["tracks"][tracks[t]]);
    a.rifles.push_back(std::move(rifle));
  }
  Node items = top["inventory"]["itemPrices"];
  // Prices are stored by position in this list, DoubleGun at 0 and Grenade at 7. Code that reads
  // them by index depends on this order.
  for (const char* item :
       {"DoubleGun", "QK", "ShotGun", "Scar", "SMG3", "Carbine", "HMG64", "Grenade"})
    a.inventory.items.push_back(items[item].Int(0));
  Node upgrades = top["inventory"]["upgradePrices"];
  // Takes exactly five prices per upgrade and appends them, so out has to be empty, as it is in
  // the fresh Armory.
  auto five = [&](const char* kind, std::vector<int>& out) {
    Node list = upgrades[kind];
    if (list.Array(5, "prices, one per upgradeable item") != 5)
      list.Fail("5 prices, one per upgradeable item");
    for (size_t i = 0; i < 5; ++i) out.push_back(list[i].Int(0));
  };
  five("silencer", a.inventory.silencer);
  five("scope", a.inventory.scope);
  five("range", a.inventory.range);
  five("stability", a.inventory.stability);
  five("magazines", a.inventory.magazines);
  five("damage", a.inventory.damage);
  return a;
}

// Created empty on first use and returned by reference, so that Load can replace what it holds.
std::unique_ptr<GameData>& Loaded() {
  static std::unique_ptr<GameData> data;
  return data;
}

}  // namespace

// The parsed documents stay in local variables because the Nodes point into them; the returned
// GameData holds values already read out.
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
  // Shop guns start at slot 2, so their number plus 2 must not pass the number of slots: with 11
  // slots at most 9 guns fit, in slots 2 to 10. The subtraction in the message cannot wrap, since
  // at least 11 slots were demanded above.
  if (size_t(data.loadout.shopGuns) + 2 > data.loadout.slots.size())
    loadout["shopGuns"].Fail("at most " + std::to_string(data.loadout.slots.size() - 2) +
                             " (one slot each from slot 2)");
  data.loadout.ownedAtStart = SlotMarks(loadout["ownedAtStart"], data.loadout.slots);
  data.loadout.bulletTime = SlotMarks(loadout["bulletTime"], data.loadout.slots);
  data.enemyKinds = ReadEnemyKinds(top["enemyKinds"]);
  // Comes after both the missions and the catalogue, because it matches the names in one against
  // the other.
  ReadLevelEnemyKinds(top["GamePlay"], data.rescue, data.enemyKinds);
  ReadLevelEnemyKinds(top["ComaignMode"], data.campaign, data.enemyKinds);
  data.night = LoadNightMissions(folder, data.enemyKinds);
  const std::filesystem::path armory_file = folder / "armory.json";
  const json armory = ReadJson(armory_file);
  data.armory = ReadArmory(Node(armory, armory_file.string(), ""), data.loadout.shopGuns);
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
  // Has to come after the rescue and campaign missions, whose level counts it checks its own lists
  // against.
  LoadActorData(folder, data);
  data.places = LoadPlaces(folder);
  return data;
}

// The new data is complete before it replaces the old, so a load that throws leaves the earlier
// data in place. A successful one destroys the old object, and references taken from Data before
// it are no longer valid.
void Load(const std::filesystem::path& folder) {
  Loaded() = std::make_unique<GameData>(LoadGameData(folder));
}

// Throws when nothing was loaded, so a caller never receives a null.
const GameData& Data() {
  if (!Loaded()) throw DataError("the game data was not loaded");
  return *Loaded();
}

// Only names the folder. Whether it exists shows when LoadGameData opens the first file in it.
std::filesystem::path DefaultDataFolder() {
  return LONGSHOT_DATA_DIR;
}

}  // namespace content
