// What a frame takes from the scene to be drawn: the shapes that show, the
// camera that looks and the lamps nearest it. Taken without GL, so that it
// can be drawn on another thread.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Lighting.h"
#include "engine/MeshShape.h"
#include "engine/backend/sdl/GlRenderer.h"
#include "tests/support/EngineFixture.h"

namespace ls {
namespace {

class SceneFrameTest : public testing::EngineFixture {};

TEST_F(SceneFrameTest, TakesWhatShowsFromTheDeepestCamera) {
  LoadScene([](Scene& s) {
    s.CreateObject("Player").AddComponent<Camera>();
    SceneObject& cut = s.CreateObject("Cut scene");
    cut.AddComponent<Camera>()->depth = 5;
    cut.transform().localPosition = {0, 10, 0};
    SceneObject& crate = s.CreateObject("Crate");
    crate.transform().localPosition = {5, 0, 0};
    crate.AddComponent<MeshShape>()->size = {2, 1, 1};
    // Not drawn: an object switched off, a shape switched off, a mesh
    // shape that has no mesh yet.
    SceneObject& off = s.CreateObject("Off");
    off.AddComponent<MeshShape>();
    off.SetActive(false);
    s.CreateObject("Shape off").AddComponent<MeshShape>()->SetEnabled(false);
    s.CreateObject("No mesh").AddComponent<MeshShape>()->primitive = Primitive::Mesh;
    // Ten lamps along x, the farthest made first.
    for (int i = 10; i >= 1; --i) {
      SceneObject& lamp = s.CreateObject("Lamp");
      lamp.transform().localPosition = {float(i), 10, 0};
      lamp.AddComponent<SceneLamp>()->intensity = 2.0f;
    }
    s.CreateObject("Rain").AddComponent<Rain>()->drops = 3;
  });
  SceneFrame frame;
  GlRenderer::Collect(*engine, &frame);
  ASSERT_TRUE(frame.seen);
  EXPECT_EQ(frame.eye, glm::vec3(0, 10, 0));
  ASSERT_EQ(frame.items.size(), 1u);
  // The shape's size is in its model: the box's corner lies 1 m out in x.
  EXPECT_EQ(glm::vec3(frame.items[0].model * glm::vec4(0.5f, 0, 0, 1)), glm::vec3(6, 0, 0));
  // The eight nearest lamps, nearest first, with their intensity.
  ASSERT_EQ(frame.lamps.size(), 8u);
  for (size_t i = 0; i < frame.lamps.size(); ++i)
    EXPECT_EQ(frame.lamps[i].position.x, float(i + 1)) << i;
  EXPECT_EQ(frame.lamps[0].color, SceneLamp().color * 2.0f);
  // No lighting in the scene: a clear day. Each drop a streak of two ends.
  EXPECT_EQ(frame.light.skyColor, SceneLighting().skyColor);
  EXPECT_EQ(frame.rain.size(), 3u * 2u * 11u);
}

// The gun in hand is drawn over the world by the camera it hangs under, and
// by no other: not once thrown, nor seen from a cut scene's camera.
TEST_F(SceneFrameTest, WhatIsHeldIsInFrontOnlyForTheCameraItHangsUnder) {
  SceneObject* cut = nullptr;
  LoadScene([&](Scene& s) {
    SceneObject& eye = s.CreateObject("Eye");
    eye.AddComponent<Camera>();
    SceneObject& gun = eye.CreateChild("Weapons").CreateChild("Gun");
    gun.transform().localPosition = {1, 0, 0};
    gun.AddComponent<MeshShape>()->inFront = true;
    SceneObject& thrown = s.CreateObject("Thrown");
    thrown.transform().localPosition = {2, 0, 0};
    thrown.AddComponent<MeshShape>()->inFront = true;
    SceneObject& crate = s.CreateObject("Crate");
    crate.transform().localPosition = {3, 0, 0};
    crate.AddComponent<MeshShape>();
    cut = &s.CreateObject("Cut scene");
    cut->AddComponent<Camera>()->depth = 5;
    cut->SetActive(false);
  });
  auto in_front = [&] {
    SceneFrame frame;
    GlRenderer::Collect(*engine, &frame);
    std::vector<bool> at_x(4, false);
    for (const SceneFrame::Item& item : frame.items)
      at_x[size_t(item.model[3].x)] = item.shape.inFront;
    return at_x;
  };
  EXPECT_EQ(in_front(), (std::vector<bool>{false, true, false, false}));
  cut->SetActive(true);
  EXPECT_EQ(in_front(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(SceneFrameTest, WithoutACameraNothingIsSeen) {
  LoadScene([](Scene& s) { s.CreateObject("Crate").AddComponent<MeshShape>(); });
  SceneFrame frame;
  frame.seen = true;
  GlRenderer::Collect(*engine, &frame);
  EXPECT_FALSE(frame.seen);
}

}  // namespace
}  // namespace ls
