#pragma once
// The game's numbers, read from content/data/*.json at start-up and checked
// as they are read. A bad file stops start-up with a DataError naming the
// file, the JSON path and what was expected.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace content {

struct DataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Block {
  glm::vec3 position{0.0f};
  glm::vec3 size{1.0f};
};

struct DayLevel {
  int reward = 0;
  int killTarget = 0;  // campaign levels only
  glm::vec3 playerStart{0.0f};
  float playerYaw = 0.0f;  // degrees
  std::vector<glm::vec3> enemies;
  glm::vec3 goal{0.0f};
  std::vector<Block> scenery;
};

struct DayMission {
  int mode = 1;
  std::vector<DayLevel> levels;
};

struct Loadout {
  std::vector<std::string> slots;  // weapon names in slot order; slot n + 2 is shop gun n
  int shopGuns = 0;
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

struct GameData {
  DayMission rescue;    // scene "GamePlay"
  DayMission campaign;  // scene "ComaignMode"
  Loadout loadout;
  AdSettings ads;
  StoreSettings store;
};

// Reads every data file of a folder; throws DataError.
GameData LoadGameData(const std::filesystem::path& folder);

// The data the scenes are built from. Load() must have succeeded first.
const GameData& Data();
void Load(const std::filesystem::path& folder);
// Where the data files are: the build's content/data folder.
std::filesystem::path DefaultDataFolder();

}  // namespace content
