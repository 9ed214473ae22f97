// Timed sequences, delayed calls and the physics-step clock.
#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "engine/Register.h"
#include "tests/support/EngineFixture.h"

namespace ls {
namespace {

// Leaves a trace in `marks` as its sequences advance, so tests can check both what ran and in
// which order.
class Timer : public Behaviour {
 public:
  std::vector<std::string> marks;
  int fixedSteps = 0;
  bool throwInSequence = false;

  TimedSequence Scaled() {
    marks.push_back("scaled start");
    co_await WaitSeconds(1.0);
    marks.push_back("scaled done");
  }
  TimedSequence Real() {
    co_await WaitRealSeconds(0.5);
    marks.push_back("real done");
  }
  TimedSequence Ticks() {
    // Never ends by itself; it runs until it is stopped by name or its object is deactivated or
    // destroyed.
    for (int i = 0;; ++i) {
      marks.push_back("tick " + std::to_string(i));
      co_await NextFrame();
    }
  }
  TimedSequence Outer() {
    co_await Inner();
    marks.push_back("outer after inner");
  }
  TimedSequence Inner() {
    co_await WaitSeconds(0.1);
    marks.push_back("inner done");
  }
  TimedSequence Failing() {
    // Waits a frame first, so the error is thrown while the sequencer resumes the sequence and not
    // inside StartSequence.
    co_await NextFrame();
    throw std::runtime_error("no target");
  }
  void Ping() { marks.push_back("ping at " + std::to_string(Time::frameCount)); }
  void FixedUpdate() override { ++fixedSteps; }

  // Names given to StartSequence or Invoke are looked up among these operations. Real, Outer and
  // Inner are absent because the tests pass them as sequence objects.
  static void Describe(ClassBuilder<Timer>& c) {
    c.op("Scaled", &Timer::Scaled)
        .op("Ticks", &Timer::Ticks)
        .op("Ping", &Timer::Ping)
        .op("Failing", &Timer::Failing);
  }
};
LS_REGISTER_CLASS(Timer);

class SequenceTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    LoadScene([this](Scene& s) {
      holder = &s.CreateObject("Holder");
      timer = holder->AddComponent<Timer>();
    });
  }
  // Both belong to the scene, so neither may be used after the object is destroyed.
  SceneObject* holder = nullptr;
  Timer* timer = nullptr;
};

TEST_F(SequenceTest, ScaledWaitsStopAtTimeScaleZeroWhileRealWaitsGoOn) {
  timer->StartSequence(timer->Scaled());
  timer->StartSequence(timer->Real());
  EXPECT_EQ(timer->marks, (std::vector<std::string>{"scaled start"}))
      << "runs until its first wait";
  Time::timeScale = 0.0f;
  Frames(120);  // two real seconds, no game time
  EXPECT_EQ(timer->marks, (std::vector<std::string>{"scaled start", "real done"}));
  Time::timeScale = 1.0f;
  // A frame lasts 1/60 s by default, so 59 frames fall just short of the one-second wait and the
  // next completes it. The 120 frames at time scale zero must have added nothing.
  Frames(59);
  EXPECT_EQ(timer->marks.size(), 2u);
  Frames(1);  // exactly one scaled second after the start
  EXPECT_EQ(timer->marks.back(), "scaled done");
}

TEST_F(SequenceTest, SequencesStartedByNameStopByNameAndOthersGoOn) {
  timer->StartSequence("Ticks");
  timer->StartSequence("Scaled");
  // "tick 0" is marked at the start and one more in each frame, so two frames reach "tick 2".
  // "tick 3" would appear only if the stop had failed.
  Frames(2);
  timer->StopSequence("Ticks");
  Frames(3);
  EXPECT_EQ(std::count(timer->marks.begin(), timer->marks.end(), "tick 2"), 1);
  EXPECT_EQ(std::count(timer->marks.begin(), timer->marks.end(), "tick 3"), 0);
  // The one left is Scaled, only 5 frames into its wait of 60.
  EXPECT_EQ(engine->sequencer().RunningCount(), 1u);
}

TEST_F(SequenceTest, DeactivatingTheObjectStopsItsSequencesForGood) {
  timer->StartSequence(timer->Ticks());
  Frames(1);
  holder->SetActive(false);
  holder->SetActive(true);
  Frames(3);
  EXPECT_EQ(timer->marks, (std::vector<std::string>{"tick 0", "tick 1"}));
  EXPECT_EQ(engine->sequencer().RunningCount(), 0u);
}

