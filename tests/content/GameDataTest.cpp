// The game data files: the real ones load, and a broken one says where.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "content/GameData.h"

namespace {
namespace fs = std::filesystem;
using nlohmann::json;

// Checks the shipped level counts, then writes broken versions of day_missions.json to a temporary
// folder and reads the loader's error for each. Most cases edit a parsed copy of the shipped file;
// the rest are raw text, for input that is not valid JSON or that a parsed value could not hold. A
// last group puts nothing, a folder or a pipe where the file should be. The edits address shipped
// entries by index, so changing the shipped levels can change what a case expects.
TEST(GameData, TheShippedFilesHoldEveryLevelOfEachMode) {
  content::GameData data = content::LoadGameData(content::DefaultDataFolder());
  EXPECT_EQ(data.rescue.levels.size(), 10u);
  EXPECT_EQ(data.campaign.levels.size(), 5u);
  // A level with a target of 0 would ask for no kills at all.
  for (const auto& level : data.campaign.levels) EXPECT_GE(level.killTarget, 1);
  EXPECT_GE(data.loadout.slots.size(), 11u);
}

TEST(GameData, ABrokenFileNamesTheFileThePathAndWhatWasExpected) {
  // The process id keeps test runs going on at the same time apart. The folder gets no other data
  // file, so these cases rely on the loader reporting on day_missions.json before it misses any
  // other.
  const fs::path dir = fs::temp_directory_path() / ("longshot-data-" + std::to_string(getpid()));
  const fs::path file = dir / "day_missions.json";
  std::ifstream in(content::DefaultDataFolder() / "day_missions.json");
  // Parsed once and kept unchanged as the starting point for the edited cases.
  const json good = json::parse(in);

  // 200 KB of brackets.
  const std::string deep =
      "{\"GamePlay\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
  // The quoted value is cut to 37 characters and three dots. Both strings need names because the
  // table stores only their c_str() pointers, which would dangle if they came from temporaries.
  const std::string deep_message =
      "/GamePlay: expected an object, got " + std::string(37, '[') + "...";
  // A row uses either `spoil` or `raw` and leaves the other null.
  struct Case {
    const char* what;
    std::function<void(json&)> spoil;  // nullptr: the file is written as raw text below
    // Written to the file as it stands. In the first raw row the text is 14 characters long, so
    // the parser meets the end of input at column 15.
    const char* raw;
    // Looked for as a part of the error text, so a row may stop before the end of a long message,
    // as the one ending in "got" does.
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
         // The braces make a JSON array of two numbers, where a position needs three.
         j["GamePlay"]["levels"][0]["enemies"][0] = {1, 2};
       },
       nullptr, "/GamePlay/levels/0/enemies/0: expected three numbers [x, y, z], got [1,2]"},
      {"too many guns", [](json& j) { j["loadout"]["shopGuns"] = 12; }, nullptr,
       "/loadout/shopGuns: expected at most 9 (one slot each from slot 2), got 12"},
      {"no short end flag", [](json& j) { j["GamePlay"]["levels"][4].erase("shortEndCutScene"); },
       nullptr, "/GamePlay/levels/4: expected a field \"shortEndCutScene\""},
      {"objective flag not a flag",
       [](json& j) { j["ComaignMode"]["levels"][0]["objectiveToFind"] = 1; }, nullptr,
       "/ComaignMode/levels/0/objectiveToFind: expected true or false, got 1"},
      {"unknown enemy kind",
       [](json& j) { j["ComaignMode"]["levels"][2]["enemyKinds"][1] = "sniper"; }, nullptr,
       "/ComaignMode/levels/2/enemyKinds/1: expected one of rifleman, gunner, officer, got "
       "\"sniper\""},
      {"an enemy without a kind",
       [](json& j) { j["GamePlay"]["levels"][0]["enemyKinds"].erase(2); }, nullptr,
       "/GamePlay/levels/0/enemyKinds: expected 3 enemy kinds, one per enemy, got 2"},
      {"a kind more than enemies",
       [](json& j) { j["GamePlay"]["levels"][0]["enemyKinds"].push_back("gunner"); }, nullptr,
       "/GamePlay/levels/0/enemyKinds: expected 3 enemy kinds, one per enemy, got"},
      {"a kill reward nobody pays", [](json& j) { j["enemyKinds"][1]["killReward"] = 120; },
       nullptr, "/enemyKinds/1/killReward: expected one of 50, 100, 150, 200, 250, 300, got 120"},
      {"a kind named twice", [](json& j) { j["enemyKinds"][2]["name"] = "rifleman"; }, nullptr,
       "/enemyKinds/2/name: expected a name no other kind has, got \"rifleman\""},
      {"an enemy that cannot be hurt", [](json& j) { j["enemyKinds"][0]["hitPoints"] = 0; },
       nullptr, "/enemyKinds/0/hitPoints: expected a number above 0, got 0"},
      {"a cut scene of no time", [](json& j) { j["GamePlay"]["cutScenes"]["opening"] = 0; },
       nullptr, "/GamePlay/cutScenes/opening: expected a number of seconds above 0, got 0"},
      {"no final cut scene length", [](json& j) { j["ComaignMode"]["cutScenes"].erase("final"); },
       nullptr, "/ComaignMode/cutScenes: expected a field \"final\""},
      {"a starting weapon not in the loadout",
       [](json& j) { j["loadout"]["ownedAtStart"][1] = "Rifle"; }, nullptr,
       "/loadout/ownedAtStart/1: expected one of Knife, Pistol, Hunter"},
      {"no bullet-time slots", [](json& j) { j["loadout"].erase("bulletTime"); }, nullptr,
       "/loadout: expected a field \"bulletTime\""},
      {"an enterable flag not a flag",
       [](json& j) { j["GamePlay"]["levels"][3]["scenery"][1]["enterable"] = "yes"; }, nullptr,
       "/GamePlay/levels/3/scenery/1/enterable: expected true or false, got \"yes\""},
      {"an enterable block too tall for its stair",
       [](json& j) {
         // The block is 8 m across, wide enough for the stair, so its height alone breaks the
         // rule, being over the 15 m limit. The error names the size, not the flag that brought
         // the rule into play.
         j["GamePlay"]["levels"][0]["scenery"][2]["enterable"] = true;  // 16 m high
       },
       nullptr,
       "/GamePlay/levels/0/scenery/2/size: expected a size of at least 7 m across and 3 m to 15 m "
       "high for an enterable block, whose stair must fit inside, got [8.0,16.0,8.0]"},
      {"an enterable block too narrow for its stair",
       [](json& j) {
         // 6.5 m in one direction is under the 7 m needed, while the 8 m height is within 3 to 15
         // m, so only the width is at fault.
         j["ComaignMode"]["levels"][1]["scenery"][0]["size"] = {6.5, 8.0, 8.0};
         // The size limits apply to enterable blocks, so the narrow size needs this flag to be an
         // error.
         j["ComaignMode"]["levels"][1]["scenery"][0]["enterable"] = true;
       },
       nullptr, "/ComaignMode/levels/1/scenery/0/size: expected a size of at least 7 m across"},
      {"not JSON", nullptr,
       "{ \"GamePlay\": ", ": /GamePlay: is not valid JSON: parse error at line 1, column 15"},
      {"not JSON deep inside", nullptr, R"({"GamePlay": {"levels": [{}, {"reward": 5,}]}})",
       ": /GamePlay/levels/1/reward: is not valid JSON: parse error"},
      {"too big for a double", nullptr, R"({"GamePlay": {"levels": [{"reward": 1e400}]}})",
       "/GamePlay/levels/0/reward: expected a number from -3.4e38 to 3.4e38, got 1e400"},
      {"too big for a float",
       [](json& j) { j["GamePlay"]["levels"][2]["playerStart"]["yaw"] = 1e300; }, nullptr,
       "/GamePlay/levels/2/playerStart/yaw: expected a number from -3.4e38 to 3.4e38, got 1e+300"},
      {"too big for an integer",
       [](json& j) { j["GamePlay"]["levels"][3]["reward"] = 18446744073709551615ull; }, nullptr,
       "/GamePlay/levels/3/reward: expected an integer of at least 0, got 18446744073709551615"},
      {"nested deeper than any stack", nullptr, deep.c_str(), deep_message.c_str()},
  };
  for (const Case& c : cases) {
    fs::create_directories(dir);
    // Opening the stream empties the file, so nothing of the previous case is left in it.
    std::ofstream out(file);
    // A std::function made from nullptr is empty and tests false, which sends the raw rows to the
    // other branch.
    if (c.spoil) {
      // Each case edits a copy; otherwise one row's damage would still be there in the next.
      json spoiled = good;
      c.spoil(spoiled);
      // Numbers are written in the library's own form, which is why the yaw set as 1e300 is
      // reported as 1e+300.
      out << spoiled.dump();
    } else {
      // A number such as 1e400 is beyond a double, so it can reach the file only as text and is
      // reported just as it was written.
      out << c.raw;
    }
    // The stream lives until the end of the loop body, so without this the load could find text
    // still waiting in its buffer.
    out.close();
    SCOPED_TRACE(c.what);
    try {
      content::LoadGameData(dir);
      ADD_FAILURE() << c.what << ": loaded";
    } catch (const content::DataError& e) {
      const std::string message = e.what();
      // rfind with position 0 tries only the start of the text, so this requires the message to
      // begin with the file's full path.
      EXPECT_EQ(message.rfind(file.string() + ": ", 0), 0u) << c.what << ": " << message;
      EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
    }
  }
  // Something other than a file under the file's name.
  struct Place {
    const char* what;
    // Runs in a new, empty folder and puts its object under the file's name; the "missing" row
    // leaves the folder as it is. Opening a pipe for reading normally waits for a writer, and none
    // comes here, so the loader has to find out what it is before such an open.
    std::function<void()> make;
    // Compared with everything after the file's path, not searched for as in the cases above.
    std::string message;
  } places[] = {
      {"missing", [] {}, "cannot be read: No such file or directory"},
      {"a folder", [&] { fs::create_directories(file); },
       "cannot be read: it is a folder, not a file"},
      {"a pipe", [&] { mkfifo(file.c_str(), 0644); }, "cannot be read: it is not a regular file"},
  };
  for (const Place& p : places) {
    // Clears the last broken file or the previous row's object. With a folder still under that
    // name, for example, mkfifo would fail and the pipe row would test the folder again.
    fs::remove_all(dir);
    fs::create_directories(dir);
    p.make();
    try {
      content::LoadGameData(dir);
      ADD_FAILURE() << p.what << ": loaded";
    } catch (const content::DataError& e) {
      EXPECT_EQ(std::string(e.what()), file.string() + ": " + p.message) << p.what;
    }
  }
  fs::remove_all(dir);
}

}  // namespace
