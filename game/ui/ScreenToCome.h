#pragma once
// The buttons of a screen that is not built yet: play the day missions at
// the highest level unlocked, as the level selection will, or quit.
#include "engine/Behaviour.h"

class ScreenToCome : public ls::Behaviour {
 public:
  void PlayRescue();
  void PlayCampaign();
  void Quit();
  static void Describe(ls::ClassBuilder<ScreenToCome>& c);

 private:
  // The mode, its highest unlocked level, its scene.
  static void Play(int mode);
};
