/*
 * Builds the flying and driving targets of a level from their routes, plus the rocket the player
 * fires at them. Root makes the moving object with its physics, hit box, marker and route
 * animation, and each builder then hangs a visible "Body" on it and adds a hit component.
 * Helicopters and jets also get a shooter fed by Guns, while a tanker gets escort helicopters that
 * start switched off. A route needs at least two points, since the first leg sets the starting
 * heading.
 */
#include "content/prefabs/Attackers.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "content/scenes/Pieces.h"
#include "engine/Animator.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "game/attackers/HeliShooting.h"
#include "game/attackers/JetShooting.h"
#include "kits/launcher/WeaponController.h"
#include "kits/minimap/MapMarker.h"

namespace content {
namespace {

// Heading (degrees about y) from a to b.
float Yaw(const glm::vec3& a, const glm::vec3& b) {
  // Height is ignored, so a climbing leg doesn't tilt the object. Zero faces +z and 90 faces +x:
  // from (0,0,0) to (5,2,0) gives atan2(5, 0), which is 90 degrees.
  const glm::vec3 d = b - a;
  return glm::degrees(std::atan2(d.x, d.z));
}

// A clip that carries its object along the route, turning to face each leg.
std::shared_ptr<const ls::AnimatorController> RouteController(const AttackerRoute& route,
                                                              bool loop) {
  const auto& path = route.path;
  float length = 0.0f;
  for (size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
  auto clip = std::make_shared<ls::AnimationClip>("route", route.seconds, loop);
  float at = 0.0f;
  // Root already places the object at the first point with this heading, so the keys hold only the
  // change from that pose. Keying absolute values would count the start twice.
  const float first_yaw = Yaw(path[0], path[1]);
  for (size_t i = 0; i < path.size(); ++i) {
    if (i > 0) at += glm::distance(path[i - 1], path[i]);
    // Each key's time is its share of the distance, which keeps the speed even over long and short
    // legs. Legs of 30 m and 10 m in 8 seconds give keys at 0, 6 and 8. A route with no length
    // puts its keys at 0 instead of dividing by zero.
    const float t = length > 0.0f ? route.seconds * at / length : 0.0f;
    // A key takes the heading of the leg that ends at it. The first key has no such leg and
    // borrows the first one, so keys 0 and 1 both come out as no turn.
    const float yaw = Yaw(path[i > 0 ? i - 1 : 0], path[i > 0 ? i : 1]) - first_yaw;
    clip->Key("", t, {0, yaw, 0}, path[i] - path[0]);
  }
  auto controller = std::make_shared<ls::AnimatorController>();
  controller->AddState("Route", clip);
  return controller;
}

// The attacker's root: a body under physics (not falling) that the animator
// carries along its route, a hit box and a mini-map marker.
ls::SceneObject& Root(ls::SceneObject& parent, std::string name, const AttackerRoute& route,
                      glm::vec3 box, bool loop) {
  ls::SceneObject& o = parent.CreateChild(std::move(name));
  o.transform().localPosition = route.path[0];
  // This must be the same heading RouteController subtracts, or the whole route would be flown at
  // a constant angle to its legs.
  o.transform().localRotation =
      glm::angleAxis(glm::radians(Yaw(route.path[0], route.path[1])), glm::vec3(0, 1, 0));
  auto* body = o.AddComponent<ls::Rigidbody>();
  body->useGravity = false;
  body->mass = 500.0f;
  auto* hull = o.AddComponent<ls::Collider>();
  hull->size = box;
  // The origin is at the bottom of the box, so models are built upward from y = 0. A helicopter's
  // 2.2 m box is centred at 1.1 and spans 0 to 2.2.
  hull->center = {0, box.y * 0.5f, 0};
  o.AddComponent<minimap::MapMarker>();
  o.AddComponent<ls::Animator>()->controller = RouteController(route, loop);
  return o;
}

// Gives `o` a launcher aimed at the player, with one switched-off projectile for each weapon. Slot
// 0 is the small round and later slots are the larger missile, so the order of the list matters to
// whoever picks a weapon by index.
launcher::WeaponController* Guns(ls::SceneObject& o, ls::SceneObject& player, glm::vec3 muzzle,
                                 int weapons) {
  auto* guns = o.AddComponent<launcher::WeaponController>();
  ls::SceneObject& at = o.CreateChild("Muzzle");
  at.transform().localPosition = muzzle;
  guns->muzzle = &at;
  guns->aimAt = &player;
  guns->launchSpeed = 90.0f;
  for (int w = 0; w < weapons; ++w) {
    // Launched along its forward: the shell lies along it.
    ls::SceneObject& round = o.CreateChild(w == 0 ? "Round" : "Missile");
    round.transform().localPosition = muzzle;
    // A capsule's length runs along y, so a quarter turn about x lays it along z, the direction of
    // flight. Only the shell is turned, which leaves the round's own forward as it was.
    Shape(round, "Shell", ls::Primitive::Capsule, {0, 0, 0},
          w == 0 ? glm::vec3(0.08f, 0.3f, 0.08f) : glm::vec3(0.2f, 1.2f, 0.2f),
          {0.95f, 0.8f, 0.3f, 1})
        .transform()
        .localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
    auto* body = round.AddComponent<ls::Rigidbody>();
    body->useGravity = false;
    body->mass = 0.2f;
    auto* ball = round.AddComponent<ls::Collider>();
    ball->shape = ls::ColliderShape::Sphere;
    ball->radius = 0.1f;
    ball->isTrigger = true;  // it only shows the attack: a shot's harm is its draw
    round.AddComponent<launcher::Projectile>()->life = 2.0f;
    // The round stays off because it is a pattern carried by the attacker, not a shot in flight.
    round.SetActive(false);
    guns->weapons.push_back(&round);
  }
  return guns;
}

// The zone hangs under the attacker's parent, not the attacker, so it stays at the end of the
// route while the attacker moves towards it.
ls::SceneObject& EndZone(ls::SceneObject& parent, const std::string& name, glm::vec3 at) {
  ls::SceneObject& end = parent.CreateChild(name + " End");
  end.tag = "end";
  end.transform().localPosition = at;
  end.AddComponent<ls::Collider>()->size = glm::vec3(8.0f);
  return end;
}

}  // namespace

// The route loops, so its last point should repeat the first, or the helicopter jumps back at the
// end of each round. It gets no end zone, as it has nowhere to get through to.
JetHit* BuildHelicopter(ls::SceneObject& parent, std::string name, const AttackerRoute& route,
                        ls::SceneObject& player) {
  ls::SceneObject& o = Root(parent, std::move(name), route, {2.4f, 2.2f, 8.0f}, true);
  ls::SceneObject& body = o.CreateChild("Body");
  const glm::vec4 olive{0.28f, 0.33f, 0.22f, 1}, dark{0.12f, 0.12f, 0.12f, 1};
  Shape(body, "Cabin", ls::Primitive::Box, {0, 1.0f, 0.6f}, {2.2f, 1.9f, 4.0f}, olive);
  Shape(body, "Glass", ls::Primitive::Box, {0, 1.2f, 2.7f}, {1.8f, 1.2f, 0.3f},
        {0.4f, 0.55f, 0.65f, 1});
  Shape(body, "Tail", ls::Primitive::Box, {0, 1.4f, -3.0f}, {0.4f, 0.4f, 4.2f}, olive);
  Shape(body, "Fin", ls::Primitive::Box, {0, 2.0f, -4.9f}, {0.15f, 1.2f, 0.6f}, olive);
  Shape(body, "Rotor", ls::Primitive::Box, {0, 2.1f, 0.5f}, {10.0f, 0.06f, 0.35f}, dark);
  Shape(body, "Rotor2", ls::Primitive::Box, {0, 2.1f, 0.5f}, {0.35f, 0.06f, 10.0f}, dark);
  Shape(body, "Skids", ls::Primitive::Box, {0, 0.05f, 0.6f}, {2.0f, 0.1f, 3.6f}, dark);
  auto* hit = o.AddComponent<JetHit>();
  // The visible parts hang on one child, so the hit component can handle the whole model apart
  // from the root, which carries the collider, animator and guns.
  hit->mesh = &body;
  auto* shooter = o.AddComponent<HeliShooting>();
  shooter->weaponController = Guns(o, player, {0, 0.6f, 3.2f}, 1);
  shooter->target = &player;
  shooter->jetHit = hit;
  shooter->shootDist = 45.0f;
  // About ten shots a second, one in nine of them hurting a little.
  shooter->ShootNum = 1;
  shooter->min = 0.3f;
  shooter->max = 0.8f;
  return hit;
}

// Flies its route once, without looping, towards an end zone at the last point. It carries two
// weapons: the round in slot 0 and a missile in slot 1.
JetHit* BuildJet(ls::SceneObject& parent, std::string name, const AttackerRoute& route,
                 ls::SceneObject& player) {
  // The name is copied here, not moved as for a helicopter, because the end zone is named after it
  // below.
  ls::SceneObject& o = Root(parent, name, route, {9.0f, 1.6f, 9.0f}, false);
  ls::SceneObject& body = o.CreateChild("Body");
  const glm::vec4 grey{0.55f, 0.58f, 0.6f, 1};
  Shape(body, "Fuselage", ls::Primitive::Capsule, {0, 0.8f, 0}, {1.2f, 9.0f, 1.2f}, grey)
      .transform()
      .localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
  Shape(body, "Wings", ls::Primitive::Box, {0, 0.7f, -0.5f}, {9.0f, 0.15f, 2.6f}, grey);
  Shape(body, "Tailplane", ls::Primitive::Box, {0, 0.9f, -3.8f}, {3.6f, 0.12f, 1.2f}, grey);
  Shape(body, "Fin", ls::Primitive::Box, {0, 1.7f, -3.9f}, {0.12f, 1.8f, 1.3f}, grey);
  auto* hit = o.AddComponent<JetHit>();
  hit->mesh = &body;
  auto* shooter = o.AddComponent<JetShooting>();
  shooter->weaponController = Guns(o, player, {0, 0.4f, 4.8f}, 2);
  shooter->target = &player;
  shooter->jetHit = hit;
  shooter->shootDist = 80.0f;
  shooter->ShootNum = 3;
  EndZone(parent, name, route.path.back());
  return hit;
}

// The tanker has no guns of its own; `player` is needed only as the target of its escorts. It
// drives its route once towards the end zone.
OilTankerHit* BuildTanker(ls::SceneObject& parent, std::string name, const AttackerRoute& route,
                          ls::SceneObject& player) {
  ls::SceneObject& o = Root(parent, name, route, {2.6f, 3.0f, 9.0f}, false);
  ls::SceneObject& body = o.CreateChild("Body");
  const glm::vec4 cab{0.65f, 0.15f, 0.12f, 1}, tank{0.8f, 0.8f, 0.78f, 1},
      wheel{0.08f, 0.08f, 0.08f, 1};
  Shape(body, "Cab", ls::Primitive::Box, {0, 1.4f, 3.4f}, {2.4f, 2.2f, 2.0f}, cab);
  Shape(body, "Tank", ls::Primitive::Cylinder, {0, 1.7f, -1.0f}, {2.3f, 6.2f, 2.3f}, tank)
      .transform()
      .localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
  for (float z : {-3.2f, -1.0f, 3.3f})
    Shape(body, "Wheels", ls::Primitive::Box, {0, 0.45f, z}, {2.5f, 0.9f, 0.9f}, wheel);
  auto* hit = o.AddComponent<OilTankerHit>();
  hit->mesh = &body;
  // Root added this animator, so the lookup has to come after it.
  hit->animator = o.GetComponent<ls::Animator>();
  // Its escorts wait above the far end of its road.
  const glm::vec3 end = route.path.back();
  for (int e = 0; e < route.escorts; ++e) {
    AttackerRoute round;
    // The escorts line up 10 m apart along x, 12 m above the end. For an end at (100, 0, 200) the
    // first starts at (75, 12, 190) and the second at (85, 12, 190).
    const glm::vec3 over = end + glm::vec3(-25.0f + 10.0f * float(e), 12.0f, -10.0f);
    // The path closes on its first point so that the looping clip has no jump.
    round.path = {over, over + glm::vec3(6, 1, 4), over + glm::vec3(-2, 0, 8), over};
    round.seconds = 10.0f;
    JetHit* escort =
        BuildHelicopter(parent, name + " Escort " + std::to_string(e + 1), round, player);
    // Each escort is built complete and then switched off, so waking it later takes no more than
    // switching it on. It sits beside the tanker in the tree, not under it, and so isn't carried
    // along the road.
    escort->object()->SetActive(false);
    hit->heli.push_back(escort->object());
  }
  EndZone(parent, name, end);
  return hit;
}

// Names count from 1 within each kind. Empty lists add nothing, but the "Attackers" object is
// still made.
void BuildLevelAttackers(ls::SceneObject& parent, const LevelAttackers& attackers,
                         ls::SceneObject& player) {
  ls::SceneObject& root = parent.CreateChild("Attackers");
  for (size_t i = 0; i < attackers.helicopters.size(); ++i)
    BuildHelicopter(root, "Helicopter " + std::to_string(i + 1), attackers.helicopters[i], player);
  for (size_t i = 0; i < attackers.jets.size(); ++i)
    BuildJet(root, "Jet " + std::to_string(i + 1), attackers.jets[i], player);
  for (size_t i = 0; i < attackers.tankers.size(); ++i)
    BuildTanker(root, "Tanker " + std::to_string(i + 1), attackers.tankers[i], player);
}

// Made at the scene's top level, so it belongs to no attacker or level object. Its collider is not
// set as a trigger, unlike those of the attackers' rounds.
ls::SceneObject& BuildRocketTemplate(ls::Scene& scene) {
  ls::SceneObject& rocket = scene.CreateObject("RocketTemplate");
  rocket.tag = "Rocket";
  auto* body = rocket.AddComponent<ls::Rigidbody>();
  body->useGravity = false;
  body->mass = 5.0f;
  auto* tip = rocket.AddComponent<ls::Collider>();
  tip->shape = ls::ColliderShape::Sphere;
  tip->radius = 0.2f;
  Shape(rocket, "Casing", ls::Primitive::Capsule, {0, 0, 0}, {0.16f, 0.9f, 0.16f},
        {0.35f, 0.38f, 0.3f, 1})
      .transform()
      .localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
  rocket.AddComponent<launcher::Projectile>()->life = 4.0f;
  rocket.SetActive(false);
  return rocket;
}

}  // namespace content
