// The selection highlight of a row, and floating texts (the kill rewards').
#include <gtest/gtest.h>

#include "content/Resources.h"
#include "engine/Audio.h"
#include "engine/Tween.h"
#include "engine/Ui.h"
#include "game/actors/ZombieDied.h"
#include "game/ui/Highlighimages.h"
#include "game/ui/textanim.h"
#include "tests/support/EngineFixture.h"

namespace {

// Checks a row of marks that follows the last click, and texts that float for about two seconds
// and then take their whole object with them. Clicks act at once and are read back directly, while
// the texts are stepped at 60 frames a second and read just before and just after their end.
// Removal is watched through references that turn false, since a plain pointer could no longer be
// read.
class WidgetsTest : public ls::testing::EngineFixture {
 protected:
  void Seconds(double s) { Frames(int(s * 60.0 + 0.5)); }
};

TEST_F(WidgetsTest, ARowShowsOnlyTheItemClickedLast) {
  Highlighimages* row = nullptr;
  std::vector<ls::SceneObject*> marks;
  LoadScene([&](ls::Scene& s) {
    row = s.CreateObject("Row").AddComponent<Highlighimages>();
    for (int i = 0; i < 4; ++i) {
      marks.push_back(&s.CreateObject("Mark " + std::to_string(i)));  // all up at first
      row->images.push_back(marks.back());
    }
  });
  Frames(1);
  // One digit per mark in row order, so "0010" means that only Mark 2 is up.
  auto shown = [&] {
    std::string s;
    for (ls::SceneObject* m : marks) s += m->activeSelf() ? '1' : '0';
    return s;
  };
  EXPECT_EQ(shown(), "0000") << "the first update clears the row";
  // A repeated click keeps its mark rather than toggling it, and an index outside the four marks
  // clears the row.
  struct Step {
    int click;
    const char* shown;
  } steps[] = {{2, "0010"}, {0, "1000"}, {0, "1000"}, {3, "0001"}, {7, "0000"}, {-1, "0000"}};
  for (const Step& s : steps) {
    row->Click(s.click);
    EXPECT_EQ(shown(), s.shown) << s.click;
  }
}

TEST_F(WidgetsTest, AFloatingTextRemovesTheWholeObjectItIsPartOfAfterTwoSeconds) {
  ls::SceneObject *effect = nullptr, *text = nullptr, *world_text = nullptr;
  ls::RectLayout* layout = nullptr;
  LoadScene([&](ls::Scene& s) {
    effect = &s.CreateObject("Effect");
    effect->AddComponent<ls::Canvas>();
    ls::SceneObject& frame = effect->CreateChild("Frame");
    text = &frame.CreateChild("Text");
    layout = text->AddComponent<ls::RectLayout>();
    auto* anim = text->AddComponent<textanim>();
    anim->xValue = 10.0f;
    anim->yValue = 60.0f;
    world_text = &s.CreateObject("Sign");
    // Without a layout the text moves its place in the world, where up is positive; on a canvas,
    // up is a falling offset.
    world_text->AddComponent<textanim>()->yValue = 1.5f;
  });
  ls::Ref<ls::SceneObject> effect_ref(effect), sign_ref(world_text);
  Seconds(1.9);
  ASSERT_TRUE(effect_ref);
  // At an even pace, 1.9 of 2 s covers 9.5 of 10 across, 57 of 60 up and 1.425 of 1.5 in the
  // world; the bounds sit a little below these.
  EXPECT_GT(layout->offset.x, 8.0f);
  EXPECT_LT(layout->offset.y, -48.0f) << "up the screen";
  EXPECT_GT(world_text->transform().localPosition.y, 1.2f);
  Seconds(0.2);
  EXPECT_FALSE(effect_ref) << "the root goes, not only the text";
  EXPECT_FALSE(sign_ref);
}

TEST_F(WidgetsTest, AKillRewardsAmountFloatsFadesAndGoes) {
  content::RegisterResources(*engine);
  ZombieDied* rewards = nullptr;
  LoadScene([&](ls::Scene& s) {
    ls::SceneObject& o = s.CreateObject("KillRewards");
    o.AddComponent<ls::AudioSource>();
    rewards = o.AddComponent<ZombieDied>();
  });
  Frames(1);
  rewards->Reward_50();
  Frames(1);
  ls::SceneObject* effect = engine->Find("50");
  ASSERT_NE(effect, nullptr);
  ls::Ref<ls::SceneObject> effect_ref(effect);
  // The effect is a root of its own, so it can go without taking the rewards object along.
  EXPECT_EQ(effect->parent(), nullptr);
  ls::Label* amount = effect->transform().Find("Amount")->object().GetComponent<ls::Label>();
  EXPECT_EQ(amount->text, "+50");
  // Read after a frame has run, so the rise is measured from here.
  const float start_y = amount->object()->GetComponent<ls::RectLayout>()->offset.y;
  Seconds(1.0);
  EXPECT_LT(amount->color.a, 0.9f);
  EXPECT_GT(amount->color.a, 0.5f);
  EXPECT_LT(amount->object()->GetComponent<ls::RectLayout>()->offset.y, start_y - 45.0f);
  // With the earlier steps this makes 124 frames since the reward, just past two seconds.
  Seconds(1.05);
  EXPECT_FALSE(effect_ref);
}

}  // namespace
