// The day mission scenes: "GamePlay" (ten rescue levels) and "ComaignMode"
// (the five-level campaign). Both share one layout; the levels' numbers come
// from content/data/day_missions.json.
#include <glm/gtc/quaternion.hpp>

#include "content/GameData.h"
#include "content/scenes/Pieces.h"
#include "content/scenes/Scenes.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Lighting.h"
#include "engine/MeshShape.h"
#include "engine/Navigation.h"
#include "engine/Physics.h"
#include "engine/Timeline.h"
#include "engine/Ui.h"
#include "game/actors/ZombieDied.h"
#include "game/controls/BulletSlowMotion.h"
#include "game/controls/InputControl.h"
#include "game/mission/CheckPoints.h"
#include "game/mission/CheckPtEvents.h"
#include "game/mission/DayMissionRules.h"
#include "game/mission/GamePlay.h"
#include "game/mission/LevelCheckPoints.h"
#include "game/mission/PlayerMissionHooks.h"
#include "game/mission/Revive.h"
#include "game/mission/TimeAdded.h"
#include "game/mission/cutScene.h"
#include "game/profile/GameManager.h"
#include "game/ui/AnimatedDailog.h"
#include "kits/fps/AmmoCounter.h"
#include "kits/fps/AmmoPickup.h"
#include "kits/fps/EnemyAI.h"
#include "kits/fps/EnemyHealth.h"
#include "kits/fps/PlayerCharacter.h"
#include "kits/fps/ViewCamera.h"
#include "kits/fps/Walker.h"
#include "kits/fps/WeaponSwitcher.h"
#include "kits/input/TouchControls.h"

