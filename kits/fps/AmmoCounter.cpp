/*
 * Builds the read-out from the current weapon every frame and writes a label only when its text
 * differs. The main label is required; without a caption that part is skipped.
 */
#include "kits/fps/AmmoCounter.h"

#include <string>

#include "engine/Register.h"
#include "engine/Ui.h"
#include "kits/fps/WeaponSwitcher.h"

namespace fps {

void AmmoCounter::Update() {
  ls::Label* out = label.get();
  const WeaponSwitcher* weapons = switcher.get();
  if (!out || !weapons) return;
  // The null test must come first, as the later cases read the weapon. With 7 rounds left of 30
  // the text is "7 / 30"; with no weapon it is empty.
  const Weapon* w = weapons->current();
  // A blade has no rounds: its name alone.
  std::string text = !w                 ? ""
                     : w->magazine <= 0 ? w->object()->name
                     : w->reloading     ? "Reloading"
                                    : std::to_string(w->ammo) + " / " + std::to_string(w->magazine);
  if (out->text != text) out->text = std::move(text);
  if (ls::Label* name = caption.get()) {
    // Empty for a blade, whose name already stands in the main label.
    const std::string shown = w && w->magazine > 0 ? w->object()->name : "";
    if (name->text != shown) name->text = shown;
  }
}

void AmmoCounter::Describe(ls::ClassBuilder<AmmoCounter>& c) {
  c("label", &AmmoCounter::label)("caption", &AmmoCounter::caption)("switcher",
                                                                    &AmmoCounter::switcher);
}

}  // namespace fps

using fps::AmmoCounter;
LS_REGISTER_CLASS(AmmoCounter);
