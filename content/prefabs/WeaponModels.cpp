#include "content/prefabs/WeaponModels.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "content/scenes/Pieces.h"

namespace content {
namespace {

constexpr glm::vec4 kSteel{0.75f, 0.77f, 0.8f, 1};
constexpr glm::vec4 kFlash{1.0f, 0.85f, 0.35f, 1};

// The rifles' finishes, one per shop gun.
constexpr glm::vec4 kRifleColours[] = {
    {0.35f, 0.3f, 0.2f, 1}, {0.12f, 0.12f, 0.13f, 1}, {0.55f, 0.45f, 0.3f, 1},
    {0.3f, 0.35f, 0.3f, 1}, {0.2f, 0.25f, 0.35f, 1},  {0.45f, 0.2f, 0.15f, 1},
    {0.5f, 0.5f, 0.52f, 1}, {0.25f, 0.3f, 0.15f, 1},
};

glm::quat Pitch(float degrees) {
  return glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0));
}

// A place the hand holds: the wrist sits a fist short of `fist` (where the
// fist closes round the weapon), the hand pointing `along` (from the wrist to
// the knuckles) with its back towards `back`.
ls::SceneObject& Grip(ls::SceneObject& model, const char* name, glm::vec3 fist, glm::vec3 along,
                      glm::vec3 back) {
  constexpr float kFistLength = 0.03f;  // wrist to the middle of the fist
  const glm::vec3 y = -glm::normalize(along);
  const glm::vec3 z = glm::normalize(back - glm::dot(back, y) * y);
  const glm::vec3 x = glm::cross(y, z);
  ls::SceneObject& grip = model.CreateChild(name);
  grip.transform().localPosition = fist + kFistLength * y;
  grip.transform().localRotation = glm::quat_cast(glm::mat3(x, y, z));
  return grip;
}

ls::SceneObject& Flash(ls::SceneObject& model, glm::vec3 at, fps::Weapon& weapon) {
  ls::SceneObject& flash =
      Shape(model, "MuzzleFlash", ls::Primitive::Sphere, at, glm::vec3(0.09f), kFlash);
  flash.SetActive(false);
  weapon.muzzleFlash = &flash;
  return flash;
}

void Knife(ls::SceneObject& model, fps::Weapon& weapon) {
  Shape(model, "Handle", ls::Primitive::Box, {0.15f, -0.17f, 0.36f}, {0.025f, 0.032f, 0.1f},
        {0.3f, 0.2f, 0.12f, 1});
  Shape(model, "Guard", ls::Primitive::Box, {0.15f, -0.17f, 0.415f}, {0.06f, 0.015f, 0.012f},
        kSteel);
  Shape(model, "Blade", ls::Primitive::Box, {0.15f, -0.165f, 0.5f}, {0.008f, 0.03f, 0.16f}, kSteel);
  // Held in the right fist, blade forward; the left hand stays down.
  weapon.rightGrip =
      &Grip(model, "GripR", {0.15f, -0.172f, 0.35f}, {-0.05f, 0.2f, 1}, {0.3f, 1, 0});
  weapon.magazine = weapon.ammo = 0;
  weapon.range = 2.5f;
  weapon.damage = 60.0f;
  weapon.fireInterval = 0.5f;
  weapon.upwardKick = 0.0f;
}

void Pistol(ls::SceneObject& model, fps::Weapon& weapon) {
  // Held up, so the forearms show below it.
  model.transform().localPosition = {-0.01f, 0.05f, 0.02f};
  Shape(model, "Slide", ls::Primitive::Box, {0.15f, -0.14f, 0.42f}, {0.028f, 0.035f, 0.14f},
        {0.2f, 0.2f, 0.22f, 1});
  Shape(model, "Grip", ls::Primitive::Box, {0.15f, -0.18f, 0.37f}, {0.026f, 0.08f, 0.035f},
        {0.1f, 0.1f, 0.1f, 1})
      .transform()
      .localRotation = Pitch(-15.0f);
  Flash(model, {0.15f, -0.135f, 0.5f}, weapon);
  // Two hands: the right round the grip, the left cupped under it from the other side.
  weapon.rightGrip =
      &Grip(model, "GripR", {0.152f, -0.19f, 0.362f}, {-0.3f, 0.55f, 0.78f}, {1, 0.2f, -0.2f});
  weapon.leftGrip =
      &Grip(model, "GripL", {0.134f, -0.212f, 0.352f}, {0.45f, 0.45f, 0.75f}, {-1, -0.4f, 0});
  weapon.magazine = weapon.ammo = 12;
  weapon.range = 80.0f;
  weapon.damage = 34.0f;
  weapon.fireInterval = 0.3f;
  weapon.reloadTime = 1.5f;
  weapon.upwardKick = 2.0f;
}

