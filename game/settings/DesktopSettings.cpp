/*
 * Reads the player's desktop preferences from the profile, holds the ones in force, and writes
 * each accepted change back. Load builds a complete object through the Read helpers, which log an
 * unusable value and fall back; instance() keeps one such object and hands its volumes to the
 * audio. The setters update the field, store it, then move the revision on, which is how a reader
 * such as the panel notices. Rebinding takes two steps: Listen remembers an action and slot, and
 * Offer ends that wait and passes the control to Bind.
 */
#include "game/settings/DesktopSettings.h"

#include <cmath>
#include <cstdio>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/Register.h"

using input::Bindings;
using input::Control;
using ls::PrefStore;

namespace desktop_keys {

// ReadBinding and StoreBinding both build their keys here, so what one writes the other finds. A
// slot that is neither the pad's nor 1 gives "key.", so callers must pass a valid slot.
std::string Binding(std::string_view action, int slot) {
  const char* kind = slot == Bindings::kPadSlot ? "pad." : slot == 1 ? "key2." : "key.";
  return std::string(kPrefix) + kind + std::string(action);
}

}  // namespace desktop_keys

namespace {

// %g drops trailing zeros, so 0.25 prints as "0.25" and 1.0f as "1".
std::string Number(float f) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", double(f));
  return text;
}

// The last branch is a catch-all: a further type added to PrefValue would be called a string here,
// and would make std::get throw in Shown.
const char* TypeName(const ls::PrefValue& v) {
  return std::holds_alternative<int>(v)     ? "an int"
         : std::holds_alternative<float>(v) ? "a float"
                                            : "a string";
}

std::string Shown(const ls::PrefValue& v) {
  if (const int* i = std::get_if<int>(&v)) return std::to_string(*i);
  if (const float* f = std::get_if<float>(&v)) return Number(*f);
  return "\"" + std::get<std::string>(v) + "\"";
}

// `why` is the middle of the sentence. A stored cap of 15 logs "Settings: desktop.frameRateCap is
// 15, outside 20 to 1000: using the default 0".
void Reject(std::string_view key, const std::string& why, const std::string& fallback) {
  ls::Log::Write("Settings: " + std::string(key) + " " + why + ": using the default " + fallback);
}

// An int setting within [low, high] (or exactly `also`, a value of its own
// such as "no cap"); absent, out of range or not an int gives the default.
int ReadInt(const char* key, int fallback, int low, int high, int also = -1) {
  const ls::PrefValue* v = PrefStore::Find(key);
  // An absent key is the normal case for a setting never changed, so it gives the default without
  // a log line.
  if (!v) return fallback;
  const int* i = std::get_if<int>(v);
  if (!i) {
    Reject(key, std::string("holds ") + TypeName(*v) + " where an int belongs",
           std::to_string(fallback));
    return fallback;
  }
  // The frame-rate cap passes 0 as `also`: 0 is below the low bound of 20 yet accepted, while 15
  // fails both tests and is rejected.
  if ((*i < low || *i > high) && *i != also) {
    Reject(key,
           "is " + std::to_string(*i) + ", outside " + std::to_string(low) + " to " +
               std::to_string(high),
           std::to_string(fallback));
    return fallback;
  }
  return *i;
}

// Switches are stored as ints, so this goes through ReadInt with the range 0 to 1; a stored 2 is
// logged and gives the default.
bool ReadBool(const char* key, bool fallback) {
  return ReadInt(key, fallback ? 1 : 0, 0, 1) == 1;
}

float ReadFloat(const char* key, float fallback, float low, float high) {
  const ls::PrefValue* v = PrefStore::Find(key);
  if (!v) return fallback;
  const float* f = std::get_if<float>(v);
  if (!f) {
    Reject(key, std::string("holds ") + TypeName(*v) + " where a float belongs", Number(fallback));
    return fallback;
  }
  if (!(*f >= low && *f <= high)) {  // a NaN fails too
    Reject(key, "is " + Number(*f) + ", outside " + Number(low) + " to " + Number(high),
           Number(fallback));
    return fallback;
  }
  return *f;
}

