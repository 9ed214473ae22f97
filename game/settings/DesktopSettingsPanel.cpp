/*
 * Drives the settings and controls panels of the menu. A button or slider handler changes the
 * shared DesktopSettings and then calls Refresh, which rewrites the captions, binding rows and
 * message from those settings. Update does the same whenever the revision differs from the one
 * last shown, so changes made elsewhere appear too. The sliders are the exception: they are
 * positioned only in Start, which ResetDefaults therefore calls again. Rebinding begins with
 * Rebind, and ends when a control is offered, cleared or cancelled.
 */
#include "game/settings/DesktopSettingsPanel.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/Log.h"
#include "engine/Register.h"
#include "game/settings/DesktopSettings.h"

using input::Bindings;

namespace {

// Plain width and height in pixels, compared with the settings as a pair.
struct Size {
  int width, height;
};
// The sizes the window button steps through.
constexpr Size kWindowSizes[] = {{1280, 720}, {1600, 900}, {1920, 1080}, {2560, 1440}, {1024, 576}};
// The caps the frame-rate button steps through; 0 is none.
constexpr int kFrameRateCaps[] = {0, 30, 60, 120, 144, 240};

// Fetched anew on each use instead of being kept in the panel, because ResetForRestart deletes the
// object and a kept pointer would dangle.
DesktopSettings& Settings() {
  return *DesktopSettings::instance();
}

// A label that is not wired up is skipped, so a scene may leave some out.
void SetText(const ls::Ref<ls::Label>& label, std::string text) {
  if (ls::Label* l = label.get()) l->text = std::move(text);
}

void Show(const ls::Ref<ls::SceneObject>& object, bool on) {
  if (ls::SceneObject* o = object.get()) o->SetActive(on);
}

std::string OnOff(bool on) {
  return on ? "on" : "off";
}

// Sliders work in percent and settings in fractions: 75 becomes 0.75. A missing slider reads as 0.
float Percent(const ls::Ref<ls::Slider>& slider) {
  return slider ? slider->value() / 100.0f : 0.0f;
}

void ShowPercent(const ls::Ref<ls::Slider>& slider, float fraction) {
  // Setting the value without notifying keeps the slider from calling its change handler, which
  // would write the rounded figure back: a stored 0.333 shows as 33 and would be saved as 0.33.
  if (ls::Slider* s = slider.get()) s->SetValueWithoutNotify(std::round(fraction * 100.0f));
}

}  // namespace

// Division rounded up: with 5 rows a page, 12 actions give 16 / 5 = 3 pages and 10 give 14 / 5 =
// 2. The paging relies on there being at least one action, since it divides by this number.
int DesktopSettingsPanel::Pages() {
  return (int(Bindings::Actions().size()) + kRowsPerPage - 1) / kRowsPerPage;
}

void DesktopSettingsPanel::Start() {
  const DesktopSettings& s = Settings();
  ShowPercent(masterVolume, s.masterVolume);
  ShowPercent(musicVolume, s.musicVolume);
  ShowPercent(effectsVolume, s.effectsVolume);
  ShowPercent(padLookSensitivity, s.padLookSensitivity);
  Refresh();
}

void DesktopSettingsPanel::Update() {
  // A single comparison on frames where nothing changed; the captions are rebuilt only when the
  // numbers differ.
  if (Settings().revision() != shownRevision_) Refresh();
}

void DesktopSettingsPanel::Refresh() {
  const DesktopSettings& s = Settings();
  // Refresh only reads the settings and never moves the revision, so it cannot set itself off
  // again through Update.
  shownRevision_ = s.revision();
  SetText(fullScreenText, "Full screen: " + OnOff(s.fullScreen));
  SetText(windowSizeText,
          "Window: " + std::to_string(s.windowWidth) + " x " + std::to_string(s.windowHeight));
  SetText(verticalSyncText, "Vertical sync: " + OnOff(s.verticalSync));
  SetText(frameRateCapText,
          "Frame-rate cap: " + (s.frameRateCap == 0 ? std::string("none")
                                                    : std::to_string(s.frameRateCap) + " fps"));
  SetText(invertLookText, "Invert look: " + OnOff(s.invertLook));
  // `page` is a public, registered field and can hold any number, so it is brought into range
  // before it is used as an index.
  page = std::clamp(page, 0, Pages() - 1);
  SetText(pageText, "Bindings, page " + std::to_string(page + 1) + " of " +
                        std::to_string(Pages()) + ": click one, then press the new control");
  const std::vector<std::string>& actions = Bindings::Actions();
  for (size_t row = 0; row < rows.size(); ++row) {
    // Page 1, row 2 is action 1 * 5 + 2 = 7. With 12 actions, the last page (2) shows rows 0 and
    // 1, and row 2 would be action 12, so it is hidden.
    const size_t action = size_t(page * kRowsPerPage) + row;
    Show(rows[row], action < actions.size());
    if (action >= actions.size()) continue;
    // The waiting slot shows the prompt in place of its binding, so action and slot must both
    // match; the other two buttons of the row keep their captions.
    auto caption = [&](int slot) {
      if (s.listening() && s.listeningAction() == int(action) && s.listeningSlot() == slot)
        return std::string("[ press ... ]");
      const input::Control c = s.bindings.Get(int(action), slot);
      if (c != input::Control::None) return input::ControlName(c);
      return std::string(slot == Bindings::kPadSlot ? "Pad: none" : "none");
    };
    // Each list is checked by itself, so one shorter than `rows` leaves captions unset instead of
    // being read past its end.
    if (row < rowNames.size()) SetText(rowNames[row], actions[action]);
    if (row < rowKeys.size()) SetText(rowKeys[row], caption(0));
    if (row < rowSecondKeys.size()) SetText(rowSecondKeys[row], caption(1));
    if (row < rowPads.size()) SetText(rowPads[row], caption(Bindings::kPadSlot));
  }
  // Never empty, and the waiting buttons always there: the panel keeps its
  // size and place, so the next click lands where the player aims.
  SetText(messageText, s.message().empty() ? " " : s.message());
  // Only direct children are visited, and those without a Button are passed over. The buttons are
  // disabled, not hidden, while nothing waits.
  if (ls::SceneObject* buttons = listeningButtons.get())
    for (int i = 0; i < buttons->transform().childCount(); ++i)
      if (auto* b = buttons->transform().GetChild(i)->object().GetComponent<ls::Button>())
        b->interactable = s.listening();
}

