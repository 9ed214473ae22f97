// The typewriter: real-time typing, the scaled completion delay, Skip and
// TextComplete, and the typing flag that every dialog shares.
#include <gtest/gtest.h>

#include "engine/Register.h"
#include "game/ui/AnimatedDailog.h"
#include "tests/support/EngineFixture.h"

namespace {

constexpr double kFrame = 0.01;  // 100 frames a second keeps the timings exact to 0.01 s

struct Dialog {
  AnimatedDailog* dialog = nullptr;
  ls::Label* label = nullptr;
  int completions = 0;
};

class AnimatedDailogTest : public ls::testing::EngineFixture {
 protected:
  // Builds dialogs whose labels hold the given texts; hooks run at once.
  void Build(std::vector<std::string> texts) {
    dialogs.resize(texts.size());
    LoadScene([&](ls::Scene& s) {
      for (size_t i = 0; i < texts.size(); ++i) {
        ls::SceneObject& o = s.CreateObject("Dialog " + std::to_string(i));
        Dialog& d = dialogs[i];
        d.label = o.AddComponent<ls::Label>();
        d.label->text = texts[i];
        d.dialog = o.AddComponent<AnimatedDailog>();
        d.dialog->textArea = d.label;
        d.dialog->Strings = {"set by the mission"};
        d.dialog->onWritingComplete.AddListener([&d] { ++d.completions; });
      }
    });
  }
  // Runs until `seconds` have passed since the scene loaded.
  void RunTo(double seconds) {
    while (ls::Time::realtimeSinceStartup + 1e-9 < seconds) engine->RunFrame(kFrame);
  }
  std::vector<Dialog> dialogs;
};

const std::string kFifty = "Captain, clear the base and reach the commando now";  // 50 characters

TEST_F(AnimatedDailogTest, TypesInRealTimeAndRaisesTheEventAfterTheScaledDelay) {
  ASSERT_EQ(kFifty.size(), 50u);
  Build({kFifty});
  Dialog& d = dialogs[0];
  // The first frame (0.01 s) starts typing; 0.2 s later the first character.
  RunTo(0.20);
  EXPECT_EQ(d.label->text, "");
  EXPECT_EQ(d.dialog->Strings[0], kFifty) << "the label's own text is what is typed";
  RunTo(0.21);
  EXPECT_EQ(d.label->text, "C");
  RunTo(0.21 + 49 * 0.04 - 0.01);
  EXPECT_EQ(d.label->text.size(), 49u);
  RunTo(0.21 + 49 * 0.04);
  EXPECT_EQ(d.label->text, kFifty);
  EXPECT_TRUE(AnimatedDailog::Fulltext) << "typing ends after the last character's pause";
  RunTo(0.21 + 50 * 0.04);  // 2.2 s after the start
  EXPECT_FALSE(AnimatedDailog::Fulltext);
  RunTo(2.21 + 3.0 - 0.01);
  EXPECT_EQ(d.completions, 0);
  RunTo(2.21 + 3.0);
  EXPECT_EQ(d.completions, 1);
  RunTo(10.0);
  EXPECT_EQ(d.completions, 1);
}

TEST_F(AnimatedDailogTest, PausedGameTypesButHoldsTheEventUntilTimeRuns) {
  Build({"Go"});
  ls::Time::timeScale = 0.0f;
  RunTo(1.0);
  EXPECT_EQ(dialogs[0].label->text, "Go");
  RunTo(20.0);
  EXPECT_EQ(dialogs[0].completions, 0);
  ls::Time::timeScale = 1.0f;
  RunTo(23.1);
  EXPECT_EQ(dialogs[0].completions, 1);
}

TEST_F(AnimatedDailogTest, SkipShowsTheWholeTextAndRaisesNothing) {
  Build({kFifty});
  Dialog& d = dialogs[0];
  RunTo(0.5);
  const size_t typed = d.label->text.size();
  EXPECT_GT(typed, 0u);
  EXPECT_LT(typed, 50u);
  d.dialog->Skip(d.label);
  EXPECT_EQ(d.label->text, kFifty);
  RunTo(12.0);
  EXPECT_EQ(d.label->text, kFifty) << "no character is appended after a skip";
  EXPECT_EQ(d.completions, 0);
}

TEST_F(AnimatedDailogTest, TextCompleteRaisesTheEventOnceEvenWhenOneIsPending) {
  Build({"Hold"});
  Dialog& d = dialogs[0];
  RunTo(1.0);  // typed; the event is due at 0.21 + 4 × 0.04 + 3
  EXPECT_TRUE(d.dialog->IsInvoking("invoking"));
  d.dialog->TextComplete();
  EXPECT_EQ(d.completions, 1);
  EXPECT_FALSE(d.dialog->IsInvoking("invoking"));
  RunTo(8.0);
  EXPECT_EQ(d.completions, 1);
  d.dialog->TextComplete();  // every confirmation raises it again
  EXPECT_EQ(d.completions, 2);
}

TEST_F(AnimatedDailogTest, EmptyLabelTypesNothingAndCompletesAfterTheWaitAndDelay) {
  Build({""});
  RunTo(3.2);
  EXPECT_EQ(dialogs[0].completions, 0);
  RunTo(3.21);
  EXPECT_EQ(dialogs[0].completions, 1);
  EXPECT_EQ(dialogs[0].label->text, "");
}

TEST_F(AnimatedDailogTest, ADialogThatFinishesStopsAnotherStillInItsFirstWait) {
  Build({"A", "Second briefing"});
  dialogs[1].dialog->object()->SetActive(false);
  RunTo(0.10);
  dialogs[1].dialog->object()->SetActive(true);  // starts at 0.11, types from 0.31
  // The first is done at 0.01 + 0.2 + 0.04 s and clears the flag they share.
  RunTo(0.25);
  EXPECT_FALSE(AnimatedDailog::Fulltext);
  RunTo(3.30);
  EXPECT_EQ(dialogs[1].label->text, "") << "it completes without typing";
  EXPECT_EQ(dialogs[1].completions, 0);
  RunTo(3.31);
  EXPECT_EQ(dialogs[1].completions, 1);
  EXPECT_EQ(dialogs[0].completions, 1);
}

TEST_F(AnimatedDailogTest, ReactivationStopsTheTypingAndStartsNone) {
  Build({kFifty});
  RunTo(0.5);
  const std::string typed = dialogs[0].label->text;
  dialogs[0].dialog->object()->SetActive(false);
  dialogs[0].dialog->object()->SetActive(true);
  RunTo(8.0);
  EXPECT_EQ(dialogs[0].label->text, typed);
  EXPECT_EQ(dialogs[0].completions, 0);
}

TEST_F(AnimatedDailogTest, MultiByteCharactersAreTypedWhole) {
  Build({"Let’s go"});
  RunTo(0.21 + 3 * 0.04);
  EXPECT_EQ(dialogs[0].label->text, "Let’");
}

}  // namespace
