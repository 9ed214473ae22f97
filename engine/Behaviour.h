#pragma once
// Behaviours: components with lifecycle hooks.
//
// The engine calls, for each behaviour:
//   Awake        once, when its object is first active in a live scene
//                (objects that start inactive are created at their first
//                activation);
//   OnEnable     each time it becomes enabled and active in the hierarchy
//                (right after Awake the first time);
//   Start        once, before its first Update (the frame after it became
//                enabled, at the first-update step of the frame);
//   Update       every frame while enabled and active, after Start;
//   FixedUpdate  every physics step (0.02 s of scaled time) while running;
//   OnAnimatorIK in the inverse-kinematics pass of the animator on the same
//                object, right after it posed the figure (after Update);
//   OnTrigger*, OnCollision*  after the physics step that found the contact;
//   OnDisable    when it stops being enabled and active;
//   OnDestroy    once, when it is destroyed (if it was ever awoken).
//
// Override only the hooks you need, and declare them public: the class's
// registration looks at which hooks it overrides, and a behaviour without a
// frame hook costs nothing per frame.
//
// Timed sequences and delayed calls belong to the behaviour: they stop when
// its object is deactivated (sequences) or when it is destroyed (both).
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/TimedSequence.h"

namespace ls {

class Collider;
struct Collision;

enum Hook : uint32_t {
  kHookUpdate = 1u << 0,
  kHookFixedUpdate = 1u << 1,
  kHookAnimatorIK = 1u << 2,
};
constexpr int kHookListCount = 3;

class Behaviour : public Component {
 public:
  Behaviour() = default;
  Behaviour(const Behaviour& other) : Component(other) {}
  ~Behaviour() override;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void OnAnimatorIK(int /*layer*/) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  void SetEnabled(bool value) override;
  // Enabled, on an object active in the hierarchy of a live scene.
  bool isActiveAndEnabled() const { return enabledCalled_; }

  // Timed sequences. A sequence starts at once and runs until its first wait.
  // Starting one on an inactive object logs a warning and does nothing.
  void StartSequence(TimedSequence sequence, std::string name = "");
  // Starts the operation of that name, which must return a TimedSequence;
  // StopSequence(name) stops every sequence started under the name.
  void StartSequence(std::string_view operation);
  void StopSequence(std::string_view operation);
  void StopAllSequences();

  // Delayed calls of this behaviour's own operations, in scaled seconds.
  void Invoke(std::string_view operation, float seconds);
  void InvokeRepeating(std::string_view operation, float seconds, float interval);
  void CancelInvoke(std::string_view operation);
  void CancelInvoke();
  bool IsInvoking(std::string_view operation) const;

 private:
  friend class Engine;
  friend class SceneObject;
  friend class Sequencer;
  bool awoken_ = false;
  bool enabledCalled_ = false;  // OnEnable has run and OnDisable has not
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyed_ = false;
  int hookSlots_[kHookListCount] = {-1, -1, -1};

  bool Running() const { return started_ && enabledCalled_; }
};

}  // namespace ls
