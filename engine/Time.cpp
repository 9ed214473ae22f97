/*
 * Derives the shared clocks from each frame's real duration, or puts them back to their starting
 * values.
 */
#include "engine/Time.h"

#include <algorithm>

namespace ls {

void Time::Reset() {
  timeScale = 1.0f;
  deltaTime = unscaledDeltaTime = smoothDeltaTime = 0.0f;
  fixedDeltaTime = 0.02f;
  maximumDeltaTime = 1.0f / 3.0f;
  time = realtimeSinceStartup = 0.0;
  frameCount = 0;
  targetFrameRate = -1;
}

void Time::BeginFrame(double real_delta) {
  real_delta = std::max(0.0, real_delta);
  timeScale = std::clamp(timeScale, 0.0f, 100.0f);
  unscaledDeltaTime = static_cast<float>(real_delta);
  // The cap comes before the scale: a 2 s stall at timeScale 0.5 counts as 1/3 × 0.5, about 0.167
  // s.
  deltaTime = static_cast<float>(std::min(real_delta, double(maximumDeltaTime))) * timeScale;
  // The first frame seeds the average, which would otherwise climb from 0.
  smoothDeltaTime = frameCount == 0 ? deltaTime : smoothDeltaTime * 0.8f + deltaTime * 0.2f;
  time += deltaTime;
  realtimeSinceStartup += real_delta;
  ++frameCount;
}

}  // namespace ls
