#include "content/prefabs/MissionScreen.h"

#include "content/scenes/Pieces.h"
#include "engine/Audio.h"
#include "game/ui/AnimatedDailog.h"
#include "kits/fps/AmmoCounter.h"
#include "kits/input/TouchControls.h"

namespace content {
namespace {

input::TouchButton* AddTouchButton(ls::SceneObject& parent, std::string name,
                                   std::string input_name) {
  ls::SceneObject& o = parent.CreateChild(std::move(name));
  o.AddComponent<ls::Image>()->sprite = "round-button";
  auto* button = o.AddComponent<input::TouchButton>();
  button->inputName = std::move(input_name);
  return button;
}

void AddReadouts(MissionScreen& screen, ls::Component* mission) {
  ls::SceneObject& canvas = *screen.canvas;
  screen.cash = AddLabel(canvas, "CashLabel", "0");
  Place(*screen.cash->object(), {0, 0}, {0, 0}, {12, 12});
  screen.objective = AddLabel(canvas, "ObjectiveText", "Find the way to your target");
  Place(*screen.objective->object(), {0.5f, 0}, {0.5f, 0}, {0, 12});
  ls::SceneObject& objective_done = canvas.CreateChild("ObjectiveComplete");
  AddLabel(objective_done, "Text", "Objective complete");
  objective_done.SetActive(false);
  Place(objective_done, {0.5f, 0.3f}, {0.5f, 0.5f});
  screen.objectiveComplete = &objective_done;
  ls::Button* pause_button = AddButton(canvas, "PauseBtn", "Pause");
  pause_button->onClick.Add(mission, "Pause");
  Place(*pause_button->object(), {1, 0}, {1, 0}, {-12, 12});
  screen.timer = AddLabel(canvas, "Timer", "08 : 00");
  Place(*screen.timer->object(), {0.5f, 0}, {0.5f, 0}, {0, 64});
  screen.kills = AddLabel(canvas, "Kills", "0 / 0");
  Place(*screen.kills->object(), {1, 0}, {1, 0}, {-12, 60});
  ls::SceneObject& health = canvas.CreateChild("HealthBar");
  screen.health = health.AddComponent<ls::Slider>();
  Place(health, {0, 0}, {0, 0}, {12, 64});
}

// The briefing, typed out with a sound; it closes once it has been read.
void AddStoryPanel(MissionScreen& screen) {
  ls::SceneObject& story_panel = screen.canvas->CreateChild("StoryPanel");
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
  dialog->onWritingComplete.AddListener([panel = ls::Ref<ls::SceneObject>(&story_panel)] {
    if (panel) panel->SetActive(false);
  });
  AddButton(story_panel, "SkipBtn", "Skip")->onClick.AddObjectArgument(dialog, "Skip", story);
  AddButton(story_panel, "OkBtn", "OK")->onClick.Add(dialog, "TextComplete");
  screen.story = story;
}

// Five weapon buttons and the grenade's (hidden), and a lock per shop gun.
void AddWeaponButtons(MissionScreen& screen, int shop_guns) {
  ls::SceneObject& weapon_buttons = screen.canvas->CreateChild("WeaponButtons");
  Place(weapon_buttons, {1, 1}, {1, 1}, {-12, -12});
  screen.weaponButtonRow = &weapon_buttons;
  for (int b = 0; b < 6; ++b) {
    ls::Button* button =
        AddButton(weapon_buttons, b == 5 ? "Grenade" : "Weapon " + std::to_string(b + 1),
                  b == 5 ? "Grenade" : std::to_string(b + 1));
    screen.weaponButtons.push_back(button->object());
  }
  screen.weaponButtons[5]->SetActive(false);
  ls::SceneObject& locks = screen.canvas->CreateChild("WeaponLocks");
  Place(locks, {1, 1}, {1, 1}, {-12, -60});
  for (int g = 0; g < shop_guns; ++g) {
    ls::SceneObject& lock = locks.CreateChild("Lock " + std::to_string(g + 1));
    lock.AddComponent<ls::Image>()->sprite = "lock";
    screen.weaponLocks.push_back(&lock);
  }
}

// The sticks and buttons; returns the ones a zoomed view hides.
std::vector<ls::Ref<ls::SceneObject>> AddTouchControls(ls::SceneObject& canvas,
                                                       InputControl* bridge) {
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
  return {&crouch, &jump};
}

// The zoom slider and scope of every shop gun, and the sight in the middle
// of the view that the scope replaces.
void AddScopeView(MissionScreen& screen, InputControl* bridge, int shop_guns,
                  const std::vector<ls::Ref<ls::SceneObject>>& hidden_when_zoomed) {
  ls::SceneObject& canvas = *screen.canvas;
  ls::SceneObject& scope_view = canvas.CreateChild("ScopeView");
  Place(scope_view, {1, 0.5f}, {1, 0.5f}, {-12, 80});
  for (int g = 0; g < shop_guns; ++g) {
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
    bridge->Sliders.push_back(&slider);
    bridge->Scopes.push_back(&scope);
  }
  ls::SceneObject& crosshair = canvas.CreateChild("Crosshair");
  crosshair.AddComponent<ls::Image>()->sprite = "crosshair";
  bridge->hideZomedUI = {screen.weaponButtonRow};
  for (const auto& o : hidden_when_zoomed) bridge->hideZomedUI.push_back(o);
  bridge->hideZomedUI.push_back(&crosshair);
  ls::SceneObject& hit_marker = canvas.CreateChild("HitMarker");
  hit_marker.AddComponent<ls::Image>()->sprite = "hitmarker";
  hit_marker.SetActive(false);
  bridge->HitMarker = &hit_marker;
}

}  // namespace

MissionScreen BuildMissionScreen(ls::Scene& scene, ls::Component* mission, const PlayerRig& rig,
                                 int shop_guns) {
  MissionScreen screen;
  ls::SceneObject& canvas = scene.CreateObject("CamUi");
  screen.canvas = &canvas;
  screen.mainCanvas = canvas.AddComponent<ls::Canvas>();
  rig.bridge->missionScreen = &canvas;
  AddReadouts(screen, mission);
  rig.character->healthBar = screen.health;
  AddStoryPanel(screen);
  AddWeaponButtons(screen, shop_guns);
  const auto hidden_when_zoomed = AddTouchControls(canvas, rig.bridge);
  AddScopeView(screen, rig.bridge, shop_guns, hidden_when_zoomed);
  auto* ammo = canvas.CreateChild("Ammo").AddComponent<fps::AmmoCounter>();
  ammo->label = AddLabel(*ammo->object(), "Rounds");
  ammo->switcher = rig.switcher;
  Place(*ammo->object(), {1, 1}, {1, 1}, {-12, -156});
  return screen;
}

}  // namespace content
