#include "content/prefabs/BombRun.h"

#include <cmath>
#include <iterator>

#include "content/scenes/Pieces.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Physics.h"
#include "engine/Timeline.h"
#include "engine/Tween.h"
#include "game/controls/CameraFollowRotate.h"
#include "game/profile/Tags.h"
#include "game/ui/AutoDisable.h"
#include "game/ui/AutoEnable.h"

namespace content {
namespace {

constexpr glm::vec4 kBombColour{0.12f, 0.13f, 0.12f, 1};
// Lights in the dark: colours past full strength stay bright under the moon.
constexpr glm::vec4 kBeaconColour{6.0f, 0.8f, 0.5f, 1};

struct ViewEnds {
  ls::Timeline* timeline = nullptr;
  ls::Button* skip = nullptr;
};

// A view of its own over the player's: a camera at `from` looking at `at`,
// and a skip control on a canvas of its own. Its end and its skip call
// `operation` of `mission`.
ViewEnds AddView(ls::SceneObject& view, glm::vec3 from, glm::vec3 at, float length,
                 ls::Component* mission, const char* operation) {
  view.AddComponent<ls::Camera>()->depth = 1;
  view.transform().SetPosition(from);
  view.transform().LookAt(at);
  auto* timeline = view.AddComponent<ls::Timeline>();
  timeline->duration = length;
  timeline->onFinished.Add(mission, operation);
  ls::SceneObject& overlay = view.CreateChild("Canvas");
  overlay.AddComponent<ls::Canvas>();
  ls::Button* skip = AddButton(overlay, "SkipBtn", "Skip");
  skip->onClick.Add(mission, operation);
  Place(*skip->object(), {0.5f, 1}, {0.5f, 1}, {0, -24});
  return {timeline, skip};
}

// The bomb as it lies and falls: a dark drum with a red light on top.
void AddBombModel(ls::SceneObject& parent, glm::vec3 at) {
  Shape(parent, "Casing", ls::Primitive::Cylinder, at + glm::vec3(0, 0.45f, 0), {0.7f, 0.9f, 0.7f},
        kBombColour);
  Shape(parent, "Light", ls::Primitive::Sphere, at + glm::vec3(0, 1.0f, 0), glm::vec3(0.22f),
        kBeaconColour);
}

// The drop: the bomb falls from 30 m under the physics' own gravity and
// comes to rest on the ground, watched from nearby.
ls::SceneObject& BuildDrop(ls::SceneObject& parent, const std::string& n, glm::vec3 at,
                           float length, ls::Component* mission) {
  ls::SceneObject& drop = parent.CreateChild("BombDrop " + n);
  drop.transform().localPosition = at;
  ls::SceneObject& falling = drop.CreateChild("FallingBomb");
  falling.transform().localPosition = {0, 30, 0};
  AddBombModel(falling, {0, 0, 0});
  auto* body = falling.AddComponent<ls::Collider>();
  body->shape = ls::ColliderShape::Capsule;
  body->radius = 0.35f;
  body->height = 0.9f;
  body->center = {0, 0.45f, 0};
  falling.AddComponent<ls::Rigidbody>()->mass = 40.0f;
  auto* whistle = falling.AddComponent<ls::AudioSource>();
  whistle->clip = ls::AudioClip::Create("bomb-falling", 2.4f, 880.0f);
  whistle->playOnAwake = true;
  AddView(drop.CreateChild("View"), at + glm::vec3(6, 2.5f, -6), at + glm::vec3(0, 3, 0), length,
          mission, "bombPickedSkip");
  drop.SetActive(false);
  return drop;
}

// The bomb on the ground, with a tall red beacon that shows in the dark.
ls::SceneObject& BuildPickup(ls::SceneObject& root, glm::vec3 at) {
  ls::SceneObject& bomb = root.CreateChild("Bomb");
  bomb.transform().localPosition = at;
  bomb.tag = tags::kBombPick;
  Volume(bomb, {2.5f, 2.5f, 2.5f});
  AddBombModel(bomb, {0, 0, 0});
  Shape(bomb, "Beacon", ls::Primitive::Cylinder, {0, 4, 0}, {0.12f, 8, 0.12f}, kBeaconColour);
  bomb.SetActive(false);
  return bomb;
}

// The depot the bomb must destroy, beside the plant site: fuel tanks behind a shed.
ls::SceneObject& BuildDepot(ls::SceneObject& root, glm::vec3 at) {
  ls::SceneObject& depot = root.CreateChild("Depot");
  depot.transform().localPosition = at;
  Solid(Shape(depot, "Shed", ls::Primitive::Box, {0, 2.5f, 5}, {8, 5, 5}, {0.3f, 0.32f, 0.28f, 1}));
  for (int t = 0; t < 3; ++t)
    Solid(Shape(depot, "Tank " + std::to_string(t + 1), ls::Primitive::Cylinder,
                {-5.0f + 5.0f * float(t), 2.0f, 10.5f}, {3.6f, 4, 3.6f}, {0.6f, 0.55f, 0.25f, 1}));
  return depot;
}

// The plant site: a "plant" volume on the spot beside the depot and a
// marker, and the look at it that ends by itself or by its skip.
ls::SceneObject& BuildPlantSite(ls::SceneObject& parent, const std::string& n, glm::vec3 at,
                                float length, ls::Component* mission) {
  ls::SceneObject& site = parent.CreateChild("PlantSite " + n);
  site.transform().localPosition = at;
  site.tag = tags::kPlant;
  Volume(site, {3, 3, 3});
  Shape(site, "Marker", ls::Primitive::Cylinder, {0, 0.05f, 0}, {2.5f, 0.1f, 2.5f}, kBeaconColour);
  Shape(site, "Beacon", ls::Primitive::Cylinder, {0, 5, 0}, {0.15f, 10, 0.15f}, kBeaconColour);
  ls::SceneObject& view = site.CreateChild("View");
  const ViewEnds ends = AddView(view, at + glm::vec3(-12, 9, -10), at + glm::vec3(0, 2, 4), length,
                                mission, "BombPlantSkip");
  // The look ends once, by its end or its skip; the site stays.
  auto close = [view = ls::Ref<ls::SceneObject>(&view)] {
    if (view) view->SetActive(false);
  };
  ends.timeline->onFinished.AddListener(close);
  ends.skip->onClick.AddListener(close);
  site.SetActive(false);
  return site;
}

// The blast: fire and smoke where the depot stood, its pieces flying, seen
// from far enough back to watch them come down.
ls::SceneObject& BuildBlast(ls::SceneObject& parent, const std::string& n, glm::vec3 at) {
  ls::SceneObject& blast = parent.CreateChild("Blast " + n);
  blast.transform().localPosition = at + glm::vec3(0, 0, 6);
  // The fireball: puffs of white-hot, orange and red fire round the core.
  struct Puff {
    glm::vec3 at;
    float size;
    int colour;
  };
  const glm::vec4 fire[3] = {{9, 7.5f, 4, 1}, {8, 3.6f, 0.9f, 1}, {5, 1.2f, 0.35f, 1}};
  const Puff puffs[] = {{{0, 3, 0}, 6.5f, 0},           {{2.6f, 2, 1.6f}, 4.5f, 1},
                        {{-2.6f, 2.4f, -1}, 5, 1},      {{1, 5.6f, -2}, 4, 2},
                        {{-1.6f, 5, 2}, 4, 1},          {{3, 4.4f, -1.2f}, 3.4f, 2},
                        {{-3.2f, 1.4f, 2.4f}, 3.4f, 2}, {{0.4f, 7.6f, 0.6f}, 3.6f, 0}};
  for (size_t f = 0; f < std::size(puffs); ++f)
    Shape(blast, "Fire " + std::to_string(f + 1), ls::Primitive::Sphere, puffs[f].at,
          glm::vec3(puffs[f].size), fire[puffs[f].colour]);
  // The smoke climbs from the fireball, and the view rises with it.
  ls::SceneObject& plume = blast.CreateChild("Plume");
  plume.transform().localPosition = {0, 6, 0};
  ls::Tweens::MoveBy(plume, {0, 9, 0}, 5.0f, ls::Ease::OutQuad);
  for (int s = 0; s < 4; ++s)
    Shape(plume, "Smoke " + std::to_string(s + 1), ls::Primitive::Sphere,
          {std::sin(float(s)) * 2.5f, 5.0f + 4.0f * float(s), std::cos(float(s)) * 2.5f},
          glm::vec3(6.0f + 1.5f * float(s)), {0.55f, 0.52f, 0.5f, 1});
  for (int d = 0; d < 8; ++d) {
    const float a = 6.2831853f * float(d) / 8.0f;
    ls::SceneObject& piece = Shape(blast, "Debris " + std::to_string(d + 1), ls::Primitive::Box,
                                   {std::cos(a) * 2.0f, 2.0f, std::sin(a) * 2.0f},
                                   {0.9f, 0.5f, 0.7f}, {0.25f, 0.22f, 0.2f, 1});
    Solid(piece);
    auto* body = piece.AddComponent<ls::Rigidbody>();
    body->SetVelocity({std::cos(a) * 9.0f, 14.0f + 2.0f * float(d % 3), std::sin(a) * 9.0f});
    body->angularVelocity = {3, 1, 2};
  }
  // A moment after the flash the depot is gone: the scene's BlastRefHolder
  // names the level's depot.
  blast.CreateChild("Detonation").AddComponent<AutoDisable>()->disableDelay = 0.15f;
  auto* boom = blast.AddComponent<ls::AudioSource>();
  boom->clip = ls::AudioClip::Create("explosion", 3.0f, 55.0f);
  boom->playOnAwake = true;
  // Far enough back to watch the pieces come down, following the plume up.
  // The view leaves the blast when it first runs; the blast is the mission's
  // last view, so nothing hides it again.
  ls::SceneObject& view = blast.CreateChild("View");
  view.AddComponent<ls::Camera>()->depth = 1;
  view.transform().SetPosition(at + glm::vec3(28, 14, 34));
  view.transform().LookAt(at + glm::vec3(0, 6, 6));
  auto* follow = view.AddComponent<CameraFollowRotate>();
  follow->player = &plume;
  follow->offset = {28, 8, 28};
  blast.SetActive(false);
  return blast;
}

}  // namespace

BombRun BuildBombRun(ls::SceneObject& parent, ls::SceneObject& root, const NightLevel& level,
                     int number, const NightSceneLengths& lengths, ls::Component* mission) {
  const std::string n = std::to_string(number);
  BombRun run;
  run.drop = &BuildDrop(parent, n, level.bombDrop, lengths.bombDrop, mission);
  run.pickup = &BuildPickup(root, level.bombDrop);
  // The bomb lies where it fell once the drop scene is over.
  auto* lies = run.drop->AddComponent<AutoEnable>();
  lies->enableType = EnableType::OnDeactivate;
  lies->enablObject = run.pickup;
  run.plantSite = &BuildPlantSite(parent, n, level.plantSite, lengths.plantSite, mission);
  run.depot = &BuildDepot(root, level.plantSite);
  run.blast = &BuildBlast(parent, n, level.plantSite);
  return run;
}

BombPanel BuildBombPanel(ls::SceneObject& canvas, ls::Component* mission) {
  BombPanel built;
  ls::SceneObject& panel = canvas.CreateChild("BombPanel");
  panel.AddComponent<ls::Image>()->sprite = "panel";
  ls::SceneObject& planting = *AddLabel(panel, "PlantingText", "Planting the bomb")->object();
  planting.SetActive(false);
  ls::SceneObject& defusing = *AddLabel(panel, "DiffusingText", "Defusing the bomb")->object();
  defusing.SetActive(false);
  ls::Image* ring = panel.CreateChild("BombRing").AddComponent<ls::Image>();
  ring->sprite = "ring";
  ring->fillAmount = 0.0f;
  auto* handler = canvas.AddComponent<BombHandler>();
  handler->Configure(&panel, ring, &planting, &defusing);
  handler->onPlantComplete.Add(mission, "bombBlastScene");
  AddButton(panel, "PlantBtn", "Plant")->onClick.Add(handler, "BombButtonCall", true);
  panel.SetActive(false);
  built.panel = &panel;
  built.handler = handler;
  built.picked = AddLabel(canvas, "BombPicked", "Bomb picked up: plant it at the depot");
  Place(*built.picked->object(), {0.5f, 0.2f}, {0.5f, 0.5f});
  built.picked->object()->SetActive(false);
  return built;
}

}  // namespace content
