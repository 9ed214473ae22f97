// The animator: transitions on parameters, blending, holding a pose, and the
// inverse-kinematics pass in its place in the frame.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/Animator.h"
#include "engine/Register.h"
#include "tests/support/EngineFixture.h"

namespace ls {
namespace {

// The order of callbacks, shared by Reacher and the tests. It outlives a single test, so SetUp
// empties it.
std::vector<std::string> journal;

// Notes its Update, the IK pass and a delayed call, and in the IK pass points
// the figure's right arm at `goal`.
class Reacher : public Behaviour {
 public:
  glm::vec3 goal{0.0f, 1.0f, 2.0f};
  float weight = 1.0f;
  void Update() override {
    journal.push_back("Update");
    // A delay of zero does not call Late on the spot: it runs later in the same frame, after the
    // IK pass.
    Invoke("Late", 0.0f);
  }
  void OnAnimatorIK(int) override {
    journal.push_back("IK");
    auto* a = object()->GetComponent<Animator>();
    a->SetIKPosition(AvatarIKGoal::RightHand, goal);
    a->SetIKPositionWeight(AvatarIKGoal::RightHand, weight);
  }
  void Late() { journal.push_back("Late"); }
  // Invoke finds its target by name, so Late has to be listed here under the same string.
  static void Describe(ClassBuilder<Reacher>& c) { c.op("Late", &Reacher::Late); }
};
LS_REGISTER_CLASS(Reacher);

// The turn about x in degrees. It is meant for rotations about x alone, where it can go past a
// right angle, as the -100 pose needs.
float AngleX(const glm::quat& q) {
  return glm::degrees(glm::pitch(q));
}

// A figure with one arm that hangs from its shoulder.
class AnimatorTest : public testing::EngineFixture {
 protected:
  void SetUp() override { journal.clear(); }

  // Both keys hold the same angle, so the arm stands still for the whole clip and its angle alone
  // tells which state is posing it.
  static std::shared_ptr<AnimationClip> Hold(std::string name, float arm_x, float length = 1.0f,
                                             bool loop = true) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), length, loop);
    clip->Key("Body/Arm", 0.0f, {arm_x, 0, 0}).Key("Body/Arm", length, {arm_x, 0, 0});
    return clip;
  }

  void Build(std::shared_ptr<AnimatorController> controller, bool reacher = false) {
    LoadScene([&](Scene& s) {
      SceneObject& figure = s.CreateObject("Figure");
      SceneObject& body = figure.CreateChild("Body");
      body.transform().localPosition = {0, 1, 0};
      arm = &body.CreateChild("Arm");
      arm->transform().localPosition = {0.3f, 0.5f, 0};
      // The hand hangs 0.6 straight below the shoulder, so with no rotation the arm points along
      // (0, -1, 0), which the weight 0 check relies on.
      arm->CreateChild("Hand").transform().localPosition = {0, -0.6f, 0};
      animator = figure.AddComponent<Animator>();
      animator->controller = controller;
      // The limb is named by its path from the animator's object, the same path the clips use for
      // their keys.
      animator->ikLimbs[int(AvatarIKGoal::RightHand)] = "Body/Arm";
      if (reacher) figure.AddComponent<Reacher>();
    });
  }

  // Both point into the scene that Build loads, so a test has to call Build before it uses them.
  SceneObject* arm = nullptr;
  Animator* animator = nullptr;
};

