// The game data files: the real ones load, and a broken one says where.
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

TEST(GameData, TheShippedFilesHoldEveryLevelOfEachMode) {
  content::GameData data = content::LoadGameData(content::DefaultDataFolder());
  EXPECT_EQ(data.rescue.levels.size(), 10u);
  EXPECT_EQ(data.campaign.levels.size(), 5u);
  for (const auto& level : data.campaign.levels) EXPECT_GE(level.killTarget, 1);
  EXPECT_GE(data.loadout.slots.size(), 11u);
}

TEST(GameData, ABrokenFileNamesTheFileThePathAndWhatWasExpected) {
  const fs::path dir = fs::temp_directory_path() / ("longshot-data-" + std::to_string(getpid()));
  const fs::path file = dir / "day_missions.json";
  std::ifstream in(content::DefaultDataFolder() / "day_missions.json");
  const json good = json::parse(in);

  struct Case {
    const char* what;
    std::function<void(json&)> spoil;  // nullptr: the file is written as raw text below
    const char* raw;
    const char* message;
  } cases[] = {
      {"short of levels", [](json& j) { j["GamePlay"]["levels"].erase(9); }, nullptr,
       "/GamePlay/levels: expected 10 levels, got 9"},
      {"wrong type", [](json& j) { j["GamePlay"]["levels"][3]["reward"] = "abc"; }, nullptr,
       "/GamePlay/levels/3/reward: expected an integer, got \"abc\""},
      {"negative reward", [](json& j) { j["GamePlay"]["levels"][3]["reward"] = -5; }, nullptr,
       "/GamePlay/levels/3/reward: expected an integer of at least 0, got -5"},
      {"missing field", [](json& j) { j["ComaignMode"]["levels"][1].erase("killTarget"); }, nullptr,
       "/ComaignMode/levels/1: expected a field \"killTarget\""},
      {"bad position",
       [](json& j) {
         j["GamePlay"]["levels"][0]["enemies"][0] = {1, 2};
       },
       nullptr, "/GamePlay/levels/0/enemies/0: expected three numbers [x, y, z], got [1,2]"},
      {"too many guns", [](json& j) { j["loadout"]["shopGuns"] = 12; }, nullptr,
       "/loadout/shopGuns: expected at most 9 (one slot each from slot 2), got 12"},
      {"not JSON", nullptr, "{ \"GamePlay\": ", "is not valid JSON"},
  };
  for (const Case& c : cases) {
    fs::create_directories(dir);
    std::ofstream out(file);
    if (c.spoil) {
      json spoiled = good;
      c.spoil(spoiled);
      out << spoiled.dump();
    } else {
      out << c.raw;
    }
    out.close();
    try {
      content::LoadGameData(dir);
      ADD_FAILURE() << c.what << ": loaded";
    } catch (const content::DataError& e) {
      const std::string message = e.what();
      EXPECT_EQ(message.rfind(file.string() + ": ", 0), 0u) << c.what << ": " << message;
      EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
    }
  }
  fs::remove_all(dir);
  try {
    content::LoadGameData(dir);
    ADD_FAILURE() << "a missing file loaded";
  } catch (const content::DataError& e) {
    EXPECT_EQ(std::string(e.what()), file.string() + ": cannot be read: No such file or directory");
  }
}

}  // namespace
