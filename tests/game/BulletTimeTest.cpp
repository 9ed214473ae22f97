// Bullet time: which shots are shown from the bullet, what the game does
// while it flies and after it reports, and what the bullet counts as a hit
// or a miss on its way.
#include <gtest/gtest.h>

#include "content/scenes/Scenes.h"
#include "engine/Camera.h"
#include "engine/Physics.h"
#include "engine/Register.h"
#include "engine/Ui.h"
#include "engine/physics/BulletPhysics.h"
#include "game/actors/ZombieDied.h"
#include "game/controls/BulletSlowMotion.h"
#include "game/profile/ProfileKeys.h"
#include "kits/fps/EnemyAI.h"
#include "kits/fps/EnemyHealth.h"
#include "kits/fps/PlayerCharacter.h"
#include "kits/fps/ViewCamera.h"
#include "kits/fps/Walker.h"
#include "tests/support/EngineFixture.h"

namespace {

// The player's input as the test sets it, and the kit's calls back.
class RecordingBridge : public fps::InputBridge {
 public:
  int reloads = 0;
  int scopeOffs = 0;
  bool overlayShown = true;
  void SniperScopeEnable(bool on) override { scopeOffs += on ? 0 : 1; }
  void Reload() override { ++reloads; }
  void ButtonOn() override {}
  void ShowScopeOverlay(bool on) override { overlayShown = on; }
  static void Describe(ls::ClassBuilder<RecordingBridge>&) {}
};
LS_REGISTER_CLASS(RecordingBridge);

// The mission's count of enemies still standing, as the test sets it.
class CountedRules : public fps::MissionRules {
 public:
  const int* left = nullptr;
  int EnemiesLeft() const override { return *left; }
  static void Describe(ls::ClassBuilder<CountedRules>&) {}
};
LS_REGISTER_CLASS(CountedRules);

// A shooter at the origin looking north along +z, ten metres from an enemy
// (1.5 m body tagged "Flesh", head box tagged "HitBox" at eye height).
class BulletTimeTest : public ls::testing::EngineFixture {
 protected:
  BulletTimeTest() { engine->SetPhysics(&physics); }
  ~BulletTimeTest() override {
    engine.reset();  // the scene goes before the world that mirrors it
  }

  void Build(bool with_template = true, std::function<void(ls::Scene&)> more = {}) {
    LoadScene([&](ls::Scene& s) {
      ls::SceneObject& player = s.CreateObject("Player");
      player.layer = fps::kPlayerLayer;
      bridge = player.AddComponent<RecordingBridge>();
      character = player.AddComponent<fps::PlayerCharacter>();
      auto* rules = player.AddComponent<CountedRules>();
      rules->left = &enemiesLeft;
      character->rules = rules;
      // The view as in play: the walker's pitch, and its recoil after each shot.
      walker = player.AddComponent<fps::Walker>();
      ls::SceneObject& eye = player.CreateChild("Eye");
      eye.AddComponent<ls::Camera>();
      player.AddComponent<fps::ViewCamera>()->eye = &eye;
      rifle = eye.CreateChild("Rifle").AddComponent<fps::Weapon>();
      rifle->owned = true;
      if (with_template) rifle->bulletTemplate = &content::BuildBulletTemplate(s);
      ls::SceneObject& target = s.CreateObject("Enemy");
      target.transform().localPosition = {0, 0, 10};
      target.tag = "Flesh";
      target.layer = fps::kEnemyLayer;
      auto* body = target.AddComponent<ls::Collider>();
      body->size = {0.6f, 1.5f, 0.6f};
      body->center = {0, 0.75f, 0};
      ls::SceneObject& head = target.CreateChild("Head");
      head.tag = "HitBox";
      head.layer = fps::kEnemyLayer;
      head.transform().localPosition = {0, 1.6f, 0};
      head.AddComponent<ls::Collider>()->size = {0.3f, 0.3f, 0.3f};
      enemy = target.AddComponent<fps::EnemyHealth>();
      mind = target.AddComponent<fps::EnemyAI>();
      s.CreateObject("KillRewards").AddComponent<ZombieDied>();
      s.CreateObject("EventSystem").AddComponent<ls::EventSystem>();
      if (more) more(s);
    });
  }
  // Aims at the head (or the body, 0.6 m lower) and fires once.
  void Shoot(bool at_head) {
    walker->pitch = at_head ? 0.0f : -4.0f;
    Frames(1);
    bridge->firePress = true;
    Frames(1);
    bridge->firePress = false;
  }
  // Runs until the bullet has reported (or `seconds` of real time pass).
  void Fly(double seconds = 3.0) { Frames(int(seconds * 60.0)); }
  int HeadShots() { return ls::PrefStore::GetInt(keys::kHeadShots); }

  ls::BulletPhysics physics;
  int enemiesLeft = 3;
  RecordingBridge* bridge = nullptr;
  fps::PlayerCharacter* character = nullptr;
  fps::Walker* walker = nullptr;
  fps::Weapon* rifle = nullptr;
  ls::Ref<fps::EnemyHealth> enemy;  // null once a kill has removed it
  fps::EnemyAI* mind = nullptr;

