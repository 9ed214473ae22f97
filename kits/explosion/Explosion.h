#pragma once
// The explosion kit: blows an object apart. Each of its shapes bursts into
// fragments of its colour that physics throws outwards and upwards and that
// lie a while before they go; a flash swells where it stood and a blast
// sounds. The object itself is switched off.
#include "engine/Behaviour.h"
#include "engine/SceneObject.h"

namespace explosion {

class Explosion {
 public:
  // The one the game asks.
  static Explosion& instance();

  int fragmentsPerShape = 5;
  float speed = 7.0f;          // metres per second the fragments fly out at
  float fragmentLife = 4.0f;   // scaled seconds they lie before they go
  float flashSize = 3.0f;      // metres across at its widest
  float flashSeconds = 0.35f;  // scaled seconds it lasts

  void Explode(ls::SceneObject& target);
  int explosions = 0;  // since the start, for tests
};

// The flash: swells to its size and goes.
class Flash : public ls::Behaviour {
 public:
  float size = 3.0f;
  float seconds = 0.35f;
  void Update() override;
  static void Describe(ls::ClassBuilder<Flash>& c);

 private:
  float age_ = 0.0f;
};

}  // namespace explosion
