#pragma once
// A player with the input bridge, the kit's player and walker, two guns'
// scope widgets, and the touch-input kit fed by a script.
#include "engine/PrefStore.h"
#include "game/controls/InputControl.h"
#include "game/profile/GameManager.h"
#include "kits/fps/PlayerCharacter.h"
#include "kits/fps/Walker.h"
#include "kits/input/VirtualInput.h"
#include "tests/support/EngineFixture.h"

namespace ls::testing {

class PlayerFixture : public EngineFixture {
 protected:
  PlayerFixture() {
    GameManager::ResetForRestart();
    kit = std::make_unique<input::VirtualInput>(*engine);
    kit->AddSource(&script);
    LoadScene([this](Scene& s) {
      SceneObject& player = s.CreateObject("Player");
      bridge = player.AddComponent<InputControl>();
      character = player.AddComponent<fps::PlayerCharacter>();
      walker = player.AddComponent<fps::Walker>();
      SceneObject& ui = s.CreateObject("UI");
      auto widget = [&](const std::string& name, bool on) {
        SceneObject& o = ui.CreateChild(name);
        o.SetActive(on);
        return &o;
      };
      bridge->ZoomButton = widget("Zoom", true);
      bridge->GunSwitchButton = widget("GunSwitch", true);
      bridge->ButtonArray = {widget("Button0", true), widget("Button1", true)};
      for (int g = 0; g < 2; ++g) {
        const std::string n = std::to_string(g);
        bridge->Sliders.push_back(widget("Slider" + n, false));
        bridge->Scopes.push_back(widget("Scope" + n, false));
        bridge->Snipers.push_back(widget("Sniper" + n, true));
        bridge->Arms.push_back(widget("Arms" + n, true));
      }
      bridge->hideZomedUI = {widget("Kills", true)};
    });
    Frames(1);  // first update: the bridge finds the player
  }
  ~PlayerFixture() override { kit.reset(); }

  // Runs one frame at 60 frames per second.
  void Frame() { Frames(1); }
  bool Active(const Ref<SceneObject>& o) { return o->activeInHierarchy(); }

  std::unique_ptr<input::VirtualInput> kit;
  input::ScriptedInput script;
  InputControl* bridge = nullptr;
  fps::PlayerCharacter* character = nullptr;
  fps::Walker* walker = nullptr;
};

}  // namespace ls::testing
