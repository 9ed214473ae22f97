/*
 * Translates SDL key scancodes, mouse button numbers and game controller buttons into the input
 * kit's Control values. The three functions are stateless lookups that don't depend on one
 * another, so they can be called in any order. An input without a counterpart gives Control::None,
 * which callers have to expect.
 */
#include "app/DesktopControls.h"

namespace app {

// Scancodes name a key's physical position, not the letter printed on it, so the mapping stays in
// place when the keyboard layout changes.
input::Control KeyControl(SDL_Scancode code) {
  using input::Control;
  // Relies on Control listing A to Z consecutively, as SDL does: SDL_SCANCODE_C is two past A, so
  // it becomes Control::A + 2. A value inserted inside that run would shift the letters after it.
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
    return Control(int(Control::A) + (code - SDL_SCANCODE_A));
  // Stops at 9 because SDL places 0 after 9 rather than before 1; zero has its own case below.
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
    return Control(int(Control::Num1) + (code - SDL_SCANCODE_1));
  // Ending the run at F10 lets F11 drop through to None, while F12 is picked up in the switch.
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F10)
    return Control(int(Control::F1) + (code - SDL_SCANCODE_F1));
  switch (code) {
    case SDL_SCANCODE_0:
      return Control::Num0;
    case SDL_SCANCODE_UP:
      return Control::Up;
    case SDL_SCANCODE_DOWN:
      return Control::Down;
    case SDL_SCANCODE_LEFT:
      return Control::Left;
    case SDL_SCANCODE_RIGHT:
      return Control::Right;
    case SDL_SCANCODE_SPACE:
      return Control::Space;
    case SDL_SCANCODE_TAB:
      return Control::Tab;
    // Both Enter keys give the same Control, so a binding can't tell them apart.
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return Control::Enter;
    case SDL_SCANCODE_BACKSPACE:
      return Control::Backspace;
    case SDL_SCANCODE_LSHIFT:
      return Control::LeftShift;
    case SDL_SCANCODE_RSHIFT:
      return Control::RightShift;
    case SDL_SCANCODE_LCTRL:
      return Control::LeftCtrl;
    case SDL_SCANCODE_RCTRL:
      return Control::RightCtrl;
    case SDL_SCANCODE_LALT:
      return Control::LeftAlt;
    case SDL_SCANCODE_RALT:
      return Control::RightAlt;
    case SDL_SCANCODE_F12:
      return Control::F12;
    case SDL_SCANCODE_MINUS:
      return Control::Minus;
    case SDL_SCANCODE_EQUALS:
      return Control::Equals;
    case SDL_SCANCODE_LEFTBRACKET:
      return Control::LeftBracket;
    case SDL_SCANCODE_RIGHTBRACKET:
      return Control::RightBracket;
    case SDL_SCANCODE_SEMICOLON:
      return Control::Semicolon;
    case SDL_SCANCODE_APOSTROPHE:
      return Control::Apostrophe;
    case SDL_SCANCODE_COMMA:
      return Control::Comma;
    case SDL_SCANCODE_PERIOD:
      return Control::Period;
    case SDL_SCANCODE_SLASH:
      return Control::Slash;
    case SDL_SCANCODE_BACKSLASH:
      return Control::Backslash;
    case SDL_SCANCODE_GRAVE:
      return Control::Grave;
    default:
      return Control::None;
  }
}

input::Control MouseControl(Uint8 button) {
  using input::Control;
  switch (button) {
    case SDL_BUTTON_LEFT:
      return Control::MouseLeft;
    case SDL_BUTTON_RIGHT:
      return Control::MouseRight;
    case SDL_BUTTON_MIDDLE:
      return Control::MouseMiddle;
    case SDL_BUTTON_X1:
      return Control::MouseBack;
    case SDL_BUTTON_X2:
      return Control::MouseForward;
    default:
      return Control::None;
  }
}

// Expects SDL's game controller button numbers, not raw joystick ones, which differ between
// devices.
input::Control PadControl(Uint8 button) {
  using input::Control;
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return Control::PadA;
    case SDL_CONTROLLER_BUTTON_B:
      return Control::PadB;
    case SDL_CONTROLLER_BUTTON_X:
      return Control::PadX;
    case SDL_CONTROLLER_BUTTON_Y:
      return Control::PadY;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return Control::PadLeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return Control::PadRightShoulder;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return Control::PadLeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return Control::PadRightStick;
    case SDL_CONTROLLER_BUTTON_START:
      return Control::PadStart;
    // The directional pad's buttons have no case, so they give None here.
    default:
      return Control::None;
  }
}

}  // namespace app
