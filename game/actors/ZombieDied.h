#pragma once
// Pays the player for kills: each kill reward goes straight to the profile's
// cash, shows a floating amount and plays the reward sound; a bullet-time
// head shot adds to the head-shot bonus instead. Owns the mission screen's
// cash read-out.
#include <string>

#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "engine/Ui.h"

class ZombieDied : public ls::Behaviour {
 public:
  ls::Ref<ls::Label> Cash;

 private:
  ls::Ref<ls::AudioSource> audios;

 public:
  ls::Ref<ls::AudioClip> Clip;

  void Start() override;
  void Reward_50() { Pay(50); }
  void Reward_100() { Pay(100); }
  void Reward_150() { Pay(150); }
  void Reward_200() { Pay(200); }
  void Reward_250() { Pay(250); }
  void Reward_300() { Pay(300); }
  void Reward(std::string path, int rewardAmount);

  static void Describe(ls::ClassBuilder<ZombieDied>& c);

 private:
  void Pay(int amount);
  void ShowEffect(const std::string& name);
  void ShowCash();
};
