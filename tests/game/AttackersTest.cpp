// Helicopters, jets and oil tankers: when they fire and hurt, what a rocket
// does to each, and the end of their path.
#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/MeshShape.h"
#include "engine/Physics.h"
#include "engine/Ui.h"
#include "game/attackers/HeliShooting.h"
#include "game/attackers/JetShooting.h"
#include "game/attackers/OilTankerHit.h"
#include "game/mission/GamePlay.h"
#include "game/profile/GameManager.h"
#include "kits/fps/PlayerCharacter.h"
#include "kits/minimap/MapMarker.h"
#include "tests/support/EngineFixture.h"

namespace {

// Each hurting shot takes exactly this much, so the hurts can be counted.
constexpr float kSting = 0.0625f;

// Build sets up one complete encounter for either kind of shooter. The tests then let frames run
// for the firing cycles, or call the collision handlers directly with a contact made by Touch, and
// read the outcome from the guns, the player's hit points, the kill count and the objects shown or
// hidden.
class AttackersTest : public ls::testing::EngineFixture {
 protected:
  // The kill count lives in a shared GameManager, so it is cleared for each test; otherwise the
  // exact counts below would depend on the tests run before. Build does not clear it.
  AttackersTest() { GameManager::ResetForRestart(); }

  // An aircraft at the origin with its guns, hit box and follow-up objects,
  // the player `distance` metres away, and the mission controller.
  template <class Shooter>
  Shooter* Build(float distance, int shoot_num) {
    Shooter* shooter = nullptr;
    // A test may call Build more than once. Each call repoints the members at the new objects, so
    // launches and hit points start afresh.
    LoadScene([&](ls::Scene& s) {
      ls::SceneObject& control = s.CreateObject("GameController");
      play = control.AddComponent<GamePlay>();
      play->TotalZombies = control.CreateChild("Kills").AddComponent<ls::Label>();
      play->LevelFailedMode3 = &control.CreateChild("FailedMode3");
      // It starts hidden, so finding it active later means that the mission was failed.
      play->LevelFailedMode3->SetActive(false);
      ls::SceneObject& p = s.CreateObject("Player");
      p.tag = "Player";
      p.transform().localPosition = {distance, 0, 0};
      player = p.AddComponent<fps::PlayerCharacter>();
      ls::SceneObject& air = s.CreateObject("Aircraft");
      air.AddComponent<minimap::MapMarker>();
      mesh = &Shape(air, "Body");
      guns = air.AddComponent<launcher::WeaponController>();
      for (int w = 0; w < 2; ++w) {
        ls::SceneObject& round = s.CreateObject("Round");
        // The two rounds serve as patterns. Being inactive, they are left out by Rounds(), which
        // counts just the active objects of that name.
        round.SetActive(false);
        guns->weapons.push_back(&round);
      }
      hitBox = air.AddComponent<JetHit>();
      hitBox->mesh = mesh;
      before = &s.CreateObject("Before");
      after = &s.CreateObject("After");
      after->SetActive(false);
      shooter = air.AddComponent<Shooter>();
      shooter->weaponController = guns;
      shooter->target = &p;
      shooter->jetHit = hitBox;
      shooter->ShootNum = shoot_num;
      shooter->objectsToHide.push_back(before);
      shooter->objectsToShow.push_back(after);
      shooter->hasNex = true;
      // With min equal to max, every helicopter hit takes the same amount. The jet keeps its own
      // damage, so its test checks a range instead. The constexpr test also means that a shooter
      // without these fields still compiles.
      if constexpr (std::is_same_v<Shooter, HeliShooting>) shooter->min = shooter->max = kSting;
    });
    return shooter;
  }
  static ls::SceneObject& Shape(ls::SceneObject& parent, const char* name) {
    ls::SceneObject& o = parent.CreateChild(name);
    o.AddComponent<ls::MeshShape>();
    return o;
  }
  // Builds a contact by hand, with just the collider filled in, so a handler can be tried without
  // moving bodies together. Each call adds another object to the scene.
  ls::Collision Touch(const char* tag) {
    ls::SceneObject& o = scene().CreateObject(tag);
    o.tag = tag;
    ls::Collision c;
    c.collider = o.AddComponent<ls::Collider>();
    return c;
  }
  // Counts hits from the points lost: 99.75 left gives 0.25 / 0.0625 = 4. Adding 0.5 rounds to the
  // nearest whole number. It holds only for helicopters, whose damage Build fixes, and for at most
  // 1600 hits, when the 100 points are used up.
  int Hurts() const { return int((100.0f - player->hitPoints) / kSting + 0.5f); }
  int Rounds() {
    int n = 0;
    engine->ForEachObject([&](ls::SceneObject& o) { n += o.name == "Round" && o.activeSelf(); });
    return n;
  }

