#pragma once
#include "engine/Behaviour.h"

// Keeps one copy of PrefebObj as its child: the frame after the child is
// gone, a new one appears at its own position.
class ObjectRespawn : public ls::Behaviour {
 public:
  ls::Ref<ls::SceneObject> PrefebObj;
  void Update() override;
  static void Describe(ls::ClassBuilder<ObjectRespawn>& c);
};
