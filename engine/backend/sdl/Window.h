#pragma once
// The desktop window: SDL2 with an OpenGL 3.3 core context and Dear ImGui
// for the interface. Knows nothing of the game; the front end feeds its
// events on.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

union SDL_Event;
struct SDL_Window;
struct ImDrawList;

namespace ls {

class InterfaceRenderer;

// A frame's interface, laid out and copied out of Dear ImGui, so that it can
// be drawn on another thread while the next is laid out. Filled and emptied
// on the thread that lays the interface out.
class InterfaceFrame {
 public:
  InterfaceFrame() = default;
  InterfaceFrame(const InterfaceFrame&) = delete;
  InterfaceFrame& operator=(const InterfaceFrame&) = delete;
  ~InterfaceFrame() { Clear(); }
  void Clear();

 private:
  friend class Window;
  std::vector<ImDrawList*> lists_;
  int vertices_ = 0, indices_ = 0;
  int changing_ = 0;  // the leading lists that change every frame
  float at_[2] = {0, 0}, size_[2] = {0, 0}, scale_[2] = {1, 1};
};

class Window {
 public:
  // Opens a window; nullptr and the reason when there is no display or no
  // OpenGL 3.3.
  static std::unique_ptr<Window> Open(const std::string& title, int width, int height,
                                      std::string* error);
  // Draws as fast as it can instead of in step with the display (benchmarks,
  // or vertical sync switched off).
  void SetFreeRunning(bool free);
  // Full screen at the desktop's resolution, or back to a window.
  void SetFullScreen(bool on);
  // The size of the window when it is not full screen.
  void SetSize(int width, int height);
  ~Window();

  // Calls `handle` for each pending event (after ImGui has seen it); false
  // once the window is closed.
  bool Poll(const std::function<void(const SDL_Event&)>& handle);
  void BeginFrame();
  // Draws the interface and shows the frame; with a path, first writes the
  // frame as a PNG there (false in *saved when that failed). Not `shown`,
  // the frame is handed to GL and shown at the next Present(): software GL
  // then finishes its pixels while the next frame's logic runs.
  void EndFrame(const std::string& screenshot = "", bool* saved = nullptr, bool shown = true);
  // Shows the frame ended but not yet shown, if there is one.
  void Present();

  // The same frame's end in parts, for drawing on another thread: the
  // interface is laid out and copied out here; the thread that holds the GL
  // context draws the copy, may write the frame as a PNG, and presents it.
  void EndInterface(InterfaceFrame* frame);
  void DrawInterface(const InterfaceFrame& frame);
  bool SaveScreenshot(const std::string& path) const;
  // The GL context leaves the calling thread, or comes to it.
  void ReleaseContext();
  bool TakeContext();
  int width() const;
  int height() const;
  // Whether the interface wants the mouse (a button under it).
  bool InterfaceHasMouse() const;
  // How many times the interface's steady windows were drawn into the
  // picture that is then laid over the view.
  long interfacePictures() const;
  void SetMouseCaptured(bool captured);
  double Seconds() const;

 private:
  Window() = default;
  void ApplySwapInterval();
  bool unshown_ = false;  // a frame is ended and waits for Present()
  // Free running (0) or in step with the display (1), as asked and as set:
  // it is set where the context is, before a frame is shown.
  std::atomic<int> swapWanted_{1};
  int swapSet_ = -1;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::unique_ptr<InterfaceRenderer> interface_;
};

}  // namespace ls
