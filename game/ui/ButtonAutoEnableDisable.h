#pragma once
// Guards a button against a second press: pressed, it is not interactive for
// enableDelay scaled seconds. By default it guards the button on its own
// object (a rewarded-video button, so one press asks for one video).
#include "engine/Behaviour.h"
#include "engine/Ui.h"

class ButtonAutoEnableDisable : public ls::Behaviour {
 public:
  bool autoConfigure = true;
  float enableDelay = 2.0f;  // scaled seconds

 private:
  ls::Ref<ls::Button> RVideoButton;

 public:
  void Start() override;
  void ButtonClick(ls::Button* button);
  void Button_Click();

  static void Describe(ls::ClassBuilder<ButtonAutoEnableDisable>& c);

 private:
  ls::TimedSequence EnableLater(ls::Ref<ls::Button> button);
};
