// A kill made without the silencer on alerts the enemies near the victim.
#include <gtest/gtest.h>

#include "engine/PrefStore.h"
#include "game/mission/DayMissionRules.h"
#include "game/profile/GameManager.h"
#include "kits/fps/EnemyAI.h"
#include "kits/fps/EnemyHealth.h"
#include "kits/fps/PlayerCharacter.h"
#include "tests/support/EngineFixture.h"

namespace {

// Checks that a kill alerts enemies near the victim unless the gun in use has its silencer
// switched on, and that a victim is counted once. Each case loads a fresh scene with the player
// and three enemies, sets the silencer preference and the registry, and then kills the victim with
// direct damage. No frame is run, so the alert and the count must both happen inside ApplyDamage.
class KillAlertTest : public ls::testing::EngineFixture {
 protected:
  // The player far off, playing by the mission's rules.
  void Player(ls::Scene& s) {
    ls::SceneObject& o = s.CreateObject("Player");
    o.tag = "Player";
    o.transform().localPosition = {0, 0, -200};
    o.AddComponent<fps::PlayerCharacter>()->rules = o.AddComponent<DayMissionRules>();
  }
  fps::EnemyHealth* Enemy(ls::Scene& s, const char* name, glm::vec3 at) {
    ls::SceneObject& o = s.CreateObject(name);
    o.transform().localPosition = at;
    o.AddComponent<fps::EnemyAI>();
    return o.AddComponent<fps::EnemyHealth>();
  }
};

TEST_F(KillAlertTest, OnlyAnUnsilencedKillAlertsTheEnemiesNearTheVictim) {
  struct Case {
    int silencer;  // "Gun0SilenceActDeAct"; -1: absent
    bool near_alerted;
  } cases[] = {{-1, true}, {0, true}, {1, false}};
  // near stands 5 m from the victim and far 60 m, so the alert's reach has to end somewhere
  // between the two.
  for (const Case& c : cases) {
    fps::EnemyHealth* victim = nullptr;
    fps::EnemyHealth* near = nullptr;
    fps::EnemyHealth* far = nullptr;
    LoadScene([&](ls::Scene& s) {
      Player(s);
      victim = Enemy(s, "Victim", {0, 0, 0});
      near = Enemy(s, "Near", {5, 0, 0});
      far = Enemy(s, "Far", {60, 0, 0});
    });
    // Clears the switch left by the case before. It is written after the scene has loaded, so the
    // kill itself has to read it.
    ls::PrefStore::DeleteAll();
    if (c.silencer >= 0) ls::PrefStore::SetInt("Gun0SilenceActDeAct", c.silencer);
    // Gun 0 is the one whose key, "Gun0SilenceActDeAct", the case sets; another number would make
    // the kill look at a different key.
    GameManager::instance()->GunNum = 0;
    // Starts each case from zero, so one kill has to read as exactly 1.
    GameManager::instance()->enemiesDied = 0;
    victim->ApplyDamage(500.0f);
    EXPECT_EQ(GameManager::instance()->enemiesDied, 1);
    EXPECT_EQ(near->object()->GetComponent<fps::EnemyAI>()->alerted, c.near_alerted) << c.silencer;
    EXPECT_FALSE(far->object()->GetComponent<fps::EnemyAI>()->alerted) << c.silencer;
    victim->ApplyDamage(500.0f);
    EXPECT_EQ(GameManager::instance()->enemiesDied, 1) << "a dead enemy counts once";
  }
}

}  // namespace
