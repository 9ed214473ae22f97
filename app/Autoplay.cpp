#include "app/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "engine/Physics.h"
#include "engine/PrefStore.h"
#include "engine/Time.h"
#include "engine/Ui.h"
#include "game/attackers/JetHit.h"
#include "game/attackers/OilTankerHit.h"
#include "game/mission/GamePlay.h"
#include "game/mission/GamePlayNM.h"
#include "game/mission/MissionController.h"
#include "game/profile/GameManager.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/Progression.h"
#include "game/profile/Tags.h"
#include "kits/fps/EnemyHealth.h"
#include "kits/fps/InputBridge.h"
#include "kits/fps/PlayerCharacter.h"
#include "kits/fps/ViewCamera.h"
#include "kits/fps/Walker.h"
#include "kits/fps/Weapon.h"
#include "kits/fps/WeaponSwitcher.h"
#include "kits/input/VirtualInput.h"
#include "kits/launcher/FireControl.h"
#include "kits/launcher/WeaponController.h"

namespace app {
namespace {

constexpr double kFrame = 1.0 / 60.0;
// A mission that is neither won nor lost after this much game time is stuck
// (every mission's own countdown is shorter).
constexpr double kMissionLimit = 900.0;
// How fast the bot's mouse turns the view, in degrees a frame: quick, but
// a turn still takes a few frames, as a hand on a mouse would.
constexpr float kTurnPerFrame = 8.0f;
// Within this angle of the way on, the bot walks; beyond it, it turns first.
constexpr float kWalkCone = 25.0f;
// Walking for kStuckCheck seconds without covering kStuckDistance means a
// wall is in the way: the bot steps sideways, kSidestep seconds longer each
// time, until it has come kHeadway metres nearer than where it was stopped.
constexpr double kStuckCheck = 1.0;
constexpr float kStuckDistance = 0.6f;
constexpr double kSidestep = 1.2;
constexpr float kHeadway = 2.5f;
// Presses of a weapon's key before the bot plays on with the weapon in hand.
constexpr int kWeaponTries = 10;
// A view within kRestAngle degrees of its aim for kRestFrames frames that
// still would not strike the target is looking past cover: the target is
// left for kBlockedFor seconds.
constexpr float kRestAngle = 0.05f;
constexpr int kRestFrames = 20;
constexpr double kBlockedFor = 3.0;
// The on-screen buttons the bot clicks when they show, by what they do: the
// skip of a cut scene or a bomb scene, and the bomb panel's plant button.
const char* const kClickedOperations[] = {"Skip",           "SkipSecond",    "LevelComplete",
                                          "bombPickedSkip", "BombPlantSkip", "BombButtonCall"};
// A shown button is clicked after this long, as a player takes a moment.
constexpr double kClickDelay = 0.5;
// A rocket goes when the view is this close to where the attacker will be,
// in degrees.
constexpr float kRocketCone = 0.6f;

const char* ModeName(int mode) {
  switch (mode) {
    case progression::kRescue:
      return "rescue";
    case progression::kCampaign:
      return "campaign";
    default:
      return "night";
  }
}

float SignedYaw(glm::vec3 from, glm::vec3 to) {
  from.y = to.y = 0.0f;
  if (glm::length(from) < 1e-5f || glm::length(to) < 1e-5f) return 0.0f;
  from = glm::normalize(from);
  to = glm::normalize(to);
  // Positive: a turn to the left-hand side of the up axis, as the walker turns.
  return glm::degrees(std::atan2(glm::cross(from, to).y, glm::dot(from, to)));
}

float PitchOf(glm::vec3 direction) {
  return glm::degrees(std::asin(std::clamp(glm::normalize(direction).y, -1.0f, 1.0f)));
}

bool Shown(const ls::Ref<ls::SceneObject>& o) {
  return o && o->activeInHierarchy();
}

bool Alive(const fps::EnemyHealth& enemy) {
  return !enemy.dead && enemy.hitPoints > 0.0f && !enemy.object()->destroyPending();
}

// What the bot does with the input kit in one frame.
struct Intent {
  float mouseX = 0.0f, mouseY = 0.0f;
  bool forward = false, left = false, right = false, sprint = false, fire = false;
  int weaponKey = -1;  // "Select Weapon N"
};

// The player: plays the loaded mission through the input kit.
class MissionBot final : public input::Source {
 public:
  MissionBot() {
    using input::VirtualInput;
    forward_ = VirtualInput::FindButton("Forward");
    left_ = VirtualInput::FindButton("Left");
    right_ = VirtualInput::FindButton("Right");
    sprint_ = VirtualInput::FindButton("Sprint");
    fire_ = VirtualInput::FindButton("Fire");
    for (int n = 0; n < kWeaponKeys; ++n)
      weaponKeys_[n] = VirtualInput::FindButton("Select Weapon " + std::to_string(n));
    mouseX_ = VirtualInput::FindAxis("Mouse X");
    mouseY_ = VirtualInput::FindAxis("Mouse Y");
  }

