/*
 * Passes the member list to the captain once, in Awake; with no captain set it does nothing.
 */
#include "game/actors/SquadMemberSetter.h"

#include "engine/Register.h"

void SquadMemberSetter::Awake() {
  if (squad::SquadCaptain* lead = captain.get()) lead->SetMembers(squadMembers);
}

void SquadMemberSetter::Describe(ls::ClassBuilder<SquadMemberSetter>& c) {
  c("captain", &SquadMemberSetter::captain)("squadMembers", &SquadMemberSetter::squadMembers);
}
LS_REGISTER_CLASS(SquadMemberSetter);
