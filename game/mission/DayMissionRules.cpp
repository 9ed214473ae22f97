/*
 * Answers the fps kit's questions from the profile and the game registry. Upgrades and the chosen
 * gun are read from PrefStore at each call, and kills go to the GameManager's enemiesDied, the
 * same count the mission compares with its total.
 */
#include "game/mission/DayMissionRules.h"

#include <algorithm>
#include <climits>

#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "engine/PrefStore.h"
#include "engine/Register.h"
#include "game/profile/GameManager.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/Progression.h"
#include "kits/fps/EnemyAI.h"
#include "kits/fps/EnemyHealth.h"
#include "kits/fps/Weapon.h"

using ls::PrefStore;

void DayMissionRules::FitWeapon(fps::Weapon& weapon) {
  // Counts down so that the highest unlocked tier wins: tier 3 gives 1000 + 300 = 1300.
  for (int d = 4; d >= 0; --d)
    if (PrefStore::GetString(keys::Sniper(d, keys::SniperUpgrade::Range)) == keys::kUnlock) {
      weapon.range = 1000.0f + 100.0f * float(d);
      break;
    }
  for (int d = 0; d <= 4; ++d)
    if (PrefStore::GetString(keys::Sniper(d, keys::SniperUpgrade::Stability)) == keys::kUnlock)
      weapon.upwardKick = 3.0f;
  if (PrefStore::GetString(keys::Sniper(0, keys::SniperUpgrade::Silencer)) == keys::kUnlock)
    weapon.silenced = true;
}

int DayMissionRules::EnemiesLeft() const {
  const GameManager* game = GameManager::instance();
  // The clamp keeps the negation in range, as INT_MIN has no positive int. With 12 enemies and 5
  // dead, 12 + (-5) leaves 7.
  return progression::SaturatingAdd(game->totalEnemies, -std::max(game->enemiesDied, -INT_MAX));
}

void DayMissionRules::EnemyKilled(fps::EnemyHealth& victim) {
  int& died = GameManager::instance()->enemiesDied;
  died = progression::SaturatingAdd(died, 1);
  // The kill is already counted, so a silencer skips only the alert.
  if (PrefStore::GetInt(keys::Gun(GameManager::instance()->GunNum, keys::kSilenceActDeAct)) == 1)
    return;
  const glm::vec3 at = victim.transform().position();
  for (fps::EnemyAI* ai : ls::Engine::Get().FindObjectsOfType<fps::EnemyAI>())
    if (ai->object() != victim.object() &&
        glm::length(ai->transform().position() - at) <= kAlertRadius)
      ai->Alert();
}

int DayMissionRules::SlotToRefill(const fps::WeaponSwitcher&) const {
  return PrefStore::GetInt(keys::kCurrentGun);
}

void DayMissionRules::Describe(ls::ClassBuilder<DayMissionRules>& c) {
  c("reloadPermitted", &DayMissionRules::reloadPermitted);
}
LS_REGISTER_CLASS(DayMissionRules);
