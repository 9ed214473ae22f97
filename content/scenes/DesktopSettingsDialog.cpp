/*
 * Builds the widgets of the desktop settings and of the controls dialog, and wires them to one
 * DesktopSettingsPanel component. That component is created first, because the buttons and sliders
 * name it as the target of their operations. The builder then stores pointers to labels, sliders
 * and rows in its fields, and captions that change are created empty. The binding rows fill
 * parallel lists, so one row index finds the same line in each of them.
 */
#include "content/scenes/DesktopSettingsDialog.h"

#include "content/scenes/Pieces.h"
#include "content/scenes/Scenes.h"
#include "game/settings/DesktopSettingsPanel.h"

namespace content {
namespace {

// A button and its caption, which the panel rewrites.
ls::Label* CaptionedButton(ls::SceneObject& parent, std::string name, DesktopSettingsPanel* panel,
                           const char* operation) {
  ls::Button* button = AddButton(parent, std::move(name), "");
  button->onClick.Add(panel, operation);
  // The lookup relies on AddButton naming the caption's child "Text" and giving it a Label; a
  // change there has to be followed here.
  return button->object()->transform().Find("Text")->object().GetComponent<ls::Label>();
}

ls::Slider* PercentSlider(ls::SceneObject& parent, std::string caption, std::string name,
                          DesktopSettingsPanel* panel, const char* operation, float low,
                          float high) {
  // The caption's name is built from a copy of `name`, which may only be moved from on the next
  // line, when the slider takes it.
  AddLabel(parent, name + "Caption", std::move(caption));
  auto* slider = parent.CreateChild(std::move(name)).AddComponent<ls::Slider>();
  slider->minValue = low;
  slider->maxValue = high;
  // The listener is added after the range is set, so setting the limits cannot call into the
  // panel.
  slider->onValueChanged.Add(panel, operation);
  return slider;
}

}  // namespace

void BuildDesktopSettings(ls::SceneObject& canvas, ls::SceneObject& settings) {
  // The controller stays active while either panel shows.
  auto* panel = canvas.CreateChild("DesktopSettings").AddComponent<DesktopSettingsPanel>();
  ls::SceneObject& desktop = settings.CreateChild("Desktop");
  panel->settingsPanel = &settings;

  AddLabel(desktop, "DisplayCaption", "Display (F11 or Alt+Enter: full screen)");
  ls::SceneObject& display = desktop.CreateChild("Display");
  panel->fullScreenText = CaptionedButton(display, "FullScreenBtn", panel, "ToggleFullScreen");
  panel->windowSizeText = CaptionedButton(display, "WindowSizeBtn", panel, "NextWindowSize");
  panel->verticalSyncText =
      CaptionedButton(display, "VerticalSyncBtn", panel, "ToggleVerticalSync");
  panel->frameRateCapText = CaptionedButton(display, "FrameRateCapBtn", panel, "NextFrameRateCap");
  ls::SceneObject& sound = desktop.CreateChild("Volumes");
  panel->masterVolume = PercentSlider(sound, "Master volume (%)", "MasterVolume", panel,
                                      "MasterVolumeChanged", 0, 100);
  panel->musicVolume =
      PercentSlider(sound, "Music volume (%)", "MusicVolume", panel, "MusicVolumeChanged", 0, 100);
  panel->effectsVolume = PercentSlider(sound, "Effects volume (%)", "EffectsVolume", panel,
                                       "EffectsVolumeChanged", 0, 100);
  AddButton(desktop, "ControlsBtn", "Looking, keys and pad")->onClick.Add(panel, "OpenControls");

  // Looking, and the bindings a page of rows at a time: the input's name,
  // then its two keys and its pad button, each a button that waits for the
  // new control.
  ls::SceneObject& controls = MenuDialog(canvas, "Controls");
  // The dialog hangs under the canvas and not under `settings`, so it can show while the settings
  // panel is hidden.
  panel->controlsPanel = &controls;
  ls::SceneObject& look = controls.CreateChild("Look");
  // The scale starts at 25 and not at 0 as for the volumes, so its lowest setting still leaves a
  // quarter of the stick's effect.
  panel->padLookSensitivity =
      PercentSlider(look, "Pad look sensitivity (% of the stick)", "PadLookSensitivity", panel,
                    "PadLookSensitivityChanged", 25, 200);
  panel->invertLookText = CaptionedButton(look, "InvertLookBtn", panel, "ToggleInvertLook");
  panel->pageText = AddLabel(controls, "Page");
  for (int row = 0; row < DesktopSettingsPanel::kRowsPerPage; ++row) {
    ls::SceneObject& line = controls.CreateChild("Row" + std::to_string(row + 1));
    panel->rows.push_back(&line);
    panel->rowNames.push_back(AddLabel(line, "Name"));
    // The lambda captures `line` and `row` by reference, which holds because it is called only
    // within the same pass. The click carries the row's place on the page, from 0 to kRowsPerPage
    // - 1, and not the number of an input.
    auto bind_button = [&](const char* name, const char* operation) {
      ls::Button* button = AddButton(line, name, "");
      button->onClick.Add(panel, operation, ls::Value(row));
      return button->object()->transform().Find("Text")->object().GetComponent<ls::Label>();
    };
    // One label goes into each list per pass, in step with `rows` and `rowNames`; skipping a push
    // for some row would shift the later ones.
    panel->rowKeys.push_back(bind_button("KeyBtn", "RebindKey"));
    panel->rowSecondKeys.push_back(bind_button("SecondKeyBtn", "RebindSecondKey"));
    panel->rowPads.push_back(bind_button("PadBtn", "RebindPad"));
  }
  panel->messageText = AddLabel(controls, "Message");
  ls::SceneObject& waiting = controls.CreateChild("Listening");
  AddButton(waiting, "ClearBtn", "Unbind")->onClick.Add(panel, "ClearListened");
  AddButton(waiting, "CancelBtn", "Cancel")->onClick.Add(panel, "CancelListening");
  // The Unbind and Cancel buttons share this parent, so one pointer is enough to switch both.
  panel->listeningButtons = &waiting;
  ls::SceneObject& pages = controls.CreateChild("Pages");
  AddLabel(pages, "Caption", " ");
  AddButton(pages, "PreviousBtn", "< Previous")->onClick.Add(panel, "PreviousPage");
  AddButton(pages, "NextBtn", "Next >")->onClick.Add(panel, "NextPage");
  AddButton(pages, "ResetBtn", "Reset every setting")->onClick.Add(panel, "ResetDefaults");
  AddButton(pages, "BackBtn", "Back")->onClick.Add(panel, "CloseControls");
}

}  // namespace content
