#include "kits/fps/Weapon.h"

#include "engine/Register.h"

namespace fps {

void Weapon::Describe(ls::ClassBuilder<Weapon>& c) {
  c("owned", &Weapon::owned)("firesSilently", &Weapon::firesSilently)
      ("firingSound", &Weapon::firingSound)("silencedSound", &Weapon::silencedSound)
      ("range", &Weapon::range)("kick", &Weapon::kick)("damage", &Weapon::damage);
}

}  // namespace fps

using fps::Weapon;
LS_REGISTER_CLASS(Weapon);
