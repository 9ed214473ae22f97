/*
 * Holds one lazily created object of shared game values, which a restart deletes so that the next
 * instance() call builds a new one with default values.
 */
#include "game/profile/GameManager.h"

#include "engine/Register.h"

GameManager* GameManager::instance() {
  if (!_instance) _instance = new GameManager();
  return _instance;
}

// Pointers kept from an earlier instance() call dangle after this, so fetch the registry afresh.
void GameManager::ResetForRestart() {
  delete _instance;
  _instance = nullptr;
}

void GameManager::Describe(ls::Fields<GameManager>& f) {
  f("sound", &GameManager::sound)("viewingLevels", &GameManager::viewingLevels)(
      "CurrentLevelNumber", &GameManager::CurrentLevelNumber)("GunNum", &GameManager::GunNum)(
      "totalEnemies", &GameManager::totalEnemies)("enemiesDied", &GameManager::enemiesDied)(
      "isNightMode", &GameManager::isNightMode);
}
LS_REGISTER_ROOT(GameManager, &GameManager::instance);
// The variable exists only so that its initializer registers the reset at program start; the comma
// expression supplies the value.
[[maybe_unused]] static const bool game_manager_resets =
    (ls::ClassRegistry::OnRestart(&GameManager::ResetForRestart), true);
