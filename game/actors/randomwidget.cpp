/*
 * Draws once for each group, independently, and only switches objects on, so they must start
 * inactive for the choice to show.
 */
#include "game/actors/randomwidget.h"

#include "engine/Random.h"
#include "engine/Register.h"
#include "engine/SceneObject.h"

void randomwidget::Start() {
  // The upper bound is exclusive: r is 0 or 1.
  const int r = ls::Random::Range(0, 2);
  if (ls::SceneObject* a = games1[size_t(r)].get()) a->SetActive(true);
  const int s = ls::Random::Range(0, 2);
  if (ls::SceneObject* b = games2[size_t(s)].get()) b->SetActive(true);
}

void randomwidget::Describe(ls::ClassBuilder<randomwidget>& c) {
  c("games1", &randomwidget::games1)("games2", &randomwidget::games2);
}
LS_REGISTER_CLASS(randomwidget);
