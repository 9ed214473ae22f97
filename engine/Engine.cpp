/*
 * Runs the game frame by frame: RunFrame advances the clocks, then takes input, physics, behaviour
 * hooks, animation, delayed calls and drawing in turn, and leaves object removal and scene changes
 * to the end. Behaviours enter through ActivateBehaviour, which puts them in per-hook lists and
 * queues their Start; RetireBehaviour takes them out again. Hooks may create or destroy objects
 * while a loop is running, so loops hold Refs, use indexes or copy lists, and removed behaviours
 * leave null slots until CompactHookLists closes the gaps. LoadScene and Destroy record requests
 * that later steps of the frame carry out.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cassert>
#include <map>
#include <stdexcept>

#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Navigation.h"
#include "engine/Physics.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/WorkerPool.h"

namespace ls {

Engine* Engine::current_ = nullptr;

namespace {

// A frame that falls far behind runs at most this many physics steps; the
// rest of the backlog is dropped rather than making the next frame slower.
constexpr int kMaxPhysicsStepsPerFrame = 20;

// Returns Refs in component order instead of plain pointers: a hook called from the result may
// remove a later behaviour, whose Ref then reads as null.
std::vector<Ref<Behaviour>> BehavioursOf(const SceneObject& object) {
  std::vector<Ref<Behaviour>> found;
  for (const auto& c : object.components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) found.emplace_back(b);
  return found;
}

}  // namespace

Engine::Engine() {
  if (current_) throw std::logic_error("only one Engine can run at a time");
  current_ = this;
  // EnableBehaviour refuses objects whose scene is not live, so the survivors' scene is live from
  // the start.
  survivors_.SetLive(true);
}

// Removal hooks run while current_ is still set, so they can reach the engine through Get().
// Templates are released without removal hooks.
Engine::~Engine() {
  UnloadActiveScene();
  for (auto& root : survivors_.roots()) RunRemovalHooks(*root);
  survivors_.ReleaseAll();
  templates_.ReleaseAll();
  sequencer_.Clear();
  current_ = nullptr;
}

// Hands the colliders over in two passes. The old system withdraws those it holds, recognised by a
// physicsEntry of 0 or more, before the pointer changes; the new one then enrolls those that are
// active and enabled. Either system may be null.
void Engine::SetPhysics(PhysicsSystem* physics) {
  if (physics == physics_) return;
  if (physics_)
    for (Collider* c : Collider::All())
      if (c->physicsEntry >= 0) physics_->Withdraw(*c);
  physics_ = physics;
  if (physics_)
    for (Collider* c : Collider::All())
      if (c->isActiveAndEnabled()) physics_->Enroll(*c);
}

// Same handover as SetPhysics, with enrolment of 0 or more marking the agents the old system
// holds.
void Engine::SetNavigation(NavigationSystem* navigation) {
  if (navigation == navigation_) return;
  if (navigation_)
    for (NavMeshAgent* a : NavMeshAgent::All())
      if (a->enrolment >= 0) navigation_->Withdraw(*a);
  navigation_ = navigation;
  if (navigation_)
    for (NavMeshAgent* a : NavMeshAgent::All())
      if (a->isActiveAndEnabled()) navigation_->Enroll(*a);
}

WorkerPool& Engine::workers() {
  if (!workers_) workers_ = std::make_unique<WorkerPool>();
  return *workers_;
}

Engine& Engine::Get() {
  assert(current_ && "no Engine is running");
  return *current_;
}

// ---------------------------------------------------------------------------
// The frame. Every step of the game's frame is one line here, in order.
// ---------------------------------------------------------------------------
void Engine::RunFrame(double real_delta) {
  Time::BeginFrame(real_delta);  // advance the clocks
  BringHeldSceneLive();          // a scene opened on hold runs its creation hooks now
  PollInput();                   // 1. devices and scripted input into the input state
  RunPhysicsSteps();             // 2. fixed steps for the scaled time that passed
  MoveAgents();                  //    navigation agents walk for the frame's scaled time
  RunFirstUpdates();             // 3. Start of behaviours that became enabled
  RunUpdates();                  // 4. Update of every running behaviour
  Animate();                     //    animators pose their figures, then their IK pass
  RunDelayedCalls();             // 5. delayed calls and delayed removals that are due
  ResumeSequences();             // 6. timed sequences whose wait is over
  DrainMainThreadQueue();        // 7. events handed over from other threads
  Render();                      // 8. draw the frame and mix its audio
  FlushRemovals();               // 9. end of frame: objects destroyed during the frame go,
  ApplyPendingSceneLoad();       //    then a requested scene replaces the active one
}

void Engine::BringHeldSceneLive() {
  if (!heldScene_) return;
  heldScene_ = false;
  if (active_) BringLive(*active_);
}

void Engine::PollInput() {
  Input::BeginFrame();
  for (InputSource* source : inputs_) source->Poll();
}

// Turns a varying frame time into whole fixed steps and carries the remainder over. With a fixed
// step of 0.02 and a frame of 0.05, two steps run and 0.01 stays in the accumulator for the next
// frame.
void Engine::RunPhysicsSteps() {
  physicsAccumulator_ += Time::deltaTime;
  const float frame_delta = Time::deltaTime;
  Time::deltaTime = Time::fixedDeltaTime;  // inside a step, the step is the frame
  int steps = 0;
  // The small tolerance keeps rounding error from putting off a step that is due by a hair.
  while (physicsAccumulator_ + 1e-7 >= Time::fixedDeltaTime) {
    physicsAccumulator_ -= Time::fixedDeltaTime;
    if (++steps > kMaxPhysicsStepsPerFrame) {
      physicsAccumulator_ = 0.0;
      break;
    }
    RunHookList(1, [](Behaviour& b) { b.FixedUpdate(); });
    if (physics_) {
      physics_->Step(Time::fixedDeltaTime);
      physics_->DeliverContacts();
    }
  }
  // Code after the physics steps, such as MoveAgents and Update, needs the frame's own delta back.
  Time::deltaTime = frame_delta;
}

void Engine::MoveAgents() {
  if (navigation_) navigation_->Update(Time::deltaTime);
}

void Engine::RunFirstUpdates() {
  // Behaviours enabled by another's Start get their own Start in this pass.
  for (size_t i = 0; i < firstUpdates_.size(); ++i) {
    Behaviour* b = firstUpdates_[i].get();
    if (!b) continue;
    // Cleared before the checks below: a behaviour disabled before its Start is dropped here, and
    // EnableBehaviour must be able to queue it again later.
    b->startQueued_ = false;
    if (b->destroyed_ || b->started_ || !b->enabledCalled_) continue;
    b->started_ = true;
    b->Start();
  }
  firstUpdates_.clear();
}

void Engine::RunUpdates() {
  // Indexes, not iterators: an Update may create behaviours, which append.
  auto& list = hookLists_[0];
  // The length is fixed at the start, so behaviours appended during this pass wait for the next
  // frame, where RunFirstUpdates comes first. Null entries belong to behaviours retired since the
  // last compaction.
  for (size_t i = 0, n = list.size(); i < n; ++i) {
    Behaviour* b = list[i];
    if (b && b->Running()) b->Update();
  }
}

void Engine::Animate() {
  // Indexes: an inverse-kinematics hook may make more animators.
  const auto& animators = Animator::All();
  // The first bound leaves animators added by a hook to the next frame; the second ends the loop
  // if the list has shrunk meanwhile.
  for (size_t i = 0, n = animators.size(); i < n && i < animators.size(); ++i) {
    Animator* a = animators[i];
    SceneObject* o = a->object();
    if (!a->enabled() || !o || !o->activeInHierarchy() || !o->scene() || !o->scene()->live())
      continue;
    a->Advance(Time::deltaTime);
    // Slot 2 serves as a flag here: RegisterHooks fills it when the behaviour's class has hook bit
    // 2 set. Without such a running behaviour the IK pass is skipped.
    bool wants_ik = false;
    for (const auto& c : o->components())
      if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->hookSlots_[2] >= 0 && b->Running())
        wants_ik = true;
    if (!wants_ik) continue;
    a->BeginIK();
    // The conditions are tested again because an earlier OnAnimatorIK may have disabled or removed
    // a later behaviour.
    for (const Ref<Behaviour>& ref : BehavioursOf(*o))
      if (Behaviour* b = ref.get(); b && b->hookSlots_[2] >= 0 && b->Running()) b->OnAnimatorIK(0);
    a->ApplyIK();
  }
}

// A timed removal that is due passes through Destroy without a delay, so the object goes in this
// same frame's FlushRemovals. Clearing the Ref marks the entry as done; erase_if then drops it,
// along with entries whose object had already gone.
void Engine::RunDelayedCalls() {
  sequencer_.RunDueCalls();
  for (auto& timed : timedRemovals_) {
    if (Time::time + 1e-6 < timed.due) continue;
    if (SceneObject* o = timed.object.get()) Destroy(o);
    timed.object = nullptr;
  }
  std::erase_if(timedRemovals_, [](const TimedRemoval& t) { return !t.object; });
}

void Engine::ResumeSequences() {
  sequencer_.ResumeDue();
}

void Engine::DrainMainThreadQueue() {
  // Services catch up with the clock first, so that what they raised for
  // this moment is in the queue.
  for (ClockedService* service : services_) service->Advance(Time::realtimeSinceStartup);
  queue_.Drain();
}

void Engine::Render() {
  // Audio follows unscaled time, so it is not slowed with the game, and it advances even when no
  // output is plugged in.
  AudioSource::AdvanceAll(Time::unscaledDeltaTime);
  if (output_) output_->Render();
}

// Each pass takes both lists away before working on them, so removals requested by hooks collect
// in the emptied members for the next pass. After 16 passes, what is left waits for the next
// frame. An object queued twice is harmless, as its second Ref reads null.
void Engine::FlushRemovals() {
  // Removal hooks may destroy more objects; those go in the same flush.
  for (int pass = 0; pass < 16 && (!removals_.empty() || !componentRemovals_.empty()); ++pass) {
    auto components = std::move(componentRemovals_);
    componentRemovals_.clear();
    for (auto& c : components)
      if (Component* component = c.get()) RemoveComponentNow(*component);
    auto objects = std::move(removals_);
    removals_.clear();
    for (auto& o : objects)
      if (SceneObject* object = o.get()) DestroyImmediate(object);
  }
  CompactHookLists();
}

void Engine::ApplyPendingSceneLoad() {
  if (pendingLoad_ < 0) return;
  // Reset before loading, so that a load requested by the new scene's own hooks is kept for the
  // end of the next frame instead of being overwritten.
  int index = std::exchange(pendingLoad_, -1);
  std::string error;
  if (!LoadSceneNow(index, false, &error)) Log::Write(error);
}

// ---------------------------------------------------------------------------
// Behaviour lifecycle
// ---------------------------------------------------------------------------
void Engine::ActivateBehaviour(Behaviour& b) {
  if (b.destroyed_) return;
  if (!b.awoken_) {
    b.awoken_ = true;
    RegisterHooks(b);
    b.Awake();
  }
  EnableBehaviour(b);
}

// enabledCalled_ pairs OnEnable with OnDisable, so repeated calls do nothing. Start is queued
// until it has run once; a behaviour enabled again later gets OnEnable alone.
void Engine::EnableBehaviour(Behaviour& b) {
  SceneObject* o = b.object();
  if (b.destroyed_ || !b.awoken_ || !b.enabled_ || b.enabledCalled_) return;
  if (!o || !o->activeInHierarchy() || !o->scene() || !o->scene()->live()) return;
  b.enabledCalled_ = true;
  b.OnEnable();
  if (!b.started_ && !b.startQueued_) {
    b.startQueued_ = true;
    firstUpdates_.emplace_back(&b);
  }
}

// Sequences stop here, but delayed calls are not cancelled as they are in RetireBehaviour.
void Engine::DeactivateBehaviour(Behaviour& b) {
  if (b.enabledCalled_) {
    b.enabledCalled_ = false;
    b.OnDisable();
  }
  sequencer_.StopAll(b);
}

void Engine::BringLive(Scene& scene) {
  // Must come first, since EnableBehaviour checks that the scene is live.
  scene.SetLive(true);
  // The active objects are listed before any hook runs, because hooks may add or remove objects
  // during the walk. Activity is checked again below, as an earlier hook may have switched an
  // object off.
  std::vector<Ref<SceneObject>> active;
  scene.ForEachObject([&](SceneObject& o) {
    if (o.activeInHierarchy()) active.emplace_back(&o);
  });
  for (auto& ref : active) {
    SceneObject* o = ref.get();
    if (!o || !o->activeInHierarchy()) continue;
    for (auto& b : BehavioursOf(*o))
      if (b && o->activeInHierarchy()) ActivateBehaviour(*b);
  }
}

// Bit n of the class's hooks mask selects list n: a mask of 5 (binary 101) enters lists 0 and 2.
// hookSlots_ records the position in each list, or a negative number when not listed. Without
// class info a behaviour joins no list.
void Engine::RegisterHooks(Behaviour& b) {
  const uint32_t hooks = b.classInfo() ? b.classInfo()->hooks : 0;
  for (int list = 0; list < kHookListCount; ++list) {
    if (!(hooks & (1u << list)) || b.hookSlots_[list] >= 0) continue;
    b.hookSlots_[list] = int(hookLists_[list].size());
    hookLists_[list].push_back(&b);
  }
}

void Engine::UnregisterHooks(Behaviour& b) {
  for (int list = 0; list < kHookListCount; ++list) {
    int& slot = b.hookSlots_[list];
    if (slot < 0) continue;
    // Nulled, not erased: erasing would shift later entries, making their stored slots wrong and
    // upsetting a loop that is walking the list.
    hookLists_[list][size_t(slot)] = nullptr;
    slot = -1;
    hookListsDirty_ = true;
  }
}

// Slides the remaining entries down in order and rewrites their slots: [A, null, B] becomes [A,
// B], with B's slot going from 2 to 1. Must not run while a hook list is being walked, because
// entries move and the list shrinks.
void Engine::CompactHookLists() {
  if (!hookListsDirty_) return;
  hookListsDirty_ = false;
  for (int list = 0; list < kHookListCount; ++list) {
    auto& v = hookLists_[list];
    size_t kept = 0;
    for (Behaviour* b : v) {
      if (!b) continue;
      b->hookSlots_[list] = int(kept);
      v[kept++] = b;
    }
    v.resize(kept);
  }
}

void Engine::RunHookList(int list, void (*call)(Behaviour&)) {
  auto& v = hookLists_[list];
  for (size_t i = 0, n = v.size(); i < n; ++i) {
    Behaviour* b = v[i];
    if (b && b->Running()) call(*b);
  }
}

// Marks the whole tree and collects its behaviours before calling a hook, so hooks see the tree as
// pending and may change it. Frees nothing itself; the caller releases the objects afterwards.
void Engine::RunRemovalHooks(SceneObject& root) {
  std::vector<Ref<Behaviour>> behaviours;
  root.ForEachInTree([&](SceneObject& o) {
    o.MarkDestroyPending();
    for (auto& b : BehavioursOf(o)) behaviours.push_back(b);
  });
  for (auto& ref : behaviours)
    if (Behaviour* b = ref.get()) RetireBehaviour(*b);
}

void Engine::RetireBehaviour(Behaviour& b) {
  if (b.destroyed_) return;
  if (b.enabledCalled_) {
    b.enabledCalled_ = false;
    b.OnDisable();
  }
  sequencer_.StopAll(b);
  sequencer_.CancelInvoke(b, "");
  // Set before OnDestroy, so that the hook cannot enable the behaviour again and a second
  // retirement returns at once. OnDestroy is skipped for a behaviour that had no Awake.
  b.destroyed_ = true;
  if (b.awoken_) b.OnDestroy();
  UnregisterHooks(b);
}

// ---------------------------------------------------------------------------
// Scenes
// ---------------------------------------------------------------------------
int Engine::FindBuildIndex(std::string_view scene_name) const {
  for (size_t i = 0; i < buildTable_.size(); ++i)
    if (buildTable_[i].name == scene_name) return int(i);
  return -1;
}

void Engine::LoadScene(std::string_view scene_name) {
  int index = FindBuildIndex(scene_name);
  if (index < 0) {
    Log::Write("Scene '" + std::string(scene_name) +
               "' cannot be loaded: it is not in the build table");
    return;
  }
  // A later valid request replaces an earlier one; an unknown name leaves the earlier one
  // standing.
  pendingLoad_ = index;
}

void Engine::LoadScene(int build_index) {
  if (build_index < 0 || size_t(build_index) >= buildTable_.size()) {
    Log::Write("Scene #" + std::to_string(build_index) + " cannot be loaded: the build table has " +
               std::to_string(buildTable_.size()) + " scenes");
    return;
  }
  pendingLoad_ = build_index;
}

void Engine::ReloadScene() {
  if (active_) pendingLoad_ = active_->buildIndex();
}

// Removal hooks run for the roots while active_ is still set, so they can still search the scene;
// its remaining objects are freed together afterwards. The held flag is cleared so that it cannot
// carry over to the next scene.
void Engine::UnloadActiveScene() {
  if (!active_) return;
  std::vector<Ref<SceneObject>> roots;
  for (auto& root : active_->roots()) roots.emplace_back(root.get());
  for (auto& root : roots)
    if (SceneObject* o = root.get()) RunRemovalHooks(*o);
  active_.reset();
  heldScene_ = false;
  CompactHookLists();
}

bool Engine::LoadSceneNow(int build_index, bool hold_hooks, std::string* error) {
  // Tested before unloading, so a bad index leaves the current scene in place.
  if (build_index < 0 || size_t(build_index) >= buildTable_.size()) {
    if (error) *error = "no scene at build position " + std::to_string(build_index);
    return false;
  }
  const SceneEntry& entry = buildTable_[size_t(build_index)];
  UnloadActiveScene();
  active_ = std::make_unique<Scene>(entry.name, build_index);
  try {
    entry.build(*active_);
  } catch (const std::exception& e) {
    if (error) *error = "scene \"" + entry.name + "\" could not be built: " + e.what();
    // A scene that failed partway is replaced by an empty live one, so active_ is not left null.
    // The load listeners are not told.
    active_ = std::make_unique<Scene>(entry.name, build_index);
    active_->SetLive(true);
    return false;
  }
  if (hold_hooks)
    heldScene_ = true;
  else
    BringLive(*active_);
  // Without a hold, listeners run after Awake and OnEnable but before the queued Starts. With a
  // hold, they get a scene that is not yet live.
  for (auto& listener : sceneLoaded_) listener(*active_);
  return true;
}

void Engine::DontDestroyOnLoad(SceneObject& object) {
  if (object.parent()) {
    Log::Write("DontDestroyOnLoad works only for root objects; " + object.Path() + " has a parent");
    return;
  }
  if (object.scene() == &survivors_ || !object.scene()) return;
  // Ownership moves from the old scene to the survivors. A second call has no effect, because the
  // object's scene is by then survivors_.
  survivors_.AdoptRoot(object.scene()->ReleaseRoot(&object));
}

// ---------------------------------------------------------------------------
// Objects
// ---------------------------------------------------------------------------
namespace {

// Links originals to copies during one Instantiate. Objects and components share the map, keyed by
// slot, so a reference to either can be redirected.
struct CloneMap {
  std::map<uint32_t, Object*> bySlot;  // original slot → copy
  std::vector<Component*> copies;
};

// Copies an object, its components and its children depth first, without running hooks or
// redirecting references. The result is a detached tree owned by the caller; map gathers the pairs
// needed by RemapRefs.
std::unique_ptr<SceneObject> CloneTree(const SceneObject& original, Scene* scene, CloneMap& map) {
  auto copy = std::make_unique<SceneObject>(original.name, scene);
  copy->tag = original.tag;
  copy->layer = original.layer;
  copy->transform().localPosition = original.transform().localPosition;
  copy->transform().localRotation = original.transform().localRotation;
  copy->transform().localScale = original.transform().localScale;
  copy->SetActive(original.activeSelf());
  map.bySlot[original.slot()] = copy.get();
  for (const auto& c : original.components()) {
    const ClassInfo* info = c->classInfo();
    if (!info || !info->clone) {
      Log::Write("Cannot copy component " + c->className() + " of " + original.Path() +
                 ": its class is not registered");
      continue;
    }
    Component* cc = copy->AttachComponent(info->clone(*c), info->type);
    map.bySlot[c->slot()] = cc;
    map.copies.push_back(cc);
  }
  for (int i = 0; i < original.transform().childCount(); ++i) {
    const SceneObject& child = original.transform().GetChild(i)->object();
    copy->transform().AdoptChild(CloneTree(child, scene, map));
  }
  return copy;
}

// Declared ahead because the two functions call each other: a record's slot leads to more fields.
void RemapRefs(const std::vector<FieldDesc>& fields, void* owner, const CloneMap& map);

void RemapSlot(const Slot& slot, const CloneMap& map) {
  const TypeDesc& t = *slot.type;
  if (t.kind == Kind::Ref) {
    // References to something inside the copied tree are redirected to its copy. Those pointing
    // outside it have no map entry and keep their target.
    Object* target = t.resolveRef(slot.address);
    if (!target) return;
    auto it = map.bySlot.find(target->slot());
    if (it != map.bySlot.end()) t.assignRef(slot.address, it->second);
  } else if (t.kind == Kind::Record) {
    RemapRefs(t.fields, slot.address, map);
  } else if (t.kind == Kind::Array) {
    for (size_t i = 0, n = t.arraySize(slot.address); i < n; ++i)
      RemapSlot({t.element, t.arrayAt(slot.address, i)}, map);
  }
}

void RemapRefs(const std::vector<FieldDesc>& fields, void* owner, const CloneMap& map) {
  for (const auto& f : fields) {
    if (f.IsProperty() || f.classWide) continue;
    RemapSlot({f.type, f.address(owner)}, map);
  }
}

}  // namespace

SceneObject* Engine::Instantiate(const SceneObject& original, Transform* parent) {
  return InstantiateAt(original, parent, nullptr, nullptr);
}

SceneObject* Engine::Instantiate(const SceneObject& original, const glm::vec3& position,
                                 const glm::quat& rotation, Transform* parent) {
  return InstantiateAt(original, parent, &position, &rotation);
}

// Clones first and remaps afterwards, since a component may refer to a child that is copied after
// it. Placement follows adoption, when the parent is known; null position or rotation keeps the
// copied local values. The scene or parent owns the result, and the returned pointer is just a
// view of it.
SceneObject* Engine::InstantiateAt(const SceneObject& original, Transform* parent,
                                   const glm::vec3* position, const glm::quat* rotation) {
  Scene* scene = parent ? parent->object().scene() : active_.get();
  if (!scene) return nullptr;
  CloneMap map;
  auto copy = CloneTree(original, scene, map);
  for (Component* c : map.copies) RemapRefs(c->classInfo()->fields, c, map);
  SceneObject* raw = copy.get();
  if (parent) {
    parent->AdoptChild(std::move(copy));
  } else {
    scene->AdoptRoot(std::move(copy));
  }
  // Placed before it goes live, so that its creation hooks see where it stands.
  if (position) raw->transform().SetPosition(*position);
  if (rotation) raw->transform().SetRotation(*rotation);
  raw->RefreshActiveInHierarchy();
  return raw;
}

// With a delay, the object is not marked pending until it falls due: at time 10 with a delay of
// 2.5, the entry is due at 12.5. Without one, it is marked now but stays in memory until
// FlushRemovals.
void Engine::Destroy(SceneObject* object, float delay) {
  if (!object) return;
  if (delay > 0.0f) {
    timedRemovals_.push_back({object, Time::time + delay});
    return;
  }
  object->MarkDestroyPending();
  removals_.emplace_back(object);
}

void Engine::Destroy(Component* component) {
  if (component) componentRemovals_.emplace_back(component);
}

void Engine::DestroyImmediate(SceneObject* object) {
  if (!object) return;
  // RunRemovalHooks can free the object, so the Ref is checked before object is used again.
  // Ownership lies with the parent or, for a root, with the scene.
  Ref<SceneObject> ref(object);
  RunRemovalHooks(*object);
  if (!ref) return;  // a removal hook already took it
  if (SceneObject* parent = object->parent()) {
    parent->transform().ReleaseChild(object);  // the released pointer goes out of scope here
  } else if (Scene* scene = object->scene()) {
    scene->ReleaseRoot(object);  // the released pointer goes out of scope here
  }
}

void Engine::RemoveComponentNow(Component& component) {
  // Retired while still attached, so that OnDisable and OnDestroy can reach their object.
  if (auto* b = dynamic_cast<Behaviour*>(&component)) RetireBehaviour(*b);
  if (SceneObject* o = component.object()) o->DetachComponent(&component);
}

SceneObject* Engine::Find(std::string_view path) const {
  if (active_)
    if (SceneObject* o = active_->Find(path)) return o;
  return survivors_.Find(path);
}

// Compares class records, so a component of a derived class does not match.
Component* Engine::FindFirstOfClass(std::string_view class_name) const {
  const ClassInfo* info = ClassRegistry::Find(class_name);
  if (!info) return nullptr;
  Component* found = nullptr;
  ForEachObject([&](SceneObject& o) {
    if (found || o.destroyPending()) return;
    for (const auto& c : o.components())
      if (c->classInfo() == info) {
        found = c.get();
        return;
      }
  });
  return found;
}

SceneObject* Engine::FindWithTag(std::string_view tag) const {
  SceneObject* found = nullptr;
  ForEachObject([&](SceneObject& o) {
    if (!found && o.activeInHierarchy() && o.tag == tag) found = &o;
  });
  return found;
}

std::vector<SceneObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<SceneObject*> found;
  ForEachObject([&](SceneObject& o) {
    if (o.activeInHierarchy() && o.tag == tag) found.push_back(&o);
  });
  return found;
}

namespace {

template <class Hook>
void TellBehaviours(Collider& self, Collider& other, Hook hook) {
  SceneObject* o = self.object();
  if (!o || !o->activeInHierarchy() || !self.enabled()) return;
  // Watches the other collider, so that the remaining behaviours are not handed one that an
  // earlier hook has freed.
  Ref<Collider> other_ref(&other);
  for (auto& b : BehavioursOf(*o))
    if (b && b->isActiveAndEnabled() && other_ref) hook(*b, other);
}

}  // namespace

// Tells both sides, a's object first. The second half is skipped if a hook in the first has freed
// either collider.
void Engine::DeliverTriggerEnter(Collider& a, Collider& b) {
  Ref<Collider> ra(&a), rb(&b);
  TellBehaviours(a, b, [](Behaviour& h, Collider& other) { h.OnTriggerEnter(other); });
  if (ra && rb)
    TellBehaviours(b, a, [](Behaviour& h, Collider& other) { h.OnTriggerEnter(other); });
}

void Engine::DeliverTriggerStay(Collider& a, Collider& b) {
  Ref<Collider> ra(&a), rb(&b);
  TellBehaviours(a, b, [](Behaviour& h, Collider& other) { h.OnTriggerStay(other); });
  if (ra && rb) TellBehaviours(b, a, [](Behaviour& h, Collider& other) { h.OnTriggerStay(other); });
}

// Works in one direction: the other object's behaviours hear nothing from this call.
void Engine::DeliverCollision(Collider& self, const Collision& collision, bool stay) {
  SceneObject* o = self.object();
  if (!o || !o->activeInHierarchy()) return;
  for (auto& b : BehavioursOf(*o)) {
    if (!b || !b->isActiveAndEnabled()) continue;
    if (stay)
      b->OnCollisionStay(collision);
    else
      b->OnCollisionEnter(collision);
  }
}

// Forgets the pointer without deleting the source. PollInput walks this list, so do not call it
// from within Poll.
void Engine::RemoveInputSource(InputSource* source) {
  std::erase(inputs_, source);
}

// ---------------------------------------------------------------------------
// Resources
// ---------------------------------------------------------------------------
void Engine::RegisterResource(std::string resource_name, std::function<void(SceneObject&)> build) {
  resourceBuilders_.emplace_back(std::move(resource_name), std::move(build));
}

// Returns the shared template itself, not a copy, so changes to it show in later instances. A
// template already built is found by its root's name; otherwise the first builder registered under
// that name runs. Object searches do not visit templates_.
SceneObject* Engine::LoadResource(std::string_view resource_name) {
  for (auto& root : templates_.roots())
    if (root->name == resource_name) return root.get();
  for (auto& [name, build] : resourceBuilders_) {
    if (name != resource_name) continue;
    SceneObject& templ = templates_.CreateObject(name);
    build(templ);
    return &templ;
  }
  Log::Write("Resource '" + std::string(resource_name) + "' does not exist");
  return nullptr;
}

}  // namespace ls
