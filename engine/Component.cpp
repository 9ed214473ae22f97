/*
 * Resolves a component's transform and names through its owning object and its registered class.
 */
#include "engine/Component.h"

#include "engine/Reflection.h"
#include "engine/SceneObject.h"

namespace ls {

// Needs an attached component, because object_ is null until then.
Transform& Component::transform() const {
  return object_->transform();
}

const std::string& Component::className() const {
  static const std::string unregistered = "Component";
  return class_ ? class_->name : unregistered;
}

std::string Component::DisplayName() const {
  return object_ ? object_->name : className();
}

}  // namespace ls
