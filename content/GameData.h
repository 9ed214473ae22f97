#pragma once
// The game's numbers, read from content/data/*.json at start-up and checked
// as they are read. A bad file stops start-up with a DataError naming the
// file, the JSON path and what was expected.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "content/NightData.h"
#include "content/PlaceData.h"

namespace content {

struct DataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Block {
  glm::vec3 position{0.0f};
  glm::vec3 size{1.0f};
  // The player can go in by its door and climb a stair inside to its flat
  // roof. At least kEnterableMinSide wide and deep, and from
  // kEnterableMinHeight to kEnterableMaxHeight high, so that the stair fits.
  bool enterable = false;
};
inline constexpr float kEnterableMinSide = 7.0f;
inline constexpr float kEnterableMinHeight = 3.0f;
inline constexpr float kEnterableMaxHeight = 15.0f;

// A kind of enemy (day_missions.json "enemyKinds"): how much it takes and
// what its death pays, one of the kill rewards 50, 100 … 300.
struct EnemyKind {
  std::string name;
  float hitPoints = 100.0f;
  int killReward = 50;
};

struct DayLevel {
  int reward = 0;
  int killTarget = 0;             // campaign levels only
  std::vector<int> enemyKinds;    // per enemy, its index in GameData::enemyKinds
  bool shortEndCutScene = false;  // a short cut scene of the goal once the last enemy falls
  bool objectiveToFind = false;   // an objective on the way that ends the level when found
  glm::vec3 playerStart{0.0f};
  float playerYaw = 0.0f;  // degrees
  std::vector<glm::vec3> enemies;
  glm::vec3 goal{0.0f};
  std::vector<Block> scenery;
};

// How long each cut scene of a mission runs, in seconds, unless skipped.
struct CutSceneLengths {
  float opening = 8.0f;
  float shortEnd = 4.0f;
  float final = 6.0f;  // after the last level
};

struct DayMission {
  int mode = 1;
  std::vector<DayLevel> levels;
  CutSceneLengths cutScenes;
};

struct Loadout {
  std::vector<std::string> slots;  // weapon names in slot order; slot n + 2 is shop gun n
  int shopGuns = 0;
  std::vector<bool> ownedAtStart;  // per slot: the player has it without buying it
  std::vector<bool> bulletTime;    // per slot: its shots fly as a bullet with a camera
};

// Settings of the ad mediator (content/data/ads.json).
struct AdSettings {
  int korvInitOn = 1;  // None, AtCreation, AtFirstUpdate, AtActivation
  int pellanInitOn = 2;
  bool dontDestroyOnload = true;
  bool acceptConsentOnCreate = false;
  std::string pellanAppId, pellanBannerId, pellanInterstitialId, pellanRewardedVideoId;
  std::string korvGameId;
  std::string korvBanner = "bannerAds";
  bool korvTestMode = false;
  bool toastTestMode = false;
};

// Store addresses (content/data/store.json): a page is the prefix followed
// by a game's identifier.
struct StoreSettings {
  std::string pagePrefix;
  std::string scheme;
  std::vector<std::string> promotedGames;  // four identifiers
};

// One upgrade track of a shop rifle: three tables indexed by the track's
// level. Each has an entry for every level the track can reach, and the
// highest level's LevelNum is at least the table's length.
struct UpgradeTrack {
  std::vector<int> levelNum;
  std::vector<int> price;  // price[L]: cash to rise from L to L + 1
  std::vector<float> value;  // the statistic in percent, 0–100
};

// A rifle of the sniper shop (content/data/armory.json); rifle n is shop gun
// n, weapon slot n + 2 of the loadout.
struct ShopRifle {
  std::string name;
  int price = 0;
  int silencerPrice = 0;
  UpgradeTrack tracks[5];  // damage, range, stability, magazines, scope
};

// The inventory's prices (content/data/armory.json).
struct InventoryPrices {
  std::vector<int> items;  // items 1–8 (seven guns, then the grenade), at index item − 1
  // Per upgradeable item 0–4: silencer, scope, range, stability, magazines, damage.
  std::vector<int> silencer, scope, range, stability, magazines, damage;
};

struct Armory {
  std::vector<ShopRifle> rifles;
  InventoryPrices inventory;
};

// Where the mission actors stand and how they behave (content/data/actors.json).
struct HostagePlace {
  glm::vec3 position{0.0f};
  float yaw = 0.0f;  // degrees
};
struct HostageTuning {
  float walkDistance = 4.0f;  // metres
  float followRange = 30.0f;
  float rescueRange = 5.0f;
  int getDamage = 50;  // health lost per hit, of 100
};
// An attacker's way through a campaign level: it starts at the first point
// and passes each in turn in `seconds`; helicopters go round again, jets and
// tankers that reach the last point have got through.
struct AttackerRoute {
  std::vector<glm::vec3> path;
  float seconds = 10.0f;
  int escorts = 0;  // tankers: helicopters that wake when it is destroyed
};
struct LevelAttackers {
  std::vector<AttackerRoute> helicopters, jets, tankers;
};
struct Actors {
  HostageTuning hostage;
  std::vector<LevelAttackers> campaignAttackers;          // per campaign level
  std::vector<std::vector<HostagePlace>> rescueHostages;  // per rescue level
  std::vector<std::vector<glm::vec3>> rescueCrates;       // per rescue level: where each stands
  std::vector<std::vector<glm::vec3>> rescueBarrels;      // per rescue level: explosive barrels
};

struct GameData {
  DayMission rescue;    // scene "GamePlay"
  DayMission campaign;  // scene "ComaignMode"
  NightMission night;   // scene "GamePlayNM"
  Loadout loadout;
  std::vector<EnemyKind> enemyKinds;
  Armory armory;
  AdSettings ads;
  StoreSettings store;
  Actors actors;
  Places places;  // places.json: the look of every level
};

// Reads every data file of a folder; throws DataError.
GameData LoadGameData(const std::filesystem::path& folder);
// Reads actors.json of the folder into data.actors; throws DataError.
void LoadActorData(const std::filesystem::path& folder, GameData& data);

// The data the scenes are built from. Load() must have succeeded first.
const GameData& Data();
void Load(const std::filesystem::path& folder);
// Where the data files are: the build's content/data folder.
std::filesystem::path DefaultDataFolder();

}  // namespace content
