#pragma once
// Keeps an object shown exactly while none of some others is: the
// selection screen's campaign tiles show whenever neither the rescue nor
// the destroy tiles do, without any operation switching them.
#include <vector>

#include "engine/Behaviour.h"

class ShownWhileOthersHidden : public ls::Behaviour {
 public:
  ls::Ref<ls::SceneObject> target;
  std::vector<ls::Ref<ls::SceneObject>> others;

  void OnEnable() override;
  void Update() override;

  static void Describe(ls::ClassBuilder<ShownWhileOthersHidden>& c);

 private:
  void Refresh();
};
