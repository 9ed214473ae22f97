#pragma once
// Keeps one highlight of a row of buttons up: the marker of the item last
// clicked. Every item's button calls Click with its own index.
#include <vector>

#include "engine/Behaviour.h"

class Highlighimages : public ls::Behaviour {
 public:
  std::vector<ls::Ref<ls::SceneObject>> images;  // one per item, in item order

  void Start() override;
  void Click(int i);

  static void Describe(ls::ClassBuilder<Highlighimages>& c);

 private:
  void HideAll();
};
