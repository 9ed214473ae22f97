#pragma once
#include "engine/Behaviour.h"
#include "engine/Ui.h"

// The buttons of the revive offer: each marks which revive a rewarded video
// pays for and asks the ad mediator for one.
class Revive : public ls::Behaviour {
 public:
  ls::Ref<ls::SceneObject> failbox;
  ls::Ref<ls::SceneObject> reviveimg;
  ls::Ref<ls::Image> reviveSlider;

 private:
  bool second = false;

 public:
  void OnEnable() override;
  void ReviveAd();
  void Revive_OnFail();
  void Revive_OnFail_night();
  static void Describe(ls::ClassBuilder<Revive>& c);

 private:
  void Ask(int mode);
};
