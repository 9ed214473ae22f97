/*
 * Times a planting or a defusing and reports its end through one of two events, with the scene's
 * panel parts handed in through Configure.
 */
#pragma once
#include "engine/Behaviour.h"
#include "engine/ConfiguredEvent.h"
#include "engine/Ui.h"

// The bomb panel: a progress ring for planting or defusing.
class BombHandler : public ls::Behaviour {
 public:
  // Set in Awake, so it refers to the handler that woke last.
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
  // Seconds spent so far, counted by Update for planting and defusing alike.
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
