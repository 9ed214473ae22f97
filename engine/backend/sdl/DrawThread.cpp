/*
 * Runs drawing on its own thread and passes frames to it through three slots. The slots being
 * filled, waiting and being drawn are tracked by filling_, handed_ and drawn_: Hand waits for the
 * waiting place to empty, Run moves that frame on to drawn_, and Finish waits for both to clear.
 * One condition variable signals every change, so each wait tests its own condition.
 */
#include "engine/backend/sdl/DrawThread.h"

#include <pthread.h>

#include <chrono>

namespace ls {

DrawThread::DrawThread(Window& window, GlRenderer& renderer)
    : window_(window), renderer_(renderer) {
  // A GL context can be current on only one thread at a time, so it is let go before the new
  // thread asks for it.
  window_.ReleaseContext();
  thread_ = std::thread([this] { Run(); });
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return started_; });
  if (!ok_) {
    lock.unlock();
    thread_.join();
    window_.TakeContext();
  }
}

DrawThread::~DrawThread() {
  if (!ok_) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    quit_ = true;
  }
  changed_.notify_all();
  thread_.join();
  window_.TakeContext();
}

void DrawThread::Hand() {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return handed_ < 0; });
  // With slot 0 just filled and slot 1 being drawn, handed_ becomes 0 and filling_ 2; with nothing
  // being drawn, the loop's last match is taken, again 2.
  handed_ = filling_;
  // The next to fill: neither the one waiting nor the one being drawn.
  for (int i = 0; i < kFrames; ++i)
    if (i != handed_ && i != drawn_) filling_ = i;
  lock.unlock();
  changed_.notify_all();
}

bool DrawThread::Finish() {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return handed_ < 0 && drawn_ < 0; });
  return saved_;
}

void DrawThread::KeepTimes() {
  std::lock_guard<std::mutex> lock(mutex_);
  keepTimes_ = true;
  times_.clear();
}

std::vector<DrawThread::Times> DrawThread::TakeTimes() {
  std::lock_guard<std::mutex> lock(mutex_);
  // A frame still being drawn is not waited for, and its times are dropped.
  keepTimes_ = false;
  std::vector<Times> taken;
  taken.swap(times_);
  return taken;
}

void DrawThread::Run() {
  pthread_setname_np(pthread_self(), "draw");
  const bool took = window_.TakeContext();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ok_ = took;
    started_ = true;
  }
  changed_.notify_all();
  if (!took) return;
  for (;;) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return handed_ >= 0 || quit_; });
    if (handed_ < 0) break;  // quitting, with nothing left to draw
    const Frame& frame = frames_[handed_];
    drawn_ = handed_;
    handed_ = -1;
    // The frame is read without the lock while it is drawn: Hand never picks the slot in drawn_ as
    // the next to fill.
    lock.unlock();
    changed_.notify_all();  // the next frame may wait its turn now
    using Clock = std::chrono::steady_clock;
    const Clock::time_point began = Clock::now();
    renderer_.Submit(frame.scene, frame.width, frame.height);
    const Clock::time_point world = Clock::now();
    window_.DrawInterface(frame.interface);
    const Clock::time_point interface = Clock::now();
    const bool saved = frame.screenshot.empty() || window_.SaveScreenshot(frame.screenshot);
    window_.Present();
    const Clock::time_point shown = Clock::now();
    lock.lock();
    drawn_ = -1;
    saved_ = saved;
    if (keepTimes_) {
      using Seconds = std::chrono::duration<double>;
      times_.push_back({Seconds(world - began).count(), Seconds(interface - world).count(),
                        Seconds(shown - interface).count()});
    }
    lock.unlock();
    changed_.notify_all();
  }
  window_.ReleaseContext();
}

}  // namespace ls
