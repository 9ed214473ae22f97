#include "engine/Physics.h"

#include "engine/Register.h"

namespace ls {

void Collider::Describe(ClassBuilder<Collider>& c) { c("isTrigger", &Collider::isTrigger); }
LS_REGISTER_CLASS(Collider);

}  // namespace ls
