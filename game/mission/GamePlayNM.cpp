/*
 * Runs a night mission from level set-up to reward: a timed kill count, then a bomb run, then a
 * win or a failure with a revive offer. Awake settles SelectedLevels first, since the level data,
 * start position and weather are looked up with it. StartGame then starts the clock, and Update
 * drives the countdown, the revive window and the kill check. The last kill leads through
 * bombPickedScene, bombPlantScene and bombBlastScene to LevelCompleteWait, which starts the
 * LevelCompleted sequence. Kill totals live in the GameManager registry, while unlocks, head shots
 * and the selected level live in PrefStore.
 */
#include "game/mission/GamePlayNM.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/Register.h"
#include "engine/Time.h"
#include "game/ads/PellanKorvAds.h"
#include "game/controls/InputControl.h"
#include "game/mission/MissionSteps.h"
#include "game/profile/GameManager.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/Progression.h"
#include "game/profile/Scenes.h"

using ls::PrefStore;
using mission::PlayOnce;
using mission::Show;

namespace {

// Time limit and rain of each night level, by level index.
struct NightWeather {
  float seconds;
  bool rain;
};
// Level_Story reads this table for indexes 0 to 9, so its range check and the number of rows must
// change together. Index 3, for example, gives 300 seconds, a five minute limit, without rain.
constexpr NightWeather kNightWeather[10] = {
    {480, true},  {480, false}, {480, true}, {300, false}, {300, true},
    {320, false}, {320, false}, {360, true}, {360, false}, {360, true},
};
// The rain under the player's camera.
constexpr char kRain[] = "HR_Rain";
// The levels of a night mission are counted after the day's and the campaign's.
constexpr int kAnalyticsOffset = 11;

}  // namespace

// ---------------------------------------------------------------------------
// Creation and set-up
// ---------------------------------------------------------------------------
void GamePlayNM::Awake() {
  instance = this;
  // The time scale is static, so a scene entered after Pause could otherwise begin with the 0 set
  // there.
  ls::Time::timeScale = 1.0f;
  // Before any level root is on, so the surface is built from the shared ground.
  if (meshSurface) meshSurface->BuildNavMesh();
  SelectedLevels = useLeveNumber ? levelNumber : PrefStore::GetInt(keys::kSelectedLevel);
  const int count = int(LevelDetails.size());
  // With 10 levels, a stored 12 plays index 9 and is logged as level 10 of 10, and a stored -1
  // plays index 0. The clamp changes SelectedLevels but leaves the stored value alone. With no
  // levels configured the index stays as read, and Level() copes with it.
  if (count > 0 && (SelectedLevels < 0 || SelectedLevels >= count)) {
    // A stored level this mission does not have plays the nearest one.
    const int nearest = SelectedLevels < 0 ? 0 : count - 1;
    ls::Log::Write("SelectedLevel " + std::to_string(SelectedLevels) +
                   " is not a level of this mission: playing level " + std::to_string(nearest + 1) +
                   " of " + std::to_string(count));
    SelectedLevels = nearest;
  }
  // Index 0 is reported as 11 and index 9 as 20. This must follow the clamp, or the number would
  // name a level that is not being played.
  analyticsLevelNumber = SelectedLevels + kAnalyticsOffset;
  analyticsLevelName = std::to_string(analyticsLevelNumber);
  ls::Log::Write("Selected level No    " + std::to_string(SelectedLevels) + "analyticsLevelNumber" +
                 analyticsLevelName);
  // Both calls depend on the clamped SelectedLevels, so they cannot move above it.
  Level_Story();
  GetValues();
  // Fitted silencers: slot i + 2 is shop gun i.
  for (int i = 0; i + 2 < int(weapon.size()); ++i) {
    // Slots 0 and 1 are skipped, so gun 0 is slot 2 and gun 3 is slot 5. GetValues uses the same
    // shift of two for ownership, so a change in the weapon order affects both loops.
    fps::Weapon* w = weapon[size_t(i) + 2].get();
    if (!w) continue;
    w->silenced = PrefStore::GetInt(keys::Gun(i, keys::kSilenceActDeAct)) == 1;
    if (w->silenced) w->firingSound = w->silencedSound;
  }
}

