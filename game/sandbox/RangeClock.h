#pragma once
// The proving ground's range clock: counts a round down second by second on
// its label and ring, and reports when the round is over. A small, complete
// behaviour for trying the engine, the scenario runner and the front ends.
#include "engine/Behaviour.h"
#include "engine/Ui.h"

class RangeClock : public ls::Behaviour {
 public:
  ls::Ref<ls::Label> clockLabel;   // "00 : 10"
  ls::Ref<ls::Label> statusLabel;  // "Range open", "Range paused", "Range clear"
  ls::Ref<ls::Image> ring;         // fills down with the time left
  int roundSeconds = 10;
  int remaining = 0;
  int rounds = 0;

  void Start() override;

  // Buttons.
  void Pause();
  void Resume();
  void Restart();
  ls::TimedSequence Countdown();

  static void Describe(ls::ClassBuilder<RangeClock>& c);

 private:
  void Show();
};
