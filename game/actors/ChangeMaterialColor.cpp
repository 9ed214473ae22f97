/*
 * Swaps one material in its object's list when enabled at night, and does nothing by day.
 */
#include "game/actors/ChangeMaterialColor.h"

#include "engine/Register.h"
#include "engine/SceneObject.h"
#include "game/profile/GameManager.h"

void ChangeMaterialColor::OnEnable() {
  if (!GameManager::instance()->isNightMode) return;
  auto* slots = object()->GetComponent<ls::MaterialSlots>();
  if (!slots) return;
  // The swap is made on a local list, so it takes effect only through SetMaterials below. With the
  // default index 1, a one-material list fails the check (1 >= 1) and stays as it was.
  auto list = slots->materials();
  // A slot the list does not have is the scene's mistake: nothing to change.
  if (ChangedIndexAt < 0 || size_t(ChangedIndexAt) >= list.size()) return;
  list[size_t(ChangedIndexAt)] = materialNM;
  slots->SetMaterials(std::move(list));
}

void ChangeMaterialColor::Describe(ls::ClassBuilder<ChangeMaterialColor>& c) {
  c("materialNM", &ChangeMaterialColor::materialNM)("ChangedIndexAt",
                                                    &ChangeMaterialColor::ChangedIndexAt);
}
LS_REGISTER_CLASS(ChangeMaterialColor);
