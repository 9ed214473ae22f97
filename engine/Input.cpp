/*
 * Two lists pass each queued key press to the next frame, where it lasts until BeginFrame runs
 * again.
 */
#include "engine/Input.h"

#include <algorithm>

namespace ls {

bool Input::GetKeyDown(KeyCode key) {
  return std::find(down_.begin(), down_.end(), key) != down_.end();
}

void Input::QueueKeyDown(KeyCode key) {
  queued_.push_back(key);
}

void Input::BeginFrame() {
  down_.swap(queued_);
  // After the swap this holds the previous frame's keys, which would otherwise come back.
  queued_.clear();
}

void Input::Reset() {
  queued_.clear();
  down_.clear();
}

}  // namespace ls
