/*
 * Builds simple props out of coloured primitives for the player to find. BuildObjectiveThing picks
 * one by level, and the helper it calls adds the parts as children of the given object. Heights
 * are measured from that object's origin as the floor, and each part's position is its centre, so
 * a part stands on something when its centre is half its height above it.
 */
#include "content/prefabs/ObjectiveThings.h"

#include <glm/gtc/quaternion.hpp>

#include "content/scenes/Pieces.h"

namespace content {
namespace {

constexpr glm::vec4 kWood{0.45f, 0.28f, 0.15f, 1};
constexpr glm::vec4 kGold{0.95f, 0.78f, 0.2f, 1};

// A bar counter with bottles on it and a stool before it.
void Bar(ls::SceneObject& at) {
  Shape(at, "Counter", ls::Primitive::Box, {0, 0.55f, 0}, {2.4f, 1.1f, 0.7f}, kWood);
  Shape(at, "Top", ls::Primitive::Box, {0, 1.12f, 0}, {2.6f, 0.06f, 0.85f},
        {0.25f, 0.15f, 0.08f, 1});
  const glm::vec4 glass[] = {
      {0.2f, 0.6f, 0.25f, 1}, {0.6f, 0.35f, 0.1f, 1}, {0.7f, 0.7f, 0.75f, 1}};
  // Bottles stand at x from -0.9 to 0.9 in steps of 0.45. Their centre at 1.3 less half of 0.3
  // gives 1.15, the upper face of the top. Three colours serve five bottles, the fourth taking the
  // first again.
  for (int b = 0; b < 5; ++b)
    Shape(at, "Bottle " + std::to_string(b + 1), ls::Primitive::Cylinder,
          {-0.9f + 0.45f * float(b), 1.3f, 0.1f}, {0.1f, 0.3f, 0.1f}, glass[b % 3]);
  Shape(at, "Stool", ls::Primitive::Cylinder, {0.6f, 0.4f, -0.8f}, {0.4f, 0.8f, 0.4f}, kWood);
}

// The attendant behind a small counter, in a white shirt and an apron.
void Attendant(ls::SceneObject& at) {
  Shape(at, "Counter", ls::Primitive::Box, {0, 0.5f, 0.6f}, {1.6f, 1.0f, 0.5f}, kWood);
  Shape(at, "Body", ls::Primitive::Capsule, {0, 0.9f, 0}, {0.55f, 1.8f, 0.55f},
        {0.92f, 0.92f, 0.9f, 1});
  // Set at the body's front, on the +z side, where the counter stands.
  Shape(at, "Apron", ls::Primitive::Box, {0, 0.8f, 0.26f}, {0.45f, 0.7f, 0.05f},
        {0.15f, 0.15f, 0.2f, 1});
  Shape(at, "Head", ls::Primitive::Sphere, {0, 1.95f, 0}, glm::vec3(0.32f),
        {0.85f, 0.65f, 0.5f, 1});
}

// A large golden key lying on a crate.
void Key(ls::SceneObject& at) {
  Shape(at, "Crate", ls::Primitive::Box, {0, 0.4f, 0}, {0.9f, 0.8f, 0.9f}, {0.5f, 0.4f, 0.25f, 1});
  // The crate ends at 0.8, and the key's parts are centred at 0.84 so that they lie just above it.
  Shape(at, "Bow", ls::Primitive::Cylinder, {-0.25f, 0.84f, 0}, {0.3f, 0.06f, 0.3f}, kGold);
  Shape(at, "Shank", ls::Primitive::Box, {0.1f, 0.84f, 0}, {0.5f, 0.05f, 0.07f}, kGold);
  Shape(at, "Bit", ls::Primitive::Box, {0.3f, 0.84f, 0.08f}, {0.08f, 0.05f, 0.16f}, kGold);
}

// A map spread on a table.
void Map(ls::SceneObject& at) {
  Shape(at, "Table", ls::Primitive::Box, {0, 0.45f, 0}, {1.4f, 0.9f, 0.9f}, kWood);
  Shape(at, "Map", ls::Primitive::Box, {0, 0.92f, 0}, {1.1f, 0.02f, 0.7f}, {0.9f, 0.85f, 0.65f, 1});
  // Its underside is at 0.93, exactly the map's upper face, so the line isn't buried in the map.
  // Turning it about the upright axis keeps it flat.
  Shape(at, "Route", ls::Primitive::Box, {0.1f, 0.935f, 0}, {0.6f, 0.01f, 0.04f},
        {0.8f, 0.1f, 0.1f, 1})
      .transform()
      .localRotation = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0));
}

}  // namespace

// Levels 2, 6 and 11 share the key. Any number without a case, negative ones included, gets the
// crate, so `at` is never left empty.
void BuildObjectiveThing(ls::SceneObject& at, int level) {
  switch (level) {
    case 0:
      Bar(at);
      break;
    case 1:
      Attendant(at);
      break;
    case 2:
    case 6:
    case 11:
      Key(at);
      break;
    case 5:
      Map(at);
      break;
    default:
      Shape(at, "Crate", ls::Primitive::Box, {0, 0.5f, 0}, {1, 1, 1}, {0.9f, 0.9f, 0.2f, 1});
      break;
  }
}

}  // namespace content
