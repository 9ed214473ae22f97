#pragma once
// The privacy gate of the first scene. Once the player has accepted the
// privacy policy it lets them through to the scene after the gate, and it
// remembers the acceptance: a later start passes straight through, before
// any of the gate's controls can be used.
#include <string>

#include "engine/Behaviour.h"

class PrivacyPolicy : public ls::Behaviour {
 public:
  void Awake() override;

  // Stores "accept" = 1 and loads the scene after the gate.
  void Accept();
  // Opens the privacy policy page the calling button gives.
  void PrivacyPolicySite(std::string link);

  static void Describe(ls::ClassBuilder<PrivacyPolicy>& c);
};
