// The sun's shadow falls where it should, frame after frame: under a
// virtual display, a crate over the ground drawn with and without its
// shadow, then moved. The shadow map is drawn only when its casters change,
// so the frames between must show it as it was drawn. Exits with 1 and
// what is wrong when they do not.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/MeshData.h"
#include "engine/backend/sdl/GlRenderer.h"
#include "engine/backend/sdl/Window.h"
#include "tests/window/WindowCheck.h"

namespace {

constexpr int kWidth = 320, kHeight = 180;

using Pixels = std::vector<unsigned char>;

// Ground 30 m across with a post at two of its corners, always casting,
// so that the shadow map spans the whole ground whatever else casts, and
// the crate, casting or not, under a sun from high up one side.
ls::SceneFrame Scene(const std::shared_ptr<const ls::MeshData>& crate, bool casts) {
  ls::SceneFrame frame;
  frame.seen = true;
  frame.eye = glm::vec3(0.0f, 14.0f, -12.0f);
  frame.forward = glm::normalize(-frame.eye);
  frame.light = {glm::vec3(0.55f, 0.65f, 0.8f),
                 glm::vec3(0.3f, 0.45f, 0.75f),
                 glm::normalize(glm::vec3(0.5f, -1.0f, 0.3f)),
                 glm::vec3(1.0f),
                 1.0f,
                 0.3f,
                 0.0f,
                 0.0f,
                 false,
                 true};
  frame.items.push_back({{ls::Primitive::Plane, nullptr, {}, glm::vec3(0.5f, 0.6f, 0.4f), false},
                         glm::scale(glm::mat4(1.0f), glm::vec3(30.0f, 1.0f, 30.0f))});
  frame.items.push_back(
      {{ls::Primitive::Mesh, crate, {}, glm::vec3(1.0f), casts}, glm::mat4(1.0f)});
  static const auto posts = [] {
    auto mesh = std::make_shared<ls::MeshData>();
    for (float side : {-14.0f, 14.0f})
      mesh->AddBox(glm::vec3(side, 0.5f, side), glm::vec3(0.5f, 1.0f, 0.5f), 0.0f, ls::Paint{});
    return mesh;
  }();
  frame.items.push_back({{ls::Primitive::Mesh, posts, {}, glm::vec3(1.0f), true}, glm::mat4(1.0f)});
  return frame;
}

std::shared_ptr<const ls::MeshData> Crate(glm::vec3 at) {
  auto mesh = std::make_shared<ls::MeshData>();
  mesh->AddBox(at, glm::vec3(2.0f), 0.0f, ls::Paint{glm::vec3(0.6f, 0.45f, 0.3f), 0.0f, 0.0f});
  return mesh;
}

Pixels Draw(ls::GlRenderer& renderer, ls::Window& window, const ls::SceneFrame& frame) {
  return window_check::Draw(renderer, window, frame, kWidth, kHeight);
}

// The pixels `shaded` shows clearly darker than `lit`.
std::vector<bool> Darker(const Pixels& shaded, const Pixels& lit) {
  std::vector<bool> darker(size_t(kWidth) * kHeight);
  for (size_t p = 0; p < darker.size(); ++p) {
    int drop = 0;
    for (size_t c = 0; c < 3; ++c) drop += int(lit[p * 4 + c]) - int(shaded[p * 4 + c]);
    darker[p] = drop > 40;
  }
  return darker;
}

size_t Count(const std::vector<bool>& v) {
  size_t n = 0;
  for (bool b : v) n += b;
  return n;
}

}  // namespace

using window_check::Expect;
using window_check::failures;

int main() {
  auto window = window_check::Open("shadow_seen", kWidth, kHeight);
  if (!window) return 2;
  auto made = window_check::Renderer("shadow_seen");
  if (!made) return 2;
  ls::GlRenderer& renderer = *made;
  const auto here = Crate(glm::vec3(0.0f, 2.0f, 0.0f));
  const auto there = Crate(glm::vec3(-6.0f, 2.0f, 4.0f));
  const Pixels cast = Draw(renderer, *window, Scene(here, true));
  const Pixels kept = Draw(renderer, *window, Scene(here, true));
  const Pixels none = Draw(renderer, *window, Scene(here, false));
  const Pixels moved = Draw(renderer, *window, Scene(there, true));
  const Pixels moved_none = Draw(renderer, *window, Scene(there, false));

  const std::vector<bool> shadow = Darker(cast, none), kept_shadow = Darker(kept, none);
  const std::vector<bool> moved_shadow = Darker(moved, moved_none);
  Expect(Count(shadow) > 100,
         "the crate's shadow shows on " + std::to_string(Count(shadow)) + " pixels, not over 100");
  Expect(Count(kept_shadow) == Count(shadow),
         "the next frame shows the shadow on " + std::to_string(Count(kept_shadow)) +
             " pixels, not on the first frame's " + std::to_string(Count(shadow)));
  size_t both = 0;
  for (size_t p = 0; p < shadow.size(); ++p) both += shadow[p] && moved_shadow[p];
  Expect(Count(moved_shadow) > 100 && both < Count(shadow) / 4,
         "the moved crate's shadow shows on " + std::to_string(Count(moved_shadow)) + " pixels, " +
             std::to_string(both) + " of them where it was");
  if (failures == 0) std::printf("shadow seen: %zu pixels, kept and moved\n", Count(shadow));
  return failures == 0 ? 0 : 1;
}
