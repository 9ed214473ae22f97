#pragma once
// A person made of primitives, posed by the animator: hips, torso, head, two
// arms and two legs, and a weapon in the right hand when armed. Every part
// turns about its joint; the shapes hang from the joints.
//
//   Hips                 (0.95 m above the feet)
//     Torso              chest and shoulders
//       Head
//       ArmL, ArmR       hanging along −y; ArmR/Hand/Weapon points along −y too,
//         Hand           so a raised arm (−90° about x) aims it forward
//     LegL, LegR
//
// The clips (see FigureClips) are the same for every figure; the
// controllers say which a kind of figure uses and when.
#include <memory>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/Animator.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"

namespace content {

struct FigureLook {
  glm::vec4 clothes{0.35f, 0.38f, 0.25f, 1};
  glm::vec4 trousers{0.25f, 0.24f, 0.2f, 1};
  glm::vec4 skin{0.85f, 0.68f, 0.52f, 1};
  glm::vec4 headgear{0.2f, 0.2f, 0.18f, 1};
  bool armed = true;
};

struct Figure {
  ls::SceneObject* hips = nullptr;
  ls::SceneObject* torso = nullptr;
  ls::SceneObject* head = nullptr;
  ls::SceneObject* armL = nullptr;
  ls::SceneObject* armR = nullptr;
  ls::SceneObject* legL = nullptr;
  ls::SceneObject* legR = nullptr;
  ls::SceneObject* weapon = nullptr;  // none when unarmed
  ls::Animator* animator = nullptr;
};

// The parts' paths below the figure, as the clips name them.
namespace part {
inline constexpr const char* kHips = "Hips";
inline constexpr const char* kTorso = "Hips/Torso";
inline constexpr const char* kHead = "Hips/Torso/Head";
inline constexpr const char* kArmL = "Hips/Torso/ArmL";
inline constexpr const char* kArmR = "Hips/Torso/ArmR";
inline constexpr const char* kLegL = "Hips/LegL";
inline constexpr const char* kLegR = "Hips/LegR";
}  // namespace part

// Builds the parts under `o` (whose origin is between the feet, facing +z)
// and gives it an animator with `controller`.
Figure BuildFigure(ls::SceneObject& o, const FigureLook& look,
                   std::shared_ptr<const ls::AnimatorController> controller);

// Walks and runs a figure (booleans "walk" and "run" of its animator) as
// its object goes, for a figure that something else moves: the player's
// body seen from behind.
class FigureGait : public ls::Behaviour {
 public:
  float walkFrom = 0.5f;  // metres per second
  float runFrom = 4.5f;

  void OnEnable() override;
  void Update() override;
  static void Describe(ls::ClassBuilder<FigureGait>& c);

 private:
  glm::vec3 last_{0.0f};
  ls::Ref<ls::Animator> animator_;
};

// Every clip of the figures, built once.
struct FigureClips {
  std::shared_ptr<const ls::AnimationClip> idle, walk, run, aim, shoot, hit, die, kneel, follow;
};
const FigureClips& Clips();

// An enemy soldier: booleans "walk", "run", "aim"; triggers "shoot", "hit", "dead".
std::shared_ptr<const ls::AnimatorController> EnemyController();
// A hostage: booleans "Injured", "walk", "run"; trigger "dead".
std::shared_ptr<const ls::AnimatorController> HostageController();

}  // namespace content
