/*
 * Keeps each object's effective active state in step with its own flag and its ancestors, and
 * tells the engine which behaviours to start or stop. Activation, child creation and attaching
 * components all lead there, but the engine is called only when the scene is live. Component
 * ownership also passes through here.
 */
#include "engine/SceneObject.h"

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Scene.h"

namespace ls {

SceneObject::SceneObject(std::string object_name, Scene* scene)
    : name(std::move(object_name)), scene_(scene) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  RefreshActiveInHierarchy();
}

void SceneObject::RefreshActiveInHierarchy() {
  // Held as Ref because engine calls may destroy objects that are still waiting in the lists.
  std::vector<Ref<SceneObject>> became_active;
  std::vector<Ref<SceneObject>> became_inactive;
  // Recomputes the flag down the tree; a subtree whose root keeps its flag
  // keeps it throughout.
  auto refresh = [&](auto& self, SceneObject& o) -> void {
    // A child whose own flag is off stays off when its parent turns on, so the walk stops there
    // and its descendants are left alone.
    const bool now = o.activeSelf_ && (!o.parent() || o.parent()->activeInHierarchy_);
    if (now == o.activeInHierarchy_) return;
    o.activeInHierarchy_ = now;
    (now ? became_active : became_inactive).emplace_back(&o);
    for (auto& child : o.transform_.children_) self(self, *child);
  };
  refresh(refresh, *this);

  // Flags are already updated at this point; a scene still being built simply gets no hooks.
  if (!scene_ || !scene_->live() || !Engine::Current()) return;
  Engine& engine = Engine::Get();
  for (auto& ref : became_inactive) {
    SceneObject* o = ref.get();
    if (!o) continue;
    for (auto& c : o->components_)
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) engine.DeactivateBehaviour(*b);
  }
  for (auto& ref : became_active) {
    SceneObject* o = ref.get();
    // An earlier activation may have destroyed this object or switched it off again.
    if (!o || !o->activeInHierarchy_) continue;
    // Collected first, since activating a behaviour may add or remove components and invalidate
    // iteration over components_.
    std::vector<Ref<Behaviour>> behaviours;
    for (auto& c : o->components_)
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.emplace_back(b);
    for (auto& b : behaviours)
      if (b && o->activeInHierarchy_) engine.ActivateBehaviour(*b);
  }
}

SceneObject& SceneObject::CreateChild(std::string child_name) {
  auto child = std::make_unique<SceneObject>(std::move(child_name), scene_);
  SceneObject& raw = *child;
  // Must precede the refresh, which reads the parent's state.
  transform_.AdoptChild(std::move(child));
  raw.RefreshActiveInHierarchy();
  return raw;
}

Component* SceneObject::AttachComponent(std::unique_ptr<Component> component,
                                        std::type_index type) {
  Component* raw = component.get();
  // The owner and class are set before activation, so the behaviour's hooks can rely on them.
  raw->object_ = this;
  raw->class_ = ClassRegistry::Of(type);
  components_.push_back(std::move(component));
  if (auto* b = dynamic_cast<Behaviour*>(raw);
      b && activeInHierarchy_ && scene_ && scene_->live() && Engine::Current())
    Engine::Get().ActivateBehaviour(*b);
  return raw;
}

Component* SceneObject::AddComponent(std::string_view class_name) {
  const ClassInfo* info = ClassRegistry::Find(class_name);
  if (!info || !info->create) {
    Log::Write("No component class named " + std::string(class_name));
    return nullptr;
  }
  return AttachComponent(info->create(), info->type);
}

std::unique_ptr<Component> SceneObject::DetachComponent(Component* component) {
  for (auto it = components_.begin(); it != components_.end(); ++it) {
    if (it->get() != component) continue;
    // Ownership passes to the caller. No deactivation happens here, and the component's object_
    // pointer is left unchanged.
    std::unique_ptr<Component> detached = std::move(*it);
    components_.erase(it);
    return detached;
  }
  return nullptr;
}

void SceneObject::SetScene(Scene* scene) {
  ForEachInTree([scene](SceneObject& o) { o.scene_ = scene; });
}

std::string SceneObject::Path() const {
  return parent() ? parent()->Path() + "/" + name : name;
}

}  // namespace ls
