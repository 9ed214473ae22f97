/*
 * Starts a relative move and, when the tween reports its end by the registered name onComplete,
 * destroys the hierarchy.
 */
#include "game/ui/textanim.h"

#include "engine/Engine.h"
#include "engine/Register.h"
#include "engine/Tween.h"

void textanim::Start() {
  ls::Tweens::MoveBy(*object(), {xValue, yValue, 0.0f}, kSeconds).OnComplete(this, "onComplete");
}

void textanim::onComplete() {
  // With no parent the climb ends at once and the object itself is destroyed.
  ls::SceneObject* root = object();
  while (ls::SceneObject* parent = root->parent()) root = parent;
  ls::Destroy(root);
}

void textanim::Describe(ls::ClassBuilder<textanim>& c) {
  c("xValue", &textanim::xValue)("yValue", &textanim::yValue)
      .op("onComplete", &textanim::onComplete);
}
LS_REGISTER_CLASS(textanim);
