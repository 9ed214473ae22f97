/*
 * Switches the whole row off before switching one entry on, so no record of the previous choice is
 * needed.
 */
#include "game/ui/Highlighimages.h"

#include "engine/Register.h"

void Highlighimages::HideAll() {
  for (const auto& image : images)
    if (ls::SceneObject* o = image.get()) o->SetActive(false);
}

void Highlighimages::Start() {
  HideAll();
}

void Highlighimages::Click(int i) {
  HideAll();
  // An index the row lacks leaves every highlight down.
  if (i < 0 || size_t(i) >= images.size()) return;
  // An empty entry is passed over, which also leaves the row with no highlight.
  if (ls::SceneObject* o = images[size_t(i)].get()) o->SetActive(true);
}

void Highlighimages::Describe(ls::ClassBuilder<Highlighimages>& c) {
  c("images", &Highlighimages::images).op("Click", &Highlighimages::Click);
}
LS_REGISTER_CLASS(Highlighimages);
