#pragma once
// Scene objects and their transforms.
//
// An object owns its components and, through its transform, its children.
// Root objects are owned by their scene. Create objects with
// Scene::CreateObject or SceneObject::CreateChild; remove them with
// Engine::Destroy (at the end of the frame) or Engine::DestroyImmediate.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Component.h"

namespace ls {

class Scene;
class SceneObject;

// Placement of an object: local position, rotation and scale relative to its
// parent, the world placement derived from them, and the hierarchy.
// The world axes: +y up, +z forward, +x right.
class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(owner) {}
  ~Transform();

  SceneObject& object() const { return owner_; }

  // Local placement (relative to the parent).
  glm::vec3 localPosition{0.0f};
  glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale{1.0f};

  // World placement.
  glm::vec3 position() const;
  void SetPosition(const glm::vec3& world);
  glm::quat rotation() const;
  void SetRotation(const glm::quat& world);
  glm::vec3 eulerAngles() const;  // degrees, each 0..360
  void SetEulerAngles(const glm::vec3& degrees);
  glm::mat4 localToWorld() const;
  glm::vec3 forward() const;
  glm::vec3 right() const;
  glm::vec3 up() const;
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 TransformDirection(const glm::vec3& local) const;

  // Turns so that forward points at the target.
  void LookAt(const glm::vec3& target, const glm::vec3& world_up = {0, 1, 0});
  void LookAt(const Transform& target, const glm::vec3& world_up = {0, 1, 0});
  // Rotates about a world axis through a world point, moving with it.
  void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
  // Rotates by Euler angles (degrees) about the object's own axes.
  void Rotate(const glm::vec3& euler_degrees);
  void Translate(const glm::vec3& world_offset) { SetPosition(position() + world_offset); }

  // Hierarchy.
  Transform* parent() const;
  // Moves the object under a new parent (nullptr: to the scene's roots).
  // With keep_world the world placement stays as it was.
  void SetParent(Transform* new_parent, bool keep_world = true);
  // Leaves the parent, keeping the world placement.
  void Detach() { SetParent(nullptr, true); }
  int childCount() const { return int(children_.size()); }
  Transform* GetChild(int index) const;
  // A child by name; "a/b/c" walks down by names. nullptr when absent.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  bool IsChildOf(const Transform& ancestor) const;

  // Engine internals: ownership of children moves with these.
  void AdoptChild(std::unique_ptr<SceneObject> child);
  std::unique_ptr<SceneObject> ReleaseChild(SceneObject* child);

 private:
  friend class SceneObject;
  friend class Scene;
  SceneObject& owner_;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
};

// Moves `current` towards `target` by at most max_distance.
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float max_distance);

class SceneObject final : public Object {
 public:
  SceneObject(std::string object_name, Scene* scene);
  ~SceneObject() override;
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene* scene() const { return scene_; }
  SceneObject* parent() const { return transform_.parent_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Sets the own active flag. Behaviours of objects that become active in the
  // hierarchy are created (first time) and enabled; those that stop being
  // active are disabled and their timed sequences stopped.
  void SetActive(bool value);
  bool CompareTag(std::string_view other) const { return tag == other; }
  // Set when Destroy was called; the object goes at the end of the frame.
  bool destroyPending() const { return destroyPending_; }

  SceneObject& CreateChild(std::string child_name);

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    return static_cast<T*>(
        AttachComponent(std::make_unique<T>(std::forward<Args>(args)...), typeid(T)));
  }
  // Adds a component of a registered class by name; nullptr when unknown.
  Component* AddComponent(std::string_view class_name);

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    return found;
  }
  template <class T>
  T* GetComponentInChildren(bool include_inactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool include_inactive = false) const;
  template <class T>
  T* GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent())
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls fn for this object and every descendant, parents first.
  template <class Fn>
  void ForEachInTree(Fn&& fn) {
    fn(*this);
    for (size_t i = 0; i < transform_.children_.size(); ++i)
      transform_.children_[i]->ForEachInTree(fn);
  }

  std::string DisplayName() const override { return name; }
  // "Canvas/Popup/Text"
  std::string Path() const;

  // Engine internals.
  Component* AttachComponent(std::unique_ptr<Component> component, std::type_index type);
  void RefreshActiveInHierarchy();
  void MarkDestroyPending() { destroyPending_ = true; }
  void SetScene(Scene* scene);
  std::unique_ptr<Component> DetachComponent(Component* component);

 private:
  Transform transform_{*this};
  Scene* scene_ = nullptr;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // set when the object takes its place in a tree
  bool destroyPending_ = false;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* SceneObject::GetComponentInChildren(bool include_inactive) const {
  if (!include_inactive && !activeInHierarchy_) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (const auto& child : transform_.children_)
    if (auto* t = child->GetComponentInChildren<T>(include_inactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool include_inactive) const {
  std::vector<T*> found;
  if (!include_inactive && !activeInHierarchy_) return found;
  for (T* t : GetComponents<T>()) found.push_back(t);
  for (const auto& child : transform_.children_)
    for (T* t : child->GetComponentsInChildren<T>(include_inactive)) found.push_back(t);
  return found;
}

}  // namespace ls
