#pragma once
// How a scene is lit and what weather falls in it. The desktop renderer
// reads these; the headless runner ignores them.
#include <glm/vec3.hpp>

#include "engine/Component.h"

namespace ls {

// The light of a scene: the sky's colour (distant things fade into it), the
// sun's (or moon's) direction and strength, and the share of light that
// reaches faces turned away from it. A scene without one is lit as a clear
// day.
class SceneLighting : public Component {
 public:
  glm::vec3 skyColor{0.62f, 0.74f, 0.86f};  // at the horizon, and the haze
  glm::vec3 zenithColor{0.30f, 0.50f, 0.82f};
  glm::vec3 sunDirection{-0.4f, -1.0f, 0.3f};  // the way the light travels
  glm::vec3 sunColor{1.0f, 0.96f, 0.88f};
  float sunStrength = 1.0f;
  float ambient = 0.45f;
  float fogDistance = 0.0f;  // where the view is all sky; 0: the camera's far clip
  float clouds = 0.35f;      // how much of the sky they cover, 0–1
  bool moon = false;         // the light in the sky is the moon, among stars
  bool shadows = true;       // the sun's light is blocked by what stands in it

  // A moonlit night: a dark sky, dim cold light, and fog closing in.
  void SetNight();
  static void Describe(ClassBuilder<SceneLighting>& c);
};

// A light of its own at its object's position (a street lamp, a fire, a
// lit doorway), strongest at the object and gone at `range`. The renderer
// lights with the few nearest the camera.
class SceneLamp : public Component {
 public:
  glm::vec3 color{1.0f, 0.78f, 0.45f};
  float intensity = 1.0f;
  float range = 14.0f;  // metres
  static void Describe(ClassBuilder<SceneLamp>& c);
};

// Rain falling round the camera while its object is active: drops in a
// column about the eye that fall and come round again, on the game's clock
// (so a slowed game slows the rain). `radius` is half the column's side.
class Rain : public Component {
 public:
  int drops = 1500;
  float radius = 14.0f;  // of the column about the camera, metres
  float height = 10.0f;
  float fallSpeed = 12.0f;  // metres per second
  float streak = 0.45f;     // length of a falling drop as drawn
  glm::vec3 color{0.72f, 0.76f, 0.86f};

  // Drop `i` at `time` seconds, for a camera at `eye`: the top of its streak.
  glm::vec3 DropAt(int i, double time, const glm::vec3& eye) const;
  static void Describe(ClassBuilder<Rain>& c);
};

}  // namespace ls
