// A small range with a clock, at night in the rain: a camera, ground and
// targets, a canvas with the clock's label, ring and status, and buttons to
// pause, resume and restart the round.
#include "content/GameData.h"
#include "content/scenes/Pieces.h"
#include "content/scenes/Scenes.h"
#include "content/world/AmbientSound.h"
#include "content/world/World.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Lighting.h"
#include "engine/Tween.h"
#include "engine/Ui.h"
#include "game/controls/GroundDetection.h"
#include "game/sandbox/RangeClock.h"

namespace content {
namespace {

constexpr float kDropHeight = 40.0f;   // metres above the range
constexpr float kDropSeconds = 16.0f;  // scaled seconds to the ground

// A crate under its parachute, coming down over the range: near the ground
// it lets the parachute go, raises dust and stands on its own.
void BuildSupplyDrop(ls::SceneObject& range) {
  ls::SceneObject& drop = range.CreateChild("SupplyDrop");
  drop.transform().localPosition = {3.0f, kDropHeight, 12.0f};
  Shape(drop, "Crate", ls::Primitive::Box, {0, 0, 0}, {1, 1, 1}, {0.45f, 0.35f, 0.2f, 1});
  ls::SceneObject& chute = Shape(drop, "Parachute", ls::Primitive::Sphere, {0, 3.5f, 0},
                                 {3.5f, 1.2f, 3.5f}, {0.85f, 0.85f, 0.8f, 1});
  ls::SceneObject& dust = Shape(drop, "Dust", ls::Primitive::Sphere, {0, -0.4f, 0},
                                {2.5f, 0.6f, 2.5f}, {0.6f, 0.55f, 0.45f, 1});
  dust.SetActive(false);
  auto* landing = drop.AddComponent<GroundDetection>();
  landing->Objects = {&chute};
  landing->Smoke = &dust;
  ls::Tweens::MoveBy(drop, {0, 0.5f - kDropHeight, 0}, kDropSeconds, ls::Ease::Linear);
}

}  // namespace

void BuildProvingGround(ls::Scene& scene) {
  ls::SceneObject& camera = scene.CreateObject("Main Camera");
  camera.tag = "MainCamera";
  camera.transform().localPosition = {0, 1.7f, -10};
  camera.AddComponent<ls::Camera>()->farClip = 300.0f;
  // The weather rides with the camera, as a night level's does.
  ls::SceneObject& rain = camera.CreateChild("HR_Rain");
  rain.AddComponent<ls::Rain>();
  auto* patter = rain.AddComponent<ls::AudioSource>();
  patter->clip = ls::AudioClip::Create("rain", 6.0f, 1.0f);
  patter->loop = true;
  patter->playOnAwake = true;
  patter->volume = 0.5f;
  rain.AddComponent<AmbientSound>();
  scene.CreateObject("Lighting").AddComponent<ls::SceneLighting>()->SetNight();
  ls::SceneObject& range = scene.CreateObject("Range");
  auto* clock = range.AddComponent<RangeClock>();
  ls::SceneObject& ground =
      Shape(range, "Ground", ls::Primitive::Plane, {0, 0, 20}, {80, 1, 80}, {0.35f, 0.42f, 0.3f, 1});
  Solid(ground);
  ground.GetComponent<ls::MeshShape>()->SetEnabled(false);  // the place's ground shows instead
  world::Layout layout;
  layout.start = camera.transform().localPosition - glm::vec3(0, 1.7f, 0);
  layout.goal = {0, 0, 40};
  for (int t = 0; t < 3; ++t) {
    const glm::vec3 at{-6.0f + 6.0f * float(t), 1.0f, 15.0f + 10.0f * float(t)};
    Shape(range, "Target", ls::Primitive::Box, at, {1, 2, 0.2f}, {0.8f, 0.75f, 0.6f, 1});
    layout.enemies.push_back(at - glm::vec3(0, 1, 0));
  }
  // The range lies in a village by night, the first night mission's place.
  layout.blocks = {
      {{-18, 4, 30}, {8, 8, 8}}, {{16, 5, 42}, {9, 10, 8}}, {{-4, 3.5f, 58}, {10, 7, 8}}};
  BuildPlace(scene.CreateObject("Place"), Data().places.night[0], layout);

  BuildSupplyDrop(range);

  ls::SceneObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<ls::Canvas>();
  clock->clockLabel = AddLabel(canvas, "Clock");
  clock->statusLabel = AddLabel(canvas, "Status");
  ls::Image* ring = canvas.CreateChild("Ring").AddComponent<ls::Image>();
  ring->sprite = "ring";
  clock->ring = ring;
  AddButton(canvas, "PauseBtn", "Pause")->onClick.Add(clock, "Pause");
  AddButton(canvas, "ResumeBtn", "Resume")->onClick.Add(clock, "Resume");
  AddButton(canvas, "RestartBtn", "Restart")->onClick.Add(clock, "Restart");

  scene.CreateObject("EventSystem").AddComponent<ls::EventSystem>();
}

}  // namespace content
