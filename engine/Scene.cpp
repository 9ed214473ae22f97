/*
 * Manages the ownership of a scene's root objects and finds objects by path. Roots enter by
 * creation or adoption and leave through release, which hands ownership to the caller.
 */
#include "engine/Scene.h"

namespace ls {
namespace {

SceneObject* FindAlong(const std::vector<std::unique_ptr<SceneObject>>& candidates,
                       std::string_view path) {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (const auto& candidate : candidates) {
    if (candidate->name != head) continue;
    if (slash == std::string_view::npos) return candidate.get();
    // A failed descent moves on to the next candidate: with two roots named A, "A/B" is still
    // found under the second.
    if (Transform* found = candidate->transform().Find(path.substr(slash + 1)))
      return &found->object();
  }
  return nullptr;
}

}  // namespace

Scene::~Scene() = default;

SceneObject& Scene::CreateObject(std::string object_name) {
  roots_.push_back(std::make_unique<SceneObject>(std::move(object_name), this));
  SceneObject& object = *roots_.back();
  // Objects start inactive in the hierarchy; this switches the new root on.
  object.RefreshActiveInHierarchy();
  return object;
}

SceneObject* Scene::Find(std::string_view path) const {
  return FindAlong(roots_, path);
}

void Scene::AdoptRoot(std::unique_ptr<SceneObject> object) {
  object->SetScene(this);
  roots_.push_back(std::move(object));
}

std::unique_ptr<SceneObject> Scene::ReleaseRoot(SceneObject* object) {
  for (auto it = roots_.begin(); it != roots_.end(); ++it) {
    if (it->get() != object) continue;
    // Moved out before erase, which would otherwise destroy the object.
    std::unique_ptr<SceneObject> released = std::move(*it);
    roots_.erase(it);
    return released;
  }
  return nullptr;
}

}  // namespace ls
