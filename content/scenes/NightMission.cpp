// The night destroy missions, scene "GamePlayNM": ten levels in the dark
// (some in the rain), each cleared of its enemies before the bomb run. The
// same composition of the mission prefabs as the day's, over
// content/data/night_missions.json.
#include <glm/gtc/quaternion.hpp>

#include "content/GameData.h"
#include "content/prefabs/BombRun.h"
#include "content/prefabs/Prefabs.h"
#include "content/scenes/Pieces.h"
#include "content/scenes/Scenes.h"
#include "content/world/Layout.h"
#include "content/world/World.h"
#include "engine/Audio.h"
#include "engine/Lighting.h"
#include "engine/MeshShape.h"
#include "engine/Ui.h"
#include "game/actors/ZombieDied.h"
#include "game/mission/GamePlayNM.h"
#include "game/mission/PlayerMissionHooks.h"
#include "game/profile/Tags.h"
#include "game/ui/BlastRefHolder.h"
#include "game/ui/BriefingCeasefire.h"

namespace content {
namespace {

GamePlayNM* BuildController(ls::Scene& scene, ls::NavMeshSurface* surface) {
  ls::SceneObject& controller = scene.CreateObject("GameController");
  auto* night = controller.AddComponent<GamePlayNM>();
  controller.AddComponent<ls::AudioSource>();
  night->meshSurface = surface;
  night->levelFailSound = ls::AudioClip::Create("level-failed", 1.6f, 196.0f);
  night->levelcompleteSound = ls::AudioClip::Create("level-complete", 2.0f, 523.0f);
  night->URLS_OF_Games = Data().store.promotedGames;
  night->storePagePrefix = Data().store.pagePrefix;
  return night;
}

// The player, with the rain under the eye, off until the level's weather calls for it.
void WirePlayer(GamePlayNM& night, const PlayerRig& rig) {
  for (fps::Weapon* weapon : rig.weapons) night.weapon.push_back(weapon);
  night.Player = rig.player;
  night.fps = rig.character;
  night.playerMainCamera = rig.camera;
  ls::SceneObject& rain = rig.eye->CreateChild("HR_Rain");
  rain.AddComponent<ls::Rain>();
  rain.SetActive(false);
}

// Kill rewards: each enemy's death pays through them.
ZombieDied* BuildKillRewards(ls::Scene& scene) {
  ls::SceneObject& rewards = scene.CreateObject("KillRewards");
  rewards.AddComponent<ls::AudioSource>();
  auto* kill_rewards = rewards.AddComponent<ZombieDied>();
  kill_rewards->Clip = ls::AudioClip::Create("cash", 0.4f, 988.0f);
  return kill_rewards;
}

// The night's mission screen: its read-outs and controls gathered under
// "GPCanvas", which the bomb scenes hide, so that the panels beside it on
// "CamUi" still show over the blast. There is no briefing at night.
ls::SceneObject& GatherControls(const MissionScreen& screen) {
  ls::Transform& canvas = screen.canvas->transform();
  std::vector<ls::Transform*> controls;
  for (int i = 0; i < canvas.childCount(); ++i) controls.push_back(canvas.GetChild(i));
  ls::SceneObject& gp_canvas = screen.canvas->CreateChild("GPCanvas");
  for (ls::Transform* control : controls) control->SetParent(&gp_canvas.transform(), false);
  if (ls::Transform* briefing = screen.story->transform().parent())
    briefing->object().SetActive(false);
  screen.objective->text = "Clear the area, then plant the bomb";
  return gp_canvas;
}

void WireScreen(GamePlayNM& night, const MissionScreen& screen, ZombieDied* kill_rewards) {
  kill_rewards->Cash = screen.cash;
  night.timer = screen.timer;
  night.TotalZombies = screen.kills;
  night.HealthSlider = screen.health;
  for (ls::SceneObject* lock : screen.weaponLocks) night.LocksOfWeapons.push_back(lock);
}

void WirePanels(GamePlayNM& night, const MissionPanels& panels) {
  // At night the total is the mission's credit, not the balance.
  if (ls::Transform* caption = panels.complete->transform().Find("TotalCaption"))
    caption->object().GetComponent<ls::Label>()->text = "Mission total";
  night.PauseStory = panels.pauseStory;
  night.PauseDG = panels.pause;
  night.levelReward = panels.reward;
  night.HeadShotsText = panels.headShots;
  night.TotalText = panels.total;
  night.RewardButton = panels.doubleReward;
  night.LevelCompleteDG = panels.complete;
  night.GameCompleteDG = panels.gameComplete;
  night.TimeOverDG = panels.timeOver;
  night.ReviveText = panels.reviveText;
  night.CircleOfRevive = panels.reviveRing;
  night.LevelFailedDG = panels.failed;
  night.RATE_US_DAILOG = panels.rateUs;
}

// Where the place's cover may not stand: the lines from the start to each
// enemy, to the bomb and on to the plant site.
world::Layout NightLayout(const NightLevel& level) {
  world::Layout layout;
  layout.start = level.playerStart;
  layout.enemies = level.enemies;
  layout.goal = level.plantSite;
  for (const NightBuilding& b : level.buildings) layout.blocks.push_back({b.position, b.size});
  layout.points = {level.bombDrop, level.plantSite};
  layout.Settle();
  return layout;
}

// Level `n`'s buildings, under a root shown only while it is played; with a
// place, they stand in it as its houses (their boxes still block), and its
// ground stands in for the mission's.
ls::SceneObject& BuildLevelRoot(const LevelParents& parents, const NightLevel& level,
                                const std::string& n, const LevelPlace* place,
                                ls::NavMeshSurface& world) {
  ls::SceneObject& root = parents.levels->CreateChild("Level " + n);
  for (size_t b = 0; b < level.buildings.size(); ++b) {
    ls::SceneObject& building =
        Shape(root, "Building " + std::to_string(b + 1), ls::Primitive::Box,
              level.buildings[b].position, level.buildings[b].size, {0.36f, 0.36f, 0.4f, 1});
    Solid(building);
    if (place) building.GetComponent<ls::MeshShape>()->SetEnabled(false);
  }
  if (place) {
    BuildPlace(root.CreateChild("Place"), *place, NightLayout(level));
    ShowWithLevel(root, nullptr, world);
  }
  root.SetActive(false);
  return root;
}

// The player's start, and the arrow's way: to the bomb, then to the plant site.
ls::SceneObject& BuildStartAndRoute(const LevelParents& parents, const NightLevel& level,
                                    const std::string& n, CheckPoints& route) {
  ls::SceneObject& start = parents.starts->CreateChild("Start " + n);
  start.transform().localPosition = level.playerStart;
  start.transform().localRotation =
      glm::angleAxis(glm::radians(level.playerYaw), glm::vec3(0, 1, 0));
  ls::SceneObject& way = parents.routes->CreateChild("Route " + n);
  const glm::vec3 points[2] = {level.bombDrop, level.plantSite};
  for (int w = 0; w < 2; ++w) {
    ls::SceneObject& point = way.CreateChild("Waypoint " + std::to_string(w + 1));
    point.tag = tags::kWaypoint;
    point.transform().localPosition = points[w];
    Volume(point, {4, 4, 4})->SetEnabled(w == 0);
  }
  way.SetActive(false);
  route.WayPoints.push_back(&way);
  return start;
}

// The level's enemies, "Enemy 1" onwards, each paying its kind's reward.
ls::SceneObject& BuildEnemies(const LevelParents& parents, const NightLevel& level,
                              const std::string& n, ls::Component* kill_rewards) {
  ls::SceneObject& group = parents.enemies->CreateChild("Group " + n);
  for (size_t e = 0; e < level.enemies.size(); ++e) {
    const EnemyKind& kind = Data().enemyKinds[size_t(level.enemyKinds[e])];
    Enemy enemy = BuildEnemy(group, "Enemy " + std::to_string(e + 1), level.enemies[e], kind);
    enemy.health->onDeath.Add(kill_rewards, KillRewardOperation(kind));
  }
  group.SetActive(false);
  return group;
}

// Per level: its places, its enemies, its opening over the target, its bomb
// run; each blast takes its level's depot.
void BuildLevels(ls::Scene& scene, GamePlayNM& night, const LevelParents& parents,
                 ls::NavMeshSurface& world, const PlayerRig& rig, ZombieDied* kill_rewards,
                 const CutSceneCast& cast) {
  const NightMission& mission = Data().night;
  auto* blasted = scene.CreateObject("BlastRefs").AddComponent<BlastRefHolder>();
  for (size_t i = 0; i < mission.levels.size(); ++i) {
    const NightLevel& level = mission.levels[i];
    const std::string n = std::to_string(i + 1);
    GameLevelsDetail details;
    const std::vector<LevelPlace>& places = Data().places.night;
    details.level = &BuildLevelRoot(parents, level, n, i < places.size() ? &places[i] : nullptr, world);
    night.PlayerPos.push_back(&BuildStartAndRoute(parents, level, n, *rig.route));
    details.enemie = &BuildEnemies(parents, level, n, kill_rewards);
    const BombRun run =
        BuildBombRun(*parents.cutScenes, *details.level, level, int(i) + 1, mission.scenes, &night);
    blasted->DisableObjects.push_back(run.depot);
    details.startCutScene =
        BuildCutScene(*parents.cutScenes, "Opening " + n, level.plantSite + glm::vec3(22, 16, 30),
                      level.plantSite + glm::vec3(0, 2, 6), "Skip", mission.scenes.opening, cast)
            .view;
    details.startCutScene->AddComponent<BriefingCeasefire>()->player = rig.character;
    details.bombDropable = run.drop;
    details.bombPlantable = run.plantSite;
    details.blastscene = run.blast;
    details.Rewards = level.reward;
    night.LevelDetails.push_back(details);
  }
}

// The sound of the rain and the wind, heard while the level is played.
void BuildAmbience(ls::Scene& scene, GamePlayNM& night) {
  ls::SceneObject& ambience = scene.CreateObject("EnvironmentSounds");
  auto* sound = ambience.AddComponent<ls::AudioSource>();
  sound->clip = ls::AudioClip::Create("night-rain", 4.0f, 70.0f);
  sound->loop = true;
  ambience.SetActive(false);
  night.SoundsOfEnvironment = &ambience;
}

}  // namespace

void BuildNightMissions(ls::Scene& scene) {
  const Loadout& loadout = Data().loadout;
  // The levels' places bring their own ground.
  ls::NavMeshSurface* surface =
      BuildWorld(scene, Data().places.night.size() < Data().night.levels.size());
  GamePlayNM* night = BuildController(scene, surface);
  const PlayerRig rig = BuildPlayerRig(scene, loadout);
  WirePlayer(*night, rig);
  ZombieDied* kill_rewards = BuildKillRewards(scene);
  const LevelParents parents = BuildLevelParents(scene);
  BuildAmbience(scene, *night);

  const MissionScreen screen = BuildMissionScreen(scene, night, rig, loadout.shopGuns);
  night->GPCanvas = &GatherControls(screen);
  WireScreen(*night, screen, kill_rewards);
  WirePanels(*night, BuildMissionPanels(*screen.canvas, night, "Revive_OnFail_night"));
  const BombPanel bomb = BuildBombPanel(*screen.canvas, night);
  night->bombPickedText = bomb.picked;
  rig.player->GetComponent<PlayerMissionHooks>()->bombPanel = bomb.handler;
  // Each opening hands over to play through its cutScene: a skip, or its end.
  BuildLevels(scene, *night, parents, *surface, rig, kill_rewards,
              {screen.canvas, screen.mainCanvas, nullptr});
  // The mission screen shows once the opening hands over.
  screen.canvas->SetActive(false);

  scene.CreateObject("EventSystem").AddComponent<ls::EventSystem>();
  scene.CreateObject("Moonlight").AddComponent<ls::SceneLighting>()->SetNight();
}

}  // namespace content
