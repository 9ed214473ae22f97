// The night controller on a small scene of its own: the time and rain of
// each level, the bomb run from the last kill to the blast, and the result.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Physics.h"
#include "engine/PrefStore.h"
#include "game/mission/BombHandler.h"
#include "game/mission/GamePlayNM.h"
#include "game/mission/PlayerMissionHooks.h"
#include "game/profile/GameManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using ls::PrefStore;

// Runs the night controller through its level set-up, the bomb run and the result screen. Build
// stores the level, loads a scene with what the controller needs, and calls StartGame; the tests
// then push the game on through the kill counter, the player's hooks and the controller's own
// scene calls. The registry and the preferences carry state between these parts, so their order
// matters. Delays are counted in frames of 1/60 s.
class NightMissionTest : public ls::testing::EngineFixture {
 protected:
  // The registry outlives a scene, so kill counts from an earlier test would otherwise reach this
  // one.
  NightMissionTest() { GameManager::ResetForRestart(); }

  // Ten levels of one enemy each; the scene's objects start hidden.
  void Build(int level) {
    // Stored before the scene loads, so that the controller finds its level whenever it looks
    // during start-up.
    PrefStore::SetInt("SelectedLevel", level);
    LoadScene([&](ls::Scene& s) {
      auto hidden = [&](const std::string& name) {
        ls::SceneObject& o = s.CreateObject(name);
        o.SetActive(false);
        return &o;
      };
      ls::SceneObject& player = s.CreateObject("Player");
      player.tag = "Player";
      auto* character = player.AddComponent<fps::PlayerCharacter>();
      hooks = player.AddComponent<PlayerMissionHooks>();
      ls::SceneObject& eye = player.CreateChild("Main Camera");
      camera = eye.AddComponent<ls::Camera>();
      rain = &eye.CreateChild("HR_Rain");
      rain->SetActive(false);
      ls::SceneObject& panel = s.CreateObject("BombPanel");
      bomb = panel.AddComponent<BombHandler>();
      // There is no ring image here; the null stands for it, since these tests don't watch the
      // ring fill.
      bomb->Configure(hidden("Panel"), nullptr, hidden("Planting"), hidden("Defusing"));
      plant = &s.CreateObject("PlantSite");
      plant->tag = "plant";
      site = plant->AddComponent<ls::Collider>();
      site->isTrigger = true;
      pickup = &s.CreateObject("Bomb");
      pickup->tag = "bombpick";

      night = s.CreateObject("GamePlayNM").AddComponent<GamePlayNM>();
      night->Player = &player;
      night->fps = character;
      night->playerMainCamera = camera;
      night->GPCanvas = &s.CreateObject("GPCanvas");
      night->LevelCompleteDG = hidden("LevelComplete");
      night->GameCompleteDG = hidden("GameComplete");
      night->LevelFailedDG = hidden("LevelFailed");
      night->TotalText = s.CreateObject("Total").AddComponent<ls::Label>();
      for (int l = 0; l < 10; ++l) {
        GameLevelsDetail d;
        d.level = hidden("Level");
        d.enemie = hidden("Enemies");
        // The enemy total comes from the children of this object: one child per level gives the
        // totalEnemies of 1 that the first test expects.
        d.enemie->CreateChild("Enemy");
        d.bombDropable = hidden("Drop");
        d.bombPlantable = hidden("Plant");
        d.blastscene = hidden("Blast");
        d.Rewards = 800;
        night->LevelDetails.push_back(d);
        // One start position per level, so that the selected level is a valid index here as it is
        // in LevelDetails.
        night->PlayerPos.push_back(&s.CreateObject("Start"));
      }
    });
    // Lets the components start before StartGame uses them.
    Frames(1);
    night->StartGame();
  }
  const GameLevelsDetail& Level() { return night->LevelDetails[size_t(night->SelectedLevels)]; }
  // Moves only the counter and leaves the enemy objects alone; the controller notices the level is
  // cleared on its next frame by comparing the two numbers.
  void KillAll() { GameManager::instance()->enemiesDied = GameManager::instance()->totalEnemies; }

  GamePlayNM* night = nullptr;
  PlayerMissionHooks* hooks = nullptr;
  BombHandler* bomb = nullptr;
  ls::Camera* camera = nullptr;
  ls::SceneObject* rain = nullptr;
  ls::SceneObject* plant = nullptr;
  ls::SceneObject* pickup = nullptr;
  ls::Collider* site = nullptr;
};

