/*
 * Rebuilds the caption on its own object's label from the linked image each frame, so no other
 * code has to announce a new picture.
 */
#include "game/armory/SpriteCaption.h"

#include "engine/Register.h"

void SpriteCaption::Update() {
  ls::Label* label = object()->GetComponent<ls::Label>();
  if (!label) return;
  const ls::Image* shown = image.get();
  // An unset image gives the fallback too, as the null test comes first.
  label->text = shown && shown->enabled() ? prefix + shown->shownSprite() : fallback;
}

void SpriteCaption::Describe(ls::ClassBuilder<SpriteCaption>& c) {
  c("image", &SpriteCaption::image)("prefix", &SpriteCaption::prefix)("fallback",
                                                                      &SpriteCaption::fallback);
}
LS_REGISTER_CLASS(SpriteCaption);
