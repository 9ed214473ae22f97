#pragma once
#include "engine/Behaviour.h"

class GamePlay;

// A pickup that adds a minute to the countdown, once.
class TimeAdded : public ls::Behaviour {
 public:
  ls::Ref<GamePlay> GP;

 private:
  bool vari = false;

 public:
  void Awake() override;
  void OnTriggerEnter(ls::Collider& other) override;
  static void Describe(ls::ClassBuilder<TimeAdded>& c);
};
