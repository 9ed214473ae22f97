#include "content/prefabs/RocketLauncher.h"

#include <glm/gtc/quaternion.hpp>

#include "content/scenes/Pieces.h"
#include "engine/Audio.h"

namespace content {
namespace {

constexpr glm::vec4 kOlive{0.3f, 0.34f, 0.2f, 1};
constexpr glm::vec4 kDark{0.12f, 0.13f, 0.1f, 1};
constexpr glm::vec4 kSkin{0.8f, 0.6f, 0.45f, 1};
constexpr glm::vec4 kSleeve{0.2f, 0.3f, 0.2f, 1};  // the body's olive, as on the other weapons

glm::quat Pitch(float degrees) {
  return glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0));
}

// The tube on the right shoulder, its sight on the left of it, the grips
// below, and the nose of the loaded rocket at its mouth.
void Tube(ls::SceneObject& model, fps::Weapon& weapon) {
  const glm::vec3 axis{0.26f, -0.2f, 0.0f};
  Shape(model, "Tube", ls::Primitive::Cylinder, axis + glm::vec3(0, 0, 0.6f), {0.13f, 1.1f, 0.13f},
        kOlive)
      .transform()
      .localRotation = Pitch(90.0f);
  for (float z : {0.4f, 1.12f})
    Shape(model, "Band", ls::Primitive::Cylinder, axis + glm::vec3(0, 0, z),
          {0.145f, 0.05f, 0.145f}, kDark)
        .transform()
        .localRotation = Pitch(90.0f);
  Shape(model, "Nose", ls::Primitive::Sphere, axis + glm::vec3(0, 0, 1.15f), glm::vec3(0.1f),
        {0.25f, 0.3f, 0.22f, 1});
  Shape(model, "Sight", ls::Primitive::Box, axis + glm::vec3(-0.08f, 0.07f, 0.75f),
        {0.025f, 0.05f, 0.07f}, kDark);
  Shape(model, "Grip", ls::Primitive::Box, axis + glm::vec3(0, -0.1f, 0.35f), {0.04f, 0.12f, 0.05f},
        kDark)
      .transform()
      .localRotation = Pitch(-15.0f);
  Shape(model, "FrontGrip", ls::Primitive::Box, axis + glm::vec3(0, -0.1f, 0.65f),
        {0.04f, 0.1f, 0.04f}, kDark);
  ls::SceneObject& flash =
      Shape(model, "MuzzleFlash", ls::Primitive::Sphere, axis + glm::vec3(0, 0, 1.22f),
            glm::vec3(0.2f), {1, 0.8f, 0.3f, 1});
  flash.SetActive(false);
  weapon.muzzleFlash = &flash;
}

// A forearm reaching forward to a grip, as the arms in view hold the other
// weapons: the olive sleeve, and the fist at its front end.
void Forearm(ls::SceneObject& arms, const char* name, glm::vec3 at, float length, float width,
             glm::quat turn) {
  ls::SceneObject& arm = arms.CreateChild(name);
  arm.transform().localPosition = at;
  arm.transform().localRotation = turn;
  Shape(arm, "Sleeve", ls::Primitive::Capsule, {0, 0, -0.03f}, {width, length, width}, kSleeve)
      .transform()
      .localRotation = Pitch(90.0f);
  Shape(arm, "Fist", ls::Primitive::Box, {0, 0, length * 0.5f}, {width * 0.9f, width * 1.2f, width},
        kSkin);
}

void Arms(ls::SceneObject& slot) {
  ls::SceneObject& arms = slot.CreateChild("Arms");
  Forearm(arms, "Right", {0.26f, -0.4f, 0.28f}, 0.28f, 0.06f, Pitch(-25.0f));
  Forearm(arms, "Left", {0.16f, -0.38f, 0.58f}, 0.3f, 0.065f,
          glm::angleAxis(glm::radians(20.0f), glm::vec3(0, 1, 0)) * Pitch(-15.0f));
}

}  // namespace

RocketLauncher BuildRocketLauncher(ls::SceneObject& weapons, ls::SceneObject& rocket) {
  RocketLauncher built;
  ls::SceneObject& slot = weapons.CreateChild(kRocketLauncherName);
  built.slot = &slot;
  auto* weapon = slot.AddComponent<fps::Weapon>();
  built.weapon = weapon;
  weapon->owned = true;
  // One rocket in the tube; the reload after each is the wait between them.
  weapon->magazine = weapon->ammo = 1;
  weapon->reloadTime = kRocketReloadSeconds;
  weapon->fireInterval = 0.3f;
  weapon->upwardKick = 1.5f;
  weapon->firingSound = ls::AudioClip::Create("rocket-launch", 0.7f, 70.0f);
  weapon->silencedSound = weapon->firingSound;  // a rocket cannot be silenced
  weapon->audio = slot.AddComponent<ls::AudioSource>();
  Tube(slot.CreateChild("Model"), *weapon);
  Arms(slot);
  // Rockets leave ahead of the eye, on the line of sight and clear of the
  // player's own body.
  ls::SceneObject& muzzle = slot.CreateChild("Muzzle");
  muzzle.transform().localPosition = {0.0f, -0.1f, 1.6f};
  built.tube = muzzle.AddComponent<launcher::WeaponController>();
  built.tube->weapons.push_back(&rocket);
  built.tube->launchSpeed = 70.0f;
  built.fire = slot.AddComponent<launcher::FireControl>();
  built.fire->controller = built.tube;
  built.fire->weapon = weapon;
  slot.SetActive(false);
  return built;
}

}  // namespace content
