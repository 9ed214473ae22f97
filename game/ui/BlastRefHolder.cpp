/*
 * Exposes the list by name; the class has no behaviour of its own.
 */
#include "game/ui/BlastRefHolder.h"

#include "engine/Register.h"

void BlastRefHolder::Describe(ls::ClassBuilder<BlastRefHolder>& c) {
  c("DisableObjects", &BlastRefHolder::DisableObjects);
}
LS_REGISTER_CLASS(BlastRefHolder);
