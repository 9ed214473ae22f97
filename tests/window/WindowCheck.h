#pragma once
// What the window test programs share: a window on the virtual display, and
// the failures they find, each said as it is found.
#include <cstdio>
#include <memory>
#include <string>

#include "engine/backend/sdl/Window.h"

namespace window_check {

inline int failures = 0;

inline void Expect(bool ok, const std::string& what) {
  if (ok) return;
  std::printf("FAIL: %s\n", what.c_str());
  ++failures;
}

// The window, free-running; nullptr once `program` has said why there is
// none (the program then exits with 2).
inline std::unique_ptr<ls::Window> Open(const char* program, int width, int height) {
  std::string error;
  auto window = ls::Window::Open(program, width, height, &error);
  if (!window) {
    std::printf("%s: %s\n", program, error.c_str());
    return nullptr;
  }
  window->SetFreeRunning(true);
  return window;
}

}  // namespace window_check
