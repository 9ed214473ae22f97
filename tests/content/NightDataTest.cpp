// The night missions' data file: the shipped one holds ten levels that
// differ, and a broken one says where and what was expected.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "content/GameData.h"

namespace {
namespace fs = std::filesystem;
using nlohmann::json;

// Loads the shipped data once and compares each pair of levels once, b starting at a + 1, which
// makes 45 pairs for ten levels. The size is asserted first, so a file with another count ends the
// test before the comparisons.
TEST(NightData, TheShippedLevelsDifferInEnemiesAndTheBombsWay) {
  const content::GameData data = content::LoadGameData(content::DefaultDataFolder());
  const auto& levels = data.night.levels;
  ASSERT_EQ(levels.size(), 10u);
  std::set<size_t> counts;
  for (size_t a = 0; a < levels.size(); ++a) {
    counts.insert(levels[a].enemies.size());
    EXPECT_GE(glm::distance(levels[a].bombDrop, levels[a].plantSite), content::kMinBombWalk);
    for (size_t b = a + 1; b < levels.size(); ++b) {
      SCOPED_TRACE("levels " + std::to_string(a) + " and " + std::to_string(b));
      // front() needs a level with at least one enemy; the loader refuses an empty list, as the
      // case "no enemies" below expects.
      EXPECT_NE(levels[a].enemies.front(), levels[b].enemies.front());
      EXPECT_GT(glm::distance(levels[a].bombDrop, levels[b].bombDrop), 5.0f);
      EXPECT_GT(glm::distance(levels[a].plantSite, levels[b].plantSite), 5.0f);
      EXPECT_NE(levels[a].playerStart, levels[b].playerStart);
    }
  }
  EXPECT_GE(counts.size(), 5u) << "enemy counts";
}

// Each case copies the shipped data folder, spoils night_missions.json in one way and loads the
// folder, which must throw a DataError. The text must begin with the file's path and contain the
// case's message.
TEST(NightData, ABrokenFileNamesTheFileThePathAndWhatWasExpected) {
  // The process id keeps test processes running side by side out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("longshot-night-" + std::to_string(getpid()));
  const fs::path file = dir / "night_missions.json";
  std::ifstream in(content::DefaultDataFolder() / "night_missions.json");
  const json good = json::parse(in);
  struct Case {
    const char* what;
    std::function<void(json&)> spoil;  // nullptr: the file is written as raw text below
    const char* raw;
    // Looked up with find, so it may be just a part of the text, such as the one that stops inside
    // the printed array at "rifleman".
    const char* message;
  } cases[] = {
      {"short of levels", [](json& j) { j["GamePlayNM"]["levels"].erase(9); }, nullptr,
       "/GamePlayNM/levels: expected 10 levels, got an array of 9"},
      {"a level too many", [](json& j) { j["GamePlayNM"]["levels"].push_back(json::object()); },
       nullptr, "/GamePlayNM/levels: expected 10 levels, got an array of 11"},
      {"no bomb drop", [](json& j) { j["GamePlayNM"]["levels"][4].erase("bombDrop"); }, nullptr,
       "/GamePlayNM/levels/4: expected a field \"bombDrop\""},
      {"a bomb off the ground",
       [](json& j) {
         // Only z is out of range here, 300 against a limit of 185; x and y are allowed values.
         j["GamePlayNM"]["levels"][2]["bombDrop"] = {0, 0, 300};
       },
       nullptr,
       "/GamePlayNM/levels/2/bombDrop: expected a place on the ground: y 0, x from -125 to 125, "
       "z from -65 to 185, got [0,0,300]"},
      {"a plant site in the air", [](json& j) { j["GamePlayNM"]["levels"][0]["plantSite"][1] = 4; },
       nullptr, "/GamePlayNM/levels/0/plantSite: expected a place on the ground"},
      {"the plant site where the bomb falls",
       [](json& j) {
         // A reference, so that the change reaches j. The copied place is a valid one on the
         // ground but 0 m from the bomb, so the distance rule is what refuses it.
         auto& level = j["GamePlayNM"]["levels"][7];
         level["plantSite"] = level["bombDrop"];
       },
       nullptr,
       "/GamePlayNM/levels/7/plantSite: expected a plant site at least 15 m from the bomb"},
      {"an enemy of no known kind",
       [](json& j) { j["GamePlayNM"]["levels"][1]["enemyKinds"][0] = "sniper"; }, nullptr,
       "/GamePlayNM/levels/1/enemyKinds/0: expected an enemy kind of day_missions.json's "
       "enemyKinds, got \"sniper\""},
      {"a kind more than enemies",
       [](json& j) { j["GamePlayNM"]["levels"][0]["enemyKinds"].push_back("gunner"); }, nullptr,
       "/GamePlayNM/levels/0/enemyKinds: expected 3 enemy kinds, one per enemy, got [\"rifleman\""},
      {"no enemies", [](json& j) { j["GamePlayNM"]["levels"][3]["enemies"] = json::array(); },
       nullptr, "/GamePlayNM/levels/3/enemies: expected 1 enemy positions, got []"},
      {"a negative reward", [](json& j) { j["GamePlayNM"]["levels"][5]["reward"] = -1; }, nullptr,
       "/GamePlayNM/levels/5/reward: expected an integer of at least 0, got -1"},
      {"a flat building",
       [](json& j) { j["GamePlayNM"]["levels"][6]["buildings"][0]["size"][1] = 0; }, nullptr,
       "/GamePlayNM/levels/6/buildings/0/size: expected three sizes above 0"},
      {"a bomb drop of no time", [](json& j) { j["GamePlayNM"]["scenes"]["bombDrop"] = 0; },
       nullptr, "/GamePlayNM/scenes/bombDrop: expected a number of seconds above 0, got 0"},
      {"not an object", nullptr, "[1, 2]", ": /: expected an object, got [1,2]"},
      {"not JSON", nullptr, "{ \"GamePlayNM\": ", ": is not valid JSON: parse error at line 1"},
      {"too big a number", nullptr, R"({"GamePlayNM": {"levels": [1e400]}})",
       ": is not valid JSON: number overflow"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // fs::copy without options fails on a file that already exists, so the last case's folder has
    // to go first.
    fs::remove_all(dir);
    fs::copy(content::DefaultDataFolder(), dir);
    std::ofstream out(file, std::ios::trunc);
    if (c.spoil) {
      // A copy for each case, so that faults do not add up from one case to the next.
      json spoiled = good;
      c.spoil(spoiled);
      out << spoiled.dump();
    } else {
      out << c.raw;
    }
    // out is still in scope while the loader runs; closing it writes the buffered text out first.
    out.close();
    try {
      content::LoadGameData(dir);
      ADD_FAILURE() << "loaded";
    } catch (const content::DataError& e) {
      const std::string message = e.what();
      // rfind from position 0 can match only at 0, which makes it a test of how the text begins.
      EXPECT_EQ(message.rfind(file.string() + ": ", 0), 0u) << message;
      EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
  }
  // The rest of the folder is still the last case's copy, so only this file is missing.
  fs::remove(file);
  try {
    content::LoadGameData(dir);
    ADD_FAILURE() << "loaded without the file";
  } catch (const content::DataError& e) {
    EXPECT_EQ(std::string(e.what()), file.string() + ": cannot be read: No such file or directory");
  }
  fs::remove_all(dir);
}

}  // namespace
