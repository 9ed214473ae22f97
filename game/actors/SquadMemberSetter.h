#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "kits/squad/Squad.h"

// Gives an enemy squad's captain its members when the scene starts.
class SquadMemberSetter : public ls::Behaviour {
 public:
  ls::Ref<squad::SquadCaptain> captain;
  std::vector<ls::Ref<squad::FormationFollower>> squadMembers;
  void Awake() override;
  static void Describe(ls::ClassBuilder<SquadMemberSetter>& c);
};
