#include "game/actors/FloatingReward.h"

#include "engine/Engine.h"
#include "engine/Register.h"
#include "engine/Time.h"

void FloatingReward::Start() {
  ls::Destroy(object(), lifetime);
}

void FloatingReward::Update() {
  transform().localPosition.y += riseSpeed * ls::Time::deltaTime;
}

void FloatingReward::Describe(ls::ClassBuilder<FloatingReward>& c) {
  c("riseSpeed", &FloatingReward::riseSpeed)("lifetime", &FloatingReward::lifetime);
}
LS_REGISTER_CLASS(FloatingReward);