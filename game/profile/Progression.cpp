/*
 * Keeps the rules for unlocking levels and paying rewards, with the profile as its only state. The
 * mode picks the key, cap and scene; any mode other than campaign or night is treated as rescue.
 */
#include "game/profile/Progression.h"

#include <limits>

#include "engine/PrefStore.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/Scenes.h"

using ls::PrefStore;

namespace progression {

int LevelCount(int mode) {
  return mode == kCampaign ? 5 : 10;
}

int UnlockCap(int mode) {
  return LevelCount(mode) - 1;
}

const char* UnlockKey(int mode) {
  switch (mode) {
    case kCampaign:
      return keys::kUnlockedLevelCampaign;
    case kNight:
      return keys::kUnlockedLevelNight;
    default:
      return keys::kUnlockedLevel;
  }
}

const char* SceneFor(int mode) {
  switch (mode) {
    case kCampaign:
      return scenes::kCampaign;
    case kNight:
      return scenes::kGamePlayNight;
    default:
      return scenes::kGamePlay;
  }
}

// Levels count from 0. In the campaign, completing level 3 with 3 unlocked stores 4 and returns 3;
// completing level 4 with 4 unlocked stores nothing, as 4 is the cap.
int ApplyUnlockProgression(int mode, int completed) {
  const char* key = UnlockKey(mode);
  const int unlocked = PrefStore::GetInt(key);
  if (unlocked < UnlockCap(mode) && completed == unlocked) PrefStore::SetInt(key, unlocked + 1);
  return unlocked;
}

bool CanChooseLevel(int mode, int level) {
  return level >= 0 && level <= PrefStore::GetInt(UnlockKey(mode));
}

bool ChooseLevel(int mode, int level) {
  if (!CanChooseLevel(mode, level)) return false;
  PrefStore::SetInt(keys::kSelectedLevel, level);
  return true;
}

int SaturatingAdd(int a, int b) {
  int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  // A sum overflows only when both numbers have the same sign, so the sign of b tells which end
  // was passed.
  return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

void AddToKey(const char* key, int amount) {
  PrefStore::SetInt(key, SaturatingAdd(PrefStore::GetInt(key), amount));
}

void CreditReward(int amount) {
  PrefStore::SetInt(keys::kTotalCash, amount);
  AddToKey(keys::kCash, amount);
}

// Follows CreditReward and relies on the total it stored. After a credit of 500, this sets
// "TotalCash" to 1000 and adds 1000 to "Cash", 1500 in all.
void DoubleReward() {
  const int total = PrefStore::GetInt(keys::kTotalCash);
  const int doubled = SaturatingAdd(total, total);
  PrefStore::SetInt(keys::kTotalCash, doubled);
  AddToKey(keys::kCash, doubled);
}

}  // namespace progression