// Applies the time limit and rain of the level, then fills the health bar. An index outside the
// table keeps the totaltime already set and leaves the rain object as it is.
void GamePlayNM::Level_Story() {
  const int s = SelectedLevels;
  if (s >= 0 && s <= 9) {
    totaltime = kNightWeather[s].seconds;
    if (kNightWeather[s].rain && playerMainCamera)
      if (ls::Transform* rain = playerMainCamera->transform().Find(kRain))
        rain->object().SetActive(true);
  }
  // The bar's maximum follows the character's starting hit points, so it begins full whatever that
  // number is.
  if (fps && HealthSlider) {
    HealthSlider->maxValue = fps->hitPoints;
    HealthSlider->SetValue(fps->hitPoints);
  }
}

// Looks up the current level's entry, or a shared empty one when the index is out of range, so
// callers can read fields without checking the index themselves. The empty entry is static because
// a reference to it is returned.
const GameLevelsDetail& GamePlayNM::Level() const {
  static const GameLevelsDetail none{};
  const int s = SelectedLevels;
  return s >= 0 && size_t(s) < LevelDetails.size() ? LevelDetails[size_t(s)] : none;
}

// Turns on the level root and its cut scene, places the player, and resets the kill count and
// weapon ownership. The enemy root stays untouched until StartGame shows it.
void GamePlayNM::GetValues() {
  const GameLevelsDetail& level = Level();
  Show(level.level, true);
  if (level.startCutScene) Show(level.startCutScene, true);
  PlayerPositions();
  // The player's view shows nothing while the cut scene plays.
  if (playerMainCamera) playerMainCamera->farClip = 1.0f;
  GameManager* registry = GameManager::instance();
  // The kill target is the child count of the enemy root, so a child added there for any other
  // purpose raises the number of kills needed. A level without that root has a target of 0, which
  // Update's kill check meets straight away.
  registry->totalEnemies = level.enemie ? level.enemie->transform().childCount() : 0;
  registry->enemiesDied = 0;
  for (size_t i = 0; i < LocksOfWeapons.size(); ++i) {
    // Lock i belongs to weapon slot i + 2. An owned gun hides its lock and marks the weapon, while
    // a gun not owned shows the lock and leaves the weapon's own flag unchanged.
    const bool owned = PrefStore::GetInt(keys::Gun(int(i))) == 1;
    Show(LocksOfWeapons[i], !owned);
    if (owned && i + 2 < weapon.size() && weapon[i + 2]) weapon[i + 2]->owned = true;
  }
  // Slot 10 is unlocked by a text value under its own key, unlike the guns above, whose keys hold
  // 1 when owned.
  if (PrefStore::GetString(keys::kGrenade) == keys::kUnlocked && weapon.size() > 10 && weapon[10])
    weapon[10]->owned = true;
  if (TotalZombies) RefreshKillLabel();
}

// Moves the player to the start point of the level and only then activates it, so it is in place
// when it comes on. If the start point or the player is missing, nothing is moved or activated.
void GamePlayNM::PlayerPositions() {
  const int s = SelectedLevels;
  ls::SceneObject* start =
      s >= 0 && size_t(s) < PlayerPos.size() ? PlayerPos[size_t(s)].get() : nullptr;
  if (!start || !Player) return;
  start->transform().Detach();
  Player->transform().SetPosition(start->transform().position());
  Player->transform().SetRotation(start->transform().rotation());
  Player->SetActive(true);
}

void GamePlayNM::Start() {
  // Time_Over pauses the static audio listener, so a scene loaded afterwards needs this to be
  // heard again when sound is on.
  mission::UnpauseListenerWhenSoundOn();
  audios = object()->GetComponent<ls::AudioSource>();
  // LevelCompleted pays out the stored head shots, so the count restarts here to keep an earlier
  // run's hits out of this reward.
  PrefStore::SetInt(keys::kHeadShots, 0);
  // The menu music carried over from the main menu stops here.
  if (ls::SceneObject* music = ls::Engine::Get().FindWithTag("sound")) ls::Destroy(music);
}