// ---------------------------------------------------------------------------
// Display and look
// ---------------------------------------------------------------------------
void DesktopSettingsPanel::ToggleFullScreen() {
  Settings().SetFullScreen(!Settings().fullScreen);
  Refresh();
}

void DesktopSettingsPanel::NextWindowSize() {
  DesktopSettings& s = Settings();
  // A size not in the list, such as 1300 x 700 from the profile, leaves `next` at 0 and so goes to
  // 1280 x 720. From 1920 x 1080 (index 2) it goes to index 3, and from the last entry (4 + 1) % 5
  // wraps to 0.
  size_t next = 0;
  for (size_t i = 0; i < std::size(kWindowSizes); ++i)
    if (kWindowSizes[i].width == s.windowWidth && kWindowSizes[i].height == s.windowHeight)
      next = (i + 1) % std::size(kWindowSizes);
  s.SetWindowSize(kWindowSizes[next].width, kWindowSizes[next].height);
  Refresh();
}

void DesktopSettingsPanel::ToggleVerticalSync() {
  Settings().SetVerticalSync(!Settings().verticalSync);
  Refresh();
}

void DesktopSettingsPanel::NextFrameRateCap() {
  DesktopSettings& s = Settings();
  // Works like the window sizes: a cap of 45 is not listed and steps to none, as does 240 at the
  // end of the list. The listed caps must stay within the range SetFrameRateCap accepts, or the
  // button would stick.
  size_t next = 0;
  for (size_t i = 0; i < std::size(kFrameRateCaps); ++i)
    if (kFrameRateCaps[i] == s.frameRateCap) next = (i + 1) % std::size(kFrameRateCaps);
  s.SetFrameRateCap(kFrameRateCaps[next]);
  Refresh();
}

void DesktopSettingsPanel::ToggleInvertLook() {
  Settings().SetInvertLook(!Settings().invertLook);
  Refresh();
}

void DesktopSettingsPanel::MasterVolumeChanged() {
  Settings().SetMasterVolume(Percent(masterVolume));
  Refresh();
}

void DesktopSettingsPanel::MusicVolumeChanged() {
  Settings().SetMusicVolume(Percent(musicVolume));
  Refresh();
}

void DesktopSettingsPanel::EffectsVolumeChanged() {
  Settings().SetEffectsVolume(Percent(effectsVolume));
  Refresh();
}

void DesktopSettingsPanel::PadLookSensitivityChanged() {
  // The setting refuses values outside 0.25 to 2, so a slider below 25 or above 200 changes
  // nothing.
  Settings().SetPadLookSensitivity(Percent(padLookSensitivity));
  Refresh();
}

// ---------------------------------------------------------------------------
// Bindings
// ---------------------------------------------------------------------------
void DesktopSettingsPanel::OpenControls() {
  Show(settingsPanel, false);
  Show(controlsPanel, true);
  Refresh();
}

void DesktopSettingsPanel::CloseControls() {
  // Ends the wait first; otherwise the next control offered after the panel has closed would still
  // be bound.
  Settings().StopListening();
  Show(controlsPanel, false);
  Show(settingsPanel, true);
}

void DesktopSettingsPanel::NextPage() {
  page = (page + 1) % Pages();
  Refresh();
}

void DesktopSettingsPanel::PreviousPage() {
  // Adding Pages() keeps the left side from going negative: from page 0 of 3 it is (0 + 3 - 1) % 3
  // = 2, while -1 % 3 is -1 in C++.
  page = (page + Pages() - 1) % Pages();
  Refresh();
}

