/*
 * Starts a single tween and keeps no state afterwards; from then on the tween's callback alone
 * writes the label's alpha.
 */
#include "game/actors/FloatingReward.h"

#include "engine/Register.h"
#include "engine/Tween.h"
#include "engine/Ui.h"

void FloatingReward::Start() {
  ls::Ref<ls::Label> label(object()->GetComponent<ls::Label>());
  if (!label) return;
  // The callback resolves its Ref at each step, so a label destroyed mid-fade is skipped.
  ls::Tweens::Sequence(*object()).Value(1.0f, 0.0f, lifetime, ls::Ease::InQuad, [label](float a) {
    if (ls::Label* l = label.get()) l->color.a = a;
  });
}

void FloatingReward::Describe(ls::ClassBuilder<FloatingReward>& c) {
  c("lifetime", &FloatingReward::lifetime);
}
LS_REGISTER_CLASS(FloatingReward);
