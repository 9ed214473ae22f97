/*
 * Runs one mission scene from set-up to result. Awake picks the level, and Level_Story and
 * GetValues use it to fill the briefing, the enemy total and weapon ownership; StartGame then
 * brings on the enemies and the clock. Update counts time and compares the shared GameManager's
 * enemiesDied with totalEnemies. In the campaign a full count starts LevelCompleted directly; in
 * other modes it shows the level's goal object, and LevelCompleteWait is the step that starts
 * LevelCompleted. SelectedLevels indexes the per-level tables, and the mission mode is read back
 * from the profile, where Awake puts it.
 */
#include "game/mission/GamePlay.h"

#include <cmath>
#include <cstdio>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/Register.h"
#include "engine/Time.h"
#include "game/ads/PellanKorvAds.h"
#include "game/mission/MissionSteps.h"
#include "game/mission/cutScene.h"
#include "game/profile/GameManager.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/Progression.h"
#include "game/profile/Scenes.h"
#include "game/ui/AnimatedDailog.h"
#include "kits/fps/EnemyAI.h"
#include "kits/fps/WeaponSwitcher.h"

using ls::PrefStore;
using mission::PlayOnce;
using mission::Show;

namespace {

// The briefing of each rescue level, by level index.
const char* const kLevelStories[10] = {
    "Let’s clear the main area from terrorist. Kill them all to make your way to get a medal.",
    "Captain be safe Enemies are patrolling in the area find and kill them.",
    "Find and kill all enemies to Clear the base.",
    "Choose your sniper and kill all enemies. Take top position on the buildings to eliminate them "
    "easily.",
    "Clear the backyard of the base. Beware enemies are familiar of your presence hide yourself "
    "and kill all your targets.",
    "Experience thrilling action by putting yourself into danger. Take your charge and fight with "
    "all Terrorist.",
    "Captain move to the next building to find your target. Eliminate all enemies in your way.",
    "Clear all main positions of terrorists. Use your sniper skills and Kill them all to clear the "
    "base.",
    "Captain you are near to complete your mission. Kill the remaining targets to make your "
    "success possible.",
    "It’s time to rescue the Commando. Kill terrorist in your way and reach to the Commando to "
    "rescue him.",
};

// Entry s of a per-level table, or an empty entry for a level the table
// lacks: a damaged profile or a script can name any level.
template <class T>
const T& ForLevel(const std::vector<T>& table, int s) {
  // One static empty entry per type, because the function returns a reference and a local would be
  // gone by then. A table of 5 asked for level 9 or -1 gives this entry.
  static const T none{};
  return s >= 0 && size_t(s) < table.size() ? table[size_t(s)] : none;
}

}  // namespace

// ---------------------------------------------------------------------------
// Creation and set-up
// ---------------------------------------------------------------------------
void GamePlay::Awake() {
  instance = this;
  ls::Time::timeScale = 1.0f;
  // Before any level root is on, so the surface is built from the shared ground.
  if (meshSurface) meshSurface->BuildNavMesh();
  // Written early, since GetValues, Update, LevelCompleted and Next_Level read the mode from the
  // profile, not from the field.
  PrefStore::SetInt(keys::kMissionMode, mode);
  if (useLeveNumber) {
    // A forced level skips both the profile and PlayableLevel; the lookups through ForLevel still
    // cope with an index outside their tables.
    SelectedLevels = levelNumber;
  } else if (size_t(SelectedLevels) < Levels.size()) {
    SelectedLevels = PlayableLevel(PrefStore::GetInt(keys::kSelectedLevel));
    levelNum = std::to_string(SelectedLevels + 1);
  }
  Level_Story();
  GetValues();
  // Fitted silencers: slot i + 2 is shop gun i.
  for (int i = 0; i + 2 < int(weapon.size()); ++i) {
    fps::Weapon* w = weapon[size_t(i) + 2].get();
    if (!w) continue;
    // Gun 0 is slot 2. A silenced weapon also takes its silencedSound for firing; otherwise only
    // the flag is cleared and the sound stays.
    if (PrefStore::GetInt(keys::Gun(i, keys::kSilenceActDeAct)) == 1) {
      w->silenced = true;
      w->firingSound = w->silencedSound;
    } else {
      w->silenced = false;
    }
  }
  // The menu music carried over from the main menu stops here.
  if (ls::SceneObject* music = ls::Engine::Get().FindWithTag("sound")) ls::Destroy(music);
}