// A stored binding: true and the control when the key holds a usable one.
bool ReadBinding(int action, int slot, Control* control) {
  // `action` indexes the action list unchecked, so it must be in range; ReadBindings loops only
  // over valid ones.
  const std::string key = desktop_keys::Binding(Bindings::Actions()[size_t(action)], slot);
  const ls::PrefValue* v = PrefStore::Find(key);
  if (!v) return false;
  const Control fallback = Bindings::Defaults().Get(action, slot);
  const std::string& fallback_name = input::ControlName(fallback);
  const std::string* name = std::get_if<std::string>(v);
  if (!name) {
    Reject(key, std::string("holds ") + TypeName(*v) + " where a control's name belongs",
           fallback_name);
    return false;
  }
  // This fills *control before the device check below, so a caller must ignore *control when the
  // result is false.
  if (!input::ControlByName(*name, control)) {
    Reject(key, "names no control (" + Shown(*v) + ")", fallback_name);
    return false;
  }
  // None belongs to no device, so it passes for any slot. Otherwise the two sides must agree: a
  // pad control in a key slot fails, and so does a key in the pad slot.
  if (*control != Control::None && input::IsPadControl(*control) != (slot == Bindings::kPadSlot)) {
    Reject(key,
           "names " + *name + ", which is not a " +
               (slot == Bindings::kPadSlot ? "pad button" : "key or mouse button"),
           fallback_name);
    return false;
  }
  return true;
}

// Works in two passes over the same table. If the player gave action 1 the control that action 3
// has by default, pass one binds it to action 1; in pass two the default for action 3 is refused,
// because the control is taken. A single pass would let an early default block a later choice of
// the player's.
Bindings ReadBindings() {
  const Bindings defaults = Bindings::Defaults();
  const int actions = int(Bindings::Actions().size());
  Bindings b;
  // One flag per action and slot, laid out row by row: action 2, slot 1 sits at 2 * kSlots + 1.
  std::vector<char> stored(size_t(actions) * Bindings::kSlots, 0);
  // What the player chose comes first; a default then only fills a slot the
  // player left alone, and only with a control nobody took.
  for (int a = 0; a < actions; ++a)
    for (int s = 0; s < Bindings::kSlots; ++s) {
      Control control;
      if (!ReadBinding(a, s, &control)) continue;
      std::string holder;
      // When two stored keys name the same control, the lower action wins, then the lower slot,
      // because that is the loop order. The loser is logged and its flag stays 0.
      if (b.Bind(a, s, control, &holder) == Bindings::Result::Bound) {
        stored[size_t(a * Bindings::kSlots + s)] = 1;
        continue;
      }
      const std::string key = desktop_keys::Binding(Bindings::Actions()[size_t(a)], s);
      Reject(key, "names " + input::ControlName(control) + ", already bound to " + holder,
             input::ControlName(defaults.Get(a, s)));
    }
  for (int a = 0; a < actions; ++a)
    for (int s = 0; s < Bindings::kSlots; ++s)
      if (!stored[size_t(a * Bindings::kSlots + s)]) b.Bind(a, s, defaults.Get(a, s));
  return b;
}

}  // namespace

// Only reads the profile: falling back to a default here does not write that default to the store.
DesktopSettings DesktopSettings::Load() {
  namespace k = desktop_keys;
  DesktopSettings s;
  s.fullScreen = ReadBool(k::kFullScreen, false);
  s.windowWidth = ReadInt(k::kWindowWidth, kDefaultWidth, kMinWidth, kMaxWidth);
  s.windowHeight = ReadInt(k::kWindowHeight, kDefaultHeight, kMinHeight, kMaxHeight);
  s.verticalSync = ReadBool(k::kVerticalSync, true);
  s.frameRateCap = ReadInt(k::kFrameRateCap, 0, kMinFrameRateCap, kMaxFrameRateCap, 0);
  s.masterVolume = ReadFloat(k::kMasterVolume, 1.0f, 0.0f, 1.0f);
  s.musicVolume = ReadFloat(k::kMusicVolume, 1.0f, 0.0f, 1.0f);
  s.effectsVolume = ReadFloat(k::kEffectsVolume, 1.0f, 0.0f, 1.0f);
  s.invertLook = ReadBool(k::kInvertLook, false);
  s.padLookSensitivity =
      ReadFloat(k::kPadLookSensitivity, 1.0f, kMinPadLookSensitivity, kMaxPadLookSensitivity);
  s.bindings = ReadBindings();
  return s;
}

DesktopSettings* DesktopSettings::instance() {
  if (!instance_) {
    // The volumes are applied as soon as the object exists, so the audio matches the profile
    // without waiting for a slider to move.
    instance_ = new DesktopSettings(Load());
    instance_->ApplyVolumes();
  }
  return instance_;
}

// Pointers and references obtained from instance() dangle after this. The next call to instance()
// reads the profile afresh, and the revision starts again at 0.
void DesktopSettings::ResetForRestart() {
  delete instance_;
  instance_ = nullptr;
}

