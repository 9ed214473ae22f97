/*
 * Scales each frame's turn by its length: at 30 degrees per second, a 0.02-second frame turns 0.6
 * degrees.
 */
#include "game/armory/Turntable.h"

#include "engine/Register.h"
#include "engine/Time.h"

void Turntable::Update() {
  transform().Rotate({0.0f, degreesPerSecond * ls::Time::deltaTime, 0.0f});
}

void Turntable::Describe(ls::ClassBuilder<Turntable>& c) {
  c("degreesPerSecond", &Turntable::degreesPerSecond);
}
LS_REGISTER_CLASS(Turntable);
