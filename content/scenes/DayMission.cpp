// The day mission scenes: "GamePlay" (ten rescue levels) and "ComaignMode"
// (the five-level campaign). Both are the same composition of the mission
// prefabs; the levels' numbers and rules come from
// content/data/day_missions.json.
#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "content/GameData.h"
#include "content/prefabs/Attackers.h"
#include "content/prefabs/Barrel.h"
#include "content/prefabs/Crate.h"
#include "content/prefabs/Hostage.h"
#include "content/prefabs/Prefabs.h"
#include "content/prefabs/RocketLauncher.h"
#include "content/scenes/Pieces.h"
#include "content/scenes/Scenes.h"
#include "content/world/AmbientSound.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Lighting.h"
#include "engine/Physics.h"
#include "engine/PrefStore.h"
#include "engine/Ui.h"
#include "game/actors/ZombieDied.h"
#include "game/controls/BulletSlowMotion.h"
#include "game/controls/RotateTowards.h"
#include "game/controls/TargetLook.h"
#include "game/mission/GamePlay.h"
#include "game/mission/LevelCheckPoints.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/Progression.h"
#include "game/settings/DesktopSettings.h"
#include "game/ui/BriefingCeasefire.h"
#include "kits/fps/Walker.h"
#include "kits/fps/Weapon.h"

