#pragma once
// The animator: poses the parts of a figure from keyframed clips.
//
// A figure is an object whose parts are descendants found by path ("Hips",
// "Hips/Torso/ArmR"); the empty path is the animator's own object. A clip keys each part's local
// turn (Euler degrees) and offset from the place the part had when the animator first ran (its rest
// pose). A controller holds the parameters, the states (a clip each) and the transitions between
// them on the parameters; it is shared by every figure of a kind, while each animator keeps its own
// parameter values, state and clock.
//
// Each frame, after the updates, every enabled animator on an active object
// takes the transitions its parameters allow, advances its clips by the
// frame's scaled time × speed, blends the state it leaves into the one it
// enters over the transition's duration, and poses the parts. Then its
// inverse-kinematics pass runs: the OnAnimatorIK hook of the behaviours on
// the animator's own object may set goals for the limbs, which the animator
// turns towards their goals by the goals' weights. A disabled animator (or
// one at speed 0) leaves the parts where they are.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Object.h"

namespace ls {

class SceneObject;

// Keyframes of the parts over time.
class AnimationClip {
 public:
  AnimationClip(std::string clip_name, float seconds, bool looping)
      : name(std::move(clip_name)), length(seconds), loop(looping) {}

  std::string name;
  float length = 1.0f;  // seconds
  bool loop = false;

  // A key of one part: at `time` the part is turned by `euler` degrees from
  // its rest rotation (about its own axes) and moved by `offset` from its
  // rest position (in its parent's space). Keys may come in any order.
  AnimationClip& Key(std::string_view part, float time, glm::vec3 euler,
                     glm::vec3 offset = glm::vec3(0.0f));

  struct PartKey {
    float time = 0.0f;
    glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 offset{0.0f};
  };
  struct Track {
    std::string part;
    std::vector<PartKey> keys;  // by time
  };
  const std::vector<Track>& tracks() const { return tracks_; }
  // A track's turn and offset at `seconds` into the clip (wrapped when the
  // clip loops, held at its end otherwise).
  PartKey Sample(const Track& track, float seconds) const;

 private:
  std::vector<Track> tracks_;
};

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0.0f;
};

struct AnimatorTransition {
  static constexpr int kNoState = -2;
  int from = -1;  // a state, or -1: from any state (kNoState: none)
  int to = 0;
  std::vector<AnimatorCondition> conditions;  // all must hold
  float duration = 0.2f;                      // seconds of blending
  float exitTime = -1.0f;  // when >= 0: only once the state has played this fraction of its clip
  bool toSelf = false;     // a transition from any state may restart the state it leaves

  AnimatorTransition& When(std::string parameter,
                           AnimatorConditionMode mode = AnimatorConditionMode::If,
                           float threshold = 0.0f);
  AnimatorTransition& Unless(std::string parameter) {
    return When(std::move(parameter), AnimatorConditionMode::IfNot);
  }
  AnimatorTransition& AtExit(float normalized_time = 1.0f) {
    exitTime = normalized_time;
    return *this;
  }
};

// Parameters, states and transitions: what a kind of figure can do. The
// first state added is where every animator starts.
class AnimatorController {
 public:
  struct Parameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float initial = 0.0f;
  };
  struct State {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1.0f;
  };

  void AddParameter(std::string name, AnimatorParameterType type, float initial = 0.0f);
  int AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1.0f);
  // `from` empty: from any state. Transitions from any state are tried
  // first, then those of the state playing, each in the order added.
  AnimatorTransition& AddTransition(std::string_view from, std::string_view to,
                                    float duration = 0.2f);

  int FindState(std::string_view name) const;
  const std::vector<Parameter>& parameters() const { return parameters_; }
  const std::vector<State>& states() const { return states_; }
  const std::vector<AnimatorTransition>& transitions() const { return transitions_; }

 private:
  std::vector<Parameter> parameters_;
  std::vector<State> states_;
  std::vector<AnimatorTransition> transitions_;
};

enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, RightHand = 2, LeftHand = 3 };

class Animator : public Component {
 public:
  Animator();
  Animator(const Animator& other);
  ~Animator() override;

  std::shared_ptr<const AnimatorController> controller;
  float speed = 1.0f;
  // The limb each inverse-kinematics goal moves: the path of its root part
  // (an arm or a leg, which hangs along its own −y axis when at rest).
  std::string ikLimbs[4];

  // Parameters. Unknown names are ignored (reads give 0 / false).
  void SetBool(std::string_view name, bool value);
  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value);
  // A trigger stays set until a transition that asks for it is taken.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetBool(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  int GetInteger(std::string_view name) const;

  // The state playing (the one entered, during a blend), "" before the first frame.
  const std::string& stateName() const { return stateName_; }
  bool IsInState(std::string_view name) const { return stateName_ == name; }
  bool inTransition() const { return blending_; }
  // How much of the state's clip has played: 1 at its end (more for loops).
  float normalizedTime() const;

  // Goals, set in the inverse-kinematics pass; their weights drop to 0
  // before each pass.
  void SetIKPosition(AvatarIKGoal goal, const glm::vec3& world_position);
  void SetIKPositionWeight(AvatarIKGoal goal, float weight);
  void SetIKRotation(AvatarIKGoal goal, const glm::quat& world_rotation);
  void SetIKRotationWeight(AvatarIKGoal goal, float weight);

  // The engine's animation step: transitions, clocks and the pose for
  // `seconds` of scaled time.
  void Advance(float seconds);
  // Before the inverse-kinematics pass, and after it.
  void BeginIK();
  void ApplyIK();

  static const std::vector<Animator*>& All();
  static void Describe(ClassBuilder<Animator>& c);

 private:
  struct Part {
    Ref<SceneObject> object;
    glm::vec3 restPosition{0.0f};
    glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
  };
  struct Goal {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float positionWeight = 0.0f;
    float rotationWeight = 0.0f;
  };
  void Bind();
  int PartIndex(const std::string& path);
  void Enter(int state, float duration);
  bool Holds(const AnimatorTransition& t) const;
  void Pose();
  float* Value(std::string_view name, AnimatorParameterType type);
  const float* Value(std::string_view name) const;

  const AnimatorController* bound_ = nullptr;  // the controller the parts were found for
  std::vector<Part> parts_;
  std::vector<std::string> partPaths_;
  std::vector<std::vector<int>> trackParts_;
  std::vector<AnimationClip::PartKey> now_, before_;  // per state, per track of its clip: the part
  std::map<std::string, float, std::less<>> values_;
  int state_ = -1;
  float time_ = 0.0f;
  int previous_ = -1;  // the state being left during a blend
  float previousTime_ = 0.0f;
  bool blending_ = false;
  float blendElapsed_ = 0.0f, blendDuration_ = 0.0f;
  std::string stateName_;
  Goal goals_[4];
};

}  // namespace ls