  // These point into the scene made by the latest Build and are null until then.
  GamePlay* play = nullptr;
  fps::PlayerCharacter* player = nullptr;
  launcher::WeaponController* guns = nullptr;
  JetHit* hitBox = nullptr;
  ls::SceneObject *mesh = nullptr, *before = nullptr, *after = nullptr;
};

// The limit itself is out of range: nothing is fired at 20 m, while 19.99 m is enough. Ten seconds
// of frames then allow 80 to 100 launches, a little under ten a second.
TEST_F(AttackersTest, HelicopterFiresOnlyInsideItsRangeAboutTenTimesASecond) {
  Build<HeliShooting>(20.0f, 4);
  Frames(120);
  EXPECT_EQ(guns->launches, 0);
  Build<HeliShooting>(19.99f, 4);
  Frames(600);
  EXPECT_GE(guns->launches, 80);
  EXPECT_LE(guns->launches, 100);
  EXPECT_GT(Rounds(), 0);  // real rounds leave the muzzle
}

// The bands fit a chance of ShootNum in 9: 4/9 is about 0.444, 9 hits with every shot and 0 with
// none.
TEST_F(AttackersTest, HelicopterHitChanceFollowsShootNum) {
  struct Case {
    int shootNum;
    double low, high;
  } cases[] = {
      {4, 0.37, 0.52}, {9, 0.99, 1.0}, {0, 0.0, 0.0}};  // the last shot may still be on its way
  for (const Case& c : cases) {
    Build<HeliShooting>(10.0f, c.shootNum);
    // A minute gives over 400 shots. At that number the share for 4 strays by about 0.025 as a
    // standard deviation, so its band leaves some three deviations on either side.
    Frames(60 * 60);
    const double share = double(Hurts()) / guns->launches;
    EXPECT_GT(guns->launches, 400);
    EXPECT_GE(share, c.low) << c.shootNum;
    EXPECT_LE(share, c.high) << c.shootNum;
  }
}

// The cycle is followed in frames of 1/60 s: the launch falls between frames 118 and 122, the hurt
// between 237 and 241, and the swap of objects comes by frame 243. The gaps leave room for a frame
// or two of rounding in the waits.
TEST_F(AttackersTest, JetFiresTwoSecondsInAndMayHurtTwoSecondsLaterEvenIfDownedMeanwhile) {
  Build<JetShooting>(10.0f, 9);
  Frames(118);
  EXPECT_EQ(guns->launches, 0);
  Frames(4);
  EXPECT_EQ(guns->launches, 1);
  // Index 1 is the second of the two rounds that Build supplies.
  EXPECT_EQ(guns->currentWeapon, 1);
  // Down during the second wait: the cycle still ends with its hurt.
  hitBox->isAlive = false;
  Frames(115);
  EXPECT_FLOAT_EQ(player->hitPoints, 100.0f);
  // Being down is not enough to swap the objects; that waits until the running cycle has ended.
  EXPECT_TRUE(before->activeSelf());
  Frames(4);
  EXPECT_LT(player->hitPoints, 100.0f);
  // The jet's damage is not fixed, so a single hurt may take anything up to 2 points.
  EXPECT_GE(player->hitPoints, 98.0f);
  Frames(2);
  EXPECT_FALSE(before->activeSelf());
  EXPECT_TRUE(after->activeSelf());
  const float hit_points = player->hitPoints;
  // Five seconds is longer than a whole cycle of about four, so a jet that was still firing would
  // have launched again.
  Frames(300);
  EXPECT_EQ(guns->launches, 1);
  EXPECT_EQ(player->hitPoints, hit_points);
}

TEST_F(AttackersTest, AJetThatFliesItsPathToTheEndFailsTheMission) {
  Build<JetShooting>(100.0f, 4);
  Frames(1);
  hitBox->OnCollisionStay(Touch("end"));
  EXPECT_TRUE(play->LevelFailedMode3->activeSelf());
}

// Walks one jet through its contacts in order: an untagged one that does nothing, a rocket that
// downs it, then the end of the path. The order matters, because the end fails the mission only
// while the jet is alive.
TEST_F(AttackersTest, RocketOnAJetCountsAKillAndRefreshesTheLabelAndItsWreckCannotFail) {
  Build<JetShooting>(100.0f, 4);
  Frames(1);
  hitBox->OnCollisionEnter(Touch("Untagged"));
  EXPECT_TRUE(hitBox->isAlive);
  hitBox->OnCollisionEnter(Touch("Rocket"));
  Frames(1);
  EXPECT_FALSE(hitBox->isAlive);
  EXPECT_FALSE(mesh->activeSelf());
  EXPECT_EQ(GameManager::instance()->enemiesDied, 1);
  EXPECT_NE(play->TotalZombies->text, "");
  // A downed jet loses its marker component altogether, whereas the tanker below keeps its marker
  // and just hides the icon.
  EXPECT_EQ(hitBox->object()->GetComponent<minimap::MapMarker>(), nullptr);
  // Nothing guards a second rocket.
  hitBox->OnCollisionEnter(Touch("Rocket"));
  EXPECT_EQ(GameManager::instance()->enemiesDied, 2);
  // Its hull still follows the path to the end, where it no longer fails.
  hitBox->OnCollisionEnter(Touch("end"));
  // Both handlers are tried, since either could report the end of the path.
  hitBox->OnCollisionStay(Touch("end"));
  EXPECT_FALSE(play->LevelFailedMode3->activeSelf());
}

// The helicopter is built only for the mission controller and player that come with it; at 100 m
// it is far out of range.
TEST_F(AttackersTest, RocketOnATankerCountsWithoutTheLabelAndWakesItsEscorts) {
  Build<HeliShooting>(100.0f, 4);
  OilTankerHit* tanker = nullptr;
  ls::SceneObject* escort = nullptr;
  ls::Animator* path = nullptr;
  ls::SceneObject& truck = scene().CreateObject("Tanker");
  truck.AddComponent<minimap::MapMarker>();
  path = truck.AddComponent<ls::Animator>();
  tanker = truck.AddComponent<OilTankerHit>();
  tanker->mesh = &Shape(truck, "Tank");
  tanker->animator = path;
  escort = &scene().CreateObject("Escort");
  escort->SetActive(false);
  tanker->heli.push_back(escort);
  Frames(1);
  // A known text shows whether the handler writes to the label: a kill by way of the tanker must
  // leave it alone, though the count still goes up.
  play->TotalZombies->text = "unchanged";
  tanker->OnCollisionEnter(Touch("Rocket"));
  EXPECT_EQ(GameManager::instance()->enemiesDied, 1);
  EXPECT_EQ(play->TotalZombies->text, "unchanged");
  EXPECT_TRUE(escort->activeSelf());
  // Switching off the animator stops the truck on its path.
  EXPECT_FALSE(path->enabled());
  auto* marker = truck.GetComponent<minimap::MapMarker>();
  ASSERT_NE(marker, nullptr);
  EXPECT_FALSE(marker->iconShown);
  // Unlike the jet, a tanker that has been hit still fails the mission when it touches the end.
  tanker->OnCollisionEnter(Touch("end"));
  EXPECT_TRUE(play->LevelFailedMode3->activeSelf());
}

}  // namespace
