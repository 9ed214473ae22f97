// A small range with a clock, at night in the rain: a camera, ground and
// targets, a canvas with the clock's label, ring and status, and buttons to
// pause, resume and restart the round.
#include "engine/Camera.h"
#include "engine/Lighting.h"
#include "engine/MeshShape.h"
#include "engine/Ui.h"
#include "content/scenes/Scenes.h"
#include "game/sandbox/RangeClock.h"

namespace content {
namespace {

ls::Button* AddButton(ls::SceneObject& parent, const char* name, const char* caption,
                      RangeClock* clock, const char* operation) {
  ls::SceneObject& object = parent.CreateChild(name);
  auto* button = object.AddComponent<ls::Button>();
  button->onClick.Add(clock, operation);
  object.CreateChild("Text").AddComponent<ls::Label>()->text = caption;
  return button;
}

}  // namespace

void BuildProvingGround(ls::Scene& scene) {
  ls::SceneObject& camera = scene.CreateObject("Main Camera");
  camera.tag = "MainCamera";
  camera.transform().localPosition = {0, 1.7f, -10};
  camera.AddComponent<ls::Camera>()->farClip = 300.0f;
  // The weather rides with the camera, as a night level's does.
  camera.CreateChild("HR_Rain").AddComponent<ls::Rain>();
  scene.CreateObject("Lighting").AddComponent<ls::SceneLighting>()->SetNight();
  auto shape = [&](const char* name, ls::Primitive primitive, glm::vec3 at, glm::vec3 size, glm::vec4 color) {
    ls::SceneObject& o = scene.CreateObject(name);
    o.transform().localPosition = at;
    auto* mesh = o.AddComponent<ls::MeshShape>();
    mesh->primitive = primitive;
    mesh->size = size;
    mesh->color = color;
  };
  shape("Ground", ls::Primitive::Plane, {0, 0, 20}, {80, 1, 80}, {0.35f, 0.42f, 0.3f, 1});
  for (int t = 0; t < 3; ++t)
    shape("Target", ls::Primitive::Box, {-6.0f + 6.0f * float(t), 1.0f, 15.0f + 10.0f * float(t)}, {1, 2, 0.2f},
          {0.8f, 0.75f, 0.6f, 1});

  ls::SceneObject& range = scene.CreateObject("Range");
  auto* clock = range.AddComponent<RangeClock>();

  ls::SceneObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<ls::Canvas>();
  clock->clockLabel = canvas.CreateChild("Clock").AddComponent<ls::Label>();
  clock->statusLabel = canvas.CreateChild("Status").AddComponent<ls::Label>();
  ls::Image* ring = canvas.CreateChild("Ring").AddComponent<ls::Image>();
  ring->sprite = "ring";
  clock->ring = ring;
  AddButton(canvas, "PauseBtn", "Pause", clock, "Pause");
  AddButton(canvas, "ResumeBtn", "Resume", clock, "Resume");
  AddButton(canvas, "RestartBtn", "Restart", clock, "Restart");

  scene.CreateObject("EventSystem").AddComponent<ls::EventSystem>();
}

}  // namespace content