// A stored level this mission does not have (after the last rescue level the
// campaign has fewer, or the profile is damaged) plays the nearest one.
int GamePlay::PlayableLevel(int stored) const {
  // With 5 levels, a stored 9 gives index 4 and a stored -2 gives 0. With no levels there is no
  // nearest one, so the stored value is returned and left to the bounds checks of ForLevel.
  const int count = int(Levels.size());
  if (count == 0 || (stored >= 0 && stored < count)) return stored;
  const int level = stored < 0 ? 0 : count - 1;
  ls::Log::Write("SelectedLevel " + std::to_string(stored) + " is not a level of this mission: " +
                 "playing level " + std::to_string(level + 1) + " of " + std::to_string(count));
  return level;
}

std::string GamePlay::StoryOf(int s) {
  return s >= 0 && s <= 9 ? kLevelStories[s] : "";
}

void GamePlay::Level_Story() {
  const int s = SelectedLevels;
  AnimatedDailog* dialog =
      LevelStory ? LevelStory->object()->GetComponent<AnimatedDailog>() : nullptr;
  // Makes sure entry 0 exists, because it is read below for the pause text even on a level without
  // a story.
  if (dialog && dialog->Strings.empty()) dialog->Strings.emplace_back();
  if (s >= 0 && s <= 9) {
    // Eight minutes for levels 0 to 9; another index keeps the totaltime already set.
    totaltime = 480.0f;
    if (dialog) dialog->Strings[0] = kLevelStories[s];
  }
  if (fps && HealthSlider) {
    HealthSlider->maxValue = fps->hitPoints;
    HealthSlider->SetValue(fps->hitPoints);
  }
  if (PauseStory) PauseStory->text = dialog ? dialog->Strings[0] : std::string();
}

void GamePlay::GetValues() {
  const int s = SelectedLevels;
  Show(ForLevel(LevelDetails, s).CutScenes, true);
  // The player's view shows nothing while the cut scene plays.
  if (playerMainCamera) playerMainCamera->farClip = 1.0f;
  Show(ForLevel(Levels, s), true);
  PlayerPositions();

  GameManager* registry = GameManager::instance();
  // The campaign takes its target from the NoOffEnemies table, while the other modes count the
  // children of the level's Zombies group. Each direct child counts as one enemy, so an extra
  // object in that group would raise the target.
  if (PrefStore::GetInt(keys::kMissionMode) == progression::kCampaign)
    registry->totalEnemies = ForLevel(NoOffEnemies, s);
  else if (ls::SceneObject* group = ForLevel(Zombies, s).get())
    registry->totalEnemies = group->transform().childCount();
  else
    registry->totalEnemies = 0;
  // Zeroed before the first Update, where a count left from an earlier mission could complete this
  // one at once.
  registry->enemiesDied = 0;

  for (size_t i = 0; i < LocksOfWeapons.size(); ++i) {
    // Shop gun i sits in weapon slot i + 2, so gun 3 marks slot 5. Ownership is only switched on
    // here; a gun not bought keeps the flag it came with.
    const bool owned = PrefStore::GetInt(keys::Gun(int(i))) == 1;
    Show(LocksOfWeapons[i], !owned);
    if (owned && i + 2 < weapon.size() && weapon[i + 2]) weapon[i + 2]->owned = true;
  }
  if (PrefStore::GetString(keys::kGrenade) == keys::kUnlocked) {
    Show(WeaponBtn[5], true);
    if (weapon.size() > 10 && weapon[10]) weapon[10]->owned = true;
  }
  if (TotalZombies) RefreshKillLabel();
}

void GamePlay::PlayerPositions() {
  ls::SceneObject* start = ForLevel(PlayerPos, SelectedLevels).get();
  // Without a start point or a player, the player keeps the place the scene gave it. Otherwise the
  // start point leaves its parent and hands over its position and rotation.
  if (!start || !Player) return;
  start->transform().Detach();
  Player->transform().SetPosition(start->transform().position());
  Player->transform().SetRotation(start->transform().rotation());
}

