#pragma once
// The squad kit: a captain leads, and each follower of its squad keeps its
// place in the formation (its offset in the captain's own axes), walking
// there over the navigation surface.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Behaviour.h"
#include "engine/Navigation.h"

namespace squad {

class FormationFollower : public ls::Behaviour {
 public:
  glm::vec3 offset{0.0f, 0.0f, -2.0f};  // its place, in the captain's axes
  ls::Ref<class SquadCaptain> captain;  // set by the captain
  void Update() override;
  static void Describe(ls::ClassBuilder<FormationFollower>& c);
};

class SquadCaptain : public ls::Behaviour {
 public:
  std::vector<ls::Ref<FormationFollower>> members;
  // Takes these followers as its squad (and lets the last squad go).
  void SetMembers(const std::vector<ls::Ref<FormationFollower>>& followers);
  static void Describe(ls::ClassBuilder<SquadCaptain>& c);
};

}  // namespace squad
