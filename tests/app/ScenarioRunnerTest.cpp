// The scenario runner's own behaviour: exit statuses and messages.
#include <gtest/gtest.h>

#include <sstream>

#include "app/GameApp.h"
#include "app/scenario/ScenarioRunner.h"
#include "content/BuildTable.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"

namespace {

// Feeds short scripts to the scenario runner through string streams and compares its exit status,
// output and error text. Status 0 means the script ran through, 1 that a check failed, and 2 that
// a line could not be run or the script could not be opened. Error messages start with the
// script's name and line number, so the expected texts depend on how many lines a test puts before
// the one it tries. Most tests go through one helper that builds a new game for each script.
struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Runs one script in a new game under the name t.scn. The log is cleared and the prefs are held in
// memory, so nothing an earlier script logged or saved can reach this one.
Outcome Play(const std::string& script, std::vector<ls::SceneEntry> extra_scenes = {}) {
  ls::Log::Clear();
  ls::PrefStore::OpenInMemory();
  app::GameApp game(app::Options{});
  if (!extra_scenes.empty()) {
    auto table = game.engine().buildTable();
    // Extra scenes go after the existing ones, so the build positions already in use do not shift.
    for (auto& entry : extra_scenes) table.push_back(std::move(entry));
    game.engine().SetBuildTable(std::move(table));
  }
  std::ostringstream out, err;
  std::istringstream in(script);
  scenario::ScenarioRunner runner(game, std::nullopt, out, err);
  int status = runner.Run("t.scn", in);
  ls::PrefStore::Close();
  return {status, out.str(), err.str()};
}

// Commands that load, step, set or pass a check print nothing; `scene`, `get` and `profile get`
// print one line each. A pref is printed with its type, hence "int 5".
TEST(ScenarioRunner, PassingScriptPrintsOnlyItsQueries) {
  Outcome o = Play(
      "# a comment\n\nload ProvingGround\nscene\nframes 3   # trailing comment\nget "
      "RangeClock.remaining\n"
      "expect get RangeClock.remaining == 10\nprofile set Cash int 5\nprofile get Cash\n");
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.out, "ProvingGround\n10\nint 5\n");
  EXPECT_EQ(o.err, "");
}

TEST(ScenarioRunner, FailedCheckStopsWithStatusOneAndSaysWhatItExpected) {
  // The tried line is the third of its script. Messages leave out the operator for == but name the
  // others. For `until`, the value reported is the one at the end of the wait: the clock goes from
  // 10 to 9 in the one second allowed.
  struct Case {
    const char* line;
    const char* message;
  } cases[] = {
      {"expect get RangeClock.remaining == 3", "t.scn:3: expected 3, got 10\n"},
      {"expect text Canvas/Clock != \"00 : 10\"",
       "t.scn:3: expected != \"00 : 10\", got \"00 : 10\"\n"},
      {"expect get RangeClock.remaining < 5", "t.scn:3: expected < 5, got 10\n"},
      {"expect fill Canvas/Ring ~= 0.9", "t.scn:3: expected ~= 0.9, got 1\n"},
      {"expect log \"Range clear\"", "t.scn:3: expected a line \"Range clear\", got no lines\n"},
      {"expect profile Cash == 10", "t.scn:3: expected 10, got \"absent\"\n"},
      {"until get RangeClock.remaining == 3 within 1", "t.scn:3: expected 3 within 1 s, got 9\n"},
  };
  for (const Case& c : cases) {
    // The closing `scene` would print ProvingGround if the runner went on, so empty output shows
    // that it stopped.
    Outcome o = Play(std::string("load ProvingGround\nlog mark\n") + c.line + "\nscene\n");
    EXPECT_EQ(o.status, 1) << c.line;
    EXPECT_EQ(o.err, c.message) << c.line;
    EXPECT_EQ(o.out, "") << "nothing runs after the failed check: " << c.line;
  }
}