void GamePlay::Start() {
  mission::UnpauseListenerWhenSoundOn();
  audios = object()->GetComponent<ls::AudioSource>();
  // RescueResult pays for head shots, so each mission starts their count from 0.
  PrefStore::SetInt(keys::kHeadShots, 0);
  ls::Log::Write("Selected level No    " + std::to_string(SelectedLevels));
}

// ---------------------------------------------------------------------------
// Play
// ---------------------------------------------------------------------------
void GamePlay::StartGame() {
  // Brings on what the set-up held back: the view reaches 300 instead of 1, the enemies appear,
  // and timecheck lets Update run the clock.
  ls::Time::timeScale = 1.0f;
  SetEnabled(true);
  if (playerMainCamera) playerMainCamera->farClip = 300.0f;
  timecheck = true;
  gamestarted = true;
  Show(ForLevel(Zombies, SelectedLevels), true);
  Show(SoundsOfEnvironment, true);
  // Level 9's goal waits for the end sequence.
  if (SelectedLevels == 9) Show(ForLevel(LevelDetails, 9).PickObjectForWin, false);
}

void GamePlay::Update() {
  const float dt = ls::Time::deltaTime;
  // 1. The countdown.
  if (timecheck && totaltime > 0.0f) {
    totaltime -= dt;
    UpdateTimer(totaltime);
  }
  // LevelFailed clears timecheck, so an expired clock reports failure once and not on every later
  // frame.
  if (totaltime <= 0.0f && timecheck) LevelFailed();
  // 2. The revive countdown, while the revive offer is up.
  if (LevelFailedDG && LevelFailedDG->activeInHierarchy()) {
    ReviveTime -= dt;
    UpdateReviveTime(ReviveTime);
    // A full ring empties in cooldown seconds: with cooldown at 6, half a second takes off 0.5 /
    // 6, about 0.083.
    if (CircleOfRevive) CircleOfRevive->fillAmount += (-1.0f / cooldown) * dt;
  }
  // 3. The revive window ran out: the final failure view.
  if (ReviveTime <= 0.0f && !fail) {
    // The flag keeps this to one run. The panel's children are told apart by position, child 0
    // being the final view and child 1 the revive offer, so their order in the scene matters.
    fail = true;
    if (ls::SceneObject* panel = LevelFailedDG.get()) {
      if (ls::Transform* final_view = panel->transform().GetChild(0))
        final_view->object().SetActive(true);
      if (ls::Transform* offer = panel->transform().GetChild(1)) offer->object().SetActive(false);
    }
    PlayOnce(audios, levelFailSound);
  }
  // 4. The kill counter.
  RefreshKillLabel();
  // 5. The completion trigger, once.
  GameManager* registry = GameManager::instance();
  // The latch is needed because the condition stays true after the last kill, and each further
  // frame would start the ending again. The clock stops too, so time cannot run out during it.
  if (registry->enemiesDied >= registry->totalEnemies && !levelcompleted) {
    timecheck = false;
    levelcompleted = true;
    if (PrefStore::GetInt(keys::kMissionMode) == progression::kCampaign)
      StartSequence("LevelCompleted");
    else
      StartSequence("EndCutSceneEnable");
  }
}

void GamePlay::RefreshKillLabel() {
  GameManager* registry = GameManager::instance();
  const std::string text =
      std::to_string(registry->enemiesDied) + " / " + std::to_string(registry->totalEnemies);
  if (TotalZombies) TotalZombies->text = text;
  ls::Log::Write(text);
}

void GamePlay::UpdateTimer(float secs) {
  if (timer) timer->text = mission::CountdownText(secs);
}

void GamePlay::UpdateKills() {
  ls::Log::Write("called");
  // Adds to the same count as DayMissionRules::EnemyKilled, so one kill must go through only one
  // of the two.
  int& died = GameManager::instance()->enemiesDied;
  died = progression::SaturatingAdd(died, 1);
  RefreshKillLabel();
}

void GamePlay::OffSmallCutScene() {
  Show(ForLevel(LevelDetails, SelectedLevels).SmallCutScen, false);
}

