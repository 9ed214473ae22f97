#pragma once
// A camera: where the world is seen from and how wide.
#include "engine/Component.h"

namespace ls {

class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  int depth = 0;  // of several enabled cameras, the deepest draws last (on top)

  // The camera tagged "MainCamera" that is enabled and active, else nullptr.
  static Camera* main();
  static void Describe(ClassBuilder<Camera>& c);
};

}  // namespace ls