// Levels count from 0. Levels 3 and 4 share the 300 s but sit on either side of where the rain
// begins; level 9 is the last.
TEST_F(NightMissionTest, EachLevelHasItsTimeAndRain) {
  struct Case {
    int level;
    float seconds;
    bool rain;
  } cases[] = {{1, 480, false}, {3, 300, false}, {4, 300, true}, {9, 360, true}};
  for (const Case& c : cases) {
    Build(c.level);
    EXPECT_FLOAT_EQ(night->totaltime, c.seconds) << c.level;
    EXPECT_EQ(rain->activeSelf(), c.rain) << c.level;
    EXPECT_TRUE(Level().level->activeSelf()) << c.level;
    EXPECT_EQ(GameManager::instance()->totalEnemies, 1) << c.level;
    EXPECT_FLOAT_EQ(camera->farClip, 200.0f) << c.level;
  }
}

TEST_F(NightMissionTest, TheBombRunRunsOnceFromTheLastKillToTheBlast) {
  Build(0);
  KillAll();
  // In this frame the controller sees the last kill, stops the clock and starts the wait for the
  // bomb.
  Frames(1);
  EXPECT_FALSE(night->timecheck);
  Frames(60);  // 1 s: the bomb is not dropped yet
  EXPECT_FALSE(Level().bombDropable->activeSelf());
  // That makes 122 frames since the kill, 2.03 s, so the two-second wait is just over.
  Frames(61);
  EXPECT_TRUE(Level().bombDropable->activeSelf());
  EXPECT_FALSE(night->GPCanvas->activeSelf());
  // The skip ends the scene at once; the call after it must leave the bomb hidden and the canvas
  // shown.
  night->bombPickedSkip();
  night->bombPickedScene();  // a second call switches nothing on again
  EXPECT_FALSE(Level().bombDropable->activeSelf());
  EXPECT_TRUE(night->GPCanvas->activeSelf());

  hooks->BombPicked(*pickup);
  EXPECT_FALSE(pickup->activeSelf());
  EXPECT_TRUE(Level().bombPlantable->activeSelf());
  // Brings the canvas back, so that a plant scene wrongly started by the second pick-up would show
  // by hiding it again.
  night->BombPlantSkip();
  pickup->SetActive(true);
  hooks->BombPicked(*pickup);  // picked again: the plant site stays as it was
  EXPECT_TRUE(night->GPCanvas->activeSelf());

  // Planting stops the clock for good, even after a revive was on offer.
  night->timecheck = true;
  // Half a second on a running clock would end within 30 frames. The 60 frames below pass without
  // a failed level, which shows that reaching the site really stopped it.
  night->totaltime = 0.5f;
  hooks->PlantSiteReached(*site);
  EXPECT_FALSE(site->enabled());
  EXPECT_FALSE(night->timecheck);
  Frames(60);
  EXPECT_FALSE(night->LevelFailedDG->activeSelf());

  // Called directly, and checked without running a frame: the switch to the blast and the medal
  // must happen in the call itself.
  night->bombBlastScene();
  EXPECT_TRUE(Level().blastscene->activeSelf());
  EXPECT_FALSE(night->Player->activeSelf());
  EXPECT_FALSE(Level().bombPlantable->activeSelf());
  EXPECT_EQ(PrefStore::GetInt("Medals"), 1);
}

// The last level shows the game-complete screen and leaves the counter at 9. Finishing the highest
// unlocked level, 4, opens 5, while replaying level 2 with 9 open changes nothing.
TEST_F(NightMissionTest, TheResultPaysTheRewardAndTheHeadShots) {
  struct Case {
    int level, unlocked;
    bool level_complete, game_complete;
    int unlocked_after;
  } cases[] = {{9, 9, false, true, 9}, {4, 4, true, false, 5}, {2, 9, true, false, 9}};
  for (const Case& c : cases) {
    // Must come before Build, which stores the selected level; clearing afterwards would wipe it.
    PrefStore::DeleteAll();
    PrefStore::SetInt("UnlockedLevelNM", c.unlocked);
    Build(c.level);
    // Written after Build, so nothing that starting a level does to these values can alter the
    // sums below.
    PrefStore::SetInt("HeadShots", 100);
    PrefStore::SetInt("Cash", 50);
    night->LevelCompleteWait();
    // 302 frames, 5.03 s: the result has a five-second wait.
    Frames(5 * 60 + 2);
    EXPECT_EQ(night->LevelCompleteDG->activeSelf(), c.level_complete) << c.level;
    EXPECT_EQ(night->GameCompleteDG->activeSelf(), c.game_complete) << c.level;
    EXPECT_EQ(PrefStore::GetInt("UnlockedLevelNM"), c.unlocked_after) << c.level;
    // The reward of 800 plus 100 for the head shots makes 900, and with the 50 already held the
    // cash comes to 950.
    EXPECT_EQ(night->TotalText->text, "900") << c.level;
    EXPECT_EQ(PrefStore::GetInt("TotalCash"), 900) << c.level;
    EXPECT_EQ(PrefStore::GetInt("Cash"), 950) << c.level;
  }
}

}  // namespace