// The transitions take no time, so one frame after a switch the pose is exactly the new clip's.
// The shot lasts 0.3 s, 18 frames, and leaves through its exit time without any parameter.
TEST_F(AnimatorTest, TriggerTakesItsTransitionOnceAndTheStateReturnsAtItsEnd) {
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("shoot", AnimatorParameterType::Trigger);
  c->AddState("Aim", Hold("aim", -90));
  c->AddState("Shoot", Hold("shoot", -100, 0.3f, false));
  c->AddTransition("Aim", "Shoot", 0.0f).When("shoot");
  c->AddTransition("Shoot", "Aim", 0.0f).AtExit(1.0f);
  Build(c);
  Frames(1);
  EXPECT_EQ(animator->stateName(), "Aim");
  EXPECT_NEAR(AngleX(arm->transform().localRotation), -90.0f, 0.01f);
  // Set twice before the frame: still one shot.
  animator->SetTrigger("shoot");
  animator->SetTrigger("shoot");
  Frames(1);
  EXPECT_EQ(animator->stateName(), "Shoot");
  EXPECT_NEAR(AngleX(arm->transform().localRotation), -100.0f, 0.01f);
  // Counts new entries into Shoot over two seconds. `last` starts as Shoot, so the shot already
  // running is not counted, and a second trigger left waiting would show up as 1.
  int shoots = 0;
  std::string last = animator->stateName();
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    if (animator->stateName() != last && animator->stateName() == "Shoot") ++shoots;
    last = animator->stateName();
  }
  EXPECT_EQ(shoots, 0);
  EXPECT_EQ(animator->stateName(), "Aim");
  // Unknown parameters and parameters of another type change nothing.
  animator->SetBool("shoot", true);
  animator->SetTrigger("reload");
  Frames(1);
  EXPECT_EQ(animator->stateName(), "Aim");
}

TEST_F(AnimatorTest, ConditionsOnBoolsIntsAndFloats) {
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("walk", AnimatorParameterType::Bool);
  // Starts at 3, so the "below 1" transition does not fire on the first frame.
  c->AddParameter("lives", AnimatorParameterType::Int, 3);
  c->AddParameter("pace", AnimatorParameterType::Float);
  c->AddState("Idle", Hold("idle", 0));
  c->AddState("Walk", Hold("walk", 10));
  c->AddState("Run", Hold("run", 20));
  c->AddState("Die", Hold("die", 30));
  // An empty source stands for any state. This is how lives 0 gets out of Run, which has no
  // transition of its own.
  c->AddTransition("", "Die", 0.0f).When("lives", AnimatorConditionMode::Less, 1);
  c->AddTransition("Idle", "Walk", 0.0f).When("walk");
  c->AddTransition("Walk", "Run", 0.0f).When("pace", AnimatorConditionMode::Greater, 2.5f);
  c->AddTransition("Walk", "Idle", 0.0f).Unless("walk");
  // With pace at 3 its condition holds. If an unknown source were taken as any state, Run would
  // drop back to Idle in the steps below.
  c->AddTransition("Wlak", "Idle", 0.0f)
      .When("pace", AnimatorConditionMode::Greater, 1);  // no such state
  Build(c);
  // The steps build on each other, as state and parameters carry over. At most one transition is
  // taken in a frame: pace is already 3 when walk is set, yet that frame ends in Walk and Run
  // comes with the next.
  struct Step {
    const char* what;
    std::function<void(Animator&)> set;
    const char* state;
  } steps[] = {
      {"nothing set", [](Animator&) {}, "Idle"},
      {"pace alone does not leave Idle", [](Animator& a) { a.SetFloat("pace", 3); }, "Idle"},
      {"walk", [](Animator& a) { a.SetBool("walk", true); }, "Walk"},
      {"pace above 2.5 runs", [](Animator&) {}, "Run"},
      {"Run has no way back", [](Animator& a) { a.SetBool("walk", false); }, "Run"},
      {"lives 1 is not below 1", [](Animator& a) { a.SetInteger("lives", 1); }, "Run"},
      {"lives 0 dies from any state", [](Animator& a) { a.SetInteger("lives", 0); }, "Die"},
      {"and stays dead", [](Animator& a) { a.SetBool("walk", true); }, "Die"},
  };
  for (const Step& step : steps) {
    step.set(*animator);
    Frames(1);
    EXPECT_EQ(animator->stateName(), step.state) << step.what;
  }
  EXPECT_EQ(animator->GetInteger("lives"), 0);
  EXPECT_TRUE(animator->GetBool("walk"));
  EXPECT_FLOAT_EQ(animator->GetFloat("pace"), 3.0f);
}