// ---------------------------------------------------------------------------
// How the mission ends
// ---------------------------------------------------------------------------
ls::TimedSequence GamePlay::EndCutSceneEnable() {
  // A copy rather than a reference, so what is used after the wait does not hang on the table or
  // on SelectedLevels staying unchanged.
  const Details level = ForLevel(LevelDetails, SelectedLevels);
  co_await ls::WaitSeconds(3.0);
  // The levels whose data give them a short end cut scene show it first.
  if (level.SmallCutScen) {
    Show(level.SmallCutScen, true);
    if (cutScene* cut = ls::FindObjectOfType<cutScene>(true))
      if (cut->MainCanvas) cut->MainCanvas->renderMode = ls::RenderMode::camera;
  }
  // The goal comes on with or without a short scene. This sequence neither pays nor unlocks
  // anything; that waits for LevelCompleteWait.
  Show(level.PickObjectForWin, true);
  if (PrefStore::GetInt(keys::kSelectedLevel) == 9) Show(Soldier, true);
}

void GamePlay::LevelCompleteWait() {
  // Lets a win count once: a second call would start another payout and add another medal.
  // LevelFailed tests the same flag, so a failure arriving after the win is ignored.
  if (LevelCompleteCounter) return;
  LevelCompleteCounter = true;
  // A mission that is won stays won: the clock stops and the enemies stand
  // down while the completion plays out.
  timecheck = false;
  SetEnemiesPlayerIsDead(true);
  StartSequence("LevelCompleted");
  progression::AddToKey(keys::kMedals, 1);
}

ls::TimedSequence GamePlay::LevelCompleted() {
  const int mission_mode = PrefStore::GetInt(keys::kMissionMode);
  ls::Log::Write(std::to_string(mission_mode));
  if (mission_mode == progression::kCampaign) {
    // On the campaign path the result comes after 3 + 5 = 8 seconds, or after 3 on level index 4,
    // with weapon slot 0 selected at the third second.
    co_await ls::WaitSeconds(3.0);
    if (Player)
      if (auto* switcher = Player->GetComponent<fps::WeaponSwitcher>()) switcher->SelectWeapon(0);
    if (SelectedLevels != 4) co_await ls::WaitSeconds(5.0);
    CampaignResult();
  } else {
    if (SelectedLevels != 9) co_await ls::WaitSeconds(5.0);
    RescueResult();
  }
}

void GamePlay::ShowResult(int mission_mode, const ls::Ref<ls::SceneObject>& panel) {
  const int s = SelectedLevels;
  ls::Log::Write("Level Completed");
  Show(SoundsOfEnvironment, false);
  PlayOnce(audios, levelcompleteSound);
  // Unlocking comes before the panels, because the test below needs the resulting unlock index.
  // Were the cap 9, winning level 9 with 9 unlocked would show GameCompleteDG, while replaying
  // level 3 would not.
  const int unlocked = progression::ApplyUnlockProgression(mission_mode, s);
  Show(panel, true);
  if (unlocked >= progression::UnlockCap(mission_mode) && s == unlocked) Show(GameCompleteDG, true);
}

void GamePlay::RescueResult() {
  const int s = SelectedLevels;
  ShowResult(progression::kRescue, LevelCompleteDG);
  const int reward = ForLevel(LevelDetails, s).Rewards;
  const int head_shots = PrefStore::GetInt(keys::kHeadShots);
  if (levelReward) levelReward->text = std::to_string(reward);
  if (HeadShotsText) HeadShotsText->text = std::to_string(head_shots);
  // Each head shot adds one to the payout: a reward of 500 with 7 head shots credits 507. The
  // total is read from kCash only afterwards, so as to include it.
  progression::CreditReward(head_shots + reward);
  if (TotalText) TotalText->text = std::to_string(PrefStore::GetInt(keys::kCash));
  ls::Time::timeScale = 1.0f;
  // Indexes 2, 5 and 8 are the third, sixth and ninth levels; a kRated other than 0 stops the
  // request.
  if ((s == 2 || s == 5 || s == 8) && PrefStore::GetInt(keys::kRated) == 0)
    Show(RATE_US_DAILOG, true);
}

