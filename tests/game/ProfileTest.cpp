// Progress rules, composite keys and the game registry.
#include <gtest/gtest.h>

#include "engine/PrefStore.h"
#include "game/profile/GameManager.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/Progression.h"

namespace {

using ls::PrefStore;

// Checks the saved-progress functions without an engine or a scene. Each test gets an empty
// preference store in memory, calls the key builders, the progression functions or the registry,
// and reads the stored values back. TearDown closes the store and drops the registry, so neither
// reaches the next test.
class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override { PrefStore::OpenInMemory(); }
  void TearDown() override {
    PrefStore::Close();
    GameManager::ResetForRestart();
  }
};

// The sniper upgrade adds its own digits after the weapon's number: none for the silencer, "2" for
// the scope, "44444" for the damage. Weapon 2 with the scope thus gives "Sniper22". Saved values
// are found by these exact strings, so changing one loses what is stored under it.
TEST_F(ProfileTest, CompositeKeysConcatenateWithoutPadding) {
  EXPECT_EQ(keys::Gun(3, keys::kDamageLevel), "Gun3DamageLevel");
  EXPECT_EQ(keys::Gun(12), "Gun12");
  EXPECT_EQ(keys::Gun(0, keys::kSilenceActDeAct), "Gun0SilenceActDeAct");
  EXPECT_EQ(keys::Sniper(0, keys::SniperUpgrade::Silencer), "Sniper0");
  EXPECT_EQ(keys::Sniper(2, keys::SniperUpgrade::Scope), "Sniper22");
  EXPECT_EQ(keys::Sniper(4, keys::SniperUpgrade::Damage), "Sniper444444");
  EXPECT_EQ(keys::SniperSilencerSwitch(0), "EnableDisable");
  EXPECT_EQ(keys::SniperSilencerSwitch(3), "EnableDisable3");
}

TEST_F(ProfileTest, CompletingTheHighestUnlockedLevelOpensTheNextUpToTheCap) {
  struct Case {
    int mode, unlocked, selected, expected;
  } cases[] = {
      {1, 7, 4, 7},                // a replay opens nothing
      {1, 7, 7, 8}, {1, 9, 9, 9},  // the cap
      {2, 3, 3, 4}, {2, 4, 4, 4}, {3, 0, 0, 1},
  };
  for (const Case& c : cases) {
    // Each case starts empty, so after the last one, mode 3, its counter alone exists; the check
    // after the loop relies on that.
    PrefStore::DeleteAll();
    PrefStore::SetInt(progression::UnlockKey(c.mode), c.unlocked);
    // The return value is the counter as it was before the call, even when the call raises it.
    EXPECT_EQ(progression::ApplyUnlockProgression(c.mode, c.selected), c.unlocked);
    EXPECT_EQ(PrefStore::GetInt(progression::UnlockKey(c.mode)), c.expected)
        << "mode " << c.mode << " unlocked " << c.unlocked << " selected " << c.selected;
  }
  // Each mode keeps its own counter.
  EXPECT_FALSE(PrefStore::HasKey(keys::kUnlockedLevel));
}

TEST_F(ProfileTest, AFreshProfileOffersLevelZeroOfEveryModeAndNothingElse) {
  for (int mode : {1, 2, 3}) {
    EXPECT_TRUE(progression::CanChooseLevel(mode, 0));
    EXPECT_FALSE(progression::CanChooseLevel(mode, 1));
  }
  // A refused level must leave the stored selection untouched, here still absent.
  EXPECT_FALSE(progression::ChooseLevel(1, 1));
  EXPECT_FALSE(PrefStore::HasKey(keys::kSelectedLevel));
  PrefStore::SetInt(keys::kUnlockedLevel, 5);
  EXPECT_TRUE(progression::ChooseLevel(1, 5));
  EXPECT_EQ(PrefStore::GetInt(keys::kSelectedLevel), 5);
  EXPECT_FALSE(progression::ChooseLevel(1, -1));
  // Nothing was stored under this key, so it reads as 0.
  EXPECT_EQ(PrefStore::GetInt(keys::kCash), 0);
}

TEST_F(ProfileTest, DoubleRewardAddsTheDoubledCreditAgain) {
  PrefStore::SetInt(keys::kCash, 100);
  // The credit gives a total of 400 and cash of 500. Doubling makes the total 800 and adds all of
  // that to the cash, 1300, so the reward has been paid three times over.
  progression::CreditReward(400);
  progression::DoubleReward();
  EXPECT_EQ(PrefStore::GetInt(keys::kTotalCash), 800);
  EXPECT_EQ(PrefStore::GetInt(keys::kCash), 100 + 1200);
}

TEST_F(ProfileTest, RegistryIsCreatedOnFirstUseWithSoundOn) {
  GameManager::ResetForRestart();
  GameManager* first = GameManager::instance();
  EXPECT_TRUE(first->sound);
  EXPECT_FALSE(first->viewingLevels);
  // A value other than the default, so the last check can tell a new registry from the old one.
  first->enemiesDied = 4;
  EXPECT_EQ(GameManager::instance(), first);
  GameManager::ResetForRestart();
  EXPECT_EQ(GameManager::instance()->enemiesDied, 0);
}

}  // namespace
