/*
 * Builds one short-lived object at the muzzle that carries the flash and, when the path is long
 * enough, the streak as its child, so a single timed Destroy removes both.
 */
#include "kits/fps/ShotTrace.h"

#include <algorithm>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Engine.h"
#include "engine/MeshShape.h"

namespace fps {

void ShowShotTrace(const glm::vec3& muzzle, const glm::vec3& end) {
  ls::Scene* scene = ls::Engine::Get().activeScene();
  if (!scene) return;
  ls::SceneObject& trace = scene->CreateObject("ShotTrace");
  trace.tag = kShotTraceTag;
  trace.transform().localPosition = muzzle;
  auto* flash = trace.AddComponent<ls::MeshShape>();
  flash->primitive = ls::Primitive::Sphere;
  flash->size = glm::vec3(0.5f);
  flash->color = {1.0f, 0.85f, 0.3f, 1.0f};
  // The streak stops short of where the shot struck, so one at the player
  // does not fill the view.
  const glm::vec3 whole = end - muzzle;
  const float reach = glm::length(whole);
  // A hit 10 away gives a path of 8, and one within 2 gives none. The test on reach avoids
  // dividing by zero.
  const glm::vec3 path = reach > 1e-3f ? whole * (std::max(0.0f, reach - 2.0f) / reach) : whole;
  const float length = glm::length(path);
  // Shots of up to 2.5 show only the flash; this also keeps the division by length below sound.
  if (length > 0.5f) {
    ls::SceneObject& streak = trace.CreateChild("Tracer");
    // The box is centred on its position, so it sits halfway along and its z size spans the path.
    streak.transform().localPosition = path * 0.5f;
    streak.transform().localRotation = glm::quatLookAtLH(path / length, glm::vec3(0, 1, 0));
    auto* line = streak.AddComponent<ls::MeshShape>();
    line->primitive = ls::Primitive::Box;
    line->size = {0.05f, 0.05f, length};
    line->color = {1.0f, 0.75f, 0.25f, 1.0f};
  }
  ls::Destroy(&trace, kShotTraceTime);
}

}  // namespace fps
