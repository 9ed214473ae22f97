#include "content/prefabs/PlayerRig.h"

#include <glm/gtc/quaternion.hpp>

#include "content/prefabs/Figure.h"
#include "content/prefabs/ViewArms.h"
#include "content/prefabs/WeaponModels.h"
#include "content/scenes/Pieces.h"
#include "content/scenes/Scenes.h"
#include "engine/Audio.h"
#include "engine/MeshShape.h"
#include "engine/Physics.h"
#include "game/mission/DayMissionRules.h"
#include "game/mission/PlayerMissionHooks.h"
#include "game/profile/GameManager.h"

namespace content {
namespace {

// The body: moved by the walker, it pushes and is reported in volumes.
void AddBody(PlayerRig& rig) {
  ls::SceneObject& player = *rig.player;
  auto* body = player.AddComponent<ls::Collider>();
  body->shape = ls::ColliderShape::Capsule;
  body->radius = 0.3f;
  body->height = 1.8f;
  body->center = {0.0f, 0.9f, 0.0f};
  player.AddComponent<ls::Rigidbody>()->isKinematic = true;
  player.layer = fps::kPlayerLayer;
  // The guide arrow turns about the player's own upright, so it points the
  // way from where the player stands, a little ahead and below the eye.
  ls::SceneObject& arrow = player.CreateChild("Arrow");
  arrow.transform().localPosition = {0, 1.15f, 0};
  const glm::vec4 orange{0.95f, 0.45f, 0.1f, 1};
  Shape(arrow, "Shaft", ls::Primitive::Box, {0, 0, 1.55f}, {0.06f, 0.03f, 0.4f}, orange);
  for (float side : {-1.0f, 1.0f})
    Shape(arrow, side < 0 ? "HeadLeft" : "HeadRight", ls::Primitive::Box, {side * 0.065f, 0, 1.74f},
          {0.05f, 0.03f, 0.2f}, orange)
        .transform()
        .localRotation = glm::angleAxis(glm::radians(-side * 35.0f), glm::vec3(0, 1, 0));
  rig.route->Arrow = &arrow;
  rig.character->hitPoints = 100.0f;
  // Seen from behind (walking on the touch stick, at the goal), the player
  // is a figure like the others, rifle in hand, in the sniper's own green.
  ls::SceneObject& figure = player.CreateChild("Body");
  FigureLook look;
  look.clothes = {0.22f, 0.32f, 0.2f, 1};
  look.trousers = {0.2f, 0.24f, 0.17f, 1};
  BuildFigure(figure, look, EnemyController());
  figure.AddComponent<FigureGait>();
  figure.SetActive(false);
  rig.view->body = &figure;
}

// The eye, and the camera from behind that a reached goal switches to.
void AddCameras(PlayerRig& rig) {
  ls::SceneObject& player = *rig.player;
  ls::SceneObject& eye = player.CreateChild("Main Camera");
  eye.tag = "MainCamera";
  eye.transform().localPosition = {0, 1.6f, 0};
  rig.camera = eye.AddComponent<ls::Camera>();
  rig.camera->farClip = 300.0f;
  rig.camera->nearClip = 0.05f;  // the gun in hand is close to the eye
  rig.view->eye = &eye;
  rig.eye = &eye;
  ls::SceneObject& inner = player.CreateChild("InnerCamera");
  inner.AddComponent<ls::Camera>()->depth = 1;
  inner.transform().localPosition = {1.5f, 2.0f, 3.0f};
  inner.transform().localRotation = glm::angleAxis(glm::radians(200.0f), glm::vec3(0, 1, 0));
  inner.SetActive(false);
  rig.character->InnerCamera = &inner;
  rig.character->SourceForVictory = player.AddComponent<ls::AudioSource>();
  rig.character->PickMedalSound = ls::AudioClip::Create("pick-medal", 0.8f, 880.0f);
  rig.character->VictorySound = ls::AudioClip::Create("victory", 2.4f, 659.0f);
  rig.character->Rescued = ls::AudioClip::Create("rescued", 1.2f, 587.0f);
}

// The loadout's slots in order, the first in hand.
void AddWeapons(PlayerRig& rig, const Loadout& loadout, ls::SceneObject& bullet) {
  ls::SceneObject& weapons = rig.eye->CreateChild("Weapons");
  for (size_t slot = 0; slot < loadout.slots.size(); ++slot) {
    ls::SceneObject& w = weapons.CreateChild(loadout.slots[slot]);
    auto* weapon = w.AddComponent<fps::Weapon>();
    weapon->owned = loadout.ownedAtStart[slot];
    weapon->firingSound =
        ls::AudioClip::Create("shot-" + loadout.slots[slot], 0.3f, 150.0f + 20.0f * float(slot));
    weapon->silencedSound = ls::AudioClip::Create("shot-silenced", 0.2f, 90.0f);
    weapon->audio = w.AddComponent<ls::AudioSource>();
    if (loadout.bulletTime[slot]) weapon->bulletTemplate = &bullet;
    const WeaponModel model = BuildWeaponModel(w, *weapon, int(slot), loadout.shopGuns);
    if (slot >= 2 && int(slot) - 2 < loadout.shopGuns) rig.bridge->Snipers.push_back(model.gun);
    w.SetActive(slot == 0);
    rig.switcher->weapons.push_back(weapon);
    rig.weapons.push_back(weapon);
  }
  // One pair of arms holds whichever weapon is in hand; the scope hides them
  // with each rifle.
  ls::SceneObject& arms = BuildViewArms(weapons, *rig.switcher, rig.weapons);
  rig.bridge->Arms.assign(size_t(loadout.shopGuns), ls::Ref<ls::SceneObject>(&arms));
  // What the eye holds never sinks into the wall the player stands against.
  for (ls::MeshShape* shape : weapons.GetComponentsInChildren<ls::MeshShape>(true))
    shape->inFront = true;
}

// Only the eye sees the weapon in hand; the body seen from behind carries
// stand-ins of the shop guns.
void AddGunModels(PlayerRig& rig, int shop_guns) {
  if (ls::Transform* weapons = rig.eye->transform().Find("Weapons"))
    rig.view->firstPersonOnly = {&weapons->object()};
  ls::SceneObject& third_person = rig.player->CreateChild("SnipersTPS");
  for (int g = 0; g < shop_guns; ++g) {
    ls::SceneObject& tps = third_person.CreateChild("Sniper " + std::to_string(g + 1));
    tps.SetActive(false);
    rig.bridge->SnipersTPS.push_back(&tps);
  }
}

}  // namespace

PlayerRig BuildPlayerRig(ls::Scene& scene, const Loadout& loadout) {
  PlayerRig rig;
  ls::SceneObject& player = scene.CreateObject("Player");
  player.tag = "Player";
  rig.player = &player;
  // The bridge first: the kit reads what it leaves in the same frame.
  rig.bridge = player.AddComponent<InputControl>();
  rig.character = player.AddComponent<fps::PlayerCharacter>();
  rig.switcher = player.AddComponent<fps::WeaponSwitcher>();
  player.AddComponent<fps::Walker>();
  rig.view = player.AddComponent<fps::ViewCamera>();
  player.AddComponent<PlayerMissionHooks>();
  rig.character->rules = player.AddComponent<DayMissionRules>();
  rig.route = player.AddComponent<CheckPoints>();
  AddBody(rig);
  AddCameras(rig);
  ls::SceneObject& bullet = BuildBulletTemplate(scene);
  AddWeapons(rig, loadout, bullet);
  AddGunModels(rig, loadout.shopGuns);
  return rig;
}

}  // namespace content
