/*
 * Builds the canvas seen during play and joins its widgets to the player rig and the mission.
 * BuildMissionScreen makes the canvas first, then runs the helpers in an order that matters,
 * because later ones use what earlier ones left in MissionScreen: the health bar goes on to the
 * character, and the weapon row and some touch buttons join the list of things a zoomed view
 * hides. Touch controls, scopes and sliders are handed to the rig's input bridge, while the
 * read-outs are returned for others to update.
 */
#include "content/prefabs/MissionScreen.h"

#include "content/scenes/Pieces.h"
#include "engine/Audio.h"
#include "game/ui/AnimatedDailog.h"
#include "game/ui/BriefingCeasefire.h"
#include "game/ui/DeathEffect.h"
#include "game/ui/HitFlash.h"
#include "kits/fps/AmmoCounter.h"
#include "kits/input/TouchControls.h"

namespace content {
namespace {

// The object's name and the input name are separate: the first labels it under its parent, the
// second is what the button reports as, so it must match the name the input is read by.
input::TouchButton* AddTouchButton(ls::SceneObject& parent, std::string name,
                                   std::string input_name) {
  ls::SceneObject& o = parent.CreateChild(std::move(name));
  o.AddComponent<ls::Image>()->sprite = "round-button";
  auto* button = o.AddComponent<input::TouchButton>();
  button->inputName = std::move(input_name);
  return button;
}

// A read-out in a place of its own: a caption over its value.
ls::SceneObject& Readout(ls::SceneObject& canvas, std::string name, std::string caption,
                         glm::vec2 anchor, glm::vec2 pivot, glm::vec2 offset) {
  ls::SceneObject& box = canvas.CreateChild(std::move(name));
  AddLabel(box, "Caption", std::move(caption));
  Place(box, anchor, pivot, offset);
  return box;
}

// `screen.canvas` must be set before this runs, as it is dereferenced at once.
void AddReadouts(MissionScreen& screen, ls::Component* mission) {
  ls::SceneObject& canvas = *screen.canvas;
  screen.cash =
      AddLabel(Readout(canvas, "Cash", "Cash", {0, 0}, {0, 0}, {12, 12}), "CashLabel", "0");
  // The objective at the top, below where the ad networks' banner shows; the
  // read-outs down the sides.
  screen.objective = AddLabel(canvas, "ObjectiveText", "Find the way to your target");
  // Anchor and pivot run from 0 to 1 with y growing downwards, and the offset is added to that:
  // {0.5, 0} with {0, 40} centres the label 40 units below the top edge.
  Place(*screen.objective->object(), {0.5f, 0}, {0.5f, 0}, {0, 40});
  ls::SceneObject& objective_done = canvas.CreateChild("ObjectiveComplete");
  AddLabel(objective_done, "Text", "Objective complete");
  objective_done.SetActive(false);
  Place(objective_done, {0.5f, 0.3f}, {0.5f, 0.5f});
  screen.objectiveComplete = &objective_done;
  ls::Button* pause_button = AddButton(canvas, "PauseBtn", "Pause");
  pause_button->onClick.Add(mission, "Pause");
  // Anchored at the right edge, so a negative x moves inwards. The right side reads down by
  // offset, not by order of creation: pause at 12, kills at 60, time at 162.
  Place(*pause_button->object(), {1, 0}, {1, 0}, {-12, 12});
  screen.timer = AddLabel(Readout(canvas, "Time", "Time left", {1, 0}, {1, 0}, {-12, 162}), "Timer",
                          "08 : 00");
  screen.kills =
      AddLabel(Readout(canvas, "KillCount", "Kills", {1, 0}, {1, 0}, {-12, 60}), "Kills", "0 / 0");
  // The bar is a child of the captioned box, so that placing the box moves both together.
  ls::SceneObject& health =
      Readout(canvas, "Health", "Health", {0, 0}, {0, 0}, {12, 116}).CreateChild("HealthBar");
  screen.health = health.AddComponent<ls::Slider>();
  screen.health->interactable = false;  // a read-out, not a control
}

// The briefing, typed out with a sound; it closes once it has been read.
void AddStoryPanel(MissionScreen& screen, fps::PlayerCharacter* player) {
  ls::SceneObject& story_panel = screen.canvas->CreateChild("StoryPanel");
  story_panel.AddComponent<BriefingCeasefire>()->player = player;
  Place(story_panel, {0.5f, 0.22f}, {0.5f, 0});
  ls::Label* story =
      AddLabel(story_panel, "Story", "Captain, the area is hostile. Clear it and report back.");
  auto* dialog = story->object()->AddComponent<AnimatedDailog>();
  dialog->textArea = story;
  dialog->Strings = {""};
  ls::SceneObject& typing = story_panel.CreateChild("TypingSound");
  auto* typing_sound = typing.AddComponent<ls::AudioSource>();
  typing_sound->clip = ls::AudioClip::Create("typing", 0.08f, 1200.0f);
  // Looped so that the clip's own length doesn't limit how long the typing can sound; the object
  // starts inactive, apart from the panel, so the sound can be switched separately.
  typing_sound->loop = true;
  typing.SetActive(false);
  dialog->Audio = typing_sound;
  // The listener holds a Ref and tests it before use, because the dialog may finish after the
  // panel has been destroyed; a captured raw pointer could not be tested for that.
  dialog->onWritingComplete.AddListener([panel = ls::Ref<ls::SceneObject>(&story_panel)] {
    if (panel) panel->SetActive(false);
  });
  // Neither button hides the panel directly. Both go to the dialog, and the panel closes here when
  // onWritingComplete fires.
  AddButton(story_panel, "SkipBtn", "Skip")->onClick.AddObjectArgument(dialog, "Skip", story);
  AddButton(story_panel, "OkBtn", "OK")->onClick.Add(dialog, "TextComplete");
  screen.story = story;
}

// Five weapon buttons (slots 1 to 5, as the keys 1 to 5) and the grenade's
// (hidden); a lock per shop gun, on its button where it has one.
void AddWeaponButtons(MissionScreen& screen, fps::WeaponSwitcher* switcher, int shop_guns) {
  ls::SceneObject& weapon_buttons = screen.canvas->CreateChild("WeaponButtons");
  Place(weapon_buttons, {1, 1}, {1, 1}, {-12, -12});
  screen.weaponButtonRow = &weapon_buttons;
  // Entries 0 to 4 are the numbered weapons and pass b + 1, so b = 0 makes "Weapon 1" and selects
  // 1. Entry 5 is the grenade, which passes 10 and not 6.
  for (int b = 0; b < 6; ++b) {
    ls::Button* button =
        AddButton(weapon_buttons, b == 5 ? "Grenade" : "Weapon " + std::to_string(b + 1),
                  b == 5 ? "Grenade" : std::to_string(b + 1));
    button->onClick.Add(switcher, "SelectWeapon", b == 5 ? 10 : b + 1);
    screen.weaponButtons.push_back(button->object());
  }
  // Index 5 is the grenade because it was added last; changing the number of buttons in the loop
  // means changing this index too.
  screen.weaponButtons[5]->SetActive(false);
  ls::SceneObject& locks = screen.canvas->CreateChild("WeaponLocks");
  Place(locks, {1, 1}, {1, 1}, {-12, -60});
  // Gun 0 puts its lock on entry 1, "Weapon 2", and gun 3 on entry 4, "Weapon 5". For gun 4 the
  // test 5 < 5 fails, so its lock goes to the separate row instead of the grenade's button.
  // Whatever the parent, weaponLocks[g] belongs to shop gun g. The locks start shown.
  for (int g = 0; g < shop_guns; ++g) {
    // Shop gun g is slot g + 2, on button g + 2 (entry g + 1).
    ls::SceneObject& parent = size_t(g) + 1 < 5 ? *screen.weaponButtons[size_t(g) + 1] : locks;
    ls::SceneObject& lock = parent.CreateChild("Lock " + std::to_string(g + 1));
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
  // Zoom is in neither ButtonArray nor the returned list, so that list doesn't hide it while the
  // view is zoomed.
  bridge->ZoomButton = AddTouchButton(controls, "Zoom", "Zoom")->object();
  ls::SceneObject& sprint = controls.CreateChild("Sprint");
  sprint.AddComponent<ls::Image>()->sprite = "round-button";
  auto* sprint_pointer = sprint.AddComponent<ls::PointerHandler>();
  // Sprinting lasts as long as the finger is down, so it needs both events; with the press alone
  // nothing here would end it. The names are matched as text and must be kept exactly as the
  // bridge spells them.
  sprint_pointer->onPointerDown.Add(bridge, "PointewDownSprint");
  sprint_pointer->onPointerUp.Add(bridge, "PointerUPSprint");
  Place(controls, {1, 0.5f}, {1, 0.5f}, {-12, 0});
  ls::Button* reload = AddButton(controls, "Reload", "Reload");
  reload->onClick.Add(bridge, "Reload");
  // The order is crouch, fire, jump, reload; keep it, since code that picks a button by index
  // relies on it.
  bridge->ButtonArray = {&crouch, &fire, &jump, reload->object()};

  ls::Button* gun_switch = AddButton(canvas, "GunSwitch", "Guns");
  bridge->GunSwitchButton = gun_switch->object();
  Place(*gun_switch->object(), {1, 1}, {1, 1}, {-12, -108});
  // Fire, reload and the sticks are left out, so the player can still aim and shoot while zoomed.
  return {&crouch, &jump};
}

// The zoom slider and scope of every shop gun, and the sight in the middle
// of the view that the scope replaces.
void AddScopeView(MissionScreen& screen, const PlayerRig& rig, int shop_guns,
                  const std::vector<ls::Ref<ls::SceneObject>>& hidden_when_zoomed) {
  ls::SceneObject& canvas = *screen.canvas;
  InputControl* bridge = rig.bridge;
  ls::SceneObject& scope_view = canvas.CreateChild("ScopeView");
  Place(scope_view, {1, 0.5f}, {1, 0.5f}, {-12, 80});
  // One slider and one scope are added per gun in the same pass, so entry g of both lists belongs
  // to shop gun g, the order in which the rig fills the bridge's Snipers. Adding to one list alone
  // would shift the pairs.
  for (int g = 0; g < shop_guns; ++g) {
    const std::string n = std::to_string(g + 1);
    ls::SceneObject& slider = scope_view.CreateChild("ZoomSlider " + n);
    auto* zoom = slider.AddComponent<ls::Slider>();
    zoom->minValue = 1.0f;
    zoom->maxValue = 8.0f;
    // Sets the starting zoom of 2, within the range of 1 to 8, without raising a change event, so
    // that building the screen doesn't count as the player moving the slider.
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
  // Starts the list afresh and needs weaponButtonRow, so AddWeaponButtons must have run by now.
  bridge->hideZomedUI = {screen.weaponButtonRow};
  for (const auto& o : hidden_when_zoomed) bridge->hideZomedUI.push_back(o);
  bridge->hideZomedUI.push_back(&crosshair);
  // The guide arrow hangs from the player and not from this canvas, so it has to be listed
  // separately; a rig without a route or an arrow is skipped.
  if (rig.route && rig.route->Arrow) bridge->hideZomedUI.push_back(rig.route->Arrow);
  ls::SceneObject& hit_marker = canvas.CreateChild("HitMarker");
  hit_marker.AddComponent<ls::Image>()->sprite = "hitmarker";
  hit_marker.SetActive(false);
  // Left out of hideZomedUI, so a hit can be marked through the scope as well.
  bridge->HitMarker = &hit_marker;
}

// A hit taken flashes red at the screen's edge towards the shooter; a fall
// takes the view to the ground before the failure panel.
void AddHitFeedback(ls::SceneObject& canvas, const PlayerRig& rig) {
  ls::SceneObject& hit = canvas.CreateChild("HitFlash");
  auto* flash = hit.AddComponent<HitFlash>();
  flash->player = rig.character;
  flash->flash = hit.AddComponent<ls::Image>();
  flash->flash->sprite = "hitflash";
  flash->flash->fillAmount = 0.0f;
  // The image is disabled rather than its object, because HitFlash sits on the same object and has
  // to stay active to react to a hit. DeathEffect below is set up the same way.
  flash->flash->SetEnabled(false);
  flash->audio = hit.AddComponent<ls::AudioSource>();
  flash->hurtSound = ls::AudioClip::Create("hurt", 0.2f, 220.0f);
  ls::SceneObject& death = canvas.CreateChild("DeathEffect");
  auto* effect = death.AddComponent<DeathEffect>();
  effect->player = rig.character;
  effect->eye = rig.eye;
  effect->shade = death.AddComponent<ls::Image>();
  effect->shade->sprite = "death";
  effect->shade->fillAmount = 0.0f;
  effect->shade->SetEnabled(false);
  effect->audio = death.AddComponent<ls::AudioSource>();
  effect->fallSound = ls::AudioClip::Create("fall", 0.9f, 98.0f);
}

}  // namespace

// `rig` is const, but what it points to is changed: the bridge and the character both receive
// parts of this screen.
MissionScreen BuildMissionScreen(ls::Scene& scene, ls::Component* mission, const PlayerRig& rig,
                                 int shop_guns) {
  MissionScreen screen;
  ls::SceneObject& canvas = scene.CreateObject("CamUi");
  screen.canvas = &canvas;
  screen.mainCanvas = canvas.AddComponent<ls::Canvas>();
  rig.bridge->missionScreen = &canvas;
  AddReadouts(screen, mission);
  // Must follow AddReadouts, which creates the slider; before that the pointer is still null.
  rig.character->healthBar = screen.health;
  AddStoryPanel(screen, rig.character);
  AddWeaponButtons(screen, rig.switcher, shop_guns);
  const auto hidden_when_zoomed = AddTouchControls(canvas, rig.bridge);
  AddScopeView(screen, rig, shop_guns, hidden_when_zoomed);
  AddHitFeedback(canvas, rig);
  auto* ammo = canvas.CreateChild("Ammo").AddComponent<fps::AmmoCounter>();
  ammo->caption = AddLabel(*ammo->object(), "Weapon");
  ammo->label = AddLabel(*ammo->object(), "Rounds");
  ammo->switcher = rig.switcher;
  // The lower right corner is stacked in steps of 48: weapon buttons at -12, spare locks at -60,
  // the gun switch at -108 and the rounds here at -156.
  Place(*ammo->object(), {1, 1}, {1, 1}, {-12, -156});
  return screen;
}

}  // namespace content
