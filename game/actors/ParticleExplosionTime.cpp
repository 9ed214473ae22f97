/*
 * Each enabling starts a new timed wait that ends by switching the child on.
 */
#include "game/actors/ParticleExplosionTime.h"

#include "engine/Register.h"
#include "engine/SceneObject.h"

void ParticleExplosionTime::OnEnable() {
  StartSequence(ShowLater());
}

ls::TimedSequence ParticleExplosionTime::ShowLater() {
  co_await ls::WaitSeconds(Time);
  // Children are looked up after the wait, as they may have changed meanwhile.
  if (transform().childCount() > 0) transform().GetChild(0)->object().SetActive(true);
}

void ParticleExplosionTime::Describe(ls::ClassBuilder<ParticleExplosionTime>& c) {
  c("Time", &ParticleExplosionTime::Time);
}
LS_REGISTER_CLASS(ParticleExplosionTime);
