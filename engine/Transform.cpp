/*
 * Places objects in a tree: a transform stores position, rotation and scale relative to its
 * parent, and world values are worked out on demand by walking up the parents. The world setters
 * go the other way and bring a world value into the parent's space before storing it. A child is
 * owned by its parent's list and a top object by the scene, so changing parent also hands
 * ownership from one holder to the other.
 */
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/euler_angles.hpp>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace ls {
namespace {

// Brings an angle into 0 up to but not including 360. fmod keeps the sign, so -90 needs the added
// turn to become 270. An angle of -0.00001 would come out at about 360, so values that close to a
// full turn become 0.
float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0) d += 360.0f;
  if (d >= 360.0f - 1e-4f) d = 0.0f;
  return d;
}

// Multiplies the scales axis by axis and leaves rotation out, so the result is inexact when a
// turned child sits under an unevenly scaled parent.
glm::vec3 LossyScale(const Transform& t) {
  glm::vec3 s = t.localScale;
  for (Transform* p = t.parent(); p; p = p->parent()) s *= p->localScale;
  return s;
}

}  // namespace

Transform::~Transform() = default;

glm::mat4 Transform::localToWorld() const {
  // Read from the right: scale first, then turn, then move, so the position is not affected by the
  // object's own scale or rotation.
  glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                    glm::scale(glm::mat4(1.0f), localScale);
  return parent_ ? parent_->transform().localToWorld() * local : local;
}

glm::vec3 Transform::position() const {
  if (!parent_) return localPosition;
  return glm::vec3(parent_->transform().localToWorld() * glm::vec4(localPosition, 1.0f));
}

void Transform::SetPosition(const glm::vec3& world) {
  if (!parent_) {
    localPosition = world;
    return;
  }
  // The inverse exists only while no scale up the parent chain is zero on an axis.
  localPosition =
      glm::vec3(glm::inverse(parent_->transform().localToWorld()) * glm::vec4(world, 1.0f));
}

glm::quat Transform::rotation() const {
  return parent_ ? parent_->transform().rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const glm::quat& world) {
  localRotation = parent_ ? glm::inverse(parent_->transform().rotation()) * world : world;
}

glm::vec3 Transform::eulerAngles() const {
  // Yaw about y, then pitch about x, then roll about z.
  float yaw = 0, pitch = 0, roll = 0;
  glm::extractEulerAngleYXZ(glm::mat4_cast(rotation()), yaw, pitch, roll);
  // Extracted as yaw, pitch, roll but returned in x, y, z order; a pitch of -10 reads as 350.
  return {Wrap360(glm::degrees(pitch)), Wrap360(glm::degrees(yaw)), Wrap360(glm::degrees(roll))};
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
  glm::mat4 m =
      glm::eulerAngleYXZ(glm::radians(degrees.y), glm::radians(degrees.x), glm::radians(degrees.z));
  SetRotation(glm::quat_cast(m));
}

