#pragma once
// The desktop's own settings: the window, sound volumes, looking, and the
// bindings of keys, mouse and pad to the touch-input kit's names. They are
// kept in the profile under keys of their own (DesktopSettingsKeys below,
// all starting "desktop."), read when the game starts and stored the moment
// one changes.
//
// A stored value out of range or of the wrong type is not used: the setting
// takes its default and the log says so in one line; the stored value stays
// as it was until the player changes that setting.
//
// The settings in force are a registry of their own (instance()); the main
// menu's panel changes them, the desktop front end applies them when
// revision() moves on, and the engine's audio gets the volumes at once. No
// device library is involved, so all of it runs headless.
#include <string>
#include <string_view>

#include "kits/input/Bindings.h"

namespace ls {
template <class T>
class Fields;
}

namespace desktop_keys {
inline constexpr char kPrefix[] = "desktop.";
inline constexpr char kFullScreen[] = "desktop.fullScreen";                  // int 0 or 1
inline constexpr char kWindowWidth[] = "desktop.windowWidth";                // int, pixels
inline constexpr char kWindowHeight[] = "desktop.windowHeight";              // int, pixels
inline constexpr char kVerticalSync[] = "desktop.verticalSync";              // int 0 or 1
inline constexpr char kFrameRateCap[] = "desktop.frameRateCap";              // int, 0: none
inline constexpr char kMasterVolume[] = "desktop.masterVolume";              // float 0..1
inline constexpr char kMusicVolume[] = "desktop.musicVolume";                // float 0..1
inline constexpr char kEffectsVolume[] = "desktop.effectsVolume";            // float 0..1
inline constexpr char kInvertLook[] = "desktop.invertLook";                  // int 0 or 1
inline constexpr char kPadLookSensitivity[] = "desktop.padLookSensitivity";  // float
// A binding: "desktop.key." + action (first key), "desktop.key2." + action
// (second key), "desktop.pad." + action; a string naming the control
// ("G", "Mouse Left", "Pad A") or "None".
std::string Binding(std::string_view action, int slot);
}  // namespace desktop_keys

class DesktopSettings {
 public:
  static constexpr int kDefaultWidth = 1280, kDefaultHeight = 720;
  static constexpr int kMinWidth = 640, kMaxWidth = 7680;
  static constexpr int kMinHeight = 360, kMaxHeight = 4320;
  // A cap of 0 is none; otherwise between these.
  static constexpr int kMinFrameRateCap = 20, kMaxFrameRateCap = 1000;
  static constexpr float kMinPadLookSensitivity = 0.25f, kMaxPadLookSensitivity = 2.0f;

  bool fullScreen = false;
  int windowWidth = kDefaultWidth;
  int windowHeight = kDefaultHeight;
  bool verticalSync = true;
  int frameRateCap = 0;
  float masterVolume = 1.0f;
  float musicVolume = 1.0f;
  float effectsVolume = 1.0f;
  bool invertLook = false;
  float padLookSensitivity = 1.0f;
  input::Bindings bindings = input::Bindings::Defaults();

  // The settings as the profile has them (see the header comment).
  static DesktopSettings Load();

  // The settings in force, loaded from the profile at first use; the game
  // uses them from its start on.
  static DesktopSettings* instance();
  // Drops them, as a closed and reopened game would.
  static void ResetForRestart();

  // Each change is stored and moves revision() on.
  void SetFullScreen(bool on);
  void SetWindowSize(int width, int height);
  void SetVerticalSync(bool on);
  void SetFrameRateCap(int per_second);
  void SetMasterVolume(float volume);
  void SetMusicVolume(float volume);
  void SetEffectsVolume(float volume);
  void SetInvertLook(bool on);
  void SetPadLookSensitivity(float sensitivity);
  // Binds a control to an action's slot, or refuses (see input::Bindings);
  // `message` then says what happened.
  input::Bindings::Result Bind(int action, int slot, input::Control control);
  void Unbind(int action, int slot);
  // Every setting back to its default, stored.
  void ResetToDefaults();

  // Rebinding: the panel asks for the next key, mouse button or pad button.
  void Listen(int action, int slot);
  void StopListening();
  bool listening() const { return listeningAction_ >= 0; }
  int listeningAction() const { return listeningAction_; }
  int listeningSlot() const { return listeningSlot_; }
  // A control went down while listening: it is bound (or refused). False
  // when nothing was listening.
  bool Offer(input::Control control);
  // The answer to the last rebinding, for the panel to show.
  const std::string& message() const { return message_; }

  // The engine's audio takes the three volumes.
  void ApplyVolumes() const;
  unsigned revision() const { return revision_; }

  static void Describe(ls::Fields<DesktopSettings>& f);

 private:
  void Changed();
  void StoreBinding(int action, int slot) const;
  static inline DesktopSettings* instance_ = nullptr;
  unsigned revision_ = 0;
  int listeningAction_ = -1;
  int listeningSlot_ = 0;
  std::string message_;
};
