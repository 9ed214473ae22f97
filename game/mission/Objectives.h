#pragma once
// Small mission behaviours beside the controllers: the waypoint route with
// its arrow, trigger volumes that fire an event, the level's objective, time
// pickups, the bomb panel and the revive offer's buttons.
#include <vector>

#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "engine/ConfiguredEvent.h"
#include "engine/Ui.h"

class GamePlay;

// On the player: a route of waypoints for the selected level, each reachable
// only after the one before it, and an arrow that points to the next.
class CheckPoints : public ls::Behaviour {
 public:
  std::vector<ls::Ref<ls::SceneObject>> WayPoints;  // per level: the route's root

 private:
  std::vector<ls::Ref<ls::SceneObject>> tempWay;
  std::vector<ls::Ref<ls::SceneObject>> Waypoint;

 public:
  ls::Ref<ls::SceneObject> Arrow;

 private:
  int selectedLevel = 0;
  int currentWayPoint = 0;
  int length = 0;

 public:
  void Start() override;
  void Update() override;
  void OnTriggerEnter(ls::Collider& other) override;
  static void Describe(ls::ClassBuilder<CheckPoints>& c);
};

// A trigger volume that fires its event when the player walks in.
class CheckPtEvents : public ls::Behaviour {
 public:
  ls::ConfiguredEvent checkPtEvent;
  void OnTriggerEnter(ls::Collider& other) override;
  static void Describe(ls::ClassBuilder<CheckPtEvents>& c);
};

// The level's objective message, and the completion it leads to.
class LevelCheckPoints : public ls::Behaviour {
 private:
  ls::Ref<ls::AudioSource> checkpointSound;

 public:
  ls::Ref<ls::AudioClip> ObjectiveCompleteSound;

 private:
  int selectedLevel = 0;

 public:
  ls::Ref<ls::Label> Objective;
  ls::Ref<ls::SceneObject> ObjectiveComplete;
  ls::Ref<GamePlay> game;

  void Start() override;
  void ObjectiveCompleted();
  void playSound();
  void completeLevel();
  static void Describe(ls::ClassBuilder<LevelCheckPoints>& c);
};

// A pickup that adds a minute to the countdown, once.
class TimeAdded : public ls::Behaviour {
 public:
  ls::Ref<GamePlay> GP;

 private:
  bool vari = false;

 public:
  void Awake() override;
  void OnTriggerEnter(ls::Collider& other) override;
  static void Describe(ls::ClassBuilder<TimeAdded>& c);
};

// The bomb panel: a progress ring for planting or defusing.
class BombHandler : public ls::Behaviour {
 public:
  static inline ls::Ref<BombHandler> instance;
  ls::ConfiguredEvent onPlantComplete;
  ls::ConfiguredEvent onDiffuseComplete;

 private:
  ls::Ref<ls::SceneObject> bombPanel;
  ls::Ref<ls::Image> bombSlider;
  float bombPlantingTime = 5.0f;
  ls::Ref<ls::SceneObject> plantingText;
  ls::Ref<ls::SceneObject> diffusingText;
  float bombDiffuseTime = 5.0f;
  float bumbtimeCounter = 0.0f;
  bool bombPlantimg = false;
  bool bombDiffusing = false;

 public:
  void Awake() override;
  void Update() override;
  void ShowBombPlanting(bool planting);
  void BombButtonCall(bool isPlanting);
  void Configure(ls::SceneObject* panel, ls::Image* ring, ls::SceneObject* planting,
                 ls::SceneObject* defusing);
  static void Describe(ls::ClassBuilder<BombHandler>& c);
};

// The buttons of the revive offer: each marks which revive a rewarded video
// pays for and asks the ad mediator for one.
class Revive : public ls::Behaviour {
 public:
  ls::Ref<ls::SceneObject> failbox;
  ls::Ref<ls::SceneObject> reviveimg;
  ls::Ref<ls::Image> reviveSlider;

 private:
  bool second = false;

 public:
  void OnEnable() override;
  void ReviveAd();
  void Revive_OnFail();
  void Revive_OnFail_night();
  static void Describe(ls::ClassBuilder<Revive>& c);

 private:
  void Ask(int mode);
};
