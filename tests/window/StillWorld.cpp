// A still eye over a still world: once it has stood a few frames, the world
// is shown from the panorama about the eye, and each way the eye turns it
// looks as the world drawn afresh does, with what moves hidden behind the
// still walls and shown in front of them as before. The eye stepping away,
// or the scope's narrow view, draws the world again.
// Exits with 1 and what is wrong when it is not.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/MeshData.h"
#include "engine/backend/sdl/GlRenderer.h"
#include "engine/backend/sdl/Window.h"
#include "tests/window/WindowCheck.h"

namespace {

constexpr int kWidth = 320, kHeight = 180;

using Pixels = std::vector<unsigned char>;

// A yard: ground, a wall north of the eye, a tower east, a shed west and a
// post south, each of its own colour.
std::shared_ptr<const ls::MeshData> Yard() {
  auto mesh = std::make_shared<ls::MeshData>();
  mesh->AddBox({0, -0.05f, 0}, {80, 0.1f, 80}, 0.0f, {{0.35f, 0.5f, 0.25f}, 0.6f, 0.0f});
  mesh->AddBox({0, 2, 12}, {14, 4, 0.6f}, 0.0f, {{0.6f, 0.6f, 0.58f}, 0.5f, 0.0f});
  mesh->AddBox({15, 6, 2}, {3, 12, 3}, 20.0f, {{0.55f, 0.4f, 0.3f}, 0.5f, 0.0f});
  mesh->AddBox({-9, 1.5f, -3}, {4, 3, 5}, 0.0f, {{0.3f, 0.35f, 0.6f}, 0.5f, 0.0f});
  mesh->AddBox({1, 1.5f, -7}, {0.4f, 3, 0.4f}, 0.0f, {{0.2f, 0.2f, 0.2f}, 0.3f, 0.0f});
  return mesh;
}

// From 1.6 m above the middle of the yard, looking along `forward`, through
// `fov` degrees. Two red crates move: one behind the wall, one before it.
ls::SceneFrame Scene(const std::shared_ptr<const ls::MeshData>& yard, glm::vec3 forward,
                     glm::vec3 eye = {0.0f, 1.6f, 0.0f}, float fov = 60.0f) {
  ls::SceneFrame frame;
  frame.seen = true;
  frame.eye = eye;
  frame.forward = glm::normalize(forward);
  frame.fieldOfView = fov;
  frame.light = {glm::vec3(0.55f, 0.65f, 0.8f),
                 glm::vec3(0.3f, 0.45f, 0.75f),
                 glm::normalize(glm::vec3(0.3f, -1.0f, 0.4f)),
                 glm::vec3(1.0f),
                 1.0f,
                 0.45f,
                 0.0f,
                 0.0f,
                 false,
                 true};
  frame.items.push_back({{ls::Primitive::Mesh, yard, {}, glm::vec3(1.0f), true}, glm::mat4(1.0f)});
  static float step = 0.0f;
  step += 0.01f;  // what moves is somewhere else each frame
  for (float z : {14.0f, 8.0f})
    frame.items.push_back(
        {{ls::Primitive::Box, nullptr, {}, {0.9f, 0.1f, 0.1f}, false},
         glm::scale(glm::translate(glm::mat4(1.0f), {step, 1.0f, z}), glm::vec3(1.5f))});
  return frame;
}

// Whether the pixel at byte `i` differs by more than `by` in a channel.
bool Differs(const Pixels& a, const Pixels& b, size_t i, int by) {
  for (size_t c = 0; c < 3; ++c)
    if (std::abs(int(a[i + c]) - int(b[i + c])) > by) return true;
  return false;
}

// The share of pixels whose colour differs by more than `by` in a channel.
double Differ(const Pixels& a, const Pixels& b, int by = 40) {
  int differ = 0;
  for (size_t i = 0; i + 3 < a.size(); i += 4) differ += Differs(a, b, i, by);
  return double(differ) / double(a.size() / 4);
}

// The largest share of pixels differing so within any 12 by 12 block: where
// the panorama leaves out a piece of the world, a block differs in full.
double WorstBlock(const Pixels& a, const Pixels& b, int by = 40) {
  constexpr int kBlock = 12;
  double worst = 0.0;
  for (int top = 0; top + kBlock <= kHeight; top += kBlock / 2)
    for (int left = 0; left + kBlock <= kWidth; left += kBlock / 2) {
      int differ = 0;
      for (int y = top; y < top + kBlock; ++y)
        for (int x = left; x < left + kBlock; ++x)
          differ += Differs(a, b, (size_t(y) * kWidth + size_t(x)) * 4, by);
      worst = std::max(worst, double(differ) / double(kBlock * kBlock));
    }
  return worst;
}

int Red(const Pixels& p) {
  int red = 0;
  for (size_t i = 0; i + 3 < p.size(); i += 4) red += p[i] > p[i + 1] + 50 && p[i] > p[i + 2] + 50;
  return red;
}

}  // namespace

using window_check::Expect;
using window_check::failures;

