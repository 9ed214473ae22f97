#pragma once
// The menus' background music: its object survives scene loads, so that one
// music object plays through every screen until a mission stops it.
#include "engine/Behaviour.h"

class Sound : public ls::Behaviour {
 public:
  // The tag of the music object, by which the menus find it.
  static constexpr char kTag[] = "sound";

  void Start() override;

  static void Describe(ls::ClassBuilder<Sound>& c);
};