// Readers compare the revision for inequality only, so wrapping round does no harm. It is called
// last in the setters, so the new value is already in place when the number moves.
void DesktopSettings::Changed() {
  ++revision_;
}

void DesktopSettings::SetFullScreen(bool on) {
  fullScreen = on;
  PrefStore::SetInt(desktop_keys::kFullScreen, on ? 1 : 0);
  Changed();
}

void DesktopSettings::SetWindowSize(int width, int height) {
  // Width and height are accepted or refused as a pair: 1280 by 200 changes neither, stores
  // nothing and leaves the revision alone.
  if (width < kMinWidth || width > kMaxWidth || height < kMinHeight || height > kMaxHeight) return;
  windowWidth = width;
  windowHeight = height;
  PrefStore::SetInt(desktop_keys::kWindowWidth, width);
  PrefStore::SetInt(desktop_keys::kWindowHeight, height);
  Changed();
}

void DesktopSettings::SetVerticalSync(bool on) {
  verticalSync = on;
  PrefStore::SetInt(desktop_keys::kVerticalSync, on ? 1 : 0);
  Changed();
}

void DesktopSettings::SetFrameRateCap(int per_second) {
  // 0 means no cap and lies outside the range, so it needs its own test.
  if (per_second != 0 && (per_second < kMinFrameRateCap || per_second > kMaxFrameRateCap)) return;
  frameRateCap = per_second;
  PrefStore::SetInt(desktop_keys::kFrameRateCap, per_second);
  Changed();
}

namespace {
// Clamps to 0..1, so 1.4 becomes 1 and -0.2 becomes 0. NaN and the infinities have no sensible
// nearest value and give full volume.
float Volume(float v) {
  return std::isfinite(v) ? std::fmin(std::fmax(v, 0.0f), 1.0f) : 1.0f;
}
}  // namespace

void DesktopSettings::SetMasterVolume(float volume) {
  masterVolume = Volume(volume);
  // Stores the clamped field rather than the argument, so ReadFloat will accept it on the next
  // load.
  PrefStore::SetFloat(desktop_keys::kMasterVolume, masterVolume);
  ApplyVolumes();
  Changed();
}

void DesktopSettings::SetMusicVolume(float volume) {
  musicVolume = Volume(volume);
  PrefStore::SetFloat(desktop_keys::kMusicVolume, musicVolume);
  ApplyVolumes();
  Changed();
}

void DesktopSettings::SetEffectsVolume(float volume) {
  effectsVolume = Volume(volume);
  PrefStore::SetFloat(desktop_keys::kEffectsVolume, effectsVolume);
  ApplyVolumes();
  Changed();
}

void DesktopSettings::SetInvertLook(bool on) {
  invertLook = on;
  PrefStore::SetInt(desktop_keys::kInvertLook, on ? 1 : 0);
  Changed();
}

void DesktopSettings::SetPadLookSensitivity(float sensitivity) {
  // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
  if (!(sensitivity >= kMinPadLookSensitivity && sensitivity <= kMaxPadLookSensitivity)) return;
  padLookSensitivity = sensitivity;
  PrefStore::SetFloat(desktop_keys::kPadLookSensitivity, sensitivity);
  Changed();
}

void DesktopSettings::StoreBinding(int action, int slot) const {
  PrefStore::SetString(desktop_keys::Binding(Bindings::Actions()[size_t(action)], slot),
                       input::ControlName(bindings.Get(action, slot)));
}

// Only a successful binding reaches the profile, but the message and the revision change for a
// refusal as well, so that the panel redraws and shows the reason.
Bindings::Result DesktopSettings::Bind(int action, int slot, Control control) {
  std::string holder;
  const Bindings::Result result = bindings.Bind(action, slot, control, &holder);
  const std::string& name = input::ControlName(control);
  switch (result) {
    case Bindings::Result::Bound:
      StoreBinding(action, slot);
      message_ = Bindings::Actions()[size_t(action)] + " is now " + name;
      break;
    case Bindings::Result::Taken:
      message_ = name + " is already bound to " + holder + ": unbind it there first";
      break;
    case Bindings::Result::WrongDevice:
      message_ = name + (slot == Bindings::kPadSlot ? " is not a pad button" : " is a pad button");
      break;
    case Bindings::Result::NoSuchSlot:
      message_ = "There is no such binding";
      break;
  }
  if (result != Bindings::Result::Bound) ls::Log::Write("Settings: " + message_);
  Changed();
  return result;
}