TEST(ScenarioRunner, LineThatCannotRunStopsWithStatusTwoAndTheReason) {
  // The count is taken from the build table itself, so adding a scene does not break the expected
  // message.
  const std::string no_scene_40 = "no scene at build position 40 (the build table has " +
                                  std::to_string(content::BuildTable().size()) + ")";
  // The tried line is the second of its script. `reason` is a std::string because one row holds
  // text put together at run time.
  struct Case {
    const char* line;
    std::string reason;
  } cases[] = {
      {"fly away", "unknown command fly"},
      {"get Nope.field", "unknown type Nope"},
      {"get RangeClock.nofield", "RangeClock has no field nofield"},
      {"press Nowhere/Button", "no object Nowhere in the scene"},
      {"load Nowhere", "unknown scene Nowhere"},
      {"load #40", no_scene_40},
      {"set RangeClock.roundSeconds 2.5",
       "cannot set RangeClock.roundSeconds: expected an integer, got \"2.5\""},
      {"call RangeClock.Pause 3", "RangeClock.Pause takes 0 argument(s), got 1"},
      {"text \"Canvas/Clock", "missing closing quote"},
      {"text Canvas", "Canvas has no label"},
      {"get RangeClock.ring[1]", "RangeClock.ring is not an array"},
      {"expect scene", "usage: expect QUERY OP VALUE"},
      {"hold Shoot", "unknown input button Shoot"},
      {"axis \"Joystick Move Z\" 1", "unknown input axis Joystick Move Z"},
      {"network P movie ready",
       "unknown network P ad kind movie (interstitial, rewarded or banner)"},
      {"set Application.internetReachability Offline",
       "\"Offline\" is not one of NotReachable, ReachableViaCarrierDataNetwork, "
       "ReachableViaLocalAreaNetwork"},
  };
  for (const Case& c : cases) {
    Outcome o = Play(std::string("load ProvingGround\n") + c.line + "\n");
    EXPECT_EQ(o.status, 2) << c.line;
    EXPECT_EQ(o.err, std::string("t.scn:2: ") + c.reason + "\n") << c.line;
  }
}

TEST(ScenarioRunner, SceneThatFailsWhileBeingBuiltIsReported) {
  // The exception thrown by the scene's builder must come out as a message on the `load` line,
  // with the builder's own text after the scene's name.
  Outcome o = Play("load Broken\nscene\n",
                   {{"Broken", [](ls::Scene&) {
                       throw std::runtime_error("levels.json: /levels/3: expected a number");
                     }}});
  EXPECT_EQ(o.status, 2);
  EXPECT_EQ(
      o.err,
      "t.scn:1: scene \"Broken\" could not be built: levels.json: /levels/3: expected a number\n");
}

TEST(ScenarioRunner, OpenHoldsTheSceneUntilTheNextFrame) {
  // With `open`, the field can be set before the clock's first frame reads it, so the label shows
  // 3 seconds instead of the usual 10.
  Outcome o = Play(
      "open ProvingGround\nset RangeClock.roundSeconds 3\nframes 1\n"
      "expect text Canvas/Clock == \"00 : 03\"\n");
  EXPECT_EQ(o.status, 0) << o.err;
}

TEST(ScenarioRunner, SecondsRoundUpToWholeFramesOfTheFrameTime) {
  Outcome o = Play(
      "frametime 0.25\nget Time.realtimeSinceStartup\nseconds 0.6\n"
      "get Time.realtimeSinceStartup\n");
  EXPECT_EQ(o.status, 0) << o.err;
  // The start frame lasts 1/60 s; 0.6 s at 0.25 s a frame is three frames.
  EXPECT_EQ(o.out, "0.016667\n0.766667\n");
}

TEST(ScenarioRunner, LogMarkLimitsLaterLogChecks) {
  // After the mark, the first press's line no longer counts: `nolog` passes and the bare `log`
  // prints an empty line. The last check can then be met only by what the second press logs.
  Outcome o = Play(
      "load ProvingGround\npress Canvas/PauseBtn\nexpect log \"Range paused\"\nlog mark\n"
      "expect nolog \"Range paused\"\nlog\npress Canvas/PauseBtn\nexpect log~ \"paused\"\n");
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.out, "\n");
}

TEST(ScenarioRunner, MissingScriptFileIsReported) {
  // RunFile opens the script itself, so this test cannot use Play and has to open and close the
  // prefs on its own.
  ls::PrefStore::OpenInMemory();
  app::GameApp game(app::Options{});
  std::ostringstream out, err;
  scenario::ScenarioRunner runner(game, std::nullopt, out, err);
  EXPECT_EQ(runner.RunFile("/no/such/script.scn"), 2);
  EXPECT_EQ(err.str(),
            "/no/such/script.scn:0: cannot open the script: No such file or directory\n");
  ls::PrefStore::Close();
}

}  // namespace
