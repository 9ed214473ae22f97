// A small range with a clock: a camera, a canvas with the clock's label,
// ring and status, and buttons to pause, resume and restart the round.
#include "engine/Camera.h"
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
  camera.AddComponent<ls::Camera>();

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
