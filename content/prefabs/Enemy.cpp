#include "content/prefabs/Enemy.h"

#include "content/scenes/Pieces.h"
#include "engine/Navigation.h"
#include "engine/Physics.h"
#include "kits/fps/EnemyAI.h"

namespace content {

Enemy BuildEnemy(ls::SceneObject& parent, std::string name, glm::vec3 position,
                 const EnemyKind& kind) {
  Enemy enemy;
  ls::SceneObject& o = parent.CreateChild(std::move(name));
  enemy.object = &o;
  o.transform().localPosition = position;
  Shape(o, "Body", ls::Primitive::Capsule, {0, 0.75f, 0}, {0.6f, 1.5f, 0.6f},
        {0.55f, 0.15f, 0.1f, 1});
  o.tag = "Flesh";
  o.layer = fps::kEnemyLayer;
  auto* body_box = o.AddComponent<ls::Collider>();
  body_box->shape = ls::ColliderShape::Capsule;
  body_box->radius = 0.3f;
  body_box->height = 1.5f;
  body_box->center = {0.0f, 0.75f, 0.0f};
  ls::SceneObject& head = o.CreateChild("Head");
  enemy.head = &head;
  head.tag = "HitBox";
  head.layer = fps::kEnemyLayer;
  head.transform().localPosition = {0.0f, 1.65f, 0.0f};
  auto* head_box = head.AddComponent<ls::Collider>();
  head_box->shape = ls::ColliderShape::Sphere;
  head_box->radius = 0.15f;
  auto* face = head.AddComponent<ls::MeshShape>();  // seen where the head box is
  face->primitive = ls::Primitive::Sphere;
  face->size = glm::vec3(0.3f);
  face->color = {0.85f, 0.68f, 0.52f, 1};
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