TEST_F(AnimatorTest, TransitionBlendsThePoseOverItsDuration) {
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("aim", AnimatorParameterType::Bool);
  c->AddState("Down", Hold("down", 0));
  auto up = std::make_shared<AnimationClip>("up", 1.0f, true);
  // A single key holds for the whole clip. The second vector is an offset added to the arm's
  // resting place, so y goes from 0.5 to 0.7.
  up->Key("Body/Arm", 0.0f, {-90, 0, 0}, {0, 0.2f, 0});
  c->AddState("Up", up);
  c->AddTransition("Down", "Up", 0.5f).When("aim");
  Build(c);
  Frames(1);
  animator->SetBool("aim", true);
  Frames(15);  // a quarter of a second into the half-second blend
  // The name changes to the target as soon as the blend starts, not when it ends.
  EXPECT_EQ(animator->stateName(), "Up");
  EXPECT_TRUE(animator->inTransition());
  const float x = AngleX(arm->transform().localRotation);
  // Halfway through, the angle is -45 and y is 0.5 + 0.1 = 0.6. Each frame moves the blend by 3
  // degrees, so a tolerance of 2 still notices one frame too many or too few.
  EXPECT_NEAR(x, -45.0f, 2.0f);
  EXPECT_NEAR(arm->transform().localPosition.y, 0.6f, 0.01f);
  // 31 frames in all, about 0.52 s, just past the half-second blend.
  Frames(16);
  EXPECT_FALSE(animator->inTransition());
  EXPECT_NEAR(AngleX(arm->transform().localRotation), -90.0f, 0.01f);
  EXPECT_NEAR(arm->transform().localPosition.y, 0.7f, 1e-4f);
}

TEST_F(AnimatorTest, DisabledOrStoppedAnimatorHoldsThePose) {
  auto c = std::make_shared<AnimatorController>();
  auto swing = std::make_shared<AnimationClip>("swing", 1.0f, true);
  swing->Key("Body/Arm", 0.0f, {-30, 0, 0})
      .Key("Body/Arm", 0.5f, {30, 0, 0})
      .Key("Body/Arm", 1.0f, {-30, 0, 0});
  c->AddState("Walk", swing);
  Build(c);
  Frames(10);
  const glm::quat posed = arm->transform().localRotation;
  animator->SetEnabled(false);
  Frames(20);
  EXPECT_EQ(arm->transform().localRotation, posed);
  animator->SetEnabled(true);
  // With speed 0 the animator is enabled again but its clip time stands still. The pose still
  // matching shows that the 20 disabled frames did not move the clip on either; they would have
  // carried the arm a third of a second further.
  animator->speed = 0.0f;
  Frames(20);
  EXPECT_NEAR(glm::dot(arm->transform().localRotation, posed), 1.0f, 1e-5f);
  animator->speed = 1.0f;
  Frames(5);
  // The dot product is the cosine of half the angle between the poses. Five frames at 120 degrees
  // a second turn the arm about 10 degrees, giving roughly 0.996.
  EXPECT_LT(glm::dot(arm->transform().localRotation, posed), 0.9999f);
}

TEST_F(AnimatorTest, IKPassRunsOncePerFrameAfterUpdateAndPointsTheLimbAtItsGoal) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Stand", Hold("stand", 0));
  Build(c, /*reacher=*/true);
  Frames(1);
  // Drops the first frame's entries, so the list below covers exactly two frames.
  journal.clear();
  Frames(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"Update", "IK", "Late", "Update", "IK", "Late"}));
  // The arm (shoulder at 0.3, 1.5, 0) now points its hand at the goal.
  const Transform& hand = *arm->transform().GetChild(0);
  const glm::vec3 shoulder = arm->transform().position();
  // Repeats Reacher's default goal, so the two have to change together. Only the direction is
  // compared: the goal is about 2.08 from the shoulder and the arm is 0.6 long, so the hand cannot
  // get there.
  const glm::vec3 to_goal = glm::normalize(glm::vec3(0, 1, 2) - shoulder);
  EXPECT_NEAR(glm::dot(glm::normalize(hand.position() - shoulder), to_goal), 1.0f, 1e-4f);
  // A disabled animator runs no pass.
  animator->SetEnabled(false);
  journal.clear();
  Frames(1);
  // Update and the delayed call do not depend on the animator, so only the IK entry goes missing.
  EXPECT_EQ(journal, (std::vector<std::string>{"Update", "Late"}));
  // Weight 0: the clip's pose stands.
  animator->SetEnabled(true);
  arm->GetComponentInParent<Reacher>()->weight = 0.0f;
  Frames(1);
  EXPECT_NEAR(glm::dot(glm::normalize(hand.position() - shoulder), glm::vec3(0, -1, 0)), 1.0f,
              1e-4f);
}

}  // namespace
}  // namespace ls
