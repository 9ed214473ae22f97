// Primitives a few pixels across are drawn many of one shape at a time:
// under a virtual display, a row of boxes, balls and rods far off, each its
// own colour, some turned, one mirrored and one lit by a lamp, must each
// show in its colour where it stands, by day and by night. So must balls
// seen from straight above, near, far and across the valley, each drawn
// with fewer corners than the one before: whole about the pole. Exits with 1
// and what is wrong when one does not.
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/backend/sdl/GlRenderer.h"
#include "engine/backend/sdl/Window.h"
#include "tests/window/WindowCheck.h"

namespace {

constexpr int kWidth = 320, kHeight = 180;

struct Post {
  ls::Primitive primitive;
  glm::vec3 color;
  glm::vec3 at;
  float turn = 0.0f;  // about the vertical, degrees
  bool mirrored = false;
};

// Along a row 60 m ahead.
const Post kRow[] = {
    {ls::Primitive::Box, {1, 0, 0}, {-36, 0, 60}},
    {ls::Primitive::Sphere, {0, 1, 0}, {-27, 0, 60}},
    {ls::Primitive::Box, {0, 0, 1}, {-18, 0, 60}, 30},
    {ls::Primitive::Capsule, {1, 0, 0}, {-9, 0, 60}},
    {ls::Primitive::Sphere, {0, 0, 1}, {0, 0, 60}},
    {ls::Primitive::Box, {0, 1, 0}, {9, 0, 60}, 0, true},
    {ls::Primitive::Capsule, {0, 0, 1}, {18, 0, 60}, 45},
    {ls::Primitive::Box, {1, 0, 0}, {27, 0, 60}},
    {ls::Primitive::Sphere, {1, 0, 0}, {36, 0, 60}},
};

// Straight below the eye and off to the side, about 47, 7 and 3 pixels
// across: a ball of each build.
const Post kBelow[] = {
    {ls::Primitive::Sphere, {1, 0, 0}, {0, -10, 0}},
    {ls::Primitive::Sphere, {0, 1, 0}, {-20, -60, 0}},
    {ls::Primitive::Sphere, {0, 0, 1}, {60, -120, 0}},
};

struct View {
  const char* name;
  std::span<const Post> posts;
  bool night, fromAbove;
};

glm::mat4 Placement(const Post& post) {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), post.at);
  m = glm::rotate(m, glm::radians(post.turn), glm::vec3(0, 1, 0));
  return glm::scale(m, glm::vec3(post.mirrored ? -3.0f : 3.0f, 3.0f, 3.0f));
}

ls::SceneFrame Scene(const View& view) {
  const bool night = view.night;
  ls::SceneFrame frame;
  frame.seen = true;
  frame.eye = glm::vec3(0.0f, 0.0f, 0.0f);
  frame.forward = view.fromAbove ? glm::vec3(0, -1, 0) : glm::vec3(0, 0, 1);
  frame.up = view.fromAbove ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  // A dark sky and light all about, so that each post shows its own colour.
  frame.light = {glm::vec3(0.08f),
                 glm::vec3(0.08f),
                 glm::vec3(0.0f, -1.0f, 0.0f),
                 glm::vec3(1.0f),
                 0.0f,
                 1.0f,
                 0.0f,
                 0.0f,
                 night,
                 false};
  for (const Post& post : view.posts)
    frame.items.push_back({{post.primitive, nullptr, {}, post.color, false}, Placement(post)});
  // By night a lamp between the posts: the lit shaders then draw them.
  if (night) frame.lamps.push_back({glm::vec3(0.0f, 4.0f, 58.0f), 20.0f, glm::vec3(0.3f)});
  return frame;
}

// The pixel where `at` shows, its row counted from the bottom as they are read back.
std::pair<int, int> PixelOf(const ls::SceneFrame& frame, glm::vec3 at) {
  const glm::mat4 view = glm::lookAtLH(frame.eye, frame.eye + frame.forward, frame.up);
  const glm::mat4 projection = glm::perspectiveLH_NO(
      glm::radians(frame.fieldOfView), float(kWidth) / kHeight, frame.nearClip, frame.farClip);
  const glm::vec4 clip = projection * view * glm::vec4(at, 1.0f);
  const glm::vec2 ndc = glm::vec2(clip) / clip.w;
  return {int((ndc.x * 0.5f + 0.5f) * kWidth), int((ndc.y * 0.5f + 0.5f) * kHeight)};
}

const char* Name(const glm::vec3& color) {
  return color.r > 0 ? "red" : color.g > 0 ? "green" : "blue";
}

}  // namespace

using window_check::Expect;
using window_check::failures;

int main() {
  auto window = window_check::Open("small_many", kWidth, kHeight);
  if (!window) return 2;
  auto renderer = window_check::Renderer("small_many");
  if (!renderer) return 2;
  const View views[] = {{"by day", kRow, false, false},
                        {"by night", kRow, true, false},
                        {"from above", kBelow, false, true}};
  for (const View& view : views) {
    const ls::SceneFrame frame = Scene(view);
    const std::vector<unsigned char> pixels =
        window_check::Draw(*renderer, *window, frame, kWidth, kHeight);
    for (const Post& post : view.posts) {
      const auto [x, y] = PixelOf(frame, post.at);
      const unsigned char* p = &pixels[(size_t(y) * kWidth + size_t(x)) * 4];
      const int want = post.color.r > 0 ? 0 : post.color.g > 0 ? 1 : 2;
      bool shows = p[want] > 60;
      for (int c = 0; c < 3; ++c)
        if (c != want) shows = shows && p[c] * 2 < p[want];
      Expect(shows, std::string(view.name) + " the " + Name(post.color) + " post at " +
                        std::to_string(int(post.at.x)) + ", " + std::to_string(int(post.at.y)) +
                        ", " + std::to_string(int(post.at.z)) + " shows " + std::to_string(p[0]) +
                        ", " + std::to_string(p[1]) + ", " + std::to_string(p[2]));
    }
  }
  if (failures == 0)
    std::printf("small many: every post in its colour, by day, by night and from above\n");
  return failures == 0 ? 0 : 1;
}
