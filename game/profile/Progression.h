#pragma once
// The rules of progress through the missions, as the missions and the level
// selection apply them.

namespace progression {

enum Mode { kRescue = 1, kCampaign = 2, kNight = 3 };

// Number of levels of a mode (10, 5, 10).
int LevelCount(int mode);
// Highest unlock index a mode reaches through play (9, 4, 9).
int UnlockCap(int mode);
// The profile key holding a mode's highest unlocked level.
const char* UnlockKey(int mode);
// The scene that plays a mode.
const char* SceneFor(int mode);

// At mission completion of level `completed`: finishing the highest unlocked
// level (below the cap) opens the next one. Replaying an earlier level opens
// nothing. Returns the unlock index as it was before.
int ApplyUnlockProgression(int mode, int completed);

// A level may be chosen when it is unlocked in its mode.
bool CanChooseLevel(int mode, int level);
// Writes "SelectedLevel" when the level may be chosen; returns whether it did.
bool ChooseLevel(int mode, int level);

// a + b, held at the ends of int instead of overflowing: counts and
// balances come from the profile, which may hold any number.
int SaturatingAdd(int a, int b);
// Adds to an integer key of the profile, saturating.
void AddToKey(const char* key, int amount);

// A mission's credit: "TotalCash" becomes the amount, which is added to "Cash".
void CreditReward(int amount);
// A watched double-reward video: "TotalCash" doubles and is added to "Cash" again.
void DoubleReward();

}  // namespace progression
