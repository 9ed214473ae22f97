#pragma once
#include <vector>

#include "engine/Behaviour.h"

// Shows one of the first two objects of each group, drawn at random.
class randomwidget : public ls::Behaviour {
 public:
  std::vector<ls::Ref<ls::SceneObject>> games1, games2;  // two entries at least each
  void Start() override;
  static void Describe(ls::ClassBuilder<randomwidget>& c);
};
