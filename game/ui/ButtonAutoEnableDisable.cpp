/*
 * Makes a pressed button non-interactive and starts a timed sequence that makes it interactive
 * again. With autoConfigure, Start hooks the object's own button to Button_Click, which hands it
 * to ButtonClick; without it, ButtonClick has to be given the button to guard.
 */
#include "game/ui/ButtonAutoEnableDisable.h"

#include "engine/Register.h"
#include "engine/TimedSequence.h"

void ButtonAutoEnableDisable::Start() {
  if (!autoConfigure) return;
  RVideoButton = object()->GetComponent<ls::Button>();
  // The handler is bound by name, so this string must match the one given to op in Describe.
  if (ls::Button* button = RVideoButton.get()) button->onClick.Add(this, "Button_Click");
}

void ButtonAutoEnableDisable::ButtonClick(ls::Button* button) {
  if (!button) return;
  button->interactable = false;
  StartSequence(EnableLater(button));
}

void ButtonAutoEnableDisable::Button_Click() {
  ButtonClick(RVideoButton.get());
}

// Holds a Ref across the wait and looks the button up again afterwards, as it may be gone by then.
ls::TimedSequence ButtonAutoEnableDisable::EnableLater(ls::Ref<ls::Button> button) {
  co_await ls::WaitSeconds(enableDelay);
  if (ls::Button* b = button.get()) b->interactable = true;
}

void ButtonAutoEnableDisable::Describe(ls::ClassBuilder<ButtonAutoEnableDisable>& c) {
  c("autoConfigure", &ButtonAutoEnableDisable::autoConfigure)(
      "enableDelay", &ButtonAutoEnableDisable::enableDelay)("RVideoButton",
                                                            &ButtonAutoEnableDisable::RVideoButton)
      .op("ButtonClick", &ButtonAutoEnableDisable::ButtonClick)
      .op("Button_Click", &ButtonAutoEnableDisable::Button_Click);
}
LS_REGISTER_CLASS(ButtonAutoEnableDisable);
