#pragma once
// A floating text: once it is first updated it floats by (xValue, yValue)
// over two seconds, then removes the whole object it belongs to (the top of
// its hierarchy), so an effect built round the text goes with it.
#include "engine/Behaviour.h"

class textanim : public ls::Behaviour {
 public:
  // The float's offset: on the screen in reference pixels (x right, y up)
  // for a widget, in metres of its parent's space for anything else.
  float xValue = 0.0f;
  float yValue = 0.0f;

  static constexpr float kSeconds = 2.0f;

  void Start() override;
  static void Describe(ls::ClassBuilder<textanim>& c);

 private:
  void onComplete();
};
