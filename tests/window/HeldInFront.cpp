// What the player holds is drawn over the world: standing with his face to
// a wall, the gun that reaches into it still shows, its own parts in their
// order, while the same gun as part of the world is hidden by the wall.
// Exits with 1 and what is wrong when it is not.
#include <cstdio>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/backend/sdl/GlRenderer.h"
#include "engine/backend/sdl/Window.h"
#include "tests/window/WindowCheck.h"

namespace {

constexpr int kWidth = 320, kHeight = 180;

using Pixels = std::vector<unsigned char>;

ls::SceneFrame::Item Box(glm::vec3 at, glm::vec3 size, glm::vec3 color, bool held) {
  return {{ls::Primitive::Box, nullptr, {}, color, false, held},
          glm::scale(glm::translate(glm::mat4(1.0f), at), size)};
}

// The eye looks along +z at a grey wall 0.3 m away. The gun's barrel, red,
// below and to the right of the eye as a gun is held, reaches from 0.25 m
// to 0.85 m, through the wall; its sight, blue, sits on it near the eye
// and covers part of it.
ls::SceneFrame Scene(bool held) {
  ls::SceneFrame frame;
  frame.seen = true;
  frame.eye = glm::vec3(0.0f, 1.6f, 0.0f);
  frame.forward = glm::vec3(0.0f, 0.0f, 1.0f);
  frame.nearClip = 0.05f;
  frame.light = {glm::vec3(0.55f, 0.65f, 0.8f),
                 glm::vec3(0.3f, 0.45f, 0.75f),
                 glm::normalize(glm::vec3(0.2f, -1.0f, 0.5f)),
                 glm::vec3(1.0f),
                 1.0f,
                 0.6f,
                 0.0f,
                 0.0f,
                 false,
                 false};
  frame.items.push_back(Box({0.0f, 1.6f, 0.325f}, {6.0f, 4.0f, 0.05f}, glm::vec3(0.5f), false));
  frame.items.push_back(Box({0.07f, 1.53f, 0.55f}, {0.05f, 0.05f, 0.6f}, {0.9f, 0.1f, 0.1f}, held));
  frame.items.push_back(
      Box({0.07f, 1.565f, 0.27f}, {0.03f, 0.02f, 0.03f}, {0.1f, 0.1f, 0.9f}, held));
  return frame;
}

// How many pixels are mostly red, and mostly blue.
std::pair<int, int> RedAndBlue(const Pixels& p) {
  int red = 0, blue = 0;
  for (size_t i = 0; i + 3 < p.size(); i += 4) {
    const int r = p[i], g = p[i + 1], b = p[i + 2];
    red += r > g + 60 && r > b + 60;
    blue += b > r + 60 && b > g + 60;
  }
  return {red, blue};
}

}  // namespace

using window_check::Expect;
using window_check::failures;

int main() {
  auto window = window_check::Open("held_in_front", kWidth, kHeight);
  if (!window) return 2;
  auto made = window_check::Renderer("held_in_front");
  if (!made) return 2;
  ls::GlRenderer& renderer = *made;
  const auto [held_red, held_blue] =
      RedAndBlue(window_check::Draw(renderer, *window, Scene(true), kWidth, kHeight));
  const auto [world_red, world_blue] =
      RedAndBlue(window_check::Draw(renderer, *window, Scene(false), kWidth, kHeight));
  // Held, the barrel shows beyond the wall; in the world, only its stub
  // before the wall does.
  Expect(held_red - world_red > 300, "the held barrel shows on " + std::to_string(held_red) +
                                         " pixels, the same barrel in " + "the world on " +
                                         std::to_string(world_red) + ": not over 300 fewer");
  Expect(held_blue > 50, "the held sight shows on " + std::to_string(held_blue) +
                             " pixels, not over 50: the barrel behind it covers it");
  Expect(world_blue > 50, "the sight before the wall shows on " + std::to_string(world_blue) +
                              " pixels, not over 50");
  if (failures == 0)
    std::printf("held in front: barrel %d pixels held, %d in the world\n", held_red, world_red);
  return failures == 0 ? 0 : 1;
}
