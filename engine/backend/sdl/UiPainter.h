#pragma once
// Draws the interface components of the live scene with Dear ImGui: the
// widgets of each canvas in a heads-up strip, and each shown panel (an
// object whose image is "panel") as a window of its own in the middle.
// Clicks run the buttons' listeners; a disabled event system takes none.
#include "engine/Engine.h"

namespace ls {

class UiPainter {
 public:
  // Draws every canvas; true when a panel is up (it wants the pointer).
  bool Paint(const Engine& engine, int width, int height);
};

}  // namespace ls
