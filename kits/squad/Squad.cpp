/*
 * Keeps followers in formation around a captain. SetMembers links both sides, and a follower's
 * Update then steers its NavMeshAgent to its offset; without a captain or agent it does nothing.
 */
#include "kits/squad/Squad.h"

#include <glm/glm.hpp>

#include "engine/Register.h"
#include "engine/SceneObject.h"

namespace squad {

void FormationFollower::Update() {
  SquadCaptain* lead = captain.get();
  auto* agent = object()->GetComponent<ls::NavMeshAgent>();
  if (!lead || !agent) return;
  const glm::vec3 place = lead->transform().TransformPoint(offset);
  // A new destination is set only once the place has moved more than 0.5, so small movements do
  // not restart the route.
  if (!agent->hasDestination() || glm::distance(agent->destination(), place) > 0.5f)
    agent->SetDestination(place);
}

void FormationFollower::Describe(ls::ClassBuilder<FormationFollower>& c) {
  c("offset", &FormationFollower::offset)("captain", &FormationFollower::captain);
}

void SquadCaptain::SetMembers(const std::vector<ls::Ref<FormationFollower>>& followers) {
  // A follower that another captain has since taken keeps that captain.
  for (auto& m : members)
    if (FormationFollower* f = m.get(); f && f->captain == this) f->captain = nullptr;
  members = followers;
  for (auto& m : members)
    if (FormationFollower* f = m.get()) f->captain = this;
}

void SquadCaptain::Describe(ls::ClassBuilder<SquadCaptain>& c) {
  c("members", &SquadCaptain::members);
}

}  // namespace squad

using squad::FormationFollower;
using squad::SquadCaptain;
LS_REGISTER_CLASS(FormationFollower);
LS_REGISTER_CLASS(SquadCaptain);