// ---------------------------------------------------------------------------
// Play
// ---------------------------------------------------------------------------
void GamePlayNM::StartGame() {
  // Play begins here: the far clip that GetValues cut to 1 goes back to 200, and timecheck lets
  // Update run the clock.
  ls::Time::timeScale = 1.0f;
  SetEnabled(true);
  if (playerMainCamera) playerMainCamera->farClip = 200.0f;
  timecheck = true;
  gamestarted = true;
  Show(GPCanvas, true);
  Show(Level().enemie, true);
  Show(SoundsOfEnvironment, true);
  // The last level, index 9, has its bombDropable object turned off at the start of play.
  // bombPickedScene turns it on after the last kill.
  if (SelectedLevels == 9) Show(Level().bombDropable, false);
}

// The steps run in order each frame, so a clock that expires in step 1 can open the failure panel
// and start the revive countdown within the same frame.
void GamePlayNM::Update() {
  const float dt = ls::Time::deltaTime;
  // 1. The countdown.
  if (timecheck && totaltime > 0.0f) {
    totaltime -= dt;
    UpdateTimer(totaltime);
  }
  // The test comes after the subtraction, so the frame that crosses zero also fails the mission.
  // LevelFailed clears timecheck, which keeps this from firing again on the next frame.
  if (totaltime <= 0.0f && timecheck) LevelFailed();
  // 2. The revive countdown, while the revive offer is up.
  if (LevelFailedDG && LevelFailedDG->activeInHierarchy()) {
    // The window shrinks only while the panel is active. With a cooldown of 6, the circle loses a
    // sixth of its fill per second and empties as a 6 second window ends, so the two values should
    // agree.
    ReviveTime -= dt;
    UpdateReviveTime(ReviveTime);
    if (CircleOfRevive) CircleOfRevive->fillAmount += (-1.0f / cooldown) * dt;
  }
  // 3. The revive window ran out: the final failure view.
  if (ReviveTime <= 0.0f && !fail) {
    // ReviveTime stays at or below zero once it runs out, so this flag keeps the panel switch and
    // the sound to a single run.
    fail = true;
    if (ls::SceneObject* panel = LevelFailedDG.get()) {
      // The panel's children are found by position: child 0 is the final view and child 1 the
      // revive offer. Reordering them in the scene would swap their roles.
      if (ls::Transform* final_view = panel->transform().GetChild(0))
        final_view->object().SetActive(true);
      if (ls::Transform* offer = panel->transform().GetChild(1)) offer->object().SetActive(false);
    }
    PlayOnce(audios, levelFailSound);
  }
  // 4. The kill counter.
  RefreshKillLabel();
  // 5. The last kill drops the bomb, 2 s later.
  GameManager* registry = GameManager::instance();
  // The comparison is at least, not equal, so kills counted past the target still end the phase.
  // levelcompleted marks this moment, not the win, and stops a new Invoke each frame. Clearing
  // timecheck stops the clock for the bomb run.
  if (registry->enemiesDied >= registry->totalEnemies && !levelcompleted) {
    timecheck = false;
    levelcompleted = true;
    Invoke("bombPickedScene", 2.0f);
  }
}

void GamePlayNM::RefreshKillLabel() {
  GameManager* registry = GameManager::instance();
  if (TotalZombies)
    TotalZombies->text =
        std::to_string(registry->enemiesDied) + " / " + std::to_string(registry->totalEnemies);
}

// Receives the time after the subtraction, so the last call before a failure can carry a value
// slightly below zero.
void GamePlayNM::UpdateTimer(float secs) {
  if (timer) timer->text = mission::CountdownText(secs);
}

// Adds one kill to the registry's counter through a reference. Update compares that same counter
// with totalEnemies, so the bomb phase follows from here without a direct call.
void GamePlayNM::UpdateKills() {
  int& died = GameManager::instance()->enemiesDied;
  died = progression::SaturatingAdd(died, 1);
  RefreshKillLabel();
}

// ---------------------------------------------------------------------------
// The bomb run
// ---------------------------------------------------------------------------
void GamePlayNM::bombPickedScene() {
  // Drops a call still waiting from Update if the scene is reached earlier by another route.
  // bombPickedCalled then keeps the scene from opening twice.
  CancelInvoke("bombPickedScene");
  if (bombPickedCalled) return;
  bombPickedCalled = true;
  Show(GPCanvas, false);
  Show(Level().bombDropable, true);
}

// Undoes what bombPickedScene changed on screen. The called flag stays set, so the scene cannot be
// opened again.
void GamePlayNM::bombPickedSkip() {
  Show(GPCanvas, true);
  Show(Level().bombDropable, false);
}

