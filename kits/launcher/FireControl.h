#pragma once
// Lets the player fire a launcher: each press of the fire control (through
// the first-person kit's input bridge) launches its current weapon, at most
// once every `interval` seconds.
#include "engine/Behaviour.h"
#include "kits/fps/InputBridge.h"
#include "kits/launcher/WeaponController.h"

namespace launcher {

class FireControl : public ls::Behaviour {
 public:
  ls::Ref<WeaponController> controller;
  float interval = 1.2f;  // scaled seconds

  void Start() override;
  void Update() override;
  static void Describe(ls::ClassBuilder<FireControl>& c);

 private:
  ls::Ref<fps::InputBridge> bridge_;
  bool held_ = false;
  double next_ = 0.0;
};

}  // namespace launcher
