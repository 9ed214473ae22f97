// The interface's windows, kept as a picture while they stay the same, look
// as they do drawn straight over the view: under a virtual display, a
// window over a coloured view with a line of the background list through
// it, frame after frame, then with its text changed. Exits with 1 and what
// differs when they do not.
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <imgui.h>

#include "engine/backend/sdl/Window.h"
#include "tests/window/WindowCheck.h"

namespace {

constexpr int kWidth = 640, kHeight = 360;

using Pixels = std::vector<unsigned char>;

// One frame: the view cleared to green, a red line on the background list
// (drawn under the windows) and a window with `text`; its pixels.
Pixels DrawFrame(ls::Window& window, const char* text) {
  window.Poll([](const SDL_Event&) {});
  window.BeginFrame();
  ImGui::GetBackgroundDrawList()->AddLine(ImVec2(20, 100), ImVec2(600, 140),
                                          IM_COL32(230, 30, 20, 255), 4.0f);
  ImGui::SetNextWindowPos(ImVec2(40, 60));
  ImGui::SetNextWindowSize(ImVec2(300, 140));
  ImGui::SetNextWindowBgAlpha(0.5f);
  ImGui::Begin("Kept", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
  ImGui::TextUnformatted(text);
  ImGui::ProgressBar(0.6f, ImVec2(200, 0), "60");
  ImGui::End();
  glViewport(0, 0, kWidth, kHeight);
  glClearColor(0.2f, 0.55f, 0.3f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  window.EndFrame("", nullptr, false);
  Pixels pixels(size_t(kWidth) * kHeight * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  window.Present();
  return pixels;
}

int Largest(const Pixels& a, const Pixels& b) {
  int largest = 0;
  for (size_t i = 0; i < a.size(); ++i)
    if (i % 4 != 3) largest = std::max(largest, std::abs(int(a[i]) - int(b[i])));
  return largest;
}

}  // namespace

using window_check::Expect;
using window_check::failures;

int main() {
  auto window = window_check::Open("interface_picture", kWidth, kHeight);
  if (!window) return 2;
  // The window settles in its first frames; then it is the same each frame.
  for (int i = 0; i < 3; ++i) DrawFrame(*window, "Time left 07 : 45");
  const long painted = window->interfacePictures();
  const Pixels straight = DrawFrame(*window, "Time left 07 : 44");
  const Pixels first_kept = DrawFrame(*window, "Time left 07 : 44");
  const Pixels kept = DrawFrame(*window, "Time left 07 : 44");
  Expect(window->interfacePictures() == painted + 1,
         "the steady window was drawn into its picture once, not " +
             std::to_string(window->interfacePictures() - painted) + " times");
  Expect(Largest(straight, first_kept) <= 3 && Largest(straight, kept) <= 3,
         "the kept window differs from the window drawn straight by " +
             std::to_string(std::max(Largest(straight, first_kept), Largest(straight, kept))));
  const Pixels changed = DrawFrame(*window, "Time left 07 : 43");
  Expect(Largest(changed, kept) > 40, "the changed text shows");
  const Pixels changed_kept = DrawFrame(*window, "Time left 07 : 43");
  Expect(Largest(changed, changed_kept) <= 3,
         "the changed window, kept, differs from it drawn straight by " +
             std::to_string(Largest(changed, changed_kept)));
  if (failures == 0) std::printf("interface picture: kept windows look as drawn straight\n");
  return failures == 0 ? 0 : 1;
}
