#pragma once
// The game registry: the few values that pass between screens and missions
// without going through the profile. It lives from its first use to the end
// of the process; nothing in it is saved.

namespace ls {
template <class T>
class Fields;
}

class GameManager {
 public:
  // The registry, created on first use.
  static GameManager* instance();
  // Drops the registry, as a closed and reopened application would.
  static void ResetForRestart();

  bool sound = true;           // game audio on
  bool viewingLevels = false;  // the level selection opens straight on the level grid
  int CurrentLevelNumber = 0;  // level for level-wise timed activation
  int GunNum = 0;              // selected shop gun; in a mission its weapon slot is GunNum + 2
  int totalEnemies = 0;        // kill target of the running mission
  int enemiesDied = 0;         // kills so far in the running mission
  bool isNightMode = false;    // the player chose the night mode

  static inline GameManager* _instance = nullptr;

  static void Describe(ls::Fields<GameManager>& f);
};