  // Looks at the scene as it stands after the last frame and decides what
  // to press in the next one.
  void Think(ls::Engine& engine);

  void Contribute(input::Contribution& frame) override {
    if (intent_.mouseX != 0.0f) frame.Axis(mouseX_, intent_.mouseX);
    if (intent_.mouseY != 0.0f) frame.Axis(mouseY_, intent_.mouseY);
    if (intent_.forward) frame.Hold(forward_);
    if (intent_.left) frame.Hold(left_);
    if (intent_.right) frame.Hold(right_);
    if (intent_.sprint) frame.Hold(sprint_);
    if (intent_.fire) frame.Hold(fire_);
    if (intent_.weaponKey >= 0) frame.Hold(weaponKeys_[intent_.weaponKey]);
  }

 private:
  struct Player {
    ls::SceneObject* object = nullptr;
    fps::InputBridge* bridge = nullptr;
    fps::Walker* walker = nullptr;
    fps::PlayerCharacter* character = nullptr;
    fps::WeaponSwitcher* switcher = nullptr;
    ls::SceneObject* eye = nullptr;
    launcher::FireControl* launcher = nullptr;  // the rocket launcher's slot, when it has one
  };
  bool FindPlayer(ls::Engine& engine, Player* player) const;
  void ClickShownButtons(ls::Engine& engine);
  void ChooseWeapon(const Player& p);
  // The best gun the player owns: a rifle when there is one, else the pistol.
  static int BestGun(const Player& p);
  // Presses the key of a weapon slot (a frame down, a frame up).
  void PressWeaponKey(int slot);
  fps::EnemyHealth* PickTarget(ls::Engine& engine, const Player& p, glm::vec3* aim_point,
                               fps::EnemyHealth** nearest) const;
  bool Sees(const Player& p, const fps::EnemyHealth& enemy, glm::vec3 point, float range) const;
  bool OnTarget(const Player& p, const fps::EnemyHealth& enemy, float range) const;
  void Look(const Player& p, float yaw_error, float pitch_error);
  // Returns how far off the view is, in degrees.
  float AimAt(const Player& p, glm::vec3 point);
  bool Blocked(const fps::EnemyHealth* enemy) const;
  // With a rocket launcher: leads the nearest attacker still flying or
  // driving (a jet or a helicopter, a tanker) and fires when on it. False
  // when there is none.
  bool RocketAtAttackers(ls::Engine& engine, const Player& p);
  void WalkTo(const Player& p, glm::vec3 point, bool hurry);
  static glm::vec3 Where(ls::Engine& engine, bool* found);

