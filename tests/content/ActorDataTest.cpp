// actors.json: the shipped file places hostages in every rescue level, and a
// broken one stops the load naming the file, the JSON path and what was expected.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "content/GameData.h"

namespace {
namespace fs = std::filesystem;
using nlohmann::json;

// Loads the shipped data folder, then loads a temporary copy of it again and again with
// actors.json spoilt in a different way each time. The loader must throw a DataError whose text
// gives the file, the JSON path and the expectation. The spoilt cases edit the shipped JSON by
// level and list index, so they rely on those entries being there.
TEST(ActorData, EveryRescueLevelHasItsHostages) {
  content::GameData data = content::LoadGameData(content::DefaultDataFolder());
  // Hostage lists are matched to rescue levels by position, so the two counts must agree.
  ASSERT_EQ(data.actors.rescueHostages.size(), data.rescue.levels.size());
  for (const auto& level : data.actors.rescueHostages) EXPECT_GE(level.size(), 1u);
  EXPECT_FLOAT_EQ(data.actors.hostage.rescueRange, 5.0f);
}

TEST(ActorData, ABrokenFileSaysWhereAndWhat) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("longshot-actors-" + std::to_string(getpid()));
  fs::remove_all(dir);
  // The other data files are copied too, so that actors.json is the one thing wrong with the
  // folder.
  fs::copy(content::DefaultDataFolder(), dir);
  std::ifstream in(content::DefaultDataFolder() / "actors.json");
  const json good = json::parse(in);
  struct Case {
    const char* what;
    std::function<void(json&)> spoil;
    const char* message;
  } cases[] = {
      {"a level short", [](json& j) { j["hostages"]["GamePlay"].erase(9); },
       "/hostages/GamePlay: expected 10 levels, one list of hostages each, got 9"},
      {"bad position",
       [](json& j) {
         // The braces make a JSON array of two numbers, one short of a position.
         j["hostages"]["GamePlay"][2][0]["position"] = {1, 2};
       },
       "/hostages/GamePlay/2/0/position: expected three numbers [x, y, z], got [1,2]"},
      {"no damage", [](json& j) { j["hostages"]["getDamage"] = 0; },
       "/hostages/getDamage: expected an integer from 1 to 100, got 0"},
      {"missing yaw", [](json& j) { j["hostages"]["GamePlay"][0][0].erase("yaw"); },
       "/hostages/GamePlay/0/0: expected a field \"yaw\""},
      {"crates a level short", [](json& j) { j["crates"]["GamePlay"].erase(0); },
       "/crates/GamePlay: expected 10 levels, one list of crates each, got 9"},
      {"range a word", [](json& j) { j["hostages"]["rescueRange"] = "near"; },
       "/hostages/rescueRange: expected a number from 0 to 1000, got \"near\""},
  };
  for (const Case& c : cases) {
    // Each case spoils its own copy, so the damage does not add up from row to row.
    json spoilt = good;
    c.spoil(spoilt);
    // The unnamed stream closes at the end of this statement, so the whole text is on disk before
    // the load below.
    std::ofstream(dir / "actors.json") << spoilt.dump(2);
    try {
      content::LoadGameData(dir);
      // Getting here means nothing was thrown, which is itself the failure.
      ADD_FAILURE() << c.what << ": loaded";
    } catch (const content::DataError& e) {
      EXPECT_EQ(std::string(e.what()), (dir / "actors.json").string() + ": " + c.message) << c.what;
    }
  }
  std::ofstream(dir / "actors.json") << "{\"hostages\": [";
  try {
    content::LoadGameData(dir);
    ADD_FAILURE() << "truncated file loaded";
  } catch (const content::DataError& e) {
    EXPECT_NE(std::string(e.what()).find("actors.json: not valid JSON"), std::string::npos)
        << e.what();
  }
  // 200 KB of brackets: the message shows their start, and nothing walks them all.
  std::ofstream(dir / "actors.json")
      << "{\"hostages\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
  try {
    content::LoadGameData(dir);
    ADD_FAILURE() << "brackets loaded";
  } catch (const content::DataError& e) {
    // The quoted value is cut to 37 characters and three dots, 40 in all, however long the input
    // is.
    EXPECT_EQ(std::string(e.what()), (dir / "actors.json").string() +
                                         ": /hostages: expected an object, got " +
                                         std::string(37, '[') + "...");
  }
  fs::remove_all(dir);
}

}  // namespace
