// The places of the levels: the shipped file gives every level of every mode
// a place unlike the others, and a broken one says where and what.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <tuple>
#include <utility>

#include <nlohmann/json.hpp>

#include "content/GameData.h"

namespace {
namespace fs = std::filesystem;
using nlohmann::json;

// Puts names, seeds and looks into sets, where insert reports a repeat by returning false in
// second. The three sizes are asserted first, since the loop over the campaign also indexes the
// rescue places.
TEST(PlaceData, EveryLevelOfEachModeIsAPlaceOfItsOwn) {
  const content::Places places = content::LoadPlaces(content::DefaultDataFolder());
  ASSERT_EQ(places.rescue.size(), 10u);
  ASSERT_EQ(places.campaign.size(), 5u);
  ASSERT_EQ(places.night.size(), 10u);
  // No two levels share a name or a seed, and within a mode no two look
  // alike: the same kind of place under the same sky among hills as high.
  std::set<std::string> names;
  // Declared outside the loop over the modes, so a seed may not come back in another mode either;
  // looks starts empty for each mode.
  std::set<uint32_t> seeds;
  for (const auto* mode : {&places.rescue, &places.campaign, &places.night}) {
    // Hills count as exact floats: two noon villages with hills of 10 and 12 are different looks,
    // with 10 and 10 the same.
    std::set<std::tuple<int, int, float>> looks;
    for (const content::LevelPlace& p : *mode) {
      EXPECT_TRUE(names.insert(p.name).second) << p.name;
      EXPECT_TRUE(seeds.insert(p.seed).second) << p.name;
      EXPECT_TRUE(looks.insert({int(p.kind), int(p.sky), p.hills}).second) << p.name;
    }
  }
  // Compares only levels of the same number; the campaign has 5 places and rescue 10, so the index
  // stays in range.
  for (size_t i = 0; i < places.campaign.size(); ++i)
    EXPECT_NE(places.campaign[i].kind, places.rescue[i].kind)
        << "campaign level " << i + 1 << " is not rescue level " << i + 1;
  for (const content::LevelPlace& p : places.night) EXPECT_EQ(p.sky, content::SkyKind::Night);
}

// LoadPlaces is called directly on a folder that holds just places.json, so no other data file is
// copied. Each case rewrites that file with one fault and expects a DataError that begins with its
// path and contains the message.
TEST(PlaceData, ABrokenFileNamesThePathAndWhatWasExpected) {
  const fs::path dir = fs::temp_directory_path() / ("longshot-places-" + std::to_string(getpid()));
  // An ofstream makes the file but not its folder.
  fs::create_directories(dir);
  const fs::path file = dir / "places.json";
  std::ifstream in(content::DefaultDataFolder() / "places.json");
  const json good = json::parse(in);
  struct Case {
    const char* what;
    std::function<void(json&)> spoil;
    const char* message;
  } cases[] = {
      {"a level without a place", [](json& j) { j["GamePlay"].erase(9); },
       "/GamePlay: expected 10 places, one per level, got 9"},
      {"no night places", [](json& j) { j.erase("GamePlayNM"); },
       "/: expected a field \"GamePlayNM\""},
      {"an unknown kind", [](json& j) { j["ComaignMode"][2]["kind"] = "castle"; },
       "/ComaignMode/2/kind: expected one of village, port, compound, city block, farm, quarry, "
       "desert, forest camp, got \"castle\""},
      {"an unknown sky", [](json& j) { j["GamePlay"][0]["sky"] = "dawn"; },
       "/GamePlay/0/sky: expected one of noon, morning, evening, overcast, night"},
      {"hills too high", [](json& j) { j["GamePlay"][4]["hills"] = 500; },
       "/GamePlay/4/hills: expected a number from 0 to 60, got 500"},
      {"trees not counted", [](json& j) { j["GamePlayNM"][1]["trees"] = "many"; },
       "/GamePlayNM/1/trees: expected an integer from 0 to 400, got \"many\""},
      {"negative cover", [](json& j) { j["GamePlay"][3]["cover"] = -1; },
       "/GamePlay/3/cover: expected an integer from 0 to 100, got -1"},
      {"no name", [](json& j) { j["GamePlay"][2]["name"] = ""; },
       "/GamePlay/2/name: expected a name"},
      {"no seed", [](json& j) { j["GamePlay"][1].erase("seed"); },
       "/GamePlay/1: expected a field \"seed\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    json spoiled = good;
    c.spoil(spoiled);
    // The temporary stream is closed at the end of this statement, so the whole text is written
    // before the load. Opening it also empties the file, so nothing of a longer earlier case is
    // left behind.
    std::ofstream(file) << spoiled.dump();
    try {
      content::LoadPlaces(dir);
      ADD_FAILURE() << "loaded";
    } catch (const content::DataError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(file.string() + ": ", 0), 0u) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  // Ends inside an open array, so the text is not complete JSON.
  std::ofstream(file) << "{\"GamePlay\": [";
  try {
    content::LoadPlaces(dir);
    ADD_FAILURE() << "loaded half a file";
  } catch (const content::DataError& e) {
    EXPECT_NE(std::string(e.what()).find("is not valid JSON"), std::string::npos) << e.what();
  }
  fs::remove_all(dir);
}

}  // namespace