void GamePlay::CampaignResult() {
  const int s = SelectedLevels;
  ShowResult(progression::kCampaign, LevelCompleteMode3);
  const int reward = ForLevel(LevelDetails, s).Rewards;
  if (levelReward) levelReward->text = std::to_string(reward);
  progression::CreditReward(reward);
  if (TotalText) TotalText->text = std::to_string(PrefStore::GetInt(keys::kCash));
  ls::Time::timeScale = 1.0f;
  if (s == 2 && PrefStore::GetInt(keys::kRated) == 0) Show(RATE_US_DAILOG, true);
}

void GamePlay::SetEnemiesPlayerIsDead(bool dead) {
  ls::SceneObject* group = ForLevel(Zombies, SelectedLevels).get();
  if (!group) return;
  for (int i = 0; i < group->transform().childCount(); ++i) {
    // Each child of the group is searched for its EnemyAI, and a child without one is passed over.
    // Revive calls this with false to undo what LevelFailed set.
    auto* ai = group->transform().GetChild(i)->object().GetComponentInChildren<fps::EnemyAI>(true);
    if (!ai) continue;
    ai->playerIsDead = dead;
    if (dead) ls::Log::Write(std::to_string(i));
  }
}

void GamePlay::LevelFailed() {
  if (LevelCompleteCounter) return;  // already won
  timecheck = false;
  // A visible panel is what makes Update run the revive countdown. The time scale is left alone
  // here, so that countdown can move on.
  Show(LevelFailedDG, true);
  SetEnemiesPlayerIsDead(true);
}

void GamePlay::UpdateReviveTime(float secs) {
  // Rounds down, so 5.9 seconds left reads 5 and the last second reads 0.
  if (ReviveText) ReviveText->text = std::to_string(int(std::floor(secs)));
}

void GamePlay::Revive() {
  totaltime = 300.0f;
  timecheck = true;
  if (fps) {
    // The same 220 is repeated for the slider's maximum and value below, so a change has to be
    // made in all three places.
    fps->hitPoints = 220.0f;
    fps->oneTime = false;
  }
  ReviveTime = 6.0f;
  Show(ForLevel(Zombies, SelectedLevels), true);
  Show(LevelFailedDG, false);
  if (HealthSlider) {
    HealthSlider->maxValue = 220.0f;
    HealthSlider->SetValue(220.0f);
  }
  SetEnemiesPlayerIsDead(false);
  ls::Time::timeScale = 1.0f;
  ls::Log::Write("Revived");
}

void GamePlay::LevelFailMode_3() {
  // No revive on this path: Update's revive countdown watches LevelFailedDG, not this panel.
  timecheck = false;
  Show(LevelFailedMode3, true);
}

void GamePlay::Time_Over() {
  PlayOnce(audios, levelFailSound);
  // With timecheck off, Update will not also report the expired clock through LevelFailed.
  timecheck = false;
  ls::AudioListener::pause = true;
  Show(TimeOverDG, true);
  ls::Log::Write("Time Over");
}

void GamePlay::DoubleCoins() {
  mission::CreditDoubledReward(RewardButton, TotalText);
}

void GamePlay::Resume() {
  mission::Resume(PauseDG);
}

void GamePlay::Restart() {
  // Stops the clock so it cannot run out into LevelFailed before the reload takes effect.
  timecheck = false;
  mission::RestartScene();
}

void GamePlay::GoToInventory() {
  mission::GoToInventory();
}

void GamePlay::Pause() {
  mission::UnpauseListenerWhenSoundOn();
  Show(PauseDG, true);
  ls::Log::Write("Game Paused");
  ls::Time::timeScale = 0.0f;
  if (PellanKorvAds* ads = PellanKorvAds::instance.get()) ads->CallPellan_Korv_Interstitial();
}

void GamePlay::SceneFunction() {
  mission::SceneFunction();
}

void GamePlay::MainMenu() {
  mission::MainMenu();
}

void GamePlay::DoubleCoinFun() {
  PellanKorvAds* ads = PellanKorvAds::instance.get();
  if (!ads) return;
  // Set before the video is requested, so the flag is already in place whenever the ad reports
  // back. Without an ad object nothing happens.
  ads->watchVideoDoubleCoin = true;
  ads->CallKorv_Pellan_RewardeVideo(false, true);
}

