// The sky shows behind the world and nowhere in front of it: under a
// virtual display, a wall across the lower view under a clear sky, an
// overcast one and a night sky. Over the wall its own colour shows; above
// it the sky's, darker towards the zenith by day, and with clouds where
// the sky has them. Exits with 1 and what is wrong when it does not.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/backend/sdl/GlRenderer.h"
#include "engine/backend/sdl/Window.h"
#include "tests/window/WindowCheck.h"

namespace {

constexpr int kWidth = 320, kHeight = 180;
const glm::vec3 kWall(0.9f, 0.1f, 0.1f);

using Pixels = std::vector<unsigned char>;

// Looking a little up at a red wall 20 m off whose top is at the middle
// of the view; the sun behind the eye lights it.
ls::SceneFrame Scene(float clouds, bool night) {
  ls::SceneFrame frame;
  frame.seen = true;
  frame.eye = glm::vec3(0.0f, 2.0f, 0.0f);
  frame.forward = glm::normalize(glm::vec3(0.0f, 0.15f, 1.0f));
  const glm::vec3 horizon = night ? glm::vec3(0.05f, 0.06f, 0.1f) : glm::vec3(0.7f, 0.8f, 0.9f);
  const glm::vec3 zenith = night ? glm::vec3(0.01f, 0.01f, 0.03f) : glm::vec3(0.2f, 0.35f, 0.7f);
  frame.light = {horizon,
                 zenith,
                 glm::normalize(glm::vec3(0.0f, -0.5f, 1.0f)),
                 glm::vec3(1.0f),
                 night ? 0.3f : 1.0f,
                 0.3f,
                 0.0f,
                 clouds,
                 night,
                 false};
  frame.time = 40.0;
  frame.items.push_back({{ls::Primitive::Box, nullptr, {}, kWall, false},
                         glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, 2.0f, 20.0f)),
                                    glm::vec3(60.0f, 6.0f, 1.0f))});
  return frame;
}

struct Color {
  int r, g, b;
};

// Rows count from the bottom of the view.
Color At(const Pixels& p, int x, int y) {
  const size_t i = (size_t(y) * kWidth + size_t(x)) * 4;
  return {p[i], p[i + 1], p[i + 2]};
}

std::string Said(Color c) {
  return std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b);
}

int Brightness(Color c) {
  return c.r + c.g + c.b;
}

// How many pixels of the upper quarter of the view differ by more than 24
// from the same pixel of `other`.
int Changed(const Pixels& a, const Pixels& other) {
  int n = 0;
  for (int y = kHeight * 3 / 4; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const Color p = At(a, x, y), q = At(other, x, y);
      n += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 24;
    }
  return n;
}

}  // namespace

using window_check::Expect;
using window_check::failures;

int main() {
  auto window = window_check::Open("sky_seen", kWidth, kHeight);
  if (!window) return 2;
  auto made = window_check::Renderer("sky_seen");
  if (!made) return 2;
  ls::GlRenderer& renderer = *made;
  auto draw = [&](float clouds, bool night) {
    return window_check::Draw(renderer, *window, Scene(clouds, night), kWidth, kHeight);
  };
  const Pixels clear = draw(0.0f, false), overcast = draw(0.8f, false);
  const Pixels night = draw(0.0f, true);
  const struct {
    const char* sky;
    const Pixels& pixels;
  } skies[] = {{"clear", clear}, {"overcast", overcast}, {"night", night}};
  // Low on the wall, and above the horizon, where the sky's dome is too.
  for (const auto& s : skies)
    for (int y : {kHeight / 4, kHeight / 2 - 8}) {
      const Color wall = At(s.pixels, kWidth / 2, y);
      Expect(wall.r > 2 * wall.g + 20 && wall.r > 2 * wall.b + 20,
             std::string("under the ") + s.sky + " sky the wall shows " + Said(wall) + " at row " +
                 std::to_string(y) + ", not its red");
    }
  const Color top = At(clear, kWidth / 2, kHeight - 2),
              low = At(clear, kWidth / 2, kHeight * 3 / 5);
  Expect(top.b > top.r + 40 && Brightness(top) + 30 < Brightness(low),
         "the clear sky shows " + Said(top) + " high up and " + Said(low) +
             " low down, not darker and bluer above");
  const int clouded = Changed(overcast, clear);
  Expect(clouded > kWidth * kHeight / 4 / 10,
         "clouds change " + std::to_string(clouded) + " pixels of the upper sky, not a tenth");
  const Color dark = At(night, kWidth / 2, kHeight - 2);
  Expect(Brightness(dark) < 60, "the night sky shows " + Said(dark) + " high up");
  if (failures == 0)
    std::printf("sky seen: behind the wall; clouds on %d pixels of the upper sky\n", clouded);
  return failures == 0 ? 0 : 1;
}