namespace content {
namespace {

// The mission controller, with its sounds and the store's addresses.
GamePlay* BuildController(ls::Scene& scene, const DayMission& mission,
                          ls::NavMeshSurface* surface) {
  ls::SceneObject& controller = scene.CreateObject("GameController");
  auto* play = controller.AddComponent<GamePlay>();
  controller.AddComponent<ls::AudioSource>();
  play->mode = mission.mode;
  play->meshSurface = surface;
  play->levelFailSound = ls::AudioClip::Create("level-failed", 1.6f, 196.0f);
  play->levelcompleteSound = ls::AudioClip::Create("level-complete", 2.0f, 523.0f);
  play->URLS_OF_Games = Data().store.promotedGames;
  play->storePagePrefix = Data().store.pagePrefix;
  return play;
}

void WirePlayer(GamePlay& play, const PlayerRig& rig) {
  for (fps::Weapon* weapon : rig.weapons) play.weapon.push_back(weapon);
  // The sounds of shots landing, and of the player's steps, each on a source
  // of its own (the weapons' own sources sound their shots).
  for (fps::Weapon* weapon : rig.weapons) {
    weapon->impactAudio = weapon->object()->AddComponent<ls::AudioSource>();
    weapon->impactSound = ls::AudioClip::Create("impact-ground", 0.18f, 900.0f);
    weapon->fleshSound = ls::AudioClip::Create("impact-flesh", 0.2f, 110.0f);
  }
  if (auto* walker = rig.player->GetComponent<fps::Walker>()) {
    walker->stepAudio = rig.player->AddComponent<ls::AudioSource>();
    walker->stepAudio->volume = 0.6f;
    walker->stepSound = ls::AudioClip::Create("step", 0.16f, 120.0f);
  }
  play.Player = rig.player;
  play.fps = rig.character;
  play.playerMainCamera = rig.camera;
}

// Kill rewards: each enemy's death pays through them.
ZombieDied* BuildKillRewards(ls::Scene& scene) {
  ls::SceneObject& rewards = scene.CreateObject("KillRewards");
  rewards.AddComponent<ls::AudioSource>();
  auto* kill_rewards = rewards.AddComponent<ZombieDied>();
  kill_rewards->Clip = ls::AudioClip::Create("cash", 0.4f, 988.0f);
  return kill_rewards;
}

// The objective of the level, which some levels complete by reaching it.
LevelCheckPoints* BuildObjectives(ls::Scene& scene, GamePlay* play) {
  ls::SceneObject& objectives = scene.CreateObject("Objectives");
  objectives.AddComponent<ls::AudioSource>();
  auto* objective = objectives.AddComponent<LevelCheckPoints>();
  objective->ObjectiveCompleteSound = ls::AudioClip::Create("objective", 0.9f, 784.0f);
  objective->game = play;
  return objective;
}

// A rescue level's hostages, crates and barrels, in its root's "Actors",
// shown with the level. A barrel's blast shakes `shaker`.
void BuildLevelActors(ls::SceneObject& level_root, const Actors& actors, size_t level,
                      shake::CameraShaker* shaker) {
  ls::SceneObject& root = level_root.CreateChild("Actors");
  const auto& places = actors.rescueHostages[level];
  for (size_t h = 0; h < places.size(); ++h)
    BuildHostage(root, "Hostage " + std::to_string(h + 1), places[h], actors.hostage);
  ls::SceneObject& pickup = BuildCratePickup(root);
  const auto& crates = actors.rescueCrates[level];
  for (size_t c = 0; c < crates.size(); ++c)
    BuildCrate(root, "Crate " + std::to_string(c + 1), crates[c], pickup);
  const auto& barrels = actors.rescueBarrels[level];
  for (size_t b = 0; b < barrels.size(); ++b)
    BuildBarrel(root, "Barrel " + std::to_string(b + 1), barrels[b], pickup, shaker);
}

// The campaign's rockets: a launcher the player takes in hand as a weapon
// of its own (slot fps::kLauncherSlot, "Select Weapon 11"), to bring down
// helicopters, jets and tankers.
void GiveRocketLauncher(ls::Scene& scene, const PlayerRig& rig) {
  ls::Transform* weapons = rig.eye->transform().Find("Weapons");
  if (!weapons) return;
  const RocketLauncher launcher =
      BuildRocketLauncher(weapons->object(), BuildRocketTemplate(scene));
  auto& slots = rig.switcher->weapons;
  if (slots.size() <= size_t(fps::kLauncherSlot)) slots.resize(size_t(fps::kLauncherSlot) + 1);
  slots[size_t(fps::kLauncherSlot)] = launcher.weapon;
}

// The key that takes the launcher in hand, as the player has bound it.
std::string LauncherKey() {
  const input::Bindings& bindings = DesktopSettings::instance()->bindings;
  const int action = input::Bindings::ActionIndex("Select Weapon 11");
  for (int slot = 0; slot < input::Bindings::kKeySlots; ++slot)
    if (input::Control key = bindings.Get(action, slot); key != input::Control::None)
      return input::ControlName(key);
  return "";
}

// The launcher's button beside the weapons' on the mission screen.
void AddLauncherButton(const MissionScreen& screen, fps::WeaponSwitcher* switcher,
                       const std::string& key) {
  ls::Button* button =
      AddButton(*screen.weaponButtonRow, "Launcher", key.empty() ? "Rockets" : "Rockets " + key);
  button->onClick.Add(switcher, "SelectWeapon", fps::kLauncherSlot);
}

// Per level: its places, its enemies, and the controller's entries for it.
void BuildLevels(GamePlay& play, const LevelParents& parents, const DayMission& mission,
                 const std::vector<LevelPlace>& places, ls::NavMeshSurface* world,
                 const PlayerRig& rig, ZombieDied* kill_rewards, LevelCheckPoints* objective) {
  // Blasts near the player shake the view.
  auto* shaker = rig.eye->AddComponent<shake::CameraShaker>();
  for (size_t i = 0; i < mission.levels.size(); ++i) {
    const DayLevel& data = mission.levels[i];
    LevelRoot level = BuildLevelRoot(parents, data, int(i) + 1,
                                     i < places.size() ? &places[i] : nullptr, world);
    play.Levels.push_back(level.root);
    play.Zombies.push_back(&BuildEnemyGroup(*parents.enemies, "Group " + std::to_string(i + 1),
                                            data, Data().enemyKinds, kill_rewards));
    play.NoOffEnemies.push_back(data.killTarget);
    if (mission.mode == 1)
      BuildLevelActors(*level.root, Data().actors, i, shaker);
    else
      BuildLevelAttackers(*level.root, Data().actors.campaignAttackers[i], *rig.player);
    play.PlayerPos.push_back(level.start);
    rig.route->WayPoints.push_back(level.route);
    if (level.objectiveFound)
      level.objectiveFound->checkPtEvent.Add(objective, "ObjectiveCompleted");
    Details details;
    details.Rewards = data.reward;
    details.PickObjectForWin = level.goal;
    play.LevelDetails.push_back(details);
  }
}

// The cut scenes: each level's opening over the level from above the start
// and, where the level has one, its short end at the goal; then the final
// one after the last level.
void BuildCutScenes(GamePlay& play, ls::SceneObject& parent, const DayMission& mission,
                    const CutSceneCast& cast, fps::PlayerCharacter* character) {
  const CutSceneLengths& lengths = mission.cutScenes;
  for (size_t i = 0; i < mission.levels.size(); ++i) {
    const DayLevel& data = mission.levels[i];
    const std::string n = std::to_string(i + 1);
    play.LevelDetails[i].CutScenes =
        BuildCutScene(parent, "Opening " + n, data.playerStart + glm::vec3(0, 12, -14), data.goal,
                      "Skip", lengths.opening, cast)
            .view;
    play.LevelDetails[i].CutScenes->AddComponent<BriefingCeasefire>()->player = character;
    if (data.shortEndCutScene)
      play.LevelDetails[i].SmallCutScen =
          BuildCutScene(parent, "Closing " + n, data.goal + glm::vec3(6, 4, -6), data.goal,
                        "SkipSecond", lengths.shortEnd, cast)
              .view;
  }
  const glm::vec3 last_goal = mission.levels.back().goal;
  character->CutSceneLast =
      BuildCutScene(parent, "Final", last_goal + glm::vec3(0, 3, -8), last_goal, "LevelComplete",
                    lengths.final, cast, CutSceneMotion::Approach)
          .view;
}

// The soldier the last level's end shows, and the ambience, both hidden.
void BuildSoldierAndAmbience(ls::Scene& scene, GamePlay& play) {
  ls::SceneObject& soldier = scene.CreateObject("Commando");
  Shape(soldier, "Body", ls::Primitive::Capsule, {0, 0.9f, 0}, {0.6f, 1.8f, 0.6f},
        {0.2f, 0.25f, 0.6f, 1});
  soldier.SetActive(false);
  play.Soldier = &soldier;
  ls::SceneObject& ambience = scene.CreateObject("EnvironmentSounds");
  auto* wind = ambience.AddComponent<ls::AudioSource>();
  wind->clip = ls::AudioClip::Create("wind", 4.0f, 80.0f);
  wind->loop = true;
  wind->playOnAwake = true;
  wind->volume = 0.5f;
  // The mission's own music, under the wind.
  auto* music = ambience.AddComponent<ls::AudioSource>();
  music->clip = ls::AudioClip::Create("mission-music", 16.0f, 147.0f);
  music->loop = true;
  music->playOnAwake = true;
  music->volume = 0.2f;
  ambience.AddComponent<AmbientSound>();
  ambience.SetActive(false);
  play.SoundsOfEnvironment = &ambience;
}

void WireScreen(GamePlay& play, const MissionScreen& screen, ZombieDied* kill_rewards,
                LevelCheckPoints* objective) {
  kill_rewards->Cash = screen.cash;
  objective->Objective = screen.objective;
  objective->ObjectiveComplete = screen.objectiveComplete;
  play.timer = screen.timer;
  play.TotalZombies = screen.kills;
  play.HealthSlider = screen.health;
  play.LevelStory = screen.story;
  for (ls::SceneObject* button : screen.weaponButtons) play.WeaponBtn.push_back(button);
  for (ls::SceneObject* lock : screen.weaponLocks) play.LocksOfWeapons.push_back(lock);
}

// The briefing types the story of the level being played, and the
// objective names what that level sends the player to find; with the rocket
// launcher, also how to take it in hand.
void TellTheLevel(const MissionScreen& screen, const DayMission& mission, bool rockets) {
  if (mission.levels.empty()) return;
  const int last = int(mission.levels.size()) - 1;
  const int level = std::clamp(ls::PrefStore::GetInt(keys::kSelectedLevel), 0, last);
  screen.story->text = GamePlay::StoryOf(level);
  screen.objective->text = mission.levels[size_t(level)].objectiveToFind
                               ? LevelCheckPoints::TaskOf(level)
                               : "Kill all the enemies";
  if (!rockets) return;
  const std::string key = LauncherKey();
  screen.objective->text += "; rockets for the aircraft and tankers: " +
                            (key.empty() ? std::string("the Rockets button") : "press " + key);
}

void WirePanels(GamePlay& play, const MissionPanels& panels) {
  play.PauseStory = panels.pauseStory;
  play.PauseDG = panels.pause;
  // The campaign's result shows on its own panel.
  const bool campaign = play.mode == 2;
  play.levelReward = campaign ? panels.campaignReward : panels.reward;
  play.HeadShotsText = panels.headShots;
  play.TotalText = campaign ? panels.campaignTotal : panels.total;
  play.RewardButton = panels.doubleReward;
  play.LevelCompleteDG = panels.complete;
  play.LevelCompleteMode3 = panels.completeCampaign;
  play.GameCompleteDG = panels.gameComplete;
  play.TimeOverDG = panels.timeOver;
  play.ReviveText = panels.reviveText;
  play.CircleOfRevive = panels.reviveRing;
  play.LevelFailedDG = panels.failed;
  play.LevelFailedMode3 = panels.chaseFailed;
  play.RATE_US_DAILOG = panels.rateUs;
}

// What each level's note says as play starts; the first level's note also
// stages the aim and shoot hints, which its opening's cutScene knows of.
void BuildOpeningNotes(GamePlay& play, ls::SceneObject& screen, const DayMission& mission) {
  std::vector<ls::SceneObject*> openings;
  std::vector<std::string> captions;
  const bool campaign = mission.mode == progression::kCampaign;
  for (size_t i = 0; i < mission.levels.size(); ++i) {
    openings.push_back(play.LevelDetails[i].CutScenes.get());
    const std::string n = std::to_string(i + 1);
    captions.push_back(campaign ? "Chapter " + n + ": take down " +
                                      std::to_string(mission.levels[i].killTarget) + " of them"
                                : "Level " + n + ": clear their positions");
  }
  const LevelIntro intro = BuildLevelIntro(screen, openings, captions);
  if (auto* first = openings.front()->GetComponent<cutScene>()) {
    first->aimText = intro.aimText;
    first->shootText = intro.shootText;
  }
}

// Enemies keep facing the player; the commando turns to the player as he shows.
void FaceThePlayer(GamePlay& play, const PlayerRig& rig) {
  for (const auto& group : play.Zombies)
    for (int e = 0; e < group->transform().childCount(); ++e)
      group->transform().GetChild(e)->object().AddComponent<TargetLook>();
  auto* turn = play.Soldier->AddComponent<RotateTowards>();
  turn->target = rig.player;
}

void BuildDayMission(ls::Scene& scene, const DayMission& mission,
                     const std::vector<LevelPlace>& places) {
  const Loadout& loadout = Data().loadout;
  ls::NavMeshSurface* surface = BuildWorld(scene, places.size() < mission.levels.size());
  GamePlay* play = BuildController(scene, mission, surface);
  const PlayerRig rig = BuildPlayerRig(scene, loadout);
  WirePlayer(*play, rig);
  ZombieDied* kill_rewards = BuildKillRewards(scene);
  LevelCheckPoints* objective = BuildObjectives(scene, play);
  const LevelParents parents = BuildLevelParents(scene);
  BuildLevels(*play, parents, mission, places, surface, rig, kill_rewards, objective);
  const bool rockets = mission.mode == progression::kCampaign;
  if (rockets) GiveRocketLauncher(scene, rig);
  BuildSoldierAndAmbience(scene, *play);
  FaceThePlayer(*play, rig);

  const MissionScreen screen = BuildMissionScreen(scene, play, rig, loadout.shopGuns);
  WireScreen(*play, screen, kill_rewards, objective);
  TellTheLevel(screen, mission, rockets);
  if (rockets) AddLauncherButton(screen, rig.switcher, LauncherKey());
  WirePanels(*play, BuildMissionPanels(*screen.canvas, play));
  // Each cut scene hands over to play (or ends the mission) through its
  // cutScene: a skip button, or its own end.
  const CutSceneCast cast{screen.canvas, screen.mainCanvas, play->Soldier.get()};
  BuildCutScenes(*play, *parents.cutScenes, mission, cast, rig.character);
  BuildOpeningNotes(*play, *screen.canvas, mission);
  // The mission screen shows once the opening hands over.
  screen.canvas->SetActive(false);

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
  // In flight the view drifts round beside the bullet; on impact it holds.
  static const std::shared_ptr<const ls::AnimatorController> drift = [] {
    auto clip = std::make_shared<ls::AnimationClip>("fly-by", 0.06f, false);
    clip->Key("", 0.0f, {0, 0, 0}).Key("", 0.06f, {0, -12, 0}, {0.35f, 0.0f, 0.5f});
    auto controller = std::make_shared<ls::AnimatorController>();
    controller->AddState("FlyBy", clip);
    return controller;
  }();
  view.AddComponent<ls::Animator>()->controller = drift;
  flight->Audio_Source = bullet.AddComponent<ls::AudioSource>();
  flight->HeadShot = ls::AudioClip::Create("head-shot", 0.5f, 1318.0f);
  flight->TimeForDestroy = 0.2f;
  flight->rewardAmount = 1;
  bullet.SetActive(false);
  return bullet;
}

void BuildRescueMissions(ls::Scene& scene) {
  BuildDayMission(scene, Data().rescue, Data().places.rescue);
}
void BuildCampaign(ls::Scene& scene) {
  BuildDayMission(scene, Data().campaign, Data().places.campaign);
}

}  // namespace content
