// A small range with a clock, at night in the rain: a camera, ground and
// targets, a canvas with the clock's label, ring and status, and buttons to
// pause, resume and restart the round.
#include "content/scenes/Pieces.h"
#include "content/scenes/Scenes.h"
#include "engine/Camera.h"
#include "engine/Lighting.h"
#include "engine/Ui.h"
#include "game/sandbox/RangeClock.h"

namespace content {

void BuildProvingGround(ls::Scene& scene) {
  ls::SceneObject& camera = scene.CreateObject("Main Camera");
  camera.tag = "MainCamera";
  camera.transform().localPosition = {0, 1.7f, -10};
  camera.AddComponent<ls::Camera>()->farClip = 300.0f;
  // The weather rides with the camera, as a night level's does.
  camera.CreateChild("HR_Rain").AddComponent<ls::Rain>();
  scene.CreateObject("Lighting").AddComponent<ls::SceneLighting>()->SetNight();
  ls::SceneObject& range = scene.CreateObject("Range");
  auto* clock = range.AddComponent<RangeClock>();
  Shape(range, "Ground", ls::Primitive::Plane, {0, 0, 20}, {80, 1, 80}, {0.35f, 0.42f, 0.3f, 1});
  for (int t = 0; t < 3; ++t)
    Shape(range, "Target", ls::Primitive::Box,
          {-6.0f + 6.0f * float(t), 1.0f, 15.0f + 10.0f * float(t)}, {1, 2, 0.2f},
          {0.8f, 0.75f, 0.6f, 1});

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
