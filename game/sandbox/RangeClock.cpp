/*
 * Runs a round clock that counts whole seconds down and shows them as text and as a ring. Restart
 * begins a round and Countdown carries it to zero, with remaining as their shared state. Pause and
 * Resume change the time scale and the status text but leave remaining alone.
 */
#include "game/sandbox/RangeClock.h"

#include <cstdio>

#include "engine/Log.h"
#include "engine/Register.h"
#include "engine/Time.h"

void RangeClock::Start() {
  Restart();
}

void RangeClock::Restart() {
  // Ends a countdown still under way; two at once would both take seconds off remaining.
  StopSequence("Countdown");
  remaining = roundSeconds;
  ++rounds;
  if (statusLabel) statusLabel->text = "Range open";
  StartSequence("Countdown");
}

ls::TimedSequence RangeClock::Countdown() {
  while (remaining > 0) {
    Show();
    co_await ls::WaitSeconds(1.0);
    --remaining;
  }
  // The loop ends before drawing zero, so the last value is shown here.
  Show();
  if (statusLabel) statusLabel->text = "Range clear";
  ls::Log::Write("Range clear");
}

void RangeClock::Pause() {
  ls::Time::timeScale = 0.0f;
  if (statusLabel) statusLabel->text = "Range paused";
  ls::Log::Write("Range paused");
}

void RangeClock::Resume() {
  ls::Time::timeScale = 1.0f;
  if (statusLabel) statusLabel->text = remaining > 0 ? "Range open" : "Range clear";
}

void RangeClock::Show() {
  char text[16];
  // 95 seconds reads "01 : 35".
  std::snprintf(text, sizeof text, "%02d : %02d", remaining / 60, remaining % 60);
  if (clockLabel) clockLabel->text = text;
  // A round length of zero or less empties the ring and avoids a division by zero.
  if (ring) ring->fillAmount = roundSeconds > 0 ? float(remaining) / float(roundSeconds) : 0.0f;
}

void RangeClock::Describe(ls::ClassBuilder<RangeClock>& c) {
  c("clockLabel", &RangeClock::clockLabel)("statusLabel", &RangeClock::statusLabel)(
      "ring", &RangeClock::ring)("roundSeconds", &RangeClock::roundSeconds)(
      "remaining", &RangeClock::remaining)("rounds", &RangeClock::rounds)
      .op("Pause", &RangeClock::Pause)
      .op("Resume", &RangeClock::Resume)
      .op("Restart", &RangeClock::Restart)
      .op("Countdown", &RangeClock::Countdown);
}
LS_REGISTER_CLASS(RangeClock);
