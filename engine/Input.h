#pragma once
// Keys the game asks about directly (the device's back key, a hardware
// Delete). Named axes and buttons belong to the touch-input kit; this is
// only the engine's key-went-down query.
#include <vector>

namespace ls {

enum class KeyCode { Escape, Delete };

class Input {
 public:
  // True in the one frame after the key went down.
  static bool GetKeyDown(KeyCode key);
  // Front ends and scripts report a key press; it is seen in the next frame.
  static void QueueKeyDown(KeyCode key);
  // Called at the input step of each frame.
  static void BeginFrame();
  static void Reset();

 private:
  static inline std::vector<KeyCode> queued_;
  static inline std::vector<KeyCode> down_;
};

}  // namespace ls
