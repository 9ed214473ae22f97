#pragma once
// The touch-input kit: named virtual buttons and axes that several sources
// feed at once — scripted input, keyboard and mouse, game pad, and the
// on-screen touch sticks and buttons of the mission screen.
//
// Each frame, at the engine's input step, the kit asks every source what it
// holds and merges the answers:
//   - a button is held when any source holds it; pressed in the frame it
//     became held, released in the frame it stopped;
//   - a raw axis is the sum of what the sources give;
//   - a smoothed axis follows analog sources (sticks, scripts) as they are,
//     and moves towards a digital source's value (a key: -1, 0 or +1) at
//     kDigitalRamp units per real second, falling back to 0 at once when the
//     key is let go; it stays within [-1, 1].
// Look names up once (FindButton, FindAxis) and keep the handle: queries by
// handle are array reads.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"

namespace input {

using ButtonId = int;
using AxisId = int;
constexpr int kMissing = -1;

// What one source holds this frame. Sources write into it in Contribute.
class Contribution {
 public:
  void Hold(ButtonId button);
  void Axis(AxisId axis, float value);         // an analog value (stick, trigger, mouse delta)
  void DigitalAxis(AxisId axis, float value);  // a key's -1, 0 or +1

 private:
  friend class VirtualInput;
  std::vector<char>* held_ = nullptr;
  std::vector<float>* analog_ = nullptr;
  std::vector<float>* digital_ = nullptr;
};

class Source {
 public:
  virtual ~Source() = default;
  virtual void Contribute(Contribution& frame) = 0;
};

class VirtualInput final : public ls::InputSource {
 public:
  static constexpr float kDigitalRamp = 6.0f;

  // Every input name the game reads, created at start-up.
  static const std::vector<std::string>& ButtonNames();
  static const std::vector<std::string>& AxisNames();

  // The kit in use (installed by the front end; nullptr when none).
  static VirtualInput* Current() { return current_; }
  explicit VirtualInput(ls::Engine& engine);
  ~VirtualInput() override;

  static ButtonId FindButton(std::string_view name);
  static AxisId FindAxis(std::string_view name);

  bool GetButton(ButtonId id) const { return Valid(id, held_) && held_[size_t(id)]; }
  bool GetButtonDown(ButtonId id) const { return GetButton(id) && !heldBefore_[size_t(id)]; }
  bool GetButtonUp(ButtonId id) const {
    return Valid(id, held_) && !held_[size_t(id)] && heldBefore_[size_t(id)];
  }
  float GetAxis(AxisId id) const { return Valid(id, smoothed_) ? smoothed_[size_t(id)] : 0.0f; }
  float GetAxisRaw(AxisId id) const { return Valid(id, raw_) ? raw_[size_t(id)] : 0.0f; }

  void AddSource(Source* source) { sources_.push_back(source); }
  void RemoveSource(Source* source);

  // The engine's input step.
  void Poll() override;

 private:
  template <class V>
  static bool Valid(int id, const V& v) {
    return id >= 0 && size_t(id) < v.size();
  }
  static inline VirtualInput* current_ = nullptr;
  ls::Engine& engine_;
  std::vector<Source*> sources_;
  std::vector<char> held_, heldBefore_;
  std::vector<float> smoothed_, raw_;
  // Scratch of the merge, kept between frames so that a frame allocates nothing.
  std::vector<char> frameHeld_;
  std::vector<float> frameAnalog_, frameDigital_;
};

// Input from scenario scripts: hold, release, tap (held for one frame) and
// axis values that stay until changed.
class ScriptedInput final : public Source {
 public:
  bool Hold(std::string_view name);
  bool Release(std::string_view name);
  bool Tap(std::string_view name);
  bool SetAxis(std::string_view name, float value);
  void Contribute(Contribution& frame) override;

 private:
  std::vector<ButtonId> held_;
  std::vector<ButtonId> taps_;
  std::vector<std::pair<AxisId, float>> axes_;
};

}  // namespace input
