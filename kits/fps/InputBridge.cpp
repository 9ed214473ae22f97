/*
 * Turns the weapon-number presses into one slot: of several in a frame the lowest number wins, and
 * slot 11 is asked last.
 */
#include "kits/fps/InputBridge.h"

namespace fps {

int InputBridge::RequestedSlot() const {
  const bool presses[10] = {selectWeap0Press, selectWeap1Press, selectWeap2Press, selectWeap3Press,
                            selectWeap4Press, selectWeap5Press, selectWeap6Press, selectWeap7Press,
                            selectWeap8Press, selectWeap9Press};
  for (int slot = 0; slot < 10; ++slot)
    if (presses[slot]) return slot;
  return selectWeap11Press ? kLauncherSlot : -1;
}

}  // namespace fps