  static constexpr int kWeaponKeys = fps::kLauncherSlot + 1;  // "Select Weapon 0" onwards
  input::ButtonId forward_, left_, right_, sprint_, fire_, weaponKeys_[kWeaponKeys];
  input::AxisId mouseX_, mouseY_;
  Intent intent_;
  bool firedLastFrame_ = false;
  bool weaponChosen_ = false;
  int weaponTries_ = 0;
  bool keyHeldLastFrame_ = false;
  // Buttons seen showing, with the real time they were first seen.
  std::vector<std::pair<ls::Ref<ls::Button>, double>> buttonsSeen_;
  // Walking: where the last progress check was, and a sidestep under way.
  glm::vec3 checkedAt_{0.0f};
  double checkTime_ = -1.0;
  double sidestepUntil_ = -1.0;
  int sidesteps_ = 0;       // since the last headway
  float stoppedAt_ = 0.0f;  // the distance to go where it was first stopped
  // Enemies seen only past the edge of cover: the view rests on them, yet a
  // shot would strike the cover. Left alone until the given game time.
  std::vector<std::pair<ls::Ref<fps::EnemyHealth>, double>> blocked_;
  ls::Ref<fps::EnemyHealth> aimedAt_;
  int framesAtRest_ = 0;
  // The attacker led last frame: where it was, to tell its speed.
  ls::Ref<ls::SceneObject> attacker_;
  glm::vec3 attackerAt_{0.0f};
};

bool MissionBot::FindPlayer(ls::Engine& engine, Player* p) const {
  p->object = engine.FindWithTag(tags::kPlayer);
  if (!p->object) return false;
  p->bridge = p->object->GetComponent<fps::InputBridge>();
  p->walker = p->object->GetComponent<fps::Walker>();
  p->character = p->object->GetComponent<fps::PlayerCharacter>();
  p->switcher = p->object->GetComponent<fps::WeaponSwitcher>();
  auto* view = p->object->GetComponent<fps::ViewCamera>();
  p->eye = view ? view->eye.get() : nullptr;
  if (p->switcher && p->switcher->weapons.size() > size_t(fps::kLauncherSlot))
    if (fps::Weapon* tube = p->switcher->weapons[size_t(fps::kLauncherSlot)].get())
      p->launcher = tube->object()->GetComponent<launcher::FireControl>();
  return p->bridge && p->walker && p->character && p->eye;
}

void MissionBot::ClickShownButtons(ls::Engine& engine) {
  const double now = ls::Time::realtimeSinceStartup;
  std::erase_if(buttonsSeen_, [](const auto& seen) {
    return !seen.first || !seen.first->object()->activeInHierarchy();
  });
  for (ls::Button* button : engine.FindObjectsOfType<ls::Button>()) {
    if (!button->interactable || !button->enabled()) continue;
    const bool wanted = std::any_of(
        button->onClick.calls().begin(), button->onClick.calls().end(), [](const auto& call) {
          return std::any_of(std::begin(kClickedOperations), std::end(kClickedOperations),
                             [&](const char* op) { return call.operation == op; });
        });
    if (!wanted) continue;
    auto seen = std::find_if(buttonsSeen_.begin(), buttonsSeen_.end(),
                             [&](const auto& s) { return s.first.get() == button; });
    if (seen == buttonsSeen_.end()) {
      buttonsSeen_.emplace_back(button, now);
    } else if (now - seen->second >= kClickDelay) {
      button->Press();
      buttonsSeen_.erase(seen);
      return;  // one click a frame, as one pointer makes
    }
  }
}

int MissionBot::BestGun(const Player& p) {
  int best = -1;
  for (int slot = 1; slot < 10 && size_t(slot) < p.switcher->weapons.size(); ++slot)
    if (fps::Weapon* w = p.switcher->weapons[size_t(slot)].get(); w && w->owned) best = slot;
  return best;
}

void MissionBot::PressWeaponKey(int slot) {
  if (slot >= 0 && slot < kWeaponKeys && !keyHeldLastFrame_) intent_.weaponKey = slot;
}

// The best gun in hand at the start.
void MissionBot::ChooseWeapon(const Player& p) {
  if (weaponChosen_ || !p.switcher) return;
  const int best = BestGun(p);
  if (best < 0 || best == p.switcher->currentSlot || ++weaponTries_ > kWeaponTries) {
    weaponChosen_ = true;
    return;
  }
  PressWeaponKey(best);
}

bool MissionBot::Sees(const Player& p, const fps::EnemyHealth& enemy, glm::vec3 point,
                      float range) const {
  const glm::vec3 eye = p.eye->transform().position();
  const glm::vec3 path = point - eye;
  const float distance = glm::length(path);
  if (distance < 1e-3f || distance > range) return false;
  ls::RaycastHit hit;
  if (!ls::Physics::Raycast(eye, path / distance, distance + 0.5f, &hit, ~(1 << fps::kPlayerLayer)))
    return false;
  return hit.collider->object()->GetComponentInParent<fps::EnemyHealth>() == &enemy;
}

// The nearest enemy in sight, with the point to aim at (the head when it
// shows, else the body); and the nearest enemy of all, to walk towards.
fps::EnemyHealth* MissionBot::PickTarget(ls::Engine& engine, const Player& p, glm::vec3* aim_point,
                                         fps::EnemyHealth** nearest) const {
  const fps::Weapon* weapon = p.switcher ? p.switcher->current() : nullptr;
  const float range = weapon ? weapon->range : 100.0f;
  const glm::vec3 eye = p.eye->transform().position();
  fps::EnemyHealth* best = nullptr;
  float best_distance = 0.0f, nearest_distance = 0.0f;
  *nearest = nullptr;
  for (fps::EnemyHealth* enemy : engine.FindObjectsOfType<fps::EnemyHealth>()) {
    if (!Alive(*enemy)) continue;
    const glm::vec3 feet = enemy->transform().position();
    const float distance = glm::length(feet - eye);
    if (!*nearest || distance < nearest_distance) {
      *nearest = enemy;
      nearest_distance = distance;
    }
    if ((best && distance >= best_distance) || Blocked(enemy)) continue;
    glm::vec3 head = feet + glm::vec3(0.0f, 1.65f, 0.0f);
    enemy->object()->ForEachInTree([&](ls::SceneObject& part) {
      if (part.CompareTag("HitBox")) head = part.transform().position();
    });
    const glm::vec3 body = feet + glm::vec3(0.0f, 0.9f, 0.0f);
    if (Sees(p, *enemy, head, range)) {
      *aim_point = head;
    } else if (Sees(p, *enemy, body, range)) {
      *aim_point = body;
    } else {
      continue;
    }
    best = enemy;
    best_distance = distance;
  }
  return best;
}

// Whether a shot fired now, along the line of sight, strikes the enemy.
bool MissionBot::OnTarget(const Player& p, const fps::EnemyHealth& enemy, float range) const {
  const ls::Transform& eye = p.eye->transform();
  ls::RaycastHit hit;
  if (!ls::Physics::Raycast(eye.position(), eye.forward(), range, &hit, ~(1 << fps::kPlayerLayer)))
    return false;
  return hit.collider->object()->GetComponentInParent<fps::EnemyHealth>() == &enemy;
}

// Mouse motion that turns the view by the errors, at most kTurnPerFrame.
void MissionBot::Look(const Player& p, float yaw_error, float pitch_error) {
  const float zoom = p.character->zoomed ? std::max(1.0f, p.bridge->ScopeZoom()) : 1.0f;
  const float degrees_per_unit = p.walker->turnSpeed / zoom;
  if (!(degrees_per_unit > 1e-4f)) return;  // a look sensitivity of 0: the view cannot turn
  intent_.mouseX = std::clamp(yaw_error, -kTurnPerFrame, kTurnPerFrame) / degrees_per_unit;
  intent_.mouseY = std::clamp(pitch_error, -kTurnPerFrame, kTurnPerFrame) / degrees_per_unit;
}

float MissionBot::AimAt(const Player& p, glm::vec3 point) {
  const glm::vec3 direction = point - p.eye->transform().position();
  const float yaw_error = SignedYaw(p.object->transform().forward(), direction);
  const float pitch_error = PitchOf(direction) - p.walker->viewPitch();
  Look(p, yaw_error, pitch_error);
  return std::max(std::abs(yaw_error), std::abs(pitch_error));
}

bool MissionBot::Blocked(const fps::EnemyHealth* enemy) const {
  return std::any_of(blocked_.begin(), blocked_.end(), [&](const auto& b) {
    return b.first.get() == enemy && ls::Time::time < b.second;
  });
}

// Turns towards the point and walks there, stepping sideways round what
// blocks the way.
void MissionBot::WalkTo(const Player& p, glm::vec3 point, bool hurry) {
  const double now = ls::Time::time;
  const glm::vec3 at = p.object->transform().position();
  const float yaw_error = SignedYaw(p.object->transform().forward(), point - at);
  Look(p, yaw_error, -p.walker->viewPitch());
  const float distance = glm::length(point - at);
  // Real headway past where the bot was stopped ends a search round an obstacle.
  if (sidesteps_ > 0 && distance < stoppedAt_ - kHeadway) sidesteps_ = 0;
  if (sidesteps_ == 0) stoppedAt_ = distance;
  if (now < sidestepUntil_) {
    // Ever longer sidesteps, three one way, then three the other.
    if (((sidesteps_ - 1) / 3) % 2 == 0)
      intent_.right = true;
    else
      intent_.left = true;
    intent_.forward = true;
    checkTime_ = -1.0;
    return;
  }
  if (std::abs(yaw_error) > kWalkCone) {
    checkTime_ = -1.0;
    return;
  }
  intent_.forward = true;
  intent_.sprint = hurry;
  if (checkTime_ < 0.0) {
    checkTime_ = now;
    checkedAt_ = at;
  } else if (now - checkTime_ >= kStuckCheck) {
    if (glm::length(at - checkedAt_) < kStuckDistance) {
      ++sidesteps_;
      sidestepUntil_ = now + kSidestep * sidesteps_;
    }
    checkTime_ = -1.0;
  }
}

// Where the mission wants the player next, once the enemies are down: the
// bomb, then the plant site (night); the next waypoint, then the goal (day).
glm::vec3 MissionBot::Where(ls::Engine& engine, bool* found) {
  *found = true;
  auto volume_on = [](ls::SceneObject* o) {
    auto* box = o->GetComponent<ls::Collider>();
    return !box || box->enabled();
  };
  for (const char* tag : {tags::kBombPick, tags::kPlant, tags::kWaypoint, tags::kWin})
    for (ls::SceneObject* o : engine.FindGameObjectsWithTag(tag))
      if (volume_on(o)) return o->transform().position();
  *found = false;
  return {};
}

bool MissionBot::RocketAtAttackers(ls::Engine& engine, const Player& p) {
  const launcher::FireControl* fire = p.launcher;
  const launcher::WeaponController* tube = fire ? fire->controller.get() : nullptr;
  if (!tube || !(tube->launchSpeed > 0.0f)) return false;
  const glm::vec3 from = tube->transform().position();
  const glm::vec3 eye = p.eye->transform().position();
  // An attacker is there while its body shows; the rocket is aimed at the
  // middle of its hull. Aircraft first, the nearest of them: a jet crosses
  // in seconds, a tanker takes its time.
  // One behind a building is walked towards until it is in sight.
  ls::SceneObject* best = nullptr;
  glm::vec3 at{0.0f};
  float best_distance = 0.0f;
  bool best_seen = false;
  auto consider = [&](ls::Component& attacker, const ls::Ref<ls::SceneObject>& body) {
    if (!body || !body->activeInHierarchy()) return;
    const ls::Collider* hull = attacker.object()->GetComponent<ls::Collider>();
    const glm::vec3 middle =
        attacker.transform().TransformPoint(hull ? hull->center : glm::vec3(0));
    const float d = glm::length(middle - from);
    ls::RaycastHit hit;
    const glm::vec3 to = middle - eye;
    const bool seen = !ls::Physics::Raycast(eye, glm::normalize(to), glm::length(to), &hit) ||
                      (hit.collider && hit.collider->object() == attacker.object());
    if (!best || (seen && !best_seen) || (seen == best_seen && d < best_distance))
      best = attacker.object(), at = middle, best_distance = d, best_seen = seen;
  };
  for (JetHit* jet : engine.FindObjectsOfType<JetHit>())
    if (jet->isAlive && !jet->CivilianJet) consider(*jet, jet->mesh);
  if (!best)
    for (OilTankerHit* tanker : engine.FindObjectsOfType<OilTankerHit>())
      consider(*tanker, tanker->mesh);
  if (!best) {
    attacker_ = nullptr;
    return false;
  }
  glm::vec3 velocity{0.0f};
  if (attacker_.get() == best && ls::Time::deltaTime > 0.0f)
    velocity = (at - attackerAt_) / ls::Time::deltaTime;
  attacker_ = best;
  attackerAt_ = at;
  if (!best_seen) {
    WalkTo(p, glm::vec3(at.x, p.object->transform().position().y, at.z), true);
    return true;
  }
  // Where it will be when a rocket gets there, found in two steps.
  glm::vec3 lead = at;
  for (int i = 0; i < 2; ++i) lead = at + velocity * (glm::length(lead - from) / tube->launchSpeed);
  const float off = AimAt(p, lead);
  // The launcher is taken in hand with its key, as a player would.
  if (p.switcher->currentSlot != fps::kLauncherSlot) {
    PressWeaponKey(fps::kLauncherSlot);
    return true;
  }
  // The tube sits ahead of the eye: against a wall it is inside the wall, and
  // the player steps aside before firing.
  ls::RaycastHit wall;
  const glm::vec3 to_tube = from - eye;
  if (ls::Physics::Raycast(eye, glm::normalize(to_tube), glm::length(to_tube), &wall)) {
    intent_.left = true;
    return true;
  }
  if (off < kRocketCone && !firedLastFrame_) intent_.fire = true;
  return true;
}

void MissionBot::Think(ls::Engine& engine) {
  const bool fired = intent_.fire;
  const bool key = intent_.weaponKey >= 0;
  intent_ = Intent{};
  firedLastFrame_ = fired;
  keyHeldLastFrame_ = key;
  ClickShownButtons(engine);
  Player p;
  if (!FindPlayer(engine, &p) || !p.bridge->acting || p.character->hitPoints <= 0.0f) return;
  if (!p.walker->enabled()) return;  // at the goal: the mission takes over
  ChooseWeapon(p);
  if (intent_.weaponKey >= 0) return;

  if (RocketAtAttackers(engine, p)) return;  // they end the mission when they get away
  // The gun back in hand for the enemies.
  if (p.launcher && p.switcher->currentSlot == fps::kLauncherSlot) {
    PressWeaponKey(BestGun(p));
    return;
  }
  glm::vec3 aim{0.0f};
  fps::EnemyHealth* nearest = nullptr;
  if (fps::EnemyHealth* target = PickTarget(engine, p, &aim, &nearest)) {
    const fps::Weapon* weapon = p.switcher ? p.switcher->current() : nullptr;
    const float range = weapon ? weapon->range : 100.0f;
    if (aimedAt_.get() != target) framesAtRest_ = 0;
    aimedAt_ = target;
    // Fire with the view on the target, and let the button up between
    // shots: each shot is a press.
    const bool on_target = OnTarget(p, *target, range);
    if (on_target && !firedLastFrame_) {
      intent_.fire = true;
      return;
    }
    const float off = AimAt(p, aim);  // back on the head after the recoil
    if (on_target) {
      framesAtRest_ = 0;
    } else if (off < kRestAngle && ++framesAtRest_ > kRestFrames) {
      blocked_.emplace_back(target, ls::Time::time + kBlockedFor);
      framesAtRest_ = 0;
    }
    return;
  }
  if (nearest) {
    WalkTo(p, nearest->transform().position(), false);
    return;
  }
  bool found = false;
  const glm::vec3 next = Where(engine, &found);
  if (found) WalkTo(p, next, true);
}

enum class Outcome { Playing, Won, Failed };

Outcome Read(MissionController* mission) {
  if (auto* day = dynamic_cast<GamePlay*>(mission)) {
    if (Shown(day->LevelCompleteDG) || Shown(day->LevelCompleteMode3) || Shown(day->GameCompleteDG))
      return Outcome::Won;
    if (Shown(day->LevelFailedDG) || Shown(day->LevelFailedMode3) || Shown(day->TimeOverDG))
      return Outcome::Failed;
  } else if (auto* night = dynamic_cast<GamePlayNM*>(mission)) {
    if (Shown(night->LevelCompleteDG) || Shown(night->GameCompleteDG)) return Outcome::Won;
    if (Shown(night->LevelFailedDG) || Shown(night->TimeOverDG)) return Outcome::Failed;
  }
  return Outcome::Playing;
}

struct MissionResult {
  bool playable = true;  // false: the scene is a screen still to come
  std::string error;     // the scene could not be loaded
  Outcome outcome = Outcome::Playing;
  double seconds = 0.0;
  int kills = 0, headShots = 0, cash = 0;
};

MissionResult PlayMission(GameApp& game, const char* scene, int level) {
  MissionResult result;
  ls::Engine& engine = game.engine();
  ls::PrefStore::SetInt(keys::kSelectedLevel, level);
  const int cash_before = ls::PrefStore::GetInt(keys::kCash);
  const int index = engine.FindBuildIndex(scene);
  if (index < 0 || !engine.LoadSceneNow(index, false, &result.error)) {
    if (result.error.empty()) result.error = std::string("no scene ") + scene;
    return result;
  }
  const double start = ls::Time::time;
  engine.RunFrame(kFrame);
  ls::Ref<MissionController> mission = MissionController::Loaded();
  if (!mission) {
    result.playable = false;
    return result;
  }
  MissionBot bot;
  game.input().AddSource(&bot);
  while (result.outcome == Outcome::Playing && mission && ls::Time::time - start < kMissionLimit) {
    bot.Think(engine);
    engine.RunFrame(kFrame);
    result.outcome = Read(mission.get());
  }
  game.input().RemoveSource(&bot);
  result.seconds = ls::Time::time - start;
  result.kills = GameManager::instance()->enemiesDied;
  result.headShots = ls::PrefStore::GetInt(keys::kHeadShots);
  result.cash = progression::SaturatingAdd(ls::PrefStore::GetInt(keys::kCash), -cash_before);
  return result;
}

}  // namespace

struct WatchedBot::Playing {
  ls::Ref<MissionController> mission;
  MissionBot bot;
  bool pressing = true;  // the bot is one of the input's sources
};

WatchedBot::WatchedBot(GameApp& game) : game_(game) {}

WatchedBot::~WatchedBot() {
  Leave();
}

void WatchedBot::Leave() {
  if (playing_ && playing_->pressing) game_.input().RemoveSource(&playing_->bot);
  playing_.reset();
}

void WatchedBot::Think() {
  MissionController* mission = MissionController::Loaded();
  if (!playing_ || playing_->mission.get() != mission) {
    Leave();
    if (!mission) return;
    playing_ = std::make_unique<Playing>();
    playing_->mission = mission;
    game_.input().AddSource(&playing_->bot);
  }
  // Once the mission is won or lost, its panels are the watcher's: the bot
  // lets go of every key.
  if (playing_->pressing && Read(mission) != Outcome::Playing) {
    game_.input().RemoveSource(&playing_->bot);
    playing_->pressing = false;
  }
  if (playing_->pressing) playing_->bot.Think(game_.engine());
}

int RunAutoplay(GameApp& game, const AutoplayRequest& request, std::FILE* out) {
  std::vector<int> modes;
  if (request.all || request.mode == 0)
    modes = {progression::kRescue, progression::kCampaign, progression::kNight};
  else
    modes = {request.mode};
  for (int mode : modes) {
    if (mode < progression::kRescue || mode > progression::kNight) {
      std::fprintf(stderr, "longshot: --mode %d is not a mode: 1 rescue, 2 campaign, 3 night\n",
                   mode);
      return 2;
    }
    const int count = progression::LevelCount(mode);
    if (request.level >= count) {
      std::fprintf(stderr, "longshot: the %s missions have levels 0 to %d, not %d\n",
                   ModeName(mode), count - 1, request.level);
      return 2;
    }
  }
  const bool every_level = request.level < 0 || request.all;
  int planned = 0;
  for (int mode : modes) planned += every_level ? progression::LevelCount(mode) : 1;

  // The game starts at its first scene, as it does for a player.
  std::string error;
  if (!game.engine().LoadSceneNow(0, false, &error)) {
    std::fprintf(stderr, "longshot: the game cannot start: %s\n", error.c_str());
    return 2;
  }
  game.engine().RunFrame(kFrame);

  int played = 0, won = 0, status = 0;
  for (int mode : modes) {
    const char* scene = progression::SceneFor(mode);
    const int first = every_level ? 0 : request.level;
    const int last = every_level ? progression::LevelCount(mode) - 1 : request.level;
    for (int level = first; level <= last; ++level) {
      const MissionResult r = PlayMission(game, scene, level);
      if (!r.error.empty()) {
        std::fprintf(out, "%s: cannot be loaded: %s\n", scene, r.error.c_str());
        return 1;
      }
      if (!r.playable) {
        const bool skip = request.all || request.mode == 0;
        std::fprintf(out, "%s missions (%s): %s, the scene is still to come\n", ModeName(mode),
                     scene, skip ? "skipped" : "cannot be played");
        if (!skip) status = 1;
        planned -= last - level + 1;
        break;
      }
      ++played;
      const char* verdict = r.outcome == Outcome::Won      ? "won"
                            : r.outcome == Outcome::Failed ? "FAILED"
                                                           : "NOT FINISHED";
      std::fprintf(out,
                   "[%d/%d] %s level %d (%s): %s, %.1f s of game time, kills %d, head shots %d, "
                   "cash earned %d\n",
                   played, planned, ModeName(mode), level + 1, scene, verdict, r.seconds, r.kills,
                   r.headShots, r.cash);
      std::fflush(out);
      if (r.outcome == Outcome::Won)
        ++won;
      else
        status = 1;
    }
  }
  std::fprintf(out, "autoplay: %d of %d missions won\n", won, played);
  return status;
}

}  // namespace app
