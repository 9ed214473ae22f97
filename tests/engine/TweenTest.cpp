// The tween kit: its curves, and sequences on scaled and real time.
#include <gtest/gtest.h>

#include "engine/Tween.h"
#include "engine/Ui.h"
#include "tests/support/EngineFixture.h"

namespace {

using ls::Ease;

// The values at one half pin each curve's formula: InQuad gives 0.5² = 0.25 and OutCubic gives 1 -
// 0.5³ = 0.875.
TEST(Ease, EveryCurveRunsFromZeroToOneAndHasItsShape) {
  struct Case {
    Ease ease;
    float at_half;
    bool overshoots;
  } cases[] = {
      {Ease::Linear, 0.5f, false},          {Ease::InQuad, 0.25f, false},
      {Ease::OutQuad, 0.75f, false},        {Ease::InOutQuad, 0.5f, false},
      {Ease::InCubic, 0.125f, false},       {Ease::OutCubic, 0.875f, false},
      {Ease::InOutCubic, 0.5f, false},      {Ease::OutBack, 1.0876975f, true},
      {Ease::OutElastic, 1.0156250f, true}, {Ease::OutBounce, 0.765625f, false},
  };
  for (const Case& c : cases) {
    const int e = int(c.ease);
    EXPECT_FLOAT_EQ(ls::Evaluate(c.ease, 0.0f), 0.0f) << e;
    EXPECT_FLOAT_EQ(ls::Evaluate(c.ease, 1.0f), 1.0f) << e;
    EXPECT_NEAR(ls::Evaluate(c.ease, 0.5f), c.at_half, 1e-4f) << e;
    // Out of range is clamped: a late frame does not run past the end.
    EXPECT_FLOAT_EQ(ls::Evaluate(c.ease, 1.7f), 1.0f) << e;
    EXPECT_FLOAT_EQ(ls::Evaluate(c.ease, -0.2f), 0.0f) << e;
    float highest = 0.0f, previous = 0.0f;
    bool falls = false;
    for (int i = 1; i <= 100; ++i) {
      const float v = ls::Evaluate(c.ease, float(i) / 100.0f);
      highest = std::max(highest, v);
      // The small allowance keeps float rounding between neighbouring samples from counting as a
      // fall.
      if (v < previous - 1e-6f) falls = true;
      previous = v;
    }
    EXPECT_EQ(highest > 1.0f + 1e-4f, c.overshoots) << e;
    // OutBounce drops between its bounces without passing 1, and the overshooting curves must come
    // back down to 1, so only the others have to rise throughout.
    if (c.ease != Ease::OutBounce && !c.overshoots) {
      EXPECT_FALSE(falls) << e;
    }
  }
}

class TweenTest : public ls::testing::EngineFixture {
 protected:
  TweenTest() {
    LoadScene([](ls::Scene& s) {
      for (const char* name : {"A", "B"}) s.CreateObject(name);
    });
  }
  // The result of Find is dereferenced unchecked, so the name must be one of those created in the
  // constructor.
  ls::SceneObject& Object(const char* name) { return *engine->Find(name); }
};

// Two equal moves run side by side and differ only in their clock, so any difference between them
// comes from timeScale.
TEST_F(TweenTest, DuringAPauseOnlyARealTimeSequenceGoesOn) {
  ls::SceneObject& scaled = Object("A");
  ls::SceneObject& real = Object("B");
  int scaled_done = 0, real_done = 0;
  ls::Tweens::MoveBy(scaled, {0, 2, 0}, 1.0f, Ease::Linear).Call([&] { ++scaled_done; });
  ls::Tweens::MoveBy(real, {0, 2, 0}, 1.0f, Ease::Linear, ls::TweenClock::Real).Call([&] {
    ++real_done;
  });
  Frames(1);  // the sequences' first frame: 1/60 of their second
  const float scaled_before = scaled.transform().localPosition.y;
  ls::Time::timeScale = 0.0f;
  Frames(30);
  EXPECT_FLOAT_EQ(scaled.transform().localPosition.y, scaled_before);
  // One frame before the pause and 30 during it make 31/60 of a second, and at 2 units a second
  // that is 31/30.
  EXPECT_NEAR(real.transform().localPosition.y, 31.0f / 30.0f, 1e-4f);
  Frames(40);
  EXPECT_NEAR(real.transform().localPosition.y, 2.0f, 1e-5f);
  EXPECT_EQ(real_done, 1);
  EXPECT_EQ(scaled_done, 0);
  ls::Time::timeScale = 0.5f;  // slow motion: half speed
  // 58 frames at half speed add 29/60 to the 1/60 from before the pause: exactly half the move, so
  // y is 1.
  Frames(58);
  EXPECT_NEAR(scaled.transform().localPosition.y, 1.0f, 1e-4f);
  EXPECT_EQ(scaled_done, 0);
  // Another 62 frames add 31/60, which brings the total to 61/60, one step past the end, so the
  // callback has run.
  Frames(62);
  EXPECT_NEAR(scaled.transform().localPosition.y, 2.0f, 1e-5f);
  EXPECT_EQ(scaled_done, 1);
  EXPECT_EQ(real_done, 1) << "a sequence ends once";
}

// The four timed steps take half a second, or 30 frames, each; the calls between them take no
// time. The frame counts below add up to 31, 76, 106 and 126 of the 120 needed.
TEST_F(TweenTest, StepsRunInTurnAndMovesAddUp) {
  ls::SceneObject& o = Object("A");
  // Starting away from zero shows that Move is relative: x must still be 1 at the end.
  o.transform().localPosition = {1, 0, 0};
  std::vector<std::string> order;
  float value = -1.0f;
  ls::Tweens::Sequence(o)
      .Move({0, 1, 0}, 0.5f)
      .Call([&] { order.push_back("moved once"); })
      .Interval(0.5f)
      .Move({0, 1, 0}, 0.5f, Ease::OutBack)
      .Value(10, 20, 0.5f, Ease::Linear, [&](float v) { value = v; })
      .Call([&] { order.push_back("done"); });
  Frames(1 + 30);
  EXPECT_EQ(order, std::vector<std::string>{"moved once"});
  EXPECT_NEAR(o.transform().localPosition.y, 1.0f, 1e-5f);
  Frames(30 + 15);
  // Frame 76 is 16 frames into the second move, where OutBack is already past its end value, so y
  // is well above 1.5.
  EXPECT_GT(o.transform().localPosition.y, 1.5f);
  EXPECT_EQ(value, -1.0f) << "a value step waits for the move before it";
  Frames(15 + 15);
  // The value step begins at frame 90, so frame 106 gives 10 + 10 × 16/30 = 15.333.
  EXPECT_NEAR(value, 15.0f + 1.0f / 3.0f, 1e-3f);  // 16 frames of 30
  Frames(20);
  EXPECT_EQ(order, (std::vector<std::string>{"moved once", "done"}));
  EXPECT_FLOAT_EQ(value, 20.0f);
  EXPECT_NEAR(glm::length(o.transform().localPosition - glm::vec3(1, 2, 0)), 0.0f, 1e-5f);
  // The Tweener stays on the object after its sequence ends, but the finished sequence is dropped
  // from it.
  EXPECT_EQ(o.GetComponent<ls::Tweener>()->running(), 0u);
}

// A layout's offset grows downwards, so moving up by 50 takes y from 100 to 50 while x goes from
// 10 to 30. The object's own transform must stay untouched.
TEST_F(TweenTest, AWidgetMovesOnTheScreenWithYUp) {
  ls::SceneObject& o = Object("A");
  auto* layout = o.AddComponent<ls::RectLayout>();
  layout->offset = {10, 100};
  ls::Tweens::MoveBy(o, {20, 50, 0}, 0.5f);
  Frames(40);
  EXPECT_NEAR(glm::length(layout->offset - glm::vec2(30, 50)), 0.0f, 1e-4f);
  EXPECT_EQ(o.transform().localPosition, glm::vec3(0.0f));
}

TEST_F(TweenTest, AnInactiveObjectsSequenceWaitsAndACopyStartsWithNone) {
  ls::SceneObject& o = Object("A");
  ls::Tweens::MoveBy(o, {0, 1, 0}, 0.5f);
  Frames(1);
  const float before = o.transform().localPosition.y;
  o.SetActive(false);
  // Twice the length of the move: if time counted while the object was inactive, the sequence
  // would be over by now.
  Frames(60);
  EXPECT_FLOAT_EQ(o.transform().localPosition.y, before);
  // The copy is taken in mid-move, so it begins at the height reached so far and must stay there,
  // although the original goes on to 1.
  ls::SceneObject* copy = engine->Instantiate(o);
  copy->SetActive(true);
  o.SetActive(true);
  Frames(40);
  EXPECT_NEAR(o.transform().localPosition.y, 1.0f, 1e-5f);
  EXPECT_FLOAT_EQ(copy->transform().localPosition.y, before);
  // The Tweener component itself is copied; only its running sequences are left behind.
  ASSERT_NE(copy->GetComponent<ls::Tweener>(), nullptr);
  EXPECT_EQ(copy->GetComponent<ls::Tweener>()->running(), 0u);
}

}  // namespace
