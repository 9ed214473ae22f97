#include "content/prefabs/Enemy.h"

#include "content/prefabs/Figure.h"
#include "content/scenes/Pieces.h"
#include "engine/Materials.h"
#include "engine/Navigation.h"
#include "engine/Physics.h"
#include "game/actors/ChangeMaterialColor.h"
#include "game/controls/CharacterIK.h"
#include "kits/fps/EnemyAI.h"
#include "kits/fps/WeaponGrip.h"

namespace content {
namespace {
constexpr glm::vec4 kTorchDark{0.22f, 0.22f, 0.2f, 1};
constexpr glm::vec4 kTorchLit{7, 6, 3.5f, 1};  // brighter than white: it glows
}  // namespace

Enemy BuildEnemy(ls::SceneObject& parent, std::string name, glm::vec3 position,
                 const EnemyKind& kind) {
  Enemy enemy;
  ls::SceneObject& o = parent.CreateChild(std::move(name));
  enemy.object = &o;
  o.transform().localPosition = position;
  o.tag = "Flesh";
  o.layer = fps::kEnemyLayer;
  enemy.figure = BuildFigure(o, FigureLook{}, EnemyController());
  // The hit boxes are on the posed parts, so they go where the figure goes.
  auto flesh = [](ls::SceneObject& part, float radius, float height, glm::vec3 center) {
    part.tag = "Flesh";
    part.layer = fps::kEnemyLayer;
    auto* box = part.AddComponent<ls::Collider>();
    box->shape = ls::ColliderShape::Capsule;
    box->radius = radius;
    box->height = height;
    box->center = center;
  };
  flesh(*enemy.figure.torso, 0.22f, 0.62f, {0.0f, 0.28f, 0.0f});
  flesh(*enemy.figure.legL, 0.1f, 0.95f, {0.0f, -0.45f, 0.0f});
  flesh(*enemy.figure.legR, 0.1f, 0.95f, {0.0f, -0.45f, 0.0f});
  ls::SceneObject& head = *enemy.figure.head;
  enemy.head = &head;
  head.tag = "HitBox";
  head.layer = fps::kEnemyLayer;
  auto* head_box = head.AddComponent<ls::Collider>();
  head_box->shape = ls::ColliderShape::Sphere;
  head_box->radius = 0.15f;
  head_box->center = {0.0f, 0.12f, 0.0f};
  // Aiming, the left hand holds the rifle ahead of the right: the grip
  // places the hand's goal, then the figure's pinning holds the hand on it.
  ls::SceneObject& grip = enemy.figure.weapon->CreateChild("Grip");
  grip.transform().localPosition = {0.0f, -0.22f, 0.0f};
  ls::SceneObject& goal = o.CreateChild("LeftHandGoal");
  auto* hold = o.AddComponent<fps::WeaponGrip>();
  hold->grip = &grip;
  hold->hand = &enemy.figure.armL->transform().Find("Hand")->object();
  hold->goal = &goal;
  o.AddComponent<CharacterIK>()->lefthandPos = &goal;
  // A lamp at the chest, dark by day and lit in a night mission: what a
  // sniper sees of them in the dark.
  ls::SceneObject& torch =
      Shape(o, "Torch", ls::Primitive::Sphere, {0.18f, 1.2f, 0.32f}, glm::vec3(0.14f), kTorchDark);
  torch.AddComponent<ls::MaterialSlots>()->SetMaterials(
      {ls::Material::Create("torch-dark", kTorchDark)});
  auto* night_look = torch.AddComponent<ChangeMaterialColor>();
  night_look->materialNM = ls::Material::Create("torch-lit", kTorchLit);
  night_look->ChangedIndexAt = 0;
  o.AddComponent<ls::NavMeshAgent>()->stoppingDistance = 1.0f;
  o.AddComponent<fps::EnemyAI>();
  enemy.health = o.AddComponent<fps::EnemyHealth>();
  enemy.health->hitPoints = kind.hitPoints;
  return enemy;
}

std::string KillRewardOperation(const EnemyKind& kind) {
  return "Reward_" + std::to_string(kind.killReward);
}

ls::SceneObject& BuildEnemyGroup(ls::SceneObject& parent, std::string name, const DayLevel& level,
                                 const std::vector<EnemyKind>& kinds, ls::Component* kill_rewards) {
  ls::SceneObject& group = parent.CreateChild(std::move(name));
  for (size_t e = 0; e < level.enemies.size(); ++e) {
    const EnemyKind& kind = kinds[size_t(level.enemyKinds[e])];
    Enemy enemy = BuildEnemy(group, "Enemy " + std::to_string(e + 1), level.enemies[e], kind);
    enemy.health->onDeath.Add(kill_rewards, KillRewardOperation(kind));
  }
  group.SetActive(false);
  return group;
}

}  // namespace content
