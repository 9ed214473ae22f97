/*
 * Each enabling starts the full wait again, so an object turned off midway raises its event a
 * whole `duration` later.
 */
#include "engine/Timeline.h"

#include "engine/Register.h"

namespace ls {

void Timeline::OnEnable() {
  StartSequence("Play");
}

TimedSequence Timeline::Play() {
  co_await WaitSeconds(duration);
  onFinished.Invoke();
}

void Timeline::Describe(ClassBuilder<Timeline>& c) {
  c("duration", &Timeline::duration).op("Play", &Timeline::Play);
}
LS_REGISTER_CLASS(Timeline);

}  // namespace ls
