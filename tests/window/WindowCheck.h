#pragma once
// What the window test programs share: a window on the virtual display, the
// scene's renderer and what it draws, and the failures they find, each said
// as it is found.
#include <epoxy/gl.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/GlRenderer.h"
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

// The scene's renderer, made where the window's context is; nullptr once
// `program` has said why it could not start (the program then exits with 2).
inline std::unique_ptr<ls::GlRenderer> Renderer(const char* program) {
  auto renderer = std::make_unique<ls::GlRenderer>();
  if (renderer->ok()) return renderer;
  std::printf("%s: %s\n", program, renderer->error().c_str());
  return nullptr;
}

// `frame` drawn `width` by `height`, read back: four bytes a pixel, the
// bottom row first.
inline std::vector<unsigned char> Draw(ls::GlRenderer& renderer, ls::Window& window,
                                       const ls::SceneFrame& frame, int width, int height) {
  window.Poll([](const SDL_Event&) {});
  renderer.Submit(frame, width, height);
  std::vector<unsigned char> pixels(size_t(width) * size_t(height) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

}  // namespace window_check
