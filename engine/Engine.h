#pragma once
// The engine: scenes, the objects in them, and the frame that runs them.
//
// One Engine exists while the game runs (Engine::Get()). Front ends create
// it, give it a build table and call RunFrame once per frame with the real
// duration of the frame; RunFrame is the one place that says in which order
// things happen.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/MainThreadQueue.h"
#include "engine/Scene.h"
#include "engine/Sequencer.h"

namespace ls {

class Behaviour;
class NavigationSystem;
class WorkerPool;
class Collider;
struct Collision;
struct RaycastHit;

// What a front end plugs into the frame. Each has a null form, so the
// headless runner needs none of them.
class InputSource {
 public:
  virtual ~InputSource() = default;
  virtual void Poll() = 0;
};
class PhysicsSystem {
 public:
  virtual ~PhysicsSystem() = default;
  virtual void Step(float seconds) = 0;
  // Hands the contacts found during the step to the behaviours' hooks.
  virtual void DeliverContacts() = 0;
  // Rays see the bodies placed as the last step, or the frame's first ray,
  // found them.
  virtual bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float max_distance,
                       RaycastHit* hit, int layer_mask) = 0;
  // A collider starts taking part (enabled, on an object active in a live
  // scene) or stops (disabled, switched off or destroyed).
  virtual void Enroll(Collider& collider) = 0;
  virtual void Withdraw(Collider& collider) = 0;
};
// Work outside the main thread that keeps time with the game (the ad
// networks): advanced to the frame's real time just before queued events
// are handed to the main thread.
class ClockedService {
 public:
  virtual ~ClockedService() = default;
  virtual void Advance(double realtime) = 0;
};
class FrameOutput {
 public:
  virtual ~FrameOutput() = default;
  virtual void Render() = 0;
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Get();
  static Engine* Current() { return current_; }

  // One frame of the game. real_delta: the real seconds since the last frame.
  void RunFrame(double real_delta);

  // ---- Scenes -------------------------------------------------------------
  void SetBuildTable(std::vector<SceneEntry> table) { buildTable_ = std::move(table); }
  const std::vector<SceneEntry>& buildTable() const { return buildTable_; }
  int FindBuildIndex(std::string_view scene_name) const;
  // Requests a load; it happens at the end of the frame. An unknown scene is
  // logged and ignored.
  void LoadScene(std::string_view scene_name);
  void LoadScene(int build_index);
  void ReloadScene();
  bool loadPending() const { return pendingLoad_ >= 0; }
  // Replaces the active scene now. With hold_hooks the new scene stays
  // unlive until the next frame begins (so settings can be changed first).
  // Returns false, with the reason in *error, when the scene cannot be built.
  bool LoadSceneNow(int build_index, bool hold_hooks, std::string* error);
  Scene* activeScene() const { return active_.get(); }
  int activeSceneIndex() const { return active_ ? active_->buildIndex() : -1; }
  // Objects that survive scene loads.
  Scene& survivors() { return survivors_; }
  void DontDestroyOnLoad(SceneObject& object);

  // ---- Objects ------------------------------------------------------------
  // Copies an object with its components and children into the active scene
  // (or under parent). References inside the copy point into the copy.
  SceneObject* Instantiate(const SceneObject& original, Transform* parent = nullptr);
  SceneObject* Instantiate(const SceneObject& original, const glm::vec3& position,
                           const glm::quat& rotation, Transform* parent = nullptr);
  // Removes the object (with its children) at the end of the frame, or after
  // `delay` scaled seconds.
  void Destroy(SceneObject* object, float delay = 0.0f);
  void Destroy(Component* component);
  // Removes the object at once. Not for use while the object's own hooks run.
  void DestroyImmediate(SceneObject* object);

  // Searches the active scene, then the survivors.
  SceneObject* Find(std::string_view path) const;
  SceneObject* FindWithTag(std::string_view tag) const;
  std::vector<SceneObject*> FindGameObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType(bool include_inactive = false) const {
    T* found = nullptr;
    ForEachObject([&](SceneObject& o) {
      if (found || (!include_inactive && !o.activeInHierarchy())) return;
      found = o.GetComponent<T>();
    });
    return found;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool include_inactive = false) const {
    std::vector<T*> found;
    ForEachObject([&](SceneObject& o) {
      if (!include_inactive && !o.activeInHierarchy()) return;
      for (T* t : o.GetComponents<T>()) found.push_back(t);
    });
    return found;
  }
  // The first component of a registered class (by name) that has not been
  // destroyed, active or not: the scene's single instance of a controller.
  Component* FindFirstOfClass(std::string_view class_name) const;
  template <class Fn>
  void ForEachObject(Fn&& fn) const {
    if (active_) active_->ForEachObject(fn);
    survivors_.ForEachObject(fn);
  }

  // ---- Resources ----------------------------------------------------------
  // Templates by name, built on first use and kept outside every scene.
  void RegisterResource(std::string resource_name, std::function<void(SceneObject&)> build);
  SceneObject* LoadResource(std::string_view resource_name);

