#pragma once
// The desktop's devices in the touch-input kit's terms: which Control a key,
// a mouse button or a pad button is. Escape, F11 and the pad's Back have
// none: they belong to the window (the back key, full screen).
#include <SDL.h>

#include "kits/input/Bindings.h"

namespace app {

input::Control KeyControl(SDL_Scancode code);
input::Control MouseControl(Uint8 button);
input::Control PadControl(Uint8 button);

}  // namespace app