int main() {
  auto window = window_check::Open("still_world", kWidth, kHeight);
  if (!window) return 2;
  auto kept = window_check::Renderer("still_world");
  if (!kept) return 2;
  const auto yard = Yard();
  auto draw = [&](ls::GlRenderer& renderer, const ls::SceneFrame& frame) {
    return window_check::Draw(renderer, *window, frame, kWidth, kHeight);
  };

  // Each way the eye turns: to the wall, the tower, the shed, the post,
  // down at the ground and up past the tower's top, where the faces meet.
  struct Look {
    const char* name;
    glm::vec3 forward;
  };
  const Look looks[] = {{"the wall", {0, 0, 1}},          {"the tower", {1, 0.1f, 0.15f}},
                        {"the shed", {-1, -0.1f, -0.3f}}, {"the post", {0.1f, -0.2f, -1}},
                        {"the ground", {0.3f, -1, 0.5f}}, {"the tower's top", {1, 1, 1}}};
  // A renderer new to each look draws it: the eye has not stood still.
  std::vector<Pixels> drawn;
  for (const Look& look : looks) {
    auto once = window_check::Renderer("still_world");
    if (!once) return 2;
    drawn.push_back(draw(*once, Scene(yard, look.forward)));
    Expect(!once->stillFromPanorama(),
           std::string("the first frame looking at ") + look.name + " came from a panorama");
  }
  // It is built a face a frame once the eye has stood still a few frames,
  // and shown the frame after.
  const int building = ls::Panorama::kSteadyFrames + ls::Panorama::kFaces - 1;
  for (int frame = 0; frame < building; ++frame) draw(*kept, Scene(yard, looks[0].forward));
  Expect(!kept->stillFromPanorama(), "the panorama is shown before its last face is drawn");
  draw(*kept, Scene(yard, looks[0].forward));
  Expect(kept->stillFromPanorama(), "a still eye's world is not shown from its panorama after " +
                                        std::to_string(building + 1) + " frames");
  for (size_t i = 0; i < std::size(looks); ++i) {
    const Pixels shown = draw(*kept, Scene(yard, looks[i].forward));
    Expect(kept->stillFromPanorama(),
           std::string("turning to ") + looks[i].name + " drew the still world again");
    const double differ = Differ(drawn[i], shown);
    Expect(differ < 0.03, std::string("looking at ") + looks[i].name + ", " +
                              std::to_string(differ * 100.0) +
                              "% of the pixels differ from the world drawn: not under 3%");
    const double worst = WorstBlock(drawn[i], shown);
    Expect(worst < 0.6, std::string("looking at ") + looks[i].name + ", a block of the view " +
                            std::to_string(worst * 100.0) +
                            "% unlike the world drawn: a piece of the world left out");
    if (i == 0) {
      // Behind the wall the crate is hidden; before it, it shows.
      const int red_drawn = Red(drawn[i]), red_shown = Red(shown);
      Expect(red_drawn > 200 && std::abs(red_shown - red_drawn) < red_drawn / 10,
             "the crates show on " + std::to_string(red_shown) + " pixels over the panorama, on " +
                 std::to_string(red_drawn) + " over the world drawn");
    }
  }
  // Only the crate before the wall shows: the one behind it is hidden by
  // the panorama's depths as by the wall's.
  {
    ls::SceneFrame behind_only = Scene(yard, looks[0].forward);
    behind_only.items.pop_back();
    Expect(Red(draw(*kept, behind_only)) < 5, "the crate behind the wall shows over the panorama");
  }
  draw(*kept, Scene(yard, looks[0].forward, {0.0f, 1.6f, 1.0f}));
  Expect(!kept->stillFromPanorama(), "the eye stepped a metre and the old panorama was shown");
  // Stepping while the panorama is being built starts it again from where
  // the eye now stands: the faces drawn before the step are not kept.
  {
    auto again = window_check::Renderer("still_world");
    auto once = window_check::Renderer("still_world");
    if (!again || !once) return 2;
    for (int frame = 0; frame < ls::Panorama::kSteadyFrames + 2; ++frame)
      draw(*again, Scene(yard, looks[1].forward));
    const glm::vec3 there(3.0f, 1.6f, -2.0f);
    for (int frame = 0; frame < building; ++frame)
      draw(*again, Scene(yard, looks[1].forward, there));
    const Pixels shown = draw(*again, Scene(yard, looks[1].forward, there));
    Expect(again->stillFromPanorama(), "the panorama was not built again where the eye stepped");
    const double differ = Differ(draw(*once, Scene(yard, looks[1].forward, there)), shown);
    Expect(differ < 0.03, "after a step while building, " + std::to_string(differ * 100.0) +
                              "% of the pixels differ from the world drawn: not under 3%");
  }
  for (int frame = 0; frame <= building + 1; ++frame)
    draw(*kept, Scene(yard, looks[0].forward, {0.0f, 1.6f, 0.0f}, 6.0f));
  Expect(!kept->stillFromPanorama(), "the scope's narrow view is shown from the panorama");
  if (failures == 0) std::printf("still world: %zu looks as drawn\n", std::size(looks));
  return failures == 0 ? 0 : 1;
}
