#pragma once
// A component is a piece of state or behaviour attached to a scene object.
// Engine components (labels, images, cameras, audio sources) only hold state;
// behaviours (Behaviour.h) add the lifecycle hooks.
#include <string>

#include "engine/Object.h"

namespace ls {

class SceneObject;
class Transform;
struct ClassInfo;
template <class T>
class ClassBuilder;
template <class T>
class Fields;

class Component : public Object {
 public:
  Component() = default;
  // A copy belongs to no object until it is added to one.
  Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  SceneObject* object() const { return object_; }
  Transform& transform() const;
  // The registered class of this component (name, fields, operations).
  const ClassInfo* classInfo() const { return class_; }
  const std::string& className() const;

  // Whether the component takes part: a disabled image is not drawn, a
  // disabled collider is not simulated, a disabled behaviour gets no hooks.
  bool enabled() const { return enabled_; }
  virtual void SetEnabled(bool value) { enabled_ = value; }

  std::string DisplayName() const override;

 protected:
  bool enabled_ = true;

 private:
  friend class SceneObject;
  SceneObject* object_ = nullptr;
  const ClassInfo* class_ = nullptr;
};

}  // namespace ls
