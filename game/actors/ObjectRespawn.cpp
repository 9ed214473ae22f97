/*
 * Checks its child count each frame and makes a copy when there is none.
 */
#include "game/actors/ObjectRespawn.h"

#include "engine/Engine.h"
#include "engine/Register.h"

void ObjectRespawn::Update() {
  ls::SceneObject* original = PrefebObj.get();
  if (!original || transform().childCount() > 0) return;
  if (ls::SceneObject* copy =
          ls::Instantiate(*original, transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f))) {
    // Parenting the copy marks the place as taken; without it the count would stay zero and each
    // frame would add another copy.
    copy->transform().SetParent(&transform(), true);
    copy->SetActive(true);
  }
}

void ObjectRespawn::Describe(ls::ClassBuilder<ObjectRespawn>& c) {
  c("PrefebObj", &ObjectRespawn::PrefebObj);
}
LS_REGISTER_CLASS(ObjectRespawn);