void GamePlayNM::bombPlantScene() {
  if (bombPlantCalled) return;
  bombPlantCalled = true;
  if (bombPickedText) bombPickedText->object()->SetActive(true);
  Show(GPCanvas, false);
  Show(Level().bombPlantable, true);
}

// Brings back the canvas and hides the text, but leaves bombPlantable showing. LevelCompleteWait
// turns that object off.
void GamePlayNM::BombPlantSkip() {
  Show(GPCanvas, true);
  if (bombPickedText) bombPickedText->object()->SetActive(false);
}

// Takes the player and the canvas away for the blast, then declares the win. The controls are
// disabled while the player object is still active.
void GamePlayNM::bombBlastScene() {
  if (ls::SceneObject* player = Player.get()) {
    if (auto* bridge = player->GetComponent<InputControl>()) bridge->DisableEnableAll(false);
    player->SetActive(false);
  }
  Show(GPCanvas, false);
  Show(Level().blastscene, true);
  LevelCompleteWait();
}

// ---------------------------------------------------------------------------
// How the mission ends
// ---------------------------------------------------------------------------
void GamePlayNM::LevelCompleteWait() {
  // Lets the win count once, so a repeated call adds neither a second medal nor a second reward
  // sequence. The same flag makes LevelFailed return early, which protects the win during the 5
  // second wait.
  if (LevelCompleteCounter) return;
  timecheck = false;
  LevelCompleteCounter = true;
  Show(Level().bombPlantable, false);
  // Started by name, like the Invoke in Update. Both strings match entries registered in Describe,
  // so a renamed method needs its string changed in both places.
  StartSequence("LevelCompleted");
  progression::AddToKey(keys::kMedals, 1);
}

// Waits 5 seconds, then applies the unlock, picks the panel, and shows and credits the reward.
ls::TimedSequence GamePlayNM::LevelCompleted() {
  co_await ls::WaitSeconds(5.0);
  const int s = SelectedLevels;
  ls::Log::Write("Level Completed");
  Show(SoundsOfEnvironment, false);
  PlayOnce(audios, levelcompleteSound);
  // The value is read before the progression is applied, and the panel depends on that older
  // value. Below the cap, a win shows the normal panel even if it unlocks the last level. At the
  // cap, winning the level equal to the stored value shows the game complete panel, and replaying
  // an earlier level shows the normal one.
  const int unlocked = PrefStore::GetInt(keys::kUnlockedLevelNight);
  if (unlocked < progression::UnlockCap(progression::kNight)) {
    progression::ApplyUnlockProgression(progression::kNight, s);
    Show(LevelCompleteDG, true);
  } else if (s == unlocked) {
    Show(LevelCompleteDG, false);
    Show(GameCompleteDG, true);
  } else {
    Show(LevelCompleteDG, true);
  }
  const int reward = Level().Rewards;
  const int head_shots = PrefStore::GetInt(keys::kHeadShots);
  if (levelReward) levelReward->text = std::to_string(reward);
  if (HeadShotsText) HeadShotsText->text = std::to_string(head_shots);
  // Each head shot adds one to the cash, so 12 head shots and a reward of 500 show and credit 512.
  const int total = progression::SaturatingAdd(head_shots, reward);
  if (TotalText) TotalText->text = std::to_string(total);
  progression::CreditReward(total);
  ls::Time::timeScale = 1.0f;
}

// Stops the clock and opens the panel. Update does the rest, because its revive countdown runs
// while that panel is active.
void GamePlayNM::LevelFailed() {
  if (LevelCompleteCounter) return;  // already won
  timecheck = false;
  Show(LevelFailedDG, true);
}

void GamePlayNM::UpdateReviveTime(float secs) {
  // The cast drops the fraction, so 5.9 shows as 5 and the final second shows as 0. Negative time
  // is held at 0.
  if (ReviveText) ReviveText->text = std::to_string(int(secs < 0.0f ? 0.0f : secs));
}

