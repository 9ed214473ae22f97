#pragma once
// The game's clocks. The frame loop owns them: it passes each frame's real
// duration in through Engine::RunFrame and nothing else reads a system clock.
// Behaviours read these values; only timeScale and targetFrameRate are theirs
// to change.

namespace ls {

struct Time {
  // Multiplies every scaled duration. 0 stops scaled waits, delayed calls and
  // physics steps; real-time waits go on.
  static inline float timeScale = 1.0f;
  // Scaled duration of the current frame (real duration × timeScale, with the
  // real duration capped at maximumDeltaTime).
  static inline float deltaTime = 0.0f;
  // Real duration of the current frame, uncapped.
  static inline float unscaledDeltaTime = 0.0f;
  // deltaTime smoothed over recent frames (exponential average, weight 0.2 on
  // the newest frame); used for camera motion that must not jitter.
  static inline float smoothDeltaTime = 0.0f;
  // Scaled duration of one physics step.
  static inline float fixedDeltaTime = 0.02f;
  // Longest real frame that counts fully: a stall (a debugger, a slow load)
  // does not make the world jump.
  static inline float maximumDeltaTime = 1.0f / 3.0f;
  // Scaled seconds since the application started (advances by deltaTime).
  static inline double time = 0.0;
  // Real seconds since the application started.
  static inline double realtimeSinceStartup = 0.0;
  // Frames run since the application started.
  static inline long frameCount = 0;
  // Frame rate the front end aims for; -1 lets it run as fast as it can.
  static inline int targetFrameRate = -1;

  // Back to the values of a fresh start.
  static void Reset();
  // Called by the frame loop at the start of each frame.
  static void BeginFrame(double real_delta);
};

}  // namespace ls
