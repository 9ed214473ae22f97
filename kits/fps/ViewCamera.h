#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "kits/fps/InputBridge.h"

namespace fps {

// The view: first person, or third person behind the player. A press of the
// view toggle goes to third person; letting it go within kQuickRelease of
// the last press comes back to first person (so walking shows the player and
// standing still looks through the eyes).
class ViewCamera : public ls::Behaviour {
 public:
  static constexpr double kQuickRelease = 0.25;
  ls::Ref<ls::SceneObject> eye;   // the camera object, moved between the two views
  ls::Ref<ls::SceneObject> body;  // the player's own body, drawn only when seen from behind
  // What only the eyes see (the gun and arms in hand), hidden from behind.
  std::vector<ls::Ref<ls::SceneObject>> firstPersonOnly;
  bool thirdPerson = false;

  // Goes to the view from behind at once (a reached goal).
  void ShowThirdPerson();
  float fieldOfView = 60.0f;  // unzoomed

  void Start() override;
  void Update() override;
  static void Describe(ls::ClassBuilder<ViewCamera>& c);

 private:
  void Place();
  ls::Ref<InputBridge> bridge_;
  double lastPress_ = -1.0;
  bool held_ = false;
};

}  // namespace fps
