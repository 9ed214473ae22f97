#pragma once
// Draws and shows the game's frames on a thread of its own, which holds the
// window's GL context while it runs: the engine works out and lays out the
// next frame while software GL draws the last. The caller fills next() and
// hands it over, and fills another while that is drawn; one handed frame
// waits its turn, so that the drawing thread goes straight on from one
// frame to the next.
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/backend/sdl/GlRenderer.h"
#include "engine/backend/sdl/Window.h"

namespace ls {

class DrawThread {
 public:
  struct Frame {
    SceneFrame scene;
    InterfaceFrame interface;
    int width = 0, height = 0;
    std::string screenshot;  // written as a PNG once drawn, when set
  };

  // Takes the window's context from the calling thread; ok() is false (and
  // the context stays) when the drawing thread could not take it.
  DrawThread(Window& window, GlRenderer& renderer);
  // Draws what was handed over, then gives the context back.
  ~DrawThread();
  DrawThread(const DrawThread&) = delete;
  DrawThread& operator=(const DrawThread&) = delete;

  bool ok() const { return ok_; }
  // The frame to fill: not the one being drawn.
  Frame& next() { return frames_[filling_]; }
  // Hands next() over, once the frame handed before is being drawn.
  void Hand();
  // Waits until the frame handed over is drawn and shown: whether its
  // screenshot, if it asked for one, was written.
  bool Finish();

  // How long, in seconds, drawing a frame took this thread: the world, the
  // interface over it, and showing it (which waits for the rest of the
  // shading).
  struct Times {
    double world = 0.0, interface = 0.0, shown = 0.0;
  };
  // From now on each frame's times are kept (for --bench-frames).
  void KeepTimes();
  // The times of the frames drawn since KeepTimes, and no more kept.
  std::vector<Times> TakeTimes();

 private:
  void Run();

  Window& window_;
  GlRenderer& renderer_;
  static constexpr int kFrames = 3;  // one filled, one waiting, one drawn
  Frame frames_[kFrames];
  int filling_ = 0;
  bool ok_ = false;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool started_ = false;  // the thread has tried for the context
  int handed_ = -1;       // the frame to draw next, if any
  int drawn_ = -1;        // the frame being drawn, if any
  bool saved_ = true;
  bool keepTimes_ = false;
  std::vector<Times> times_;
  bool quit_ = false;
  std::thread thread_;
};

}  // namespace ls