// Puts the mission back into play with 300 seconds and 220 hit points, whatever the level's own
// limit or the starting health was. The character and the slider are set separately and must carry
// the same number.
void GamePlayNM::Revive() {
  totaltime = 300.0f;
  timecheck = true;
  if (fps) {
    fps->hitPoints = 220.0f;
    fps->oneTime = false;
  }
  // The window and the circle are refilled together, so a later failure begins with a full
  // countdown.
  ReviveTime = 6.0f;
  if (CircleOfRevive) CircleOfRevive->fillAmount = 1.0f;
  Show(LevelFailedDG, false);
  if (HealthSlider) {
    HealthSlider->maxValue = 220.0f;
    HealthSlider->SetValue(220.0f);
  }
  ls::Time::timeScale = 1.0f;
  ls::Log::Write("Revived");
}

// Shows the time over panel and pauses the audio listener. An expired clock in Update goes to
// LevelFailed instead of here.
void GamePlayNM::Time_Over() {
  PlayOnce(audios, levelFailSound);
  timecheck = false;
  ls::AudioListener::pause = true;
  Show(TimeOverDG, true);
  ls::Log::Write("Time Over");
}

void GamePlayNM::DoubleCoins() {
  mission::CreditDoubledReward(RewardButton, TotalText);
}

void GamePlayNM::Pause() {
  mission::UnpauseListenerWhenSoundOn();
  Show(PauseDG, true);
  // The advert is asked for before the game stops.
  if (PellanKorvAds* ads = PellanKorvAds::instance.get()) ads->CallPellan_Korv_Interstitial();
  ls::Log::Write("Game Paused");
  ls::Time::timeScale = 0.0f;
}

void GamePlayNM::Resume() {
  mission::Resume(PauseDG);
}

void GamePlayNM::Restart() {
  // Stops the countdown first, so Update cannot fail the mission while the scene is being
  // replaced.
  timecheck = false;
  mission::RestartScene();
}

void GamePlayNM::GoToInventory() {
  mission::GoToInventory();
}

void GamePlayNM::MainMenu() {
  mission::MainMenu();
}

void GamePlayNM::SceneFunction() {
  mission::SceneFunction();
}

// Only requests the rewarded video. The doubled amount is credited by DoubleCoins.
void GamePlayNM::DoubleCoinFun() {
  if (PellanKorvAds* ads = PellanKorvAds::instance.get())
    ads->CallPellan_Korv_RewardeVideo(false, true);
}

void GamePlayNM::RateUs() {
  mission::RateUs(storePagePrefix);
}

void GamePlayNM::Promotion(int i) {
  mission::Promotion(storePagePrefix, URLS_OF_Games, i);
}

// Stores the next index and opens the level selection, not the mission itself. After index 9 it
// stores 10, which Awake would clamp if this mission had 10 levels and were loaded with it.
void GamePlayNM::Next_Level() {
  PrefStore::SetInt(keys::kSelectedLevel, SelectedLevels + 1);
  GameManager::instance()->viewingLevels = true;
  ls::Engine::Get().LoadScene(scenes::kLevelSelection);
  if (PellanKorvAds* ads = PellanKorvAds::instance.get()) ads->CallPellan_Korv_Interstitial();
}

// ---------------------------------------------------------------------------
// Registration
// ---------------------------------------------------------------------------
void GameLevelsDetail::Describe(ls::Fields<GameLevelsDetail>& f) {
  // The strings repeat the field spellings exactly, odd ones such as enemie and bombDropable
  // included.
  f("level", &GameLevelsDetail::level)("enemie", &GameLevelsDetail::enemie)(
      "startCutScene", &GameLevelsDetail::startCutScene)(
      "bombDropable", &GameLevelsDetail::bombDropable)("bombPlantable",
                                                       &GameLevelsDetail::bombPlantable)(
      "blastscene", &GameLevelsDetail::blastscene)("Rewards", &GameLevelsDetail::Rewards);
}

