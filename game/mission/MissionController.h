#pragma once
// What the rest of the game asks of the mission being played. The day
// controller (GamePlay) answers it, and so will the night one: cut scenes,
// the player's hooks and the ad mediator find the loaded mission once and
// call it here, never by class name.
#include "engine/Behaviour.h"
#include "engine/Engine.h"

class MissionController : public ls::Behaviour {
 public:
  enum class Kind { Day, Night };
  virtual Kind kind() const = 0;

  // The opening cut scene has handed over: play starts.
  virtual void StartGame() = 0;
  // The short end cut scene has closed.
  virtual void OffSmallCutScene() = 0;
  // The goal is reached: the medal, then the completion sequence.
  virtual void LevelCompleteWait() = 0;
  // The player fell, or the time ran out: the revive offer.
  virtual void LevelFailed() = 0;
  // A watched revive video brings the player back.
  virtual void Revive() = 0;
  // A watched double-reward video; "TotalCash" is doubled already.
  virtual void DoubleCoins() = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  // The pause panel (none: the mission cannot be paused), and whether it shows.
  virtual ls::SceneObject* pausePanel() const = 0;
  // The 0-based level being played.
  virtual int level() const = 0;

  // The loaded scene's mission, active or not; none outside a mission.
  static MissionController* Loaded() {
    for (MissionController* m : ls::Engine::Get().FindObjectsOfType<MissionController>(true))
      if (!m->object()->destroyPending()) return m;
    return nullptr;
  }
  // The same, only when it is of this kind.
  static MissionController* Loaded(Kind kind) {
    MissionController* m = Loaded();
    return m && m->kind() == kind ? m : nullptr;
  }
};
