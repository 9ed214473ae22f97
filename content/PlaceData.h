#pragma once
// The places the missions' levels are played in (content/data/places.json):
// for each level of each mode, what kind of place it is and what shapes it,
// from which the world builder makes its ground, buildings, cover and
// growth. The levels' own data (day_missions.json) still says where the
// player starts, where the enemies stand and where the goal is.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace content {

enum class PlaceKind { Village, Port, Compound, CityBlock, Farm, Quarry, Desert, ForestCamp };
enum class SkyKind { Noon, Morning, Evening, Overcast, Night };

struct LevelPlace {
  std::string name;
  PlaceKind kind = PlaceKind::Village;
  SkyKind sky = SkyKind::Noon;
  uint32_t seed = 1;    // the same seed builds the same place
  float hills = 12.0f;  // metres the ground rises round the field of play
  int trees = 40;
  int rocks = 20;
  int cover = 12;  // crates, sandbags, barrels, vehicles in the field
};

struct Places {
  std::vector<LevelPlace> rescue;    // "GamePlay", ten
  std::vector<LevelPlace> campaign;  // "ComaignMode", five
  std::vector<LevelPlace> night;     // "GamePlayNM", ten
};

// Reads places.json of the data folder; throws DataError (GameData.h).
Places LoadPlaces(const std::filesystem::path& folder);

}  // namespace content
