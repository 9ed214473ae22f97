/*
 * Assembles a hostage from the shared figure, with civilian colours and no weapon, and adds what
 * can be shot, a health bar, an agent to walk with and the Hostages component that gets the
 * level's tuning. The bar is built before Hostages is added, as that component keeps a pointer to
 * it, the same one returned to the caller.
 */
#include "content/prefabs/Hostage.h"

#include <glm/gtc/quaternion.hpp>

#include "content/scenes/Pieces.h"
#include "engine/Navigation.h"
#include "engine/Physics.h"
#include "engine/Ui.h"
#include "game/actors/HealthBarView.h"
#include "kits/fps/ShotTarget.h"

namespace content {

Hostage BuildHostage(ls::SceneObject& parent, std::string name, const HostagePlace& place,
                     const HostageTuning& tuning) {
  Hostage h;
  ls::SceneObject& o = parent.CreateChild(std::move(name));
  h.object = &o;
  o.transform().localPosition = place.position;
  o.transform().localRotation = glm::angleAxis(glm::radians(place.yaw), glm::vec3(0, 1, 0));
  FigureLook look;
  look.clothes = {0.85f, 0.82f, 0.74f, 1};
  look.trousers = {0.2f, 0.27f, 0.45f, 1};
  look.headgear = {0.3f, 0.2f, 0.12f, 1};  // hair
  look.armed = false;
  h.figure = BuildFigure(o, look, HostageController());
  // The colliders sit on the posed joints, so they follow the body when it kneels or falls. Arms
  // and legs get none.
  auto hurts = [](ls::SceneObject& part, ls::ColliderShape shape, float radius, float height,
                  glm::vec3 center) {
    part.tag = fps::kShotTargetTag;
    auto* box = part.AddComponent<ls::Collider>();
    box->shape = shape;
    box->radius = radius;
    box->height = height;
    box->center = center;
  };
  hurts(*h.figure.torso, ls::ColliderShape::Capsule, 0.22f, 0.62f, {0, 0.28f, 0});
  // A sphere is described by its radius alone, hence the height of 0.
  hurts(*h.figure.head, ls::ColliderShape::Sphere, 0.15f, 0, {0, 0.12f, 0});

  // The bar: its first child holds the slider and the background, whose
  // first child is the fill.
  ls::SceneObject& bar = o.CreateChild("HealthBar");
  h.healthBar = &bar;
  bar.transform().localPosition = {0, 2.15f, 0};
  bar.AddComponent<HealthBarView>()->length = 0.8f;
  ls::SceneObject& back = Shape(bar, "Bar", ls::Primitive::Box, {0, 0, 0}, {0.84f, 0.12f, 0.02f},
                                {0.25f, 0.05f, 0.05f, 1});
  auto* slider = back.AddComponent<ls::Slider>();
  // The maximum is set first so that 100 is within the slider's range; the value is then set
  // without telling listeners, as nothing has been hurt yet.
  slider->maxValue = 100.0f;
  slider->SetValueWithoutNotify(100.0f);
  Shape(back, "Fill", ls::Primitive::Box, {0, 0, -0.015f}, {0.8f, 0.08f, 0.02f},
        {0.2f, 0.85f, 0.25f, 1});
  bar.SetActive(false);

  o.AddComponent<ls::NavMeshAgent>()->stoppingDistance = 1.5f;
  h.hostages = o.AddComponent<Hostages>();
  h.hostages->EnemyHealthBar = &bar;
  h.hostages->WalkDistance = tuning.walkDistance;
  h.hostages->FollowRange = tuning.followRange;
  h.hostages->RescueRange = tuning.rescueRange;
  h.hostages->getDamage = tuning.getDamage;
  // Starts as injured, matching the kneeling pose that the hostage controller offers.
  h.hostages->state = Hostages::INJURED;
  return h;
}

}  // namespace content
