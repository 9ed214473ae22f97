#pragma once
// A timeline: while its object is active it runs for `duration` scaled
// seconds, then raises onFinished once. Cut scenes end with it.
#include "engine/Behaviour.h"
#include "engine/ConfiguredEvent.h"

namespace ls {

class Timeline : public Behaviour {
 public:
  float duration = 5.0f;
  ConfiguredEvent onFinished;

  void OnEnable() override;
  TimedSequence Play();
  static void Describe(ClassBuilder<Timeline>& c);
};

}  // namespace ls
