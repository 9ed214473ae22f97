#include "content/prefabs/ViewArms.h"

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "content/scenes/Pieces.h"
#include "engine/Animator.h"
#include "game/controls/CharacterIK.h"
#include "game/controls/WeaponHands.h"

namespace content {
namespace {

constexpr glm::vec4 kSleeve{0.2f, 0.3f, 0.2f, 1};  // the body's olive
constexpr glm::vec4 kSkin{0.8f, 0.6f, 0.45f, 1};
// Where the elbows rest: low and back, out of sight. A free arm stays here.
constexpr glm::vec3 kRestR{0.3f, -0.55f, 0.05f};
constexpr glm::vec3 kRestL{-0.15f, -0.6f, 0.1f};
constexpr const char* kArmR = "ArmR";
constexpr const char* kArmL = "ArmL";

ls::SceneObject& Arm(ls::SceneObject& arms, const char* name, glm::vec3 rest) {
  ls::SceneObject& arm = arms.CreateChild(name);
  arm.transform().localPosition = rest;
  // The hand first: the animator turns an arm's first child to its goal.
  ls::SceneObject& hand = arm.CreateChild("Hand");
  hand.transform().localPosition = {0, -kForearmLength, 0};
  // Sized to the weapons in view, which are smaller than life and nearer.
  Shape(hand, "Fist", ls::Primitive::Box, {0, -0.03f, 0}, {0.046f, 0.064f, 0.034f}, kSkin);
  Shape(arm, "Sleeve", ls::Primitive::Capsule, {0, -kForearmLength * 0.5f + 0.012f, 0},
        {0.052f, kForearmLength + 0.024f, 0.052f}, kSleeve);
  return arm;
}

// The elbow a forearm's length behind the wrist of `grip`, as an offset from
// the rest place; a free hand keeps the rest.
glm::vec3 ElbowOffset(const ls::SceneObject& weapons, const ls::SceneObject* grip, glm::vec3 rest) {
  if (!grip) return glm::vec3(0.0f);
  const ls::Transform& t = weapons.transform();
  const glm::vec3 at = grip->transform().position();
  const glm::vec3 wrist = t.InverseTransformPoint(at);
  const glm::vec3 ahead = grip->transform().TransformDirection(glm::vec3(0, -1, 0));
  const glm::vec3 along = glm::normalize(t.InverseTransformPoint(at + ahead) - wrist);
  return wrist - kForearmLength * along - rest;
}

std::shared_ptr<const ls::AnimatorController> PosePerSlot(const ls::SceneObject& weapons,
                                                          const std::vector<fps::Weapon*>& slots) {
  auto c = std::make_shared<ls::AnimatorController>();
  c->AddParameter(WeaponHands::kSlotParameter, ls::AnimatorParameterType::Int);
  for (size_t s = 0; s < slots.size(); ++s) {
    const std::string name = "Slot " + std::to_string(s);
    auto pose = std::make_shared<ls::AnimationClip>(name, 1.0f, true);
    pose->Key(kArmR, 0, {0, 0, 0}, ElbowOffset(weapons, slots[s]->rightGrip.get(), kRestR));
    pose->Key(kArmL, 0, {0, 0, 0}, ElbowOffset(weapons, slots[s]->leftGrip.get(), kRestL));
    c->AddState(name, pose);
  }
  for (size_t s = 0; s < slots.size(); ++s)
    c->AddTransition("", "Slot " + std::to_string(s), 0.15f)
        .When(WeaponHands::kSlotParameter, ls::AnimatorConditionMode::Equals, float(s));
  return c;
}

}  // namespace

ls::SceneObject& BuildViewArms(ls::SceneObject& weapons, fps::WeaponSwitcher& switcher,
                               const std::vector<fps::Weapon*>& slots) {
  ls::SceneObject& arms = weapons.CreateChild("Arms");
  Arm(arms, kArmR, kRestR);
  Arm(arms, kArmL, kRestL);
  auto* animator = arms.AddComponent<ls::Animator>();
  animator->controller = PosePerSlot(weapons, slots);
  animator->ikLimbs[int(ls::AvatarIKGoal::RightHand)] = kArmR;
  animator->ikLimbs[int(ls::AvatarIKGoal::LeftHand)] = kArmL;
  // The weapon's grips are chosen before the hands reach for them.
  auto* follow = arms.AddComponent<WeaponHands>();
  follow->switcher = &switcher;
  follow->hands = arms.AddComponent<CharacterIK>();
  return arms;
}

}  // namespace content