TEST_F(SequenceTest, SequenceOnAnInactiveObjectDoesNotStart) {
  holder->SetActive(false);
  timer->StartSequence(timer->Ticks());
  EXPECT_TRUE(timer->marks.empty());
  EXPECT_EQ(Log::Lines().back(),
            "Sequence Timer sequence could not start: object Holder is inactive");
}

TEST_F(SequenceTest, AwaitingAnotherSequenceResumesWhenItEnds) {
  timer->StartSequence(timer->Outer());
  // Inner waits 0.1 s, which is 6 frames. Outer does not continue in the frame in which Inner
  // ends, but must have done so within the next two.
  Frames(6);
  EXPECT_EQ(timer->marks, (std::vector<std::string>{"inner done"}));
  Frames(2);
  EXPECT_EQ(timer->marks, (std::vector<std::string>{"inner done", "outer after inner"}));
}

TEST_F(SequenceTest, ErrorInsideASequenceStopsItAndIsLogged) {
  timer->StartSequence("Failing");
  Frames(2);
  EXPECT_EQ(Log::Lines().back(), "Sequence Timer.Failing stopped: no target");
  EXPECT_EQ(engine->sequencer().RunningCount(), 0u);
}

TEST_F(SequenceTest, WaitForClipLastsTheClipLength) {
  AudioClip* clip = AudioClip::Create("test-beep", 0.25f);
  bool done = false;
  // The captures live in the lambda object, not in the suspended coroutine, so the lambda is kept
  // in a named variable that outlasts the wait.
  auto wait_clip = [&]() -> TimedSequence {
    co_await WaitForClip(clip);
    done = true;
  };
  timer->StartSequence(wait_clip());
  // 0.25 s is 15 frames: still waiting after 14, done after one more.
  Frames(14);
  EXPECT_FALSE(done);
  Frames(1);
  EXPECT_TRUE(done);
}

TEST_F(SequenceTest, DelayedCallRunsOnceAfterScaledSecondsAndCancelsByName) {
  timer->Invoke("Ping", 0.5f);
  // 0.5 s is 30 frames, so the call is due in the thirtieth. The 60 frames after it show that it
  // does not repeat.
  Frames(29);
  EXPECT_TRUE(timer->marks.empty());
  Frames(1);
  EXPECT_EQ(timer->marks, (std::vector<std::string>{"ping at 30"}));
  Frames(60);
  EXPECT_EQ(timer->marks.size(), 1u);

  timer->Invoke("Ping", 0.2f);
  EXPECT_TRUE(timer->IsInvoking("Ping"));
  timer->CancelInvoke("Ping");
  Frames(30);
  EXPECT_EQ(timer->marks.size(), 1u);

  // An unknown name is accepted here; the complaint is logged only when the call comes due.
  timer->Invoke("Pong", 0.0f);
  Frames(1);
  EXPECT_EQ(Log::Lines().back(),
            "Delayed call Timer.Pong has no operation without arguments of that name to run");
}

TEST_F(SequenceTest, DelayedCallsDieWithTheirBehaviour) {
  timer->Invoke("Ping", 0.1f);
  timer->StartSequence(timer->Ticks());
  // Destroyed with both a delayed call and a sequence pending. The 30 frames run well past the
  // call's 0.1 s, and `timer` is not touched again.
  engine->Destroy(holder);
  Frames(30);
  EXPECT_EQ(engine->sequencer().RunningCount(), 0u);
  EXPECT_FALSE(engine->Find("Holder"));
}

TEST_F(SequenceTest, PhysicsStepsFollowScaledTimeWithTheRemainderCarried) {
  Frames(1);  // Start
  timer->fixedSteps = 0;
  // Each frame holds two and a half steps, so the half must carry over to the next. Dropping it
  // would give 20 steps instead of 25.
  Frames(10, 0.05);  // 0.5 s → 25 steps of 0.02 s
  EXPECT_EQ(timer->fixedSteps, 25);
  Time::timeScale = 0.0f;
  Frames(10, 0.05);
  EXPECT_EQ(timer->fixedSteps, 25);
  Time::timeScale = 0.5f;
  // Each frame brings 0.025 s of game time: one step, with 0.005 s left over. After four frames
  // the leftovers make a fifth step, hence 25 + 5 = 30.
  Frames(4, 0.05);  // 0.1 s of game time
  EXPECT_EQ(timer->fixedSteps, 30);
}

}  // namespace
}  // namespace ls
