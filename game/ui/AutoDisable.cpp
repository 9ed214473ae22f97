#include "game/ui/AutoDisable.h"

#include "engine/Engine.h"
#include "engine/PrefStore.h"
#include "engine/Register.h"
#include "engine/TimedSequence.h"
#include "game/profile/ProfileKeys.h"

void AutoDisable::OnEnable() {
  if (!blastRefHolder) blastRefHolder = ls::FindObjectOfType<BlastRefHolder>(true);
  // The level comes from the profile: a level the register lacks has no
  // object of its own, and the behaviour's own object goes instead.
  disablObject = nullptr;
  const int level = ls::PrefStore::GetInt(keys::kSelectedLevel);
  if (const BlastRefHolder* holder = blastRefHolder.get())
    if (level >= 0 && size_t(level) < holder->DisableObjects.size())
      disablObject = holder->DisableObjects[size_t(level)];
  StartSequence("DisableLater");
}

ls::TimedSequence AutoDisable::DisableLater() {
  co_await ls::WaitSeconds(disableDelay);
  if (ls::SceneObject* target = disablObject.get())
    target->SetActive(false);
  else
    object()->SetActive(false);
}

void AutoDisable::Describe(ls::ClassBuilder<AutoDisable>& c) {
  c("disableDelay", &AutoDisable::disableDelay)("disablObject", &AutoDisable::disablObject)(
      "blastRefHolder", &AutoDisable::blastRefHolder)
      .op("DisableLater", &AutoDisable::DisableLater);
}
LS_REGISTER_CLASS(AutoDisable);
