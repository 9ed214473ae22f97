/*
 * Looks up the tagged object once in Start, then turns to it on each update.
 */
#include "game/controls/TargetLook.h"

#include "engine/Engine.h"
#include "engine/Register.h"

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

}  // namespace

void TargetLook::Start() {
  Player = ls::Engine::Get().FindWithTag("Player");
}

void TargetLook::Update() {
  if (!Player) return;
  const glm::vec3 player = Player->transform().position();
  // Using its own height for the aim point keeps the view level.
  transform().LookAt(glm::vec3(player.x, transform().position().y, player.z), kUp);
}

void TargetLook::Describe(ls::ClassBuilder<TargetLook>& c) {
  c("Player", &TargetLook::Player);
}
LS_REGISTER_CLASS(TargetLook);
