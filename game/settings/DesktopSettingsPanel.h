#pragma once
// The desktop part of the main menu's settings: display (full screen, window
// size, vertical sync, frame-rate cap), the three volumes, invert look and
// the pad's look sensitivity on the settings panel itself, and the bindings
// of every input on a controls panel of their own, a page of rows at a time.
// It shows and changes DesktopSettings; the menu's own sensitivity slider
// and sound toggle stay with MainMenus.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ui.h"

class DesktopSettingsPanel : public ls::Behaviour {
 public:
  static constexpr int kRowsPerPage = 5;

  // Captions of the display buttons.
  ls::Ref<ls::Label> fullScreenText;
  ls::Ref<ls::Label> windowSizeText;
  ls::Ref<ls::Label> verticalSyncText;
  ls::Ref<ls::Label> frameRateCapText;
  ls::Ref<ls::Label> invertLookText;
  // Volumes in percent; the pad's look sensitivity in percent of the stick.
  ls::Ref<ls::Slider> masterVolume;
  ls::Ref<ls::Slider> musicVolume;
  ls::Ref<ls::Slider> effectsVolume;
  ls::Ref<ls::Slider> padLookSensitivity;
  ls::Ref<ls::SceneObject> settingsPanel;
  ls::Ref<ls::SceneObject> controlsPanel;
  // One entry per row: the action's name and the captions of its three
  // binding buttons (first key, second key, pad).
  std::vector<ls::Ref<ls::SceneObject>> rows;
  std::vector<ls::Ref<ls::Label>> rowNames;
  std::vector<ls::Ref<ls::Label>> rowKeys;
  std::vector<ls::Ref<ls::Label>> rowSecondKeys;
  std::vector<ls::Ref<ls::Label>> rowPads;
  ls::Ref<ls::Label> pageText;
  ls::Ref<ls::Label> messageText;
  ls::Ref<ls::SceneObject> listeningButtons;  // usable while a binding waits for a control
  int page = 0;

  void Start() override;
  void Update() override;

  void ToggleFullScreen();
  void NextWindowSize();
  void ToggleVerticalSync();
  void NextFrameRateCap();
  void ToggleInvertLook();
  // The sliders' wiring.
  void MasterVolumeChanged();
  void MusicVolumeChanged();
  void EffectsVolumeChanged();
  void PadLookSensitivityChanged();

  void OpenControls();
  void CloseControls();
  void NextPage();
  void PreviousPage();
  // A row's binding button: the next control pressed is bound there.
  void RebindKey(int row);
  void RebindSecondKey(int row);
  void RebindPad(int row);
  void ClearListened();
  void CancelListening();
  void ResetDefaults();
  // A control pressed while a binding waits (its name: "K", "Mouse Left",
  // "Pad A"); the window does the same with real devices.
  void Press(std::string control);
  // An action's bindings, "first key / second key / pad".
  std::string Bound(std::string action);

  static int Pages();
  static void Describe(ls::ClassBuilder<DesktopSettingsPanel>& c);

 private:
  void Rebind(int row, int slot);
  void Refresh();
  unsigned shownRevision_ = ~0u;
};