// `row` counts from the top of the current page. The second check refuses the unused rows of the
// last page; the slot is checked by Listen.
void DesktopSettingsPanel::Rebind(int row, int slot) {
  if (row < 0 || row >= kRowsPerPage) return;
  const int action = page * kRowsPerPage + row;
  if (size_t(action) >= Bindings::Actions().size()) return;
  Settings().Listen(action, slot);
  Refresh();
}

void DesktopSettingsPanel::RebindKey(int row) {
  Rebind(row, 0);
}

void DesktopSettingsPanel::RebindSecondKey(int row) {
  Rebind(row, 1);
}

void DesktopSettingsPanel::RebindPad(int row) {
  Rebind(row, Bindings::kPadSlot);
}

void DesktopSettingsPanel::ClearListened() {
  DesktopSettings& s = Settings();
  if (!s.listening()) return;
  // Copied before StopListening, which sets the listening action to -1.
  const int action = s.listeningAction(), slot = s.listeningSlot();
  s.StopListening();
  // Unbind comes after StopListening because the latter clears the message, and the player should
  // see the one from Unbind.
  s.Unbind(action, slot);
  Refresh();
}

void DesktopSettingsPanel::CancelListening() {
  Settings().StopListening();
  Refresh();
}

void DesktopSettingsPanel::ResetDefaults() {
  DesktopSettings& s = Settings();
  s.ResetToDefaults();
  // Start rather than Refresh, since only Start moves the sliders to the new values.
  Start();
}

void DesktopSettingsPanel::Press(std::string control) {
  input::Control c;
  // An unknown name is logged and leaves the wait on, so another control can still be pressed. A
  // known one does nothing when no binding is waiting.
  if (!input::ControlByName(control, &c)) {
    ls::Log::Write("Settings: there is no control named " + control);
    return;
  }
  Settings().Offer(c);
  Refresh();
}

std::string DesktopSettingsPanel::Bound(std::string action) {
  const int a = Bindings::ActionIndex(action);
  // An unknown action gives a negative index, which must not reach Get.
  if (a < 0) return "no such input";
  const Bindings& b = Settings().bindings;
  return input::ControlName(b.Get(a, 0)) + " / " + input::ControlName(b.Get(a, 1)) + " / " +
         input::ControlName(b.Get(a, Bindings::kPadSlot));
}

// ---------------------------------------------------------------------------
// Registration
// ---------------------------------------------------------------------------
void DesktopSettingsPanel::Describe(ls::ClassBuilder<DesktopSettingsPanel>& c) {
  using P = DesktopSettingsPanel;
  // The strings are the names by which the panel's members are registered, so renaming one also
  // means changing whatever refers to it by name. Rebind and Refresh are left out and can only be
  // reached through the other methods.
  c("fullScreenText", &P::fullScreenText)("windowSizeText", &P::windowSizeText)(
      "verticalSyncText", &P::verticalSyncText)("frameRateCapText", &P::frameRateCapText)(
      "invertLookText", &P::invertLookText)("masterVolume", &P::masterVolume)(
      "musicVolume", &P::musicVolume)("effectsVolume", &P::effectsVolume)(
      "padLookSensitivity", &P::padLookSensitivity)("settingsPanel", &P::settingsPanel)(
      "controlsPanel", &P::controlsPanel)("rows", &P::rows)("rowNames", &P::rowNames)(
      "rowKeys", &P::rowKeys)("rowSecondKeys", &P::rowSecondKeys)("rowPads", &P::rowPads)(
      "pageText", &P::pageText)("messageText", &P::messageText)(
      "listeningButtons", &P::listeningButtons)("page", &P::page)
      .op("ToggleFullScreen", &P::ToggleFullScreen)
      .op("NextWindowSize", &P::NextWindowSize)
      .op("ToggleVerticalSync", &P::ToggleVerticalSync)
      .op("NextFrameRateCap", &P::NextFrameRateCap)
      .op("ToggleInvertLook", &P::ToggleInvertLook)
      .op("MasterVolumeChanged", &P::MasterVolumeChanged)
      .op("MusicVolumeChanged", &P::MusicVolumeChanged)
      .op("EffectsVolumeChanged", &P::EffectsVolumeChanged)
      .op("PadLookSensitivityChanged", &P::PadLookSensitivityChanged)
      .op("OpenControls", &P::OpenControls)
      .op("CloseControls", &P::CloseControls)
      .op("NextPage", &P::NextPage)
      .op("PreviousPage", &P::PreviousPage)
      .op("RebindKey", &P::RebindKey)
      .op("RebindSecondKey", &P::RebindSecondKey)
      .op("RebindPad", &P::RebindPad)
      .op("ClearListened", &P::ClearListened)
      .op("CancelListening", &P::CancelListening)
      .op("ResetDefaults", &P::ResetDefaults)
      .op("Press", &P::Press)
      .op("Bound", &P::Bound);
}
LS_REGISTER_CLASS(DesktopSettingsPanel);
