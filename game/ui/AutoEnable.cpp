/*
 * Switches the target on along one of two paths picked by enableType: a timed sequence begun when
 * the object comes on, or a direct switch when it goes off. The level test runs at the moment of
 * switching, on the number GameManager holds then. Neither path switches the target off again.
 */
#include "game/ui/AutoEnable.h"

#include "engine/Register.h"
#include "engine/TimedSequence.h"
#include "game/profile/GameManager.h"

LS_ENUM_NAMES(EnableType, {"None", 0}, {"OnActivate", 1}, {"OnDeactivate", 2});

namespace {

int CurrentLevel() {
  return GameManager::instance()->CurrentLevelNumber;
}

}  // namespace

void AutoEnable::OnEnable() {
  if (enableType == EnableType::OnActivate) StartSequence("EnableLater");
}

ls::TimedSequence AutoEnable::EnableLater() {
  co_await ls::WaitSeconds(enableDelay);
  // With enableAfterward and LevelNumber 5, level 4 passes and 5 itself does not; without it only
  // 5 passes.
  const bool level_ok = !useLevelwise || (enableAfterward ? CurrentLevel() < LevelNumber
                                                          : CurrentLevel() == LevelNumber);
  if (level_ok && enablObject) enablObject->SetActive(true);
}

void AutoEnable::OnDisable() {
  if (enableType != EnableType::OnDeactivate) return;
  // Removed (its scene unloading, or destroyed) is not switched off: nothing
  // is switched on in a scene that is going.
  if (object()->destroyPending()) return;
  // The order is turned round here: with LevelNumber 5 and enableAfterward, level 6 is the first
  // to pass.
  const bool level_ok = !useLevelwise || (enableAfterward ? CurrentLevel() > LevelNumber
                                                          : CurrentLevel() == LevelNumber);
  if (level_ok && enablObject) enablObject->SetActive(true);
}

void AutoEnable::Describe(ls::ClassBuilder<AutoEnable>& c) {
  c("enableType", &AutoEnable::enableType)("useLevelwise", &AutoEnable::useLevelwise)(
      "enableAfterward", &AutoEnable::enableAfterward)("LevelNumber", &AutoEnable::LevelNumber)(
      "enableDelay", &AutoEnable::enableDelay)("enablObject", &AutoEnable::enablObject)
      .op("EnableLater", &AutoEnable::EnableLater);
}
LS_REGISTER_CLASS(AutoEnable);