void GamePlay::RateUs() {
  mission::RateUs(storePagePrefix);
}

void GamePlay::Promotion(int i) {
  mission::Promotion(storePagePrefix, URLS_OF_Games, i);
}

void GamePlay::Next_Level() {
  const int s = SelectedLevels;
  if (PrefStore::GetInt(keys::kMissionMode) != progression::kCampaign) {
    // Winning level 3 stores 4 and returns to the selection screen, where viewingLevels asks for
    // the level panel.
    PrefStore::SetInt(keys::kSelectedLevel, s + 1);
    GameManager::instance()->viewingLevels = true;
    ls::Engine::Get().LoadScene(scenes::kLevelSelection);
    if (PellanKorvAds* ads = PellanKorvAds::instance.get()) ads->CallPellan_Korv_Interstitial();
    return;
  }
  // Below unlock index 4 the campaign reloads this same scene, and Awake picks the stored level up
  // through PlayableLevel. At 4 or more it goes to the selection screen with the stored level
  // unchanged.
  if (PrefStore::GetInt(keys::kUnlockedLevelCampaign) < 4) {
    PrefStore::SetInt(keys::kSelectedLevel, s + 1);
    ls::Time::timeScale = 1.0f;
    mission::UnpauseListenerWhenSoundOn();
    ls::Engine::Get().ReloadScene();
  } else {
    ls::Engine::Get().LoadScene(scenes::kLevelSelection);
  }
}

void GamePlay::Next_Capter() {
  // Advances the stored level as Next_Level does outside the campaign, but leaves viewingLevels
  // alone.
  PrefStore::SetInt(keys::kSelectedLevel, SelectedLevels + 1);
  ls::Engine::Get().LoadScene(scenes::kLevelSelection);
  if (PellanKorvAds* ads = PellanKorvAds::instance.get()) ads->KorvInterstitial();
}

// ---------------------------------------------------------------------------
// Registration
// ---------------------------------------------------------------------------
void Details::Describe(ls::Fields<Details>& f) {
  f("Rewards", &Details::Rewards)("PickObjectForWin", &Details::PickObjectForWin)(
      "CutScenes", &Details::CutScenes)("SmallCutScen", &Details::SmallCutScen);
}