  // ---- Front-end plug-ins -------------------------------------------------
  void AddInputSource(InputSource* source) { inputs_.push_back(source); }
  void RemoveInputSource(InputSource* source);
  // A system plugged in takes over the colliders (agents) already taking part.
  void SetPhysics(PhysicsSystem* physics);
  PhysicsSystem* physics() const { return physics_; }
  void SetNavigation(NavigationSystem* navigation);
  NavigationSystem* navigation() const { return navigation_; }
  // Helper threads for work that splits into independent pieces (started on
  // first use, one fewer than the machine has cores).
  WorkerPool& workers();
  void SetOutput(FrameOutput* output) { output_ = output; }
  void AddService(ClockedService* service) { services_.push_back(service); }
  MainThreadQueue& mainThreadQueue() { return queue_; }
  Sequencer& sequencer() { return sequencer_; }
  // Called after each scene load, with the new scene.
  void OnSceneLoaded(std::function<void(Scene&)> listener) {
    sceneLoaded_.push_back(std::move(listener));
  }

  // ---- Lifecycle (called by SceneObject and Behaviour) --------------------
  void ActivateBehaviour(Behaviour& behaviour);
  void DeactivateBehaviour(Behaviour& behaviour);
  void EnableBehaviour(Behaviour& behaviour);
  // Runs the hooks of every active object of a scene that has just gone live.
  void BringLive(Scene& scene);
  void RegisterHooks(Behaviour& behaviour);
  void UnregisterHooks(Behaviour& behaviour);
  // Delivers a trigger contact: the behaviours of each collider's object
  // hear that the other entered. The physics step calls it for the volumes
  // it finds overlapping.
  void DeliverTriggerEnter(Collider& a, Collider& b);
  void DeliverTriggerStay(Collider& a, Collider& b);
  // Delivers a collision to the behaviours of `self`'s object.
  void DeliverCollision(Collider& self, const Collision& collision, bool stay);
  // Number of behaviours called each frame (for tests and benchmarks).
  size_t updateListSize() const { return hookLists_[0].size(); }

 private:
  // Steps of the frame, in the order RunFrame calls them.
  void BringHeldSceneLive();
  void PollInput();
  void RunPhysicsSteps();
  void MoveAgents();
  void RunFirstUpdates();
  void RunUpdates();
  void Animate();
  void RunDelayedCalls();
  void ResumeSequences();
  void DrainMainThreadQueue();
  void Render();
  void FlushRemovals();
  void ApplyPendingSceneLoad();

  void CompactHookLists();
  void RunHookList(int list, void (*call)(Behaviour&));
  // Runs the disable and destroy hooks of a tree about to be removed.
  void RunRemovalHooks(SceneObject& root);
  // Disables a behaviour for good: its hooks, sequences and delayed calls end.
  void RetireBehaviour(Behaviour& behaviour);
  void RemoveComponentNow(Component& component);
  void UnloadActiveScene();
  SceneObject* InstantiateAt(const SceneObject& original, Transform* parent,
                             const glm::vec3* position, const glm::quat* rotation);

  static Engine* current_;

  std::vector<SceneEntry> buildTable_;
  std::unique_ptr<Scene> active_;
  Scene survivors_{"DontDestroyOnLoad", -1};
  Scene templates_{"Resources", -1};
  std::vector<std::pair<std::string, std::function<void(SceneObject&)>>> resourceBuilders_;
  int pendingLoad_ = -1;
  bool heldScene_ = false;

  std::vector<Behaviour*> hookLists_[kHookListCount];
  bool hookListsDirty_ = false;
  std::vector<Ref<Behaviour>> firstUpdates_;
  std::vector<Ref<SceneObject>> removals_;
  std::vector<Ref<Component>> componentRemovals_;
  struct TimedRemoval {
    Ref<SceneObject> object;
    double due;
  };
  std::vector<TimedRemoval> timedRemovals_;

  double physicsAccumulator_ = 0.0;
  std::vector<InputSource*> inputs_;
  PhysicsSystem* physics_ = nullptr;
  NavigationSystem* navigation_ = nullptr;
  std::unique_ptr<WorkerPool> workers_;
  FrameOutput* output_ = nullptr;
  std::vector<ClockedService*> services_;
  MainThreadQueue queue_;
  Sequencer sequencer_;
  std::vector<std::function<void(Scene&)>> sceneLoaded_;
};

// Shorthands for behaviours, in the engine's own words.
inline void Destroy(SceneObject* object, float delay = 0.0f) {
  Engine::Get().Destroy(object, delay);
}
inline void Destroy(Component* component) {
  Engine::Get().Destroy(component);
}
inline SceneObject* Instantiate(const SceneObject& original, Transform* parent = nullptr) {
  return Engine::Get().Instantiate(original, parent);
}
inline SceneObject* Instantiate(const SceneObject& original, const glm::vec3& position,
                                const glm::quat& rotation, Transform* parent = nullptr) {
  return Engine::Get().Instantiate(original, position, rotation, parent);
}
template <class T>
T* FindObjectOfType(bool include_inactive = false) {
  return Engine::Get().FindObjectOfType<T>(include_inactive);
}

}  // namespace ls
