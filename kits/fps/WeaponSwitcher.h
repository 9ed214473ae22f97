#pragma once
// The player's loadout of weapon slots and the switching between them: by
// number, next and previous (or the wheel), and slot 0, which the player
// always carries. Only the weapon in hand is active.
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ui.h"
#include "kits/fps/InputBridge.h"
#include "kits/fps/Weapon.h"

namespace fps {

class WeaponSwitcher : public ls::Behaviour {
 public:
  std::vector<ls::Ref<Weapon>> weapons;  // in slot order
  int currentSlot = 0;

  // Makes a slot the weapon in hand; an empty or unowned slot is refused.
  // A switch ends the zoom of the weapon put away.
  bool SelectWeapon(int slot);
  void SelectNext();
  void SelectPrevious();
  // Every slot becomes owned.
  void GiveAllWeapons();
  Weapon* current() const;

  // Installed by the mission rules: runs after each switch with the new slot.
  std::function<void(int slot)> onSwitched;

  void Start() override;
  void Update() override;
  static void Describe(ls::ClassBuilder<WeaponSwitcher>& c);

 private:
  void Step(int direction);
  ls::Ref<InputBridge> bridge_;
};

}  // namespace fps