// Registers fields and methods under their names. bombPickedScene and LevelCompleted are also
// started by those names in the code above, so their entries must stay in step with the strings
// there.
void GamePlayNM::Describe(ls::ClassBuilder<GamePlayNM>& c) {
  using G = GamePlayNM;
  c.classWide("instance", &G::instance)("LevelDetails", &G::LevelDetails)(
       "useLeveNumber", &G::useLeveNumber)("levelNumber", &G::levelNumber)(
       "PlayerPos", &G::PlayerPos)("weapon", &G::weapon)("LocksOfWeapons", &G::LocksOfWeapons)(
       "SelectedLevels", &G::SelectedLevels)("GPCanvas", &G::GPCanvas)("Player", &G::Player)(
       "playerMainCamera", &G::playerMainCamera)("timer", &G::timer)(
       "TotalZombies", &G::TotalZombies)("PauseStory", &G::PauseStory)(
       "ReviveText", &G::ReviveText)("bombPickedText", &G::bombPickedText)(
       "LevelCompleteDG", &G::LevelCompleteDG)("GameCompleteDG", &G::GameCompleteDG)(
       "PauseDG", &G::PauseDG)("TimeOverDG", &G::TimeOverDG)("LevelFailedDG", &G::LevelFailedDG)(
       "RATE_US_DAILOG", &G::RATE_US_DAILOG)("HealthSlider", &G::HealthSlider)("fps", &G::fps)(
       "timecheck", &G::timecheck)("levelcompleted", &G::levelcompleted)(
       "totaltime", &G::totaltime)("ReviveTime", &G::ReviveTime)("cooldown", &G::cooldown)(
       "gamestarted", &G::gamestarted)("LevelCompleteCounter", &G::LevelCompleteCounter)(
       "audios", &G::audios)("levelFailSound", &G::levelFailSound)(
       "levelcompleteSound", &G::levelcompleteSound)("levelReward", &G::levelReward)(
       "HeadShotsText", &G::HeadShotsText)("TotalText", &G::TotalText)(
       "CircleOfRevive", &G::CircleOfRevive)("Soldier", &G::Soldier)(
       "SoundsOfEnvironment", &G::SoundsOfEnvironment)("RewardButton", &G::RewardButton)(
       "URLS_OF_Games", &G::URLS_OF_Games)("storePagePrefix", &G::storePagePrefix)(
       "fail", &G::fail)("isSpawn", &G::isSpawn)("meshSurface", &G::meshSurface)(
       "analyticsLevelName", &G::analyticsLevelName)(
       "analyticsLevelNumber", &G::analyticsLevelNumber)("Pweapon", &G::Pweapon)(
       "LevelStorys", &G::LevelStorys)("Joystick", &G::Joystick)("Sprint", &G::Sprint)(
       "CurrentObjective", &G::CurrentObjective)("ObjectiveDG", &G::ObjectiveDG)("Mode", &G::Mode)(
       "Loser", &G::Loser)("EnemyDownLetsGoSound", &G::EnemyDownLetsGoSound)(
       "grenade", &G::grenade)("AmmoGrenade", &G::AmmoGrenade)("Env", &G::Env)(
       "SpawnPoint", &G::SpawnPoint)("bombPickedCalled", &G::bombPickedCalled)("bombPlantCalled",
                                                                               &G::bombPlantCalled)
      .op("Level_Story", &G::Level_Story)
      .op("GetValues", &G::GetValues)
      .op("PlayerPositions", &G::PlayerPositions)
      .op("StartGame", &G::StartGame)
      .op("UpdateKills", &G::UpdateKills)
      .op("UpdateTimer", &G::UpdateTimer)
      .op("OffSmallCutScene", &G::OffSmallCutScene)
      .op("bombPickedScene", &G::bombPickedScene)
      .op("bombPickedSkip", &G::bombPickedSkip)
      .op("bombPlantScene", &G::bombPlantScene)
      .op("BombPlantSkip", &G::BombPlantSkip)
      .op("bombBlastScene", &G::bombBlastScene)
      .op("LevelCompleteWait", &G::LevelCompleteWait)
      .op("LevelCompleted", &G::LevelCompleted)
      .op("LevelFailed", &G::LevelFailed)
      .op("UpdateReviveTime", &G::UpdateReviveTime)
      .op("Revive", &G::Revive)
      .op("Time_Over", &G::Time_Over)
      .op("DoubleCoins", &G::DoubleCoins)
      .op("Pause", &G::Pause)
      .op("Resume", &G::Resume)
      .op("Restart", &G::Restart)
      .op("GoToInventory", &G::GoToInventory)
      .op("MainMenu", &G::MainMenu)
      .op("SceneFunction", &G::SceneFunction)
      .op("DoubleCoinFun", &G::DoubleCoinFun)
      .op("RateUs", &G::RateUs)
      .op("Promotion", &G::Promotion)
      .op("Next_Level", &G::Next_Level);
}
LS_REGISTER_CLASS(GamePlayNM);