// Rifle g: longer and darker or lighter by its number, a scope on top.
void Rifle(ls::SceneObject& model, fps::Weapon& weapon, int g) {
  const glm::vec4 finish = kRifleColours[g % 8];
  const float length = 0.62f + 0.05f * float(g % 8);
  Shape(model, "Body", ls::Primitive::Box, {0.22f, -0.2f, 0.5f}, {0.05f, 0.07f, 0.36f}, finish);
  Shape(model, "Barrel", ls::Primitive::Cylinder, {0.22f, -0.185f, 0.5f + length * 0.5f},
        {0.022f, length * 0.6f, 0.022f}, {0.1f, 0.1f, 0.1f, 1})
      .transform()
      .localRotation = Pitch(90.0f);
  Shape(model, "Stock", ls::Primitive::Box, {0.22f, -0.23f, 0.28f}, {0.045f, 0.1f, 0.16f},
        finish * glm::vec4(0.8f, 0.8f, 0.8f, 1));
  Shape(model, "Scope", ls::Primitive::Cylinder, {0.22f, -0.145f, 0.5f},
        {0.032f + 0.004f * float(g % 3), 0.22f, 0.032f + 0.004f * float(g % 3)},
        {0.08f, 0.08f, 0.09f, 1})
      .transform()
      .localRotation = Pitch(90.0f);
  Shape(model, "Magazine", ls::Primitive::Box, {0.22f, -0.26f, 0.52f}, {0.035f, 0.08f, 0.06f},
        {0.15f, 0.15f, 0.15f, 1});
  Flash(model, {0.22f, -0.185f, 0.5f + length * 1.1f}, weapon);
  // The right hand behind the magazine, the left round the fore-end.
  weapon.rightGrip =
      &Grip(model, "GripR", {0.222f, -0.258f, 0.39f}, {-0.15f, 0.45f, 0.88f}, {1, 0.1f, 0});
  weapon.leftGrip =
      &Grip(model, "GripL", {0.186f, -0.222f, 0.6f}, {0.45f, 0.3f, 0.84f}, {-1, -0.2f, 0});
  weapon.scoped = true;
}

void Grenade(ls::SceneObject& model, fps::Weapon& weapon) {
  Shape(model, "Body", ls::Primitive::Sphere, {0.2f, -0.22f, 0.38f}, glm::vec3(0.08f),
        {0.25f, 0.35f, 0.2f, 1});
  Shape(model, "Fuse", ls::Primitive::Box, {0.2f, -0.17f, 0.38f}, {0.02f, 0.04f, 0.02f}, kSteel);
  // Cupped in the right hand, ready to throw.
  weapon.rightGrip =
      &Grip(model, "GripR", {0.205f, -0.262f, 0.372f}, {-0.1f, 0.75f, 0.65f}, {1, 0, 0});
  weapon.magazine = weapon.ammo = 1;
}

}  // namespace

WeaponModel BuildWeaponModel(ls::SceneObject& slot_object, fps::Weapon& weapon, int slot,
                             int shop_guns) {
  WeaponModel built;
  ls::SceneObject& model = slot_object.CreateChild("Model");
  built.gun = &model;
  if (slot == 0)
    Knife(model, weapon);
  else if (slot == 1)
    Pistol(model, weapon);
  else if (slot - 2 < shop_guns)
    Rifle(model, weapon, slot - 2);
  else
    Grenade(model, weapon);
  return built;
}

}  // namespace content
