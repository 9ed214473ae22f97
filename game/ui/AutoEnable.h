#pragma once
// Switches a target on some seconds after its own object is switched on, or
// at once when its own object is switched off; optionally only in some levels
// (the registry's CurrentLevelNumber against LevelNumber).
#include "engine/Behaviour.h"

enum class EnableType { None = 0, OnActivate = 1, OnDeactivate = 2 };

class AutoEnable : public ls::Behaviour {
 public:
  EnableType enableType = EnableType::OnActivate;
  bool useLevelwise = false;
  // Levels compared by order instead of equality: on activation the levels
  // before LevelNumber, on deactivation the levels after it.
  bool enableAfterward = false;
  int LevelNumber = 0;
  float enableDelay = 3.0f;  // scaled seconds
  ls::Ref<ls::SceneObject> enablObject;

  void OnEnable() override;
  void OnDisable() override;
  ls::TimedSequence EnableLater();

  static void Describe(ls::ClassBuilder<AutoEnable>& c);
};
