#pragma once
// The mission rules that live on the player: the fall below 20 hit points
// fails the mission, reaching a "Win" volume ends it, and at night walking
// into the dropped bomb picks it up and the plant site opens the bomb panel.
// Installed into the first-person kit's player when the mission starts.
#include "engine/Behaviour.h"
#include "game/mission/BombHandler.h"
#include "game/mission/MissionController.h"
#include "kits/fps/PlayerCharacter.h"

// The look sensitivity the settings show before the player moves the slider.
constexpr float kDefaultSensitivity = 3.0f;
// Far past any slider's end; a larger stored value (or none at all, as an
// infinity is) would throw the view and the player's position out.
constexpr float kMaxSensitivity = 100.0f;

class PlayerMissionHooks : public ls::Behaviour {
 public:
  void Awake() override;
  // The first weapon: the selected shop gun, or slot 2 in the campaign; the
  // pistol when that one is not owned.
  void Start() override;
  // The pause control (or the back key) opens the mission's pause panel, or
  // closes it.
  void Update() override;
  // The player's body reached a "Win" volume, or stays in one.
  void WinEntered(ls::SceneObject& volume);
  void WinStay();
  // Night: the player walked into the dropped bomb, or the plant site.
  void BombPicked(ls::SceneObject& volume);
  void PlantSiteReached(ls::Collider& site);

  // The bomb panel the plant site opens; the scene's own when unset.
  ls::Ref<BombHandler> bombPanel;
  ls::TimedSequence VictorySounds();

  static void Describe(ls::ClassBuilder<PlayerMissionHooks>& c);

 private:
  // The scene's mission, found at first use.
  MissionController* Mission();
  ls::Ref<fps::PlayerCharacter> player_;
  ls::Ref<MissionController> mission_;
};
