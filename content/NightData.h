#pragma once
// The night destroy missions (content/data/night_missions.json), checked as
// they are read: per level where the player starts, the buildings, the
// enemies, where the bomb falls after the last kill and where it must be
// planted, and the reward.
#include <filesystem>
#include <vector>

#include <glm/vec3.hpp>

namespace content {

struct EnemyKind;

// A building of a night level: a box standing where it is put.
struct NightBuilding {
  glm::vec3 position{0.0f};
  glm::vec3 size{1.0f};
};

struct NightLevel {
  int reward = 0;
  glm::vec3 playerStart{0.0f};
  float playerYaw = 0.0f;  // degrees
  std::vector<glm::vec3> enemies;
  std::vector<int> enemyKinds;  // per enemy, its index in GameData::enemyKinds
  glm::vec3 bombDrop{0.0f};     // where the bomb falls
  glm::vec3 plantSite{0.0f};    // where it must go
  std::vector<NightBuilding> buildings;
};

// How long each scene of a night level runs, in seconds, unless skipped.
struct NightSceneLengths {
  float opening = 8.0f;
  float bombDrop = 4.0f;
  float plantSite = 4.0f;
};

struct NightMission {
  std::vector<NightLevel> levels;  // ten
  NightSceneLengths scenes;
};

// The shared ground the levels stand on (World/Ground): the bomb and the
// plant site must lie on it, this far from its edge at least.
inline constexpr float kGroundHalfWidth = 130.0f;
inline constexpr float kGroundCentreZ = 60.0f;
inline constexpr float kGroundMargin = 5.0f;
// The plant site is a walk away from where the bomb falls.
inline constexpr float kMinBombWalk = 15.0f;

// Reads `folder`/night_missions.json, whose enemies name the kinds of
// `kinds`; throws DataError naming the file, the JSON path and what was expected.
NightMission LoadNightMissions(const std::filesystem::path& folder,
                               const std::vector<EnemyKind>& kinds);

}  // namespace content