void GamePlay::Describe(ls::ClassBuilder<GamePlay>& c) {
  // StartSequence is given "LevelCompleted" and "EndCutSceneEnable" as text, so those strings must
  // stay equal to the names registered here.
  c.classWide("instance", &GamePlay::instance)("useLeveNumber", &GamePlay::useLeveNumber)(
       "levelNumber", &GamePlay::levelNumber)("LevelDetails", &GamePlay::LevelDetails)(
       "Levels", &GamePlay::Levels)("Zombies", &GamePlay::Zombies)(
       "WeaponBtn", &GamePlay::WeaponBtn)("NoOffEnemies", &GamePlay::NoOffEnemies)(
       "PlayerPos", &GamePlay::PlayerPos)("weapon", &GamePlay::weapon)(
       "LocksOfWeapons", &GamePlay::LocksOfWeapons)("SelectedLevels", &GamePlay::SelectedLevels)(
       "Player", &GamePlay::Player)("playerMainCamera", &GamePlay::playerMainCamera)(
       "timer", &GamePlay::timer)("TotalZombies", &GamePlay::TotalZombies)(
       "LevelStory", &GamePlay::LevelStory)("PauseStory", &GamePlay::PauseStory)(
       "ReviveText", &GamePlay::ReviveText)("LevelCompleteDG", &GamePlay::LevelCompleteDG)(
       "LevelCompleteMode3", &GamePlay::LevelCompleteMode3)(
       "GameCompleteDG", &GamePlay::GameCompleteDG)("PauseDG", &GamePlay::PauseDG)(
       "TimeOverDG", &GamePlay::TimeOverDG)("LevelFailedDG", &GamePlay::LevelFailedDG)(
       "LevelFailedMode3", &GamePlay::LevelFailedMode3)(
       "RATE_US_DAILOG", &GamePlay::RATE_US_DAILOG)("HealthSlider", &GamePlay::HealthSlider)(
       "fps", &GamePlay::fps)("timecheck", &GamePlay::timecheck)(
       "levelcompleted", &GamePlay::levelcompleted)("totaltime", &GamePlay::totaltime)(
       "ReviveTime", &GamePlay::ReviveTime)("cooldown", &GamePlay::cooldown)(
       "gamestarted", &GamePlay::gamestarted)(
       "LevelCompleteCounter", &GamePlay::LevelCompleteCounter)("audios", &GamePlay::audios)(
       "levelFailSound", &GamePlay::levelFailSound)(
       "levelcompleteSound", &GamePlay::levelcompleteSound)("levelReward", &GamePlay::levelReward)(
       "HeadShotsText", &GamePlay::HeadShotsText)("TotalText", &GamePlay::TotalText)(
       "CircleOfRevive", &GamePlay::CircleOfRevive)("Soldier", &GamePlay::Soldier)(
       "SoundsOfEnvironment", &GamePlay::SoundsOfEnvironment)(
       "RewardButton", &GamePlay::RewardButton)("URLS_OF_Games", &GamePlay::URLS_OF_Games)(
       "storePagePrefix", &GamePlay::storePagePrefix)("levelNum", &GamePlay::levelNum)(
       "fail", &GamePlay::fail)("isSpawn", &GamePlay::isSpawn)("mode", &GamePlay::mode)(
       "meshSurface", &GamePlay::meshSurface)("Pweapon", &GamePlay::Pweapon)(
       "LevelStorys", &GamePlay::LevelStorys)("Joystick", &GamePlay::Joystick)(
       "Sprint", &GamePlay::Sprint)("CurrentObjective", &GamePlay::CurrentObjective)(
       "ObjectiveDG", &GamePlay::ObjectiveDG)("Env", &GamePlay::Env)(
       "SpawnPoint", &GamePlay::SpawnPoint)("Loser", &GamePlay::Loser)(
       "EnemyDownLetsGoSound", &GamePlay::EnemyDownLetsGoSound)("Mode", &GamePlay::Mode)(
       "grenade", &GamePlay::grenade)("AmmoGrenade", &GamePlay::AmmoGrenade)(
       "zombieskilled", &GamePlay::zombieskilled)("zombieToKill", &GamePlay::zombieToKill)
      .op("Level_Story", &GamePlay::Level_Story)
      .op("GetValues", &GamePlay::GetValues)
      .op("PlayerPositions", &GamePlay::PlayerPositions)
      .op("StartGame", &GamePlay::StartGame)
      .op("UpdateKills", &GamePlay::UpdateKills)
      .op("UpdateTimer", &GamePlay::UpdateTimer)
      .op("OffSmallCutScene", &GamePlay::OffSmallCutScene)
      .op("EndCutSceneEnable", &GamePlay::EndCutSceneEnable)
      .op("LevelCompleteWait", &GamePlay::LevelCompleteWait)
      .op("LevelCompleted", &GamePlay::LevelCompleted)
      .op("LevelFailed", &GamePlay::LevelFailed)
      .op("UpdateReviveTime", &GamePlay::UpdateReviveTime)
      .op("Revive", &GamePlay::Revive)
      .op("LevelFailMode_3", &GamePlay::LevelFailMode_3)
      .op("Time_Over", &GamePlay::Time_Over)
      .op("DoubleCoins", &GamePlay::DoubleCoins)
      .op("Pause", &GamePlay::Pause)
      .op("Resume", &GamePlay::Resume)
      .op("MainMenu", &GamePlay::MainMenu)
      .op("SceneFunction", &GamePlay::SceneFunction)
      .op("DoubleCoinFun", &GamePlay::DoubleCoinFun)
      .op("RateUs", &GamePlay::RateUs)
      .op("Promotion", &GamePlay::Promotion)
      .op("Next_Level", &GamePlay::Next_Level)
      .op("Next_Capter", &GamePlay::Next_Capter)
      .op("Restart", &GamePlay::Restart)
      .op("GoToInventory", &GamePlay::GoToInventory);
}
LS_REGISTER_CLASS(GamePlay);
