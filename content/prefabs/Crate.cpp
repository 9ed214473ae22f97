/*
 * Builds a crate in both its states at once: the whole box with its bands, and eight planks that
 * wait switched off inside it. The destruction component holds the lists of what to hide, what to
 * let fly and what to leave. The pickup template has to be built first, as each crate is given a
 * reference to it.
 */
#include "content/prefabs/Crate.h"

#include "content/scenes/Pieces.h"
#include "engine/Audio.h"
#include "engine/MeshShape.h"
#include "engine/Physics.h"
#include "game/mission/TimeAdded.h"

namespace content {
namespace {
constexpr float kSide = 0.9f;
}

destruction* BuildCrate(ls::SceneObject& parent, std::string name, glm::vec3 position,
                        ls::SceneObject& pickup) {
  const glm::vec4 wood{0.62f, 0.45f, 0.24f, 1}, dark{0.36f, 0.25f, 0.13f, 1};
  ls::SceneObject& crate = parent.CreateChild(std::move(name));
  crate.transform().localPosition = position + glm::vec3(0, kSide * 0.5f, 0);
  auto* look = crate.AddComponent<ls::MeshShape>();
  look->size = glm::vec3(kSide);
  look->color = wood;
  crate.AddComponent<ls::Collider>()->size = glm::vec3(kSide);
  crate.AddComponent<ls::Rigidbody>()->isKinematic = true;
  auto* sound = crate.AddComponent<ls::AudioSource>();
  sound->clip = ls::AudioClip::Create("crate-break", 0.35f, 150.0f);
  auto* breaks = crate.AddComponent<destruction>();
  breaks->AutoDestroy = false;
  breaks->DestroyAftertime = false;
  // The bands round it, shown while it is whole.
  ls::SceneObject& bands = crate.CreateChild("Bands");
  // The extra 0.02 makes the bands stand out 0.01 m from each face, so they don't flicker against
  // the wood.
  for (float y : {-0.3f, 0.3f})
    Shape(bands, "Band", ls::Primitive::Box, {0, y, 0}, {kSide + 0.02f, 0.08f, kSide + 0.02f},
          dark);
  breaks->HidingObjs.push_back(&bands);
  // The planks it splits into.
  int n = 0;
  // Two places on each axis give eight planks that don't overlap and stay within the crate's
  // sides. As z changes fastest, odd numbers lie at -z in light wood and even ones at +z in dark.
  for (float x : {-0.25f, 0.25f})
    for (float y : {-0.25f, 0.25f})
      for (float z : {-0.22f, 0.22f}) {
        ++n;
        ls::SceneObject& plank = Shape(crate, "Plank " + std::to_string(n), ls::Primitive::Box,
                                       {x, y, z}, {0.4f, 0.38f, 0.08f}, n % 2 ? wood : dark);
        plank.AddComponent<ls::Collider>()->size = {0.4f, 0.38f, 0.08f};
        plank.AddComponent<ls::Rigidbody>()->mass = 1.0f;
        // The +z planks are turned about, so both rows have their local forward pointing to the
        // crate's middle.
        plank.transform().localRotation =
            glm::angleAxis(glm::radians(z > 0 ? 180.0f : 0.0f), glm::vec3(0, 1, 0));
        // While the crate is whole, the planks' bodies must not push against its collider.
        plank.SetActive(false);
        breaks->Chunks.push_back(&plank);
      }
  breaks->SpawnObject.push_back(&pickup);
  return breaks;
}

ls::SceneObject& BuildCratePickup(ls::SceneObject& parent) {
  ls::SceneObject& pickup = Shape(parent, "CratePickup", ls::Primitive::Sphere, {0, 0, 0},
                                  {0.6f, 0.6f, 0.6f}, {0.2f, 0.6f, 0.95f, 1});
  // As a trigger it can be walked into without blocking the way.
  Solid(pickup)->isTrigger = true;
  pickup.AddComponent<TimeAdded>();
  pickup.SetActive(false);
  return pickup;
}

}  // namespace content