namespace content {
namespace {

// A solid collider the size of the object's shape.
ls::Collider* Solid(ls::SceneObject& o) {
  auto* shape = o.GetComponent<ls::MeshShape>();
  auto* collider = o.AddComponent<ls::Collider>();
  if (!shape) return collider;
  switch (shape->primitive) {
    case ls::Primitive::Sphere:
      collider->shape = ls::ColliderShape::Sphere;
      collider->radius = shape->size.x * 0.5f;
      break;
    case ls::Primitive::Capsule:
      collider->shape = ls::ColliderShape::Capsule;
      collider->radius = shape->size.x * 0.5f;
      collider->height = shape->size.y;
      break;
    case ls::Primitive::Plane:  // ground one metre deep, its top at the plane
      collider->size = {shape->size.x, 1.0f, shape->size.z};
      collider->center = {0.0f, -0.5f, 0.0f};
      break;
    default:
      collider->size = shape->size;
      break;
  }
  return collider;
}

// A trigger volume: a box of that size standing on the object's origin.
ls::Collider* Volume(ls::SceneObject& o, glm::vec3 size) {
  auto* volume = o.AddComponent<ls::Collider>();
  volume->isTrigger = true;
  volume->size = size;
  volume->center = {0.0f, size.y * 0.5f, 0.0f};
  return volume;
}

ls::SceneObject& Panel(ls::SceneObject& canvas, std::string name) {
  ls::SceneObject& panel = canvas.CreateChild(std::move(name));
  panel.AddComponent<ls::Image>()->sprite = "panel";
  panel.SetActive(false);  // panels start hidden
  return panel;
}

// A failed mission's way on: play it again, or leave for the menu.
void AddRetryButtons(ls::SceneObject& panel, GamePlay* play) {
  AddButton(panel, "RestartBtn", "Try again")->onClick.Add(play, "Restart");
  AddButton(panel, "MenuBtn", "Main menu")->onClick.Add(play, "MainMenu");
}

glm::quat Yaw(float degrees) {
  return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}

input::TouchButton* AddTouchButton(ls::SceneObject& parent, std::string name,
                                   std::string input_name) {
  ls::SceneObject& o = parent.CreateChild(std::move(name));
  o.AddComponent<ls::Image>()->sprite = "round-button";
  auto* button = o.AddComponent<input::TouchButton>();
  button->inputName = std::move(input_name);
  return button;
}

// The on-screen controls, and the scope view of every shop gun.
void BuildControls(ls::SceneObject& canvas, ls::SceneObject& weapon_buttons,
                   ls::SceneObject& player, ls::SceneObject& eye, InputControl* bridge, int guns) {
  ls::SceneObject& controls = canvas.CreateChild("Controls");
  ls::SceneObject& move = controls.CreateChild("MoveStick");
  auto* move_stick = move.AddComponent<input::TouchStick>();
  move_stick->xAxis = "Joystick Move X";
  move_stick->yAxis = "Joystick Move Y";
  ls::SceneObject& look = controls.CreateChild("LookPad");
  auto* look_pad = look.AddComponent<input::TouchStick>();
  look_pad->xAxis = "Joystick Look X";
  look_pad->yAxis = "Joystick Look Y";
  ls::SceneObject& crouch = *AddTouchButton(controls, "Crouch", "Crouch")->object();
  ls::SceneObject& fire = *AddTouchButton(controls, "Fire", "Fire")->object();
  ls::SceneObject& jump = *AddTouchButton(controls, "Jump", "Jump")->object();
  bridge->ZoomButton = AddTouchButton(controls, "Zoom", "Zoom")->object();
  ls::SceneObject& sprint = controls.CreateChild("Sprint");
  sprint.AddComponent<ls::Image>()->sprite = "round-button";
  auto* sprint_pointer = sprint.AddComponent<ls::PointerHandler>();
  sprint_pointer->onPointerDown.Add(bridge, "PointewDownSprint");
  sprint_pointer->onPointerUp.Add(bridge, "PointerUPSprint");
  Place(controls, {1, 0.5f}, {1, 0.5f}, {-12, 0});
  ls::Button* reload = AddButton(controls, "Reload", "Reload");
  reload->onClick.Add(bridge, "Reload");
  bridge->ButtonArray = {&crouch, &fire, &jump, reload->object()};

  ls::Button* gun_switch = AddButton(canvas, "GunSwitch", "Guns");
  bridge->GunSwitchButton = gun_switch->object();
  Place(*gun_switch->object(), {1, 1}, {1, 1}, {-12, -108});

  ls::SceneObject& scope_view = canvas.CreateChild("ScopeView");
  Place(scope_view, {1, 0.5f}, {1, 0.5f}, {-12, 80});
  ls::SceneObject& models = eye.CreateChild("Snipers");
  ls::SceneObject& arms = eye.CreateChild("Arms");
  if (auto* view = player.GetComponent<fps::ViewCamera>()) view->firstPersonOnly = {&models, &arms};
  ls::SceneObject& third_person = player.CreateChild("SnipersTPS");
  const int current = GameManager::instance()->GunNum;
  for (int g = 0; g < guns; ++g) {
    const std::string n = std::to_string(g + 1);
    ls::SceneObject& slider = scope_view.CreateChild("ZoomSlider " + n);
    auto* zoom = slider.AddComponent<ls::Slider>();
    zoom->minValue = 1.0f;
    zoom->maxValue = 8.0f;
    zoom->SetValueWithoutNotify(2.0f);
    slider.SetActive(false);
    ls::SceneObject& scope = scope_view.CreateChild("Scope " + n);
    scope.AddComponent<ls::Image>()->sprite = "scope";
    scope.SetActive(false);
    ls::SceneObject& model = Shape(models, "Sniper " + n, ls::Primitive::Box, {0.22f, -0.2f, 0.55f},
                                   {0.04f, 0.06f, 0.7f}, {0.15f, 0.15f, 0.15f, 1});
    model.SetActive(g == current);
    ls::SceneObject& hands = Shape(arms, "Arms " + n, ls::Primitive::Box, {0.22f, -0.27f, 0.35f},
                                   {0.07f, 0.07f, 0.3f}, {0.8f, 0.6f, 0.45f, 1});
    hands.SetActive(g == current);
    ls::SceneObject& tps = third_person.CreateChild("Sniper " + n);
    tps.SetActive(false);
    bridge->Sliders.push_back(&slider);
    bridge->Scopes.push_back(&scope);
    bridge->Snipers.push_back(&model);
    bridge->Arms.push_back(&hands);
    bridge->SnipersTPS.push_back(&tps);
  }
  // The sight in the middle of the view, which the scope replaces.
  ls::SceneObject& crosshair = canvas.CreateChild("Crosshair");
  crosshair.AddComponent<ls::Image>()->sprite = "crosshair";
  bridge->hideZomedUI = {&weapon_buttons, &crouch, &jump, &crosshair};
  ls::SceneObject& hit_marker = canvas.CreateChild("HitMarker");
  hit_marker.AddComponent<ls::Image>()->sprite = "hitmarker";
  hit_marker.SetActive(false);
  bridge->HitMarker = &hit_marker;
}

void BuildDayMission(ls::Scene& scene, const DayMission& mission) {
  const Loadout& loadout = Data().loadout;
  const size_t levels = mission.levels.size();

  // The shared ground the navigation surface is built from.
  ls::SceneObject& world = scene.CreateObject("World");
  Solid(Shape(world, "Ground", ls::Primitive::Plane, {0, 0, 60}, {260, 1, 260},
              {0.45f, 0.5f, 0.3f, 1}));
  auto* surface = world.AddComponent<ls::NavMeshSurface>();

  ls::SceneObject& controller = scene.CreateObject("GameController");
  auto* play = controller.AddComponent<GamePlay>();
  controller.AddComponent<ls::AudioSource>();
  play->mode = mission.mode;
  play->meshSurface = surface;
  play->levelFailSound = ls::AudioClip::Create("level-failed", 1.6f, 196.0f);
  play->levelcompleteSound = ls::AudioClip::Create("level-complete", 2.0f, 523.0f);
  play->URLS_OF_Games = Data().store.promotedGames;
  play->storePagePrefix = Data().store.pagePrefix;

  // The player: body, camera, and the weapon slots in order.
  ls::SceneObject& player = scene.CreateObject("Player");
  player.tag = "Player";
  // The bridge first: the kit reads what it leaves in the same frame.
  auto* bridge = player.AddComponent<InputControl>();
  auto* character = player.AddComponent<fps::PlayerCharacter>();
  auto* switcher = player.AddComponent<fps::WeaponSwitcher>();
  player.AddComponent<fps::Walker>();
  auto* view = player.AddComponent<fps::ViewCamera>();
  player.AddComponent<PlayerMissionHooks>();
  character->rules = player.AddComponent<DayMissionRules>();
  auto* route = player.AddComponent<CheckPoints>();
  // The body: moved by the walker, it pushes and is reported in volumes.
  auto* body = player.AddComponent<ls::Collider>();
  body->shape = ls::ColliderShape::Capsule;
  body->radius = 0.3f;
  body->height = 1.8f;
  body->center = {0.0f, 0.9f, 0.0f};
  player.AddComponent<ls::Rigidbody>()->isKinematic = true;
  player.layer = fps::kPlayerLayer;
  ls::SceneObject& arrow = Shape(player, "Arrow", ls::Primitive::Box, {0, 1.1f, 2.5f},
                                 {0.12f, 0.04f, 0.7f}, {0.95f, 0.3f, 0.1f, 1});
  route->Arrow = &arrow;
  character->hitPoints = 100.0f;
  view->body = &Shape(player, "Body", ls::Primitive::Capsule, {0, 0.9f, 0}, {0.6f, 1.8f, 0.6f},
                      {0.2f, 0.3f, 0.2f, 1});
  ls::SceneObject& eye = player.CreateChild("Main Camera");
  eye.tag = "MainCamera";
  eye.transform().localPosition = {0, 1.6f, 0};
  auto* camera = eye.AddComponent<ls::Camera>();
  camera->farClip = 300.0f;
  camera->nearClip = 0.05f;  // the gun in hand is close to the eye
  view->eye = &eye;
  ls::SceneObject& inner = player.CreateChild("InnerCamera");
  inner.AddComponent<ls::Camera>()->depth = 1;
  inner.transform().localPosition = {1.5f, 2.0f, 3.0f};
  inner.transform().localRotation = glm::angleAxis(glm::radians(200.0f), glm::vec3(0, 1, 0));
  inner.SetActive(false);
  character->InnerCamera = &inner;
  character->SourceForVictory = player.AddComponent<ls::AudioSource>();
  character->PickMedalSound = ls::AudioClip::Create("pick-medal", 0.8f, 880.0f);
  character->VictorySound = ls::AudioClip::Create("victory", 2.4f, 659.0f);
  character->Rescued = ls::AudioClip::Create("rescued", 1.2f, 587.0f);
  ls::SceneObject& bullet = BuildBulletTemplate(scene);
  ls::SceneObject& weapons = eye.CreateChild("Weapons");
  for (size_t slot = 0; slot < loadout.slots.size(); ++slot) {
    ls::SceneObject& w = weapons.CreateChild(loadout.slots[slot]);
    auto* weapon = w.AddComponent<fps::Weapon>();
    weapon->owned = slot < 2;  // the knife and the pistol come with the player
    weapon->firingSound =
        ls::AudioClip::Create("shot-" + loadout.slots[slot], 0.3f, 150.0f + 20.0f * float(slot));
    weapon->silencedSound = ls::AudioClip::Create("shot-silenced", 0.2f, 90.0f);
    weapon->audio = w.AddComponent<ls::AudioSource>();
    if (slot >= 2) weapon->bulletTemplate = &bullet;  // the shop's rifles show bullet time
    w.SetActive(slot == 0);
    switcher->weapons.push_back(weapon);
    play->weapon.push_back(weapon);
  }
  play->Player = &player;
  play->fps = character;
  play->playerMainCamera = camera;

  // Kill rewards: each enemy's death pays through them.
  ls::SceneObject& rewards = scene.CreateObject("KillRewards");
  rewards.AddComponent<ls::AudioSource>();
  auto* kill_rewards = rewards.AddComponent<ZombieDied>();
  kill_rewards->Clip = ls::AudioClip::Create("cash", 0.4f, 988.0f);

  // The objective of the level, which some levels complete by reaching it.
  ls::SceneObject& objectives = scene.CreateObject("Objectives");
  objectives.AddComponent<ls::AudioSource>();
  auto* objective = objectives.AddComponent<LevelCheckPoints>();
  objective->ObjectiveCompleteSound = ls::AudioClip::Create("objective", 0.9f, 784.0f);
  objective->game = play;

  // Per level: scenery root, enemy group, player start, cut scenes, end goal.
  ls::SceneObject& level_roots = scene.CreateObject("Levels");
  ls::SceneObject& enemy_groups = scene.CreateObject("Enemies");
  ls::SceneObject& starts = scene.CreateObject("PlayerStarts");
  ls::SceneObject& cut_scenes = scene.CreateObject("CutScenes");
  // Cut scenes and what ends them, wired once the mission screen exists.
  struct CutSceneEnd {
    ls::SceneObject* object;
    const char* operation;
    float length;
  };
  std::vector<CutSceneEnd> cut_scene_objects;
  ls::SceneObject& route_roots = scene.CreateObject("Routes");
  for (size_t i = 0; i < levels; ++i) {
    const DayLevel& data = mission.levels[i];
    const std::string n = std::to_string(i + 1);
    ls::SceneObject& root = level_roots.CreateChild("Level " + n);
    for (size_t b = 0; b < data.scenery.size(); ++b)
      Solid(Shape(root, "Block " + std::to_string(b + 1), ls::Primitive::Box,
                  data.scenery[b].position, data.scenery[b].size, {0.62f, 0.58f, 0.5f, 1}));
    root.SetActive(false);
    play->Levels.push_back(&root);

    ls::SceneObject& group = enemy_groups.CreateChild("Group " + n);
    for (size_t e = 0; e < data.enemies.size(); ++e) {
      // An enemy stands on its position: its body and collider rise from it.
      ls::SceneObject& enemy = group.CreateChild("Enemy " + std::to_string(e + 1));
      enemy.transform().localPosition = data.enemies[e];
      Shape(enemy, "Body", ls::Primitive::Capsule, {0, 0.75f, 0}, {0.6f, 1.5f, 0.6f},
            {0.55f, 0.15f, 0.1f, 1});
      // Its body ("Flesh") and head ("HitBox", where a shot does more).
      enemy.tag = "Flesh";
      enemy.layer = fps::kEnemyLayer;
      auto* body_box = enemy.AddComponent<ls::Collider>();
      body_box->shape = ls::ColliderShape::Capsule;
      body_box->radius = 0.3f;
      body_box->height = 1.5f;
      body_box->center = {0.0f, 0.75f, 0.0f};
      ls::SceneObject& head = enemy.CreateChild("Head");
      head.tag = "HitBox";
      head.layer = fps::kEnemyLayer;
      head.transform().localPosition = {0.0f, 1.65f, 0.0f};
      auto* head_box = head.AddComponent<ls::Collider>();
      head_box->shape = ls::ColliderShape::Sphere;
      head_box->radius = 0.15f;
      auto* face = head.AddComponent<ls::MeshShape>();  // seen where the head box is
      face->primitive = ls::Primitive::Sphere;
      face->size = glm::vec3(0.3f);
      face->color = {0.85f, 0.68f, 0.52f, 1};
      enemy.AddComponent<ls::NavMeshAgent>()->stoppingDistance = 1.0f;
      enemy.AddComponent<fps::EnemyAI>();
      auto* health = enemy.AddComponent<fps::EnemyHealth>();
      static const char* kRewards[] = {"Reward_50", "Reward_100", "Reward_150"};
      health->onDeath.Add(kill_rewards, kRewards[e % 3]);
    }
    group.SetActive(false);
    play->Zombies.push_back(&group);
    play->NoOffEnemies.push_back(data.killTarget);

    ls::SceneObject& start = starts.CreateChild("Start " + n);
    start.transform().localPosition = data.playerStart;
    start.transform().localRotation = Yaw(data.playerYaw);
    play->PlayerPos.push_back(&start);

    Details details;
    details.Rewards = data.reward;
    // A cut scene: a camera over the player's, at `from` looking at the
    // goal, ended by `operation` after `length` seconds or a skip. The
    // opening looks over the level from above the start.
    auto cut_scene = [&](const std::string& name, glm::vec3 from, const char* operation,
                         float length) {
      ls::SceneObject& view = cut_scenes.CreateChild(name);
      view.AddComponent<ls::Camera>()->depth = 1;
      view.transform().localPosition = from;
      view.transform().LookAt(data.goal);
      cut_scene_objects.push_back({&view, operation, length});
      view.SetActive(false);
      return &view;
    };
    details.CutScenes =
        cut_scene("Opening " + n, data.playerStart + glm::vec3(0, 12, -14), "Skip", 8.0f);
    if (i < 2)
      details.SmallCutScen =
          cut_scene("Closing " + n, data.goal + glm::vec3(6, 4, -6), "SkipSecond", 4.0f);
    // The way there: three waypoints from the start to the goal, each
    // reachable after the one before.
    ls::SceneObject& way = route_roots.CreateChild("Route " + n);
    for (int w = 1; w <= 3; ++w) {
      ls::SceneObject& point = way.CreateChild("Waypoint " + std::to_string(w));
      point.tag = "waypoint";
      point.transform().localPosition =
          data.playerStart + (data.goal - data.playerStart) * (float(w) / 4.0f);
      Volume(point, {4, 4, 4})->SetEnabled(w == 1);
    }
    way.SetActive(false);
    route->WayPoints.push_back(&way);
    // Two time pickups on the way.
    for (int t = 1; t <= 2; ++t) {
      ls::SceneObject& pickup =
          Shape(root, "TimePickup " + std::to_string(t), ls::Primitive::Sphere,
                data.playerStart + (data.goal - data.playerStart) * (0.3f * float(t)) +
                    glm::vec3(3, 1, 0),
                {0.8f, 0.8f, 0.8f}, {0.2f, 0.6f, 0.95f, 1});
      Solid(pickup)->isTrigger = true;
      pickup.AddComponent<TimeAdded>();
    }
    // A box of rounds beside the start.
    ls::SceneObject& ammo =
        Shape(root, "AmmoBox", ls::Primitive::Box, data.playerStart + glm::vec3(-3, 0.3f, 2),
              {0.6f, 0.6f, 0.6f}, {0.3f, 0.45f, 0.2f, 1});
    Solid(ammo)->isTrigger = true;
    ammo.AddComponent<fps::AmmoPickup>();
    // The first two levels also end when their objective is found.
    if (i < 2) {
      ls::SceneObject& found =
          Shape(root, "Objective", ls::Primitive::Box, data.goal + glm::vec3(-4, 0.5f, 0),
                {1, 1, 1}, {0.9f, 0.9f, 0.2f, 1});
      Volume(found, {2, 2, 2});
      found.AddComponent<CheckPtEvents>()->checkPtEvent.Add(objective, "ObjectiveCompleted");
    }

    // The end goal: a "Win" trigger centred on it, its marker as child 0.
    ls::SceneObject& goal = root.CreateChild("Goal");
    goal.transform().localPosition = data.goal;
    goal.tag = "Win";
    Volume(goal, {3, 3, 3});
    Shape(goal, "Marker", ls::Primitive::Cylinder, {0, 0, 0}, {2, 0.2f, 2}, {0.95f, 0.8f, 0.1f, 1});
    goal.SetActive(false);
    details.PickObjectForWin = &goal;
    play->LevelDetails.push_back(details);
  }

  ls::SceneObject& final_scene = cut_scenes.CreateChild("Final");
  final_scene.AddComponent<ls::Camera>()->depth = 1;
  final_scene.transform().localPosition = mission.levels.back().goal + glm::vec3(0, 3, -8);
  final_scene.transform().LookAt(mission.levels.back().goal);
  cut_scene_objects.push_back({&final_scene, "LevelComplete", 6.0f});
  final_scene.SetActive(false);
  character->CutSceneLast = &final_scene;

  ls::SceneObject& soldier = scene.CreateObject("Commando");
  Shape(soldier, "Body", ls::Primitive::Capsule, {0, 0.9f, 0}, {0.6f, 1.8f, 0.6f},
        {0.2f, 0.25f, 0.6f, 1});
  soldier.SetActive(false);
  play->Soldier = &soldier;

  ls::SceneObject& ambience = scene.CreateObject("EnvironmentSounds");
  auto* wind = ambience.AddComponent<ls::AudioSource>();
  wind->clip = ls::AudioClip::Create("wind", 4.0f, 80.0f);
  wind->loop = true;
  ambience.SetActive(false);
  play->SoundsOfEnvironment = &ambience;

  // The mission screen.
  ls::SceneObject& canvas = scene.CreateObject("CamUi");
  auto* main_canvas = canvas.AddComponent<ls::Canvas>();
  bridge->missionScreen = &canvas;
  kill_rewards->Cash = AddLabel(canvas, "CashLabel", "0");
  Place(*kill_rewards->Cash->object(), {0, 0}, {0, 0}, {12, 12});
  objective->Objective = AddLabel(canvas, "ObjectiveText", "Find the way to your target");
  Place(*objective->Objective->object(), {0.5f, 0}, {0.5f, 0}, {0, 12});
  ls::SceneObject& objective_done = canvas.CreateChild("ObjectiveComplete");
  AddLabel(objective_done, "Text", "Objective complete");
  objective_done.SetActive(false);
  Place(objective_done, {0.5f, 0.3f}, {0.5f, 0.5f});
  objective->ObjectiveComplete = &objective_done;
  ls::Button* pause_button = AddButton(canvas, "PauseBtn", "Pause");
  pause_button->onClick.Add(play, "Pause");
  Place(*pause_button->object(), {1, 0}, {1, 0}, {-12, 12});
  play->timer = AddLabel(canvas, "Timer", "08 : 00");
  Place(*play->timer->object(), {0.5f, 0}, {0.5f, 0}, {0, 64});
  play->TotalZombies = AddLabel(canvas, "Kills", "0 / 0");
  Place(*play->TotalZombies->object(), {1, 0}, {1, 0}, {-12, 60});
  ls::SceneObject& health = canvas.CreateChild("HealthBar");
  play->HealthSlider = health.AddComponent<ls::Slider>();
  character->healthBar = play->HealthSlider;
  Place(health, {0, 0}, {0, 0}, {12, 64});

  ls::SceneObject& story_panel = canvas.CreateChild("StoryPanel");
  Place(story_panel, {0.5f, 0.22f}, {0.5f, 0});
  ls::Label* story =
      AddLabel(story_panel, "Story", "Captain, the area is hostile. Clear it and report back.");
  auto* dialog = story->object()->AddComponent<AnimatedDailog>();
  dialog->textArea = story;
  dialog->Strings = {""};
  ls::SceneObject& typing = story_panel.CreateChild("TypingSound");
  auto* typing_sound = typing.AddComponent<ls::AudioSource>();
  typing_sound->clip = ls::AudioClip::Create("typing", 0.08f, 1200.0f);
  typing_sound->loop = true;
  typing.SetActive(false);
  dialog->Audio = typing_sound;
  // The briefing closes once it has been read.
  dialog->onWritingComplete.AddListener([panel = ls::Ref<ls::SceneObject>(&story_panel)] {
    if (panel) panel->SetActive(false);
  });
  AddButton(story_panel, "SkipBtn", "Skip")->onClick.AddObjectArgument(dialog, "Skip", story);
  AddButton(story_panel, "OkBtn", "OK")->onClick.Add(dialog, "TextComplete");
  play->LevelStory = story;

  ls::SceneObject& weapon_buttons = canvas.CreateChild("WeaponButtons");
  Place(weapon_buttons, {1, 1}, {1, 1}, {-12, -12});
  for (int b = 0; b < 6; ++b) {
    ls::Button* button =
        AddButton(weapon_buttons, b == 5 ? "Grenade" : "Weapon " + std::to_string(b + 1),
                  b == 5 ? "Grenade" : std::to_string(b + 1));
    play->WeaponBtn.push_back(button->object());
  }
  play->WeaponBtn[5]->SetActive(false);
  ls::SceneObject& locks = canvas.CreateChild("WeaponLocks");
  Place(locks, {1, 1}, {1, 1}, {-12, -60});
  for (int g = 0; g < loadout.shopGuns; ++g) {
    ls::SceneObject& lock = locks.CreateChild("Lock " + std::to_string(g + 1));
    lock.AddComponent<ls::Image>()->sprite = "lock";
    play->LocksOfWeapons.push_back(&lock);
  }

  BuildControls(canvas, weapon_buttons, player, eye, bridge, loadout.shopGuns);
  auto* ammo = canvas.CreateChild("Ammo").AddComponent<fps::AmmoCounter>();
  ammo->label = AddLabel(*ammo->object(), "Rounds");
  ammo->switcher = switcher;
  Place(*ammo->object(), {1, 1}, {1, 1}, {-12, -156});

  ls::SceneObject& pause = Panel(canvas, "PausePanel");
  play->PauseStory = AddLabel(pause, "PauseStory");
  play->PauseDG = &pause;
  AddButton(pause, "ResumeBtn", "Resume")->onClick.Add(play, "Resume");
  AddButton(pause, "RestartBtn", "Restart")->onClick.Add(play, "Restart");
  AddButton(pause, "InventoryBtn", "Inventory")->onClick.Add(play, "GoToInventory");
  AddButton(pause, "MenuBtn", "Main menu")->onClick.Add(play, "MainMenu");

  ls::SceneObject& complete = Panel(canvas, "LevelComplete");
  AddLabel(complete, "RewardCaption", "Mission reward");
  play->levelReward = AddLabel(complete, "Reward");
  AddLabel(complete, "HeadShotsCaption", "Head shots");
  play->HeadShotsText = AddLabel(complete, "HeadShots");
  AddLabel(complete, "TotalCaption", "Your cash");
  play->TotalText = AddLabel(complete, "Total");
  ls::Button* reward_button = AddButton(complete, "DoubleReward", "Double your reward");
  reward_button->onClick.Add(play, "DoubleCoinFun");
  play->RewardButton = reward_button->object();
  AddButton(complete, "NextBtn", "Next level")->onClick.Add(play, "Next_Level");
  AddButton(complete, "RestartBtn", "Play again")->onClick.Add(play, "Restart");
  AddButton(complete, "MenuBtn", "Main menu")->onClick.Add(play, "MainMenu");
  play->LevelCompleteDG = &complete;
  ls::SceneObject& chapter = Panel(canvas, "LevelCompleteCampaign");
  AddButton(chapter, "NextBtn", "Next level")->onClick.Add(play, "Next_Level");
  AddButton(chapter, "NextChapterBtn", "Next chapter")->onClick.Add(play, "Next_Capter");
  AddButton(chapter, "MenuBtn", "Main menu")->onClick.Add(play, "MainMenu");
  play->LevelCompleteMode3 = &chapter;
  ls::SceneObject& game_complete = Panel(canvas, "GameComplete");
  AddButton(game_complete, "MenuBtn", "Main menu")->onClick.Add(play, "MainMenu");
  play->GameCompleteDG = &game_complete;
  ls::SceneObject& time_over = Panel(canvas, "TimeOver");
  AddRetryButtons(time_over, play);
  play->TimeOverDG = &time_over;

  ls::SceneObject& failed = Panel(canvas, "LevelFailed");
  ls::SceneObject& final_view = failed.CreateChild("FinalView");
  AddRetryButtons(final_view, play);
  final_view.SetActive(false);
  ls::SceneObject& offer = failed.CreateChild("ReviveOffer");
  play->ReviveText = AddLabel(offer, "ReviveText", "6");
  ls::Image* ring = offer.CreateChild("ReviveRing").AddComponent<ls::Image>();
  ring->sprite = "ring";
  play->CircleOfRevive = ring;
  auto* revive = offer.AddComponent<Revive>();
  revive->reviveSlider = ring;
  AddButton(offer, "WatchBtn", "Watch a video to revive")->onClick.Add(revive, "Revive_OnFail");
  AddButton(offer, "ReviveBtn", "Revive")->onClick.Add(revive, "ReviveAd");
  play->LevelFailedDG = &failed;
  ls::SceneObject& chase = Panel(canvas, "ChaseFailed");
  AddRetryButtons(chase, play);
  play->LevelFailedMode3 = &chase;
  ls::SceneObject& rate = Panel(canvas, "RateUs");
  AddButton(rate, "RateBtn", "Rate us")->onClick.Add(play, "RateUs");
  play->RATE_US_DAILOG = &rate;

  // Each cut scene hands over to play (or ends the mission) through its
  // cutScene: a skip button, or its own end.
  for (const CutSceneEnd& end : cut_scene_objects) {
    auto* cut = end.object->AddComponent<cutScene>();
    cut->cutscene = end.object;
    cut->CamUi = &canvas;
    cut->MainCanvas = main_canvas;
    cut->Soldier = &soldier;
    cut->audioSource = end.object->AddComponent<ls::AudioSource>();
    cut->first = ls::AudioClip::Create("voice-captain", 1.8f, 330.0f);
    cut->second = ls::AudioClip::Create("voice-base", 1.4f, 294.0f);
    auto* timeline = end.object->AddComponent<ls::Timeline>();
    timeline->duration = end.length;
    timeline->onFinished.Add(cut, end.operation);
    ls::SceneObject& overlay = end.object->CreateChild("Canvas");
    overlay.AddComponent<ls::Canvas>();
    ls::Button* skip = AddButton(overlay, "SkipBtn", "Skip");
    skip->onClick.Add(cut, end.operation);
    Place(*skip->object(), {0.5f, 1}, {0.5f, 1},
          {0, -24});  // clear of the mission screen's read-outs
  }
  // The mission screen shows once the opening hands over.
  canvas.SetActive(false);

  scene.CreateObject("EventSystem").AddComponent<ls::EventSystem>();
  scene.CreateObject("Daylight").AddComponent<ls::SceneLighting>();
}

}  // namespace

// The bullet of bullet time: a small fast trigger with a camera riding
// behind it. Its push at launch sends it at about 2000 m/s (the kit's
// physics step is then 0.6 ms), so 0.2 s of flight reaches 400 m.
ls::SceneObject& BuildBulletTemplate(ls::Scene& scene) {
  ls::SceneObject& bullet = scene.CreateObject("BulletTemplate");
  auto* trigger = bullet.AddComponent<ls::Collider>();
  trigger->shape = ls::ColliderShape::Sphere;
  trigger->radius = 0.03f;
  trigger->isTrigger = true;
  auto* body = bullet.AddComponent<ls::Rigidbody>();
  body->mass = 0.03f;
  body->useGravity = false;
  auto* flight = bullet.AddComponent<BulletSlowMotion>();
  flight->Bullet = &Shape(bullet, "Model", ls::Primitive::Capsule, {0, 0, 0}, {0.03f, 0.12f, 0.03f},
                          {0.85f, 0.65f, 0.2f, 1});
  flight->Bullet->transform().localRotation =
      glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
  ls::SceneObject& view = bullet.CreateChild("BulletCam");
  // Behind and beside the bullet, looking at it: far enough back that the
  // target's fall shows once the view stops where the bullet struck.
  const glm::vec3 behind{0.35f, 0.2f, -2.2f};
  view.transform().localPosition = behind;
  view.transform().localRotation = glm::quatLookAtLH(glm::normalize(-behind), glm::vec3(0, 1, 0));
  auto* camera = view.AddComponent<ls::Camera>();
  camera->depth = 2;  // over the player's and the cut scenes' cameras
  camera->nearClip = 0.02f;
  camera->farClip = 300.0f;
  flight->cam = camera;
  flight->Audio_Source = bullet.AddComponent<ls::AudioSource>();
  flight->HeadShot = ls::AudioClip::Create("head-shot", 0.5f, 1318.0f);
  flight->TimeForDestroy = 0.2f;
  flight->rewardAmount = 1;
  bullet.SetActive(false);
  return bullet;
}

void BuildRescueMissions(ls::Scene& scene) {
  BuildDayMission(scene, Data().rescue);
}
void BuildCampaign(ls::Scene& scene) {
  BuildDayMission(scene, Data().campaign);
}

}  // namespace content