glm::vec3 Transform::forward() const {
  return rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::right() const {
  return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::up() const {
  return rotation() * glm::vec3(0, 1, 0);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  // Scale, turn and move, then the same up the parents: no matrices.
  const glm::vec3 p = localPosition + localRotation * (localScale * local);
  return parent_ ? parent_->transform().TransformPoint(p) : p;
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(glm::inverse(localToWorld()) * glm::vec4(world, 1.0f));
}
glm::vec3 Transform::TransformDirection(const glm::vec3& local) const {
  return rotation() * local;
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& world_up) {
  glm::vec3 direction = target - position();
  const float length = glm::length(direction);
  // A target at this very spot gives no direction, so the rotation stays as it was.
  if (length < 1e-6f) return;
  direction /= length;
  if (direction.y == 0.0f && world_up == glm::vec3(0, 1, 0)) {
    // A turn about the vertical only (an enemy facing its quarry, every
    // frame): the half-angle turn that takes +z to the direction.
    const float x = direction.x, z = direction.z;
    glm::quat turn;
    // Splitting on the sign of z keeps the divisor at 0.707 or more. Direction (1, 0, 0) gives w =
    // 0.707 and y = 0.707, a quarter turn; straight back, (0, 0, -1), takes the other branch,
    // where w would be 0 and could not be divided by.
    if (z >= 0.0f) {
      const float w = std::sqrt(0.5f * (1.0f + z));
      turn = glm::quat(w, 0.0f, 0.5f * x / w, 0.0f);
    } else {
      const float s = std::copysign(std::sqrt(0.5f * (1.0f - z)), x);
      turn = glm::quat(0.5f * x / s, 0.0f, s, 0.0f);
    }
    SetRotation(turn);
    return;
  }
  glm::vec3 up = world_up;
  // An up vector almost parallel to the view line cannot fix the roll, as when looking straight
  // up, so the z axis stands in.
  if (std::abs(glm::dot(direction, glm::normalize(up))) > 0.9999f) up = {0, 0, 1};
  SetRotation(glm::quatLookAtLH(direction, up));
}

void Transform::LookAt(const Transform& target, const glm::vec3& world_up) {
  LookAt(target.position(), world_up);
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
  if (glm::length(axis) < 1e-6f) return;
  glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  // Turns the arm from the point to the object: (1, 0, 0) swung 90 degrees about y around the
  // origin lands on (0, 0, -1).
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::Rotate(const glm::vec3& euler_degrees) {
  glm::mat4 m = glm::eulerAngleYXZ(glm::radians(euler_degrees.y), glm::radians(euler_degrees.x),
                                   glm::radians(euler_degrees.z));
  // Multiplying on the right turns about the object's own axes; RotateAround multiplies on the
  // left to turn about world axes.
  localRotation = localRotation * glm::quat_cast(m);
}

Transform* Transform::parent() const {
  return parent_ ? &parent_->transform() : nullptr;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return &children_[size_t(index)]->transform();
}

Transform* Transform::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (const auto& child : children_) {
    if (child->name != head) continue;
    if (slash == std::string_view::npos) return &child->transform();
    // A failed search below one child does not end the loop, so a later sibling of the same name
    // still gets its chance.
    if (Transform* found = child->transform().Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) {
    if (Scene* scene = owner_.scene()) {
      const auto& roots = scene->roots();
      for (size_t i = 0; i < roots.size(); ++i)
        if (roots[i].get() == &owner_) return int(i);
    }
    return 0;
  }
  const auto& siblings = parent_->transform().children_;
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == &owner_) return int(i);
  return 0;
}

// A transform counts as its own child here, which lets SetParent refuse to put an object under
// itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent())
    if (t == &ancestor) return true;
  return false;
}

void Transform::AdoptChild(std::unique_ptr<SceneObject> child) {
  child->transform().parent_ = &owner_;
  child->SetScene(owner_.scene());
  children_.push_back(std::move(child));
}

std::unique_ptr<SceneObject> Transform::ReleaseChild(SceneObject* child) {
  for (auto it = children_.begin(); it != children_.end(); ++it) {
    if (it->get() != child) continue;
    // Ownership is taken out before the erase, which would otherwise destroy the object with its
    // slot.
    std::unique_ptr<SceneObject> released = std::move(*it);
    children_.erase(it);
    released->transform().parent_ = nullptr;
    return released;
  }
  return nullptr;
}

void Transform::SetParent(Transform* new_parent, bool keep_world) {
  if (new_parent == parent()) return;
  if (new_parent && new_parent->IsChildOf(*this)) {
    Log::Write("Cannot move " + owner_.Path() + " under its own descendant " +
               new_parent->object().Path());
    return;
  }
  // World values depend on the old parent chain, so they are read before the object is detached.
  const glm::vec3 world_position = position();
  const glm::quat world_rotation = rotation();
  const glm::vec3 world_scale = LossyScale(*this);

  // Holds the object while neither list owns it.
  std::unique_ptr<SceneObject> self;
  if (parent_)
    self = parent_->transform().ReleaseChild(&owner_);
  else if (owner_.scene())
    self = owner_.scene()->ReleaseRoot(&owner_);
  if (!self) return;

  if (new_parent)
    new_parent->AdoptChild(std::move(self));
  else if (Scene* scene = owner_.scene())
    scene->AdoptRoot(std::move(self));

  if (keep_world) {
    SetPosition(world_position);
    SetRotation(world_rotation);
    // Divides out the new parent's scale: a world scale of 2 under a parent of 4 becomes 0.5. An
    // axis where the parent's scale is 0 keeps the world scale instead of dividing by zero.
    glm::vec3 parent_scale = parent_ ? LossyScale(parent_->transform()) : glm::vec3(1.0f);
    for (int i = 0; i < 3; ++i)
      localScale[i] = parent_scale[i] != 0.0f ? world_scale[i] / parent_scale[i] : world_scale[i];
  }
  owner_.RefreshActiveInHierarchy();
}

// Never steps past the target: from 0 to 5 with a limit of 2 gives 2, and from 4 it gives exactly
// 5. A negative limit moves away from the target.
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float max_distance) {
  glm::vec3 to = target - current;
  float distance = glm::length(to);
  if (distance <= max_distance || distance < 1e-9f) return target;
  return current + to / distance * max_distance;
}

}  // namespace ls