// The bounds are checked first because the action indexes the list of names below.
void DesktopSettings::Unbind(int action, int slot) {
  if (action < 0 || size_t(action) >= Bindings::Actions().size() || slot < 0 ||
      slot >= Bindings::kSlots)
    return;
  bindings.Clear(action, slot);
  // The emptied slot is written out too: a missing key would count as a slot the player left
  // alone, and ReadBindings would offer it the default again.
  StoreBinding(action, slot);
  message_ = Bindings::Actions()[size_t(action)] + " is unbound there";
  Changed();
}

// Starts from a default-built object, not from Load, so nothing in the profile leaks in. The nine
// setters and the final Changed move the revision on by ten.
void DesktopSettings::ResetToDefaults() {
  const DesktopSettings defaults;
  SetFullScreen(defaults.fullScreen);
  SetWindowSize(defaults.windowWidth, defaults.windowHeight);
  SetVerticalSync(defaults.verticalSync);
  SetFrameRateCap(defaults.frameRateCap);
  SetMasterVolume(defaults.masterVolume);
  SetMusicVolume(defaults.musicVolume);
  SetEffectsVolume(defaults.effectsVolume);
  SetInvertLook(defaults.invertLook);
  SetPadLookSensitivity(defaults.padLookSensitivity);
  // The table is replaced whole. Going through Bind one slot at a time could be refused where a
  // default is still held by a binding not yet reset.
  bindings = defaults.bindings;
  for (int a = 0; a < int(Bindings::Actions().size()); ++a)
    for (int s = 0; s < Bindings::kSlots; ++s) StoreBinding(a, s);
  listeningAction_ = -1;
  message_ = "Every setting is back to its default";
  Changed();
}

// A second call while one is waiting simply moves the wait to the new action and slot. Invalid
// indexes leave the current wait untouched.
void DesktopSettings::Listen(int action, int slot) {
  if (action < 0 || size_t(action) >= Bindings::Actions().size() || slot < 0 ||
      slot >= Bindings::kSlots)
    return;
  listeningAction_ = action;
  listeningSlot_ = slot;
  message_ = Bindings::Actions()[size_t(action)] + ": press " +
             (slot == Bindings::kPadSlot ? "a pad button" : "a key or mouse button") +
             " (Escape: cancel)";
  Changed();
}

void DesktopSettings::StopListening() {
  // Without a wait there is nothing to cancel, and returning here keeps the last rebinding's
  // message on show.
  if (!listening()) return;
  listeningAction_ = -1;
  message_.clear();
  Changed();
}

bool DesktopSettings::Offer(Control control) {
  if (!listening()) return false;
  const int action = listeningAction_;
  // The wait ends before Bind runs, so a refused control ends it as well and the player has to
  // choose the slot again. The return value says the control was used up, not that it was bound.
  listeningAction_ = -1;
  Bind(action, listeningSlot_, control);
  return true;
}

void DesktopSettings::ApplyVolumes() const {
  ls::AudioListener::volume = masterVolume;
  ls::AudioListener::musicVolume = musicVolume;
  ls::AudioListener::effectsVolume = effectsVolume;
}

void DesktopSettings::Describe(ls::Fields<DesktopSettings>& f) {
  // These pointers lead straight to the fields and bypass the setters' checks, storing and
  // revision. "listening" and "message" are computed on reading.
  f("fullScreen", &DesktopSettings::fullScreen)("windowWidth", &DesktopSettings::windowWidth)(
      "windowHeight", &DesktopSettings::windowHeight)(
      "verticalSync", &DesktopSettings::verticalSync)("frameRateCap",
                                                      &DesktopSettings::frameRateCap)(
      "masterVolume", &DesktopSettings::masterVolume)("musicVolume", &DesktopSettings::musicVolume)(
      "effectsVolume", &DesktopSettings::effectsVolume)("invertLook", &DesktopSettings::invertLook)(
      "padLookSensitivity", &DesktopSettings::padLookSensitivity)
      .property<bool>("listening", [](DesktopSettings& s) { return s.listening(); })
      .property<std::string>("message", [](DesktopSettings& s) { return s.message(); });
}
LS_REGISTER_ROOT(DesktopSettings, &DesktopSettings::instance);
// The comma expression registers the reset during static initialisation; the bool exists only to
// give that call a place to run.
[[maybe_unused]] static const bool desktop_settings_resets =
    (ls::ClassRegistry::OnRestart(&DesktopSettings::ResetForRestart), true);
