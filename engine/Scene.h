#pragma once
// A scene: the root objects of one loaded level or screen.
//
// A scene is built by its builder function (content/scenes/) while it is not
// live: nothing runs while it is being put together. When it goes live, the
// objects that are active get their creation and activation hooks, in
// hierarchy order.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SceneObject.h"

namespace ls {

class Scene {
 public:
  Scene(std::string scene_name, int build_index)
      : name_(std::move(scene_name)), buildIndex_(build_index) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  // Hooks run only for objects of a live scene.
  bool live() const { return live_; }

  SceneObject& CreateObject(std::string object_name);
  const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }
  // First object along a path of names from the roots ("Canvas/Popup/Text").
  SceneObject* Find(std::string_view path) const;
  // Calls fn for every object, roots in order, parents before children.
  template <class Fn>
  void ForEachObject(Fn&& fn) const {
    for (size_t i = 0; i < roots_.size(); ++i) roots_[i]->ForEachInTree(fn);
  }

  // Engine internals.
  void SetLive(bool value) { live_ = value; }
  void AdoptRoot(std::unique_ptr<SceneObject> object);
  std::unique_ptr<SceneObject> ReleaseRoot(SceneObject* object);
  std::vector<std::unique_ptr<SceneObject>> ReleaseAll() { return std::move(roots_); }

 private:
  std::string name_;
  int buildIndex_ = -1;
  bool live_ = false;
  std::vector<std::unique_ptr<SceneObject>> roots_;
};

// One entry of the build table: a scene's name and the function that builds it.
struct SceneEntry {
  std::string name;
  std::function<void(Scene&)> build;
};

}  // namespace ls