 private:
};

TEST_F(BulletTimeTest, OnlyAHeadShotOrTheLastEnemysBodyOncePerWeaponGoesToBulletTime) {
  struct Case {
    const char* what;
    bool head;
    int left;
    bool used_before;
    bool with_template;
    bool bullet_time;
  } cases[] = {
      {"head shot", true, 3, false, true, true},
      {"body shot, two left", false, 2, false, true, false},
      {"body shot at the last one", false, 1, false, true, true},
      {"second head shot of the weapon", true, 3, true, true, false},
      {"weapon without a bullet", true, 3, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build(c.with_template);
    enemiesLeft = c.left;
    rifle->bulletTimeUsed = c.used_before;
    Shoot(c.head);
    ASSERT_EQ(ls::Time::timeScale == fps::kBulletTimeScale, c.bullet_time) << ls::Time::timeScale;
    EXPECT_EQ(ls::EventSystem::current()->enabled(), !c.bullet_time)
        << "controls off while it flies";
    EXPECT_EQ(character->bulletTime, c.bullet_time);
    // Without bullet time the shot lands at once; with it, once the bullet arrives.
    EXPECT_EQ(enemy && enemy->hitPoints == 100.0f, c.bullet_time);
    if (c.bullet_time) {
      EXPECT_FLOAT_EQ(mind->runSpeed, 0.0f) << "the target holds still";
      EXPECT_FALSE(bridge->overlayShown);
      Fly();
      EXPECT_TRUE(!enemy || enemy->hitPoints < 100.0f)
          << "the bullet's hit deals the shot's damage";
    }
  }
}

TEST_F(BulletTimeTest, AHitKillsThenPlayEasesBackAndTheScopeViewReturnsAsItWas) {
  for (bool zoomed : {false, true}) {
    SCOPED_TRACE(zoomed ? "zoomed" : "not zoomed");
    Build();
    ls::PrefStore::DeleteAll();
    character->zoomed = zoomed;
    Shoot(true);
    Frames(5);
    EXPECT_FLOAT_EQ(ls::Time::timeScale, fps::kBulletTimeScale) << "still in flight";
    // Ten metres at 2000 m/s is 5 ms of game time: about ten frames.
    Frames(20);
    EXPECT_FALSE(enemy) << "killed";
    EXPECT_EQ(HeadShots(), 1);
    EXPECT_TRUE(ls::EventSystem::current()->enabled());
    EXPECT_FALSE(character->bulletTime);
    EXPECT_LT(ls::Time::timeScale, 0.05f);
    EXPECT_EQ(bridge->scopeOffs, zoomed ? 0 : 1)
        << "the scope view goes at once only if it was off";
    Fly(1.5);
    EXPECT_GT(ls::Time::timeScale, 0.9f) << "eased back within a second and a half";
    Fly(2.0);
    EXPECT_FLOAT_EQ(ls::Time::timeScale, 1.0f);
    EXPECT_EQ(bridge->overlayShown, zoomed);
    EXPECT_EQ(bridge->reloads, 0);
    EXPECT_FLOAT_EQ(ls::Time::fixedDeltaTime, 0.02f) << "the physics step is back";
  }
}

TEST_F(BulletTimeTest, ABodyShotTheLastEnemySurvivesLetsItMoveAgain) {
  Build();
  enemiesLeft = 1;
  const float run = mind->runSpeed;
  Shoot(false);
  Fly();
  EXPECT_FLOAT_EQ(enemy->hitPoints, 100.0f - rifle->damage);
  EXPECT_FLOAT_EQ(mind->runSpeed, run);
}

// The bullet's own judgement, flown straight north from in front of the
// shooter past whatever the case puts on the way.
TEST_F(BulletTimeTest, TheBulletPassesSeeThroughSceneryAndReportsOnlyItsFirstContact) {
  struct Case {
    const char* what;
    bool bush;        // a see-through box at 4 m
    bool bush_dirt;   // tagged "Dirt"
    bool body_first;  // a "Flesh" plate of the enemy in front of its head
    bool enemy;
    int reloads;  // miss reports
    int head_shots;
    float hit_points;
  } cases[] = {
      {"head behind a bush", true, false, false, true, 0, 1, 1000.0f - 4 * 50.0f},
      {"ground on the see-through layer", true, true, false, true, 1, 0, 1000.0f},
      {"body before the head", false, false, true, true, 0, 0, 1000.0f - 50.0f},
      {"nothing at all", false, false, false, false, 1, 0, 1000.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build(true, [&](ls::Scene& s) {
      if (c.bush) {
        ls::SceneObject& bush = s.CreateObject("Bush");
        bush.layer = kSeeThroughLayer;
        if (c.bush_dirt) bush.tag = "Dirt";
        bush.transform().localPosition = {0, 1.6f, 4};
        bush.AddComponent<ls::Collider>()->size = {2, 2, 0.5f};
      }
    });
    ls::PrefStore::DeleteAll();
    enemy->hitPoints = 1000.0f;  // survives any one shot, so its hit points tell what struck it
    if (c.body_first) {
      ls::SceneObject& plate = enemy->object()->CreateChild("Chest");
      plate.tag = "Flesh";
      plate.layer = fps::kEnemyLayer;
      plate.transform().localPosition = {0, 1.6f, -0.4f};
      plate.AddComponent<ls::Collider>()->size = {0.6f, 0.6f, 0.1f};
    }
    if (!c.enemy) enemy->object()->SetActive(false);
    ls::Instantiate(*rifle->bulletTemplate, {0, 1.6f, 1}, glm::quat(1, 0, 0, 0))->SetActive(true);
    Fly(10.0);  // long past its flight time and its stay after a hit
    EXPECT_EQ(bridge->reloads, c.reloads);
    EXPECT_EQ(HeadShots(), c.head_shots);
    EXPECT_FLOAT_EQ(enemy->hitPoints, c.hit_points);
    EXPECT_EQ(engine->FindObjectsOfType<BulletSlowMotion>().size(), 0u) << "the bullet is gone";
  }
}

}  // namespace
