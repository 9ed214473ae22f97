/*
 * Polls the others on enabling and on each frame, and switches the target to the opposite of what
 * it finds.
 */
#include "game/frontend/ShownWhileOthersHidden.h"

#include "engine/Register.h"

void ShownWhileOthersHidden::OnEnable() {
  Refresh();
}

void ShownWhileOthersHidden::Update() {
  Refresh();
}

void ShownWhileOthersHidden::Refresh() {
  ls::SceneObject* shown = target.get();
  if (!shown) return;
  bool other_shown = false;
  for (const ls::Ref<ls::SceneObject>& other : others)
    if (other && other->activeSelf()) other_shown = true;
  // Equal flags mean the target is in the wrong state, so SetActive runs only on a change.
  if (shown->activeSelf() == other_shown) shown->SetActive(!other_shown);
}

void ShownWhileOthersHidden::Describe(ls::ClassBuilder<ShownWhileOthersHidden>& c) {
  c("target", &ShownWhileOthersHidden::target)("others", &ShownWhileOthersHidden::others);
}
LS_REGISTER_CLASS(ShownWhileOthersHidden);
