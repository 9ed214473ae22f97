// Showcase cameras, facing, hands and feet held on points, and the landing of
// a falling object.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/glm.hpp>

#include "engine/Animator.h"
#include "engine/Physics.h"
#include "engine/Register.h"
#include "engine/physics/BulletPhysics.h"
#include "game/controls/CamRotate.h"
#include "game/controls/CameraFollowRotate.h"
#include "game/controls/CharacterIK.h"
#include "game/controls/GroundDetection.h"
#include "game/controls/RotateTowards.h"
#include "game/controls/TargetLook.h"
#include "game/controls/cameraRotate.h"
#include "tests/support/EngineFixture.h"

// Moves its object by `step` each frame, in the updates, before the animators.
class Drifter : public ls::Behaviour {
 public:
  // Distance per frame, not per second: Update adds it whole, without the delta time.
  glm::vec3 step{0.0f};
  void Update() override { transform().localPosition += step; }
  static void Describe(ls::ClassBuilder<Drifter>&) {}
};
LS_REGISTER_CLASS(Drifter);

namespace {

// The direction of forward seen from above, in degrees from −180 to 180: 0 along +z, 90 along +x.
// Differences are not wrapped, so a turn across 180 would come out 360 off.
float Heading(const ls::Transform& t) {
  const glm::vec3 f = t.forward();
  return glm::degrees(std::atan2(f.x, f.z));
}

// The step is 1/60 radian, about 0.0167. A target 0.005 off is closer than that and is reached in
// full; a right angle or more gets just the step. The targets differ in length from the start
// vector, and the result must keep the start's length.
TEST(RotateTowardsMath, TurnsByAtMostTheStepAndKeepsTheLength) {
  const float step = 1.0f / 60.0f;
  struct Case {
    const char* name;
    glm::vec3 from, to;
    float turned;  // radians
  } cases[] = {
      {"already facing", {0, 0, 2}, {0, 0, 5}, 0.0f},
      {"a little off", {0, 0, 2}, {0.005f, 0, 1}, 0.005f},
      {"a right angle", {0, 0, 2}, {1, 0, 0}, step},
      {"straight behind", {0, 0, 2}, {0, 0, -1}, step},
      {"straight down", {0, 2, 0}, {0, -1, 0}, step},
  };
  // For the two opposite directions the cross product is zero and gives no axis, so the check is
  // only how far the result turned, not which way.
  for (const Case& c : cases) {
    const glm::vec3 r = camera_math::RotateTowards(c.from, c.to, step);
    EXPECT_NEAR(glm::length(r), glm::length(c.from), 1e-5f) << c.name;
    // Rounding can lift the dot product a little above 1, where acos gives NaN, hence the clamp.
    const float turned =
        std::acos(glm::clamp(glm::dot(glm::normalize(r), glm::normalize(c.from)), -1.0f, 1.0f));
    EXPECT_NEAR(turned, c.turned, 2e-4f) << c.name;
  }
}

class CameraAndRigTest : public ls::testing::EngineFixture {
 protected:
  CameraAndRigTest() { engine->SetPhysics(&physics); }
  // The members of this class are destroyed before those of its base, so the engine, which was
  // given a pointer to physics, is ended here while physics still exists.
  ~CameraAndRigTest() override { engine.reset(); }
  ls::BulletPhysics physics;
};

// The camera starts 5 m behind the subject and 1 m up. At 30 degrees a second, 60 frames of 1/60 s
// make 30 degrees, half a degree a frame, so 0.6 allows one frame more or less.
TEST_F(CameraAndRigTest, AnOrbitKeepsItsDistanceAndSpeedAndStopsInAPause) {
  ls::SceneObject* cam = nullptr;
  LoadScene([&](ls::Scene& s) {
    ls::SceneObject& subject = s.CreateObject("Subject");
    subject.transform().localPosition = {2, 0, 0};
    cam = &s.CreateObject("Camera");
    cam->transform().localPosition = {2, 1, -5};
    auto* orbit = cam->AddComponent<cameraRotate>();
    orbit->roteAround = &subject;
    orbit->angle = 30.0f;
  });
  const float start = Heading(cam->transform());
  Frames(60);
  EXPECT_NEAR(Heading(cam->transform()) - start, 30.0f, 0.6f);  // one frame either way
  // Measured from the point above the subject at the camera's height, so 5 m is the radius of the
  // circle, not the slant distance to the subject.
  EXPECT_NEAR(glm::length(cam->transform().position() - glm::vec3(2, 1, 0)), 5.0f, 1e-4f);
  EXPECT_NEAR(cam->transform().position().y, 1.0f, 1e-5f);
  const glm::vec3 held = cam->transform().position();
  ls::Time::timeScale = 0.0f;
  Frames(60);
  EXPECT_EQ(cam->transform().position(), held);
}

// The camera starts 8 m from its goal and settles there within 90 frames. The goal then shifts
// with the target: 4.9 and 4.95 m away leave the camera still, 5.1 m sets it off, so the limit
// lies between the last two.
TEST_F(CameraAndRigTest, AnApproachRestsUntilItsGoalIsMoreThanMaxDistanceAway) {
  ls::SceneObject *cam = nullptr, *target = nullptr;
  CamRotate* approach = nullptr;
  LoadScene([&](ls::Scene& s) {
    target = &s.CreateObject("Target");
    cam = &s.CreateObject("Camera");
    cam->transform().localPosition = {0, 0, -10};
    approach = cam->AddComponent<CamRotate>();
    approach->MoveObject = true;
    approach->followSpeed = 6.0f;
    approach->Offset = {0, 0, 2};  // the goal: 2 m short of the target
    approach->RotateAroundObject = target;
  });
  Frames(90);
  EXPECT_NEAR(glm::length(cam->transform().position() - glm::vec3(0, 0, -2)), 0.0f, 1e-5f);
  struct Step {
    float target_x;
    bool moves;
  } steps[] = {{4.9f, false}, {4.95f, false}, {5.1f, true}};
  for (const Step& s : steps) {
    const glm::vec3 before = cam->transform().position();
    target->transform().localPosition.x = s.target_x;
    Frames(1);
    EXPECT_EQ(cam->transform().position() != before, s.moves) << s.target_x;
  }
  Frames(60);  // closes in, then rests at the new goal
  // The limit holds back only the start: once under way the camera goes on through distances far
  // below it, to the goal itself.
  EXPECT_NEAR(glm::length(cam->transform().position() - glm::vec3(5.1f, 0, -2)), 0.0f, 1e-5f);
}

TEST_F(CameraAndRigTest, FacingTurnsAboutTheVerticalOnlyAndAtItsRate) {
  ls::SceneObject *looker = nullptr, *turner = nullptr, *player = nullptr;
  LoadScene([&](ls::Scene& s) {
    player = &s.CreateObject("Player");
    player->tag = "Player";
    player->transform().localPosition = {0, 40, 10};  // high above, ahead
    looker = &s.CreateObject("Enemy");
    looker->AddComponent<TargetLook>();
    turner = &s.CreateObject("Turret");
    turner->transform().localPosition = {0, 40, 0};
    auto* turn = turner->AddComponent<RotateTowards>();
    turn->target = player;
    turn->speed = 1.0f;
  });
  // The looker stands at the origin, so the heading wanted is that of the player's own x and z.
  // The heights of 40, −30 and 5 would tilt a direct look at the player.
  for (glm::vec3 at : {glm::vec3(0, 40, 10), glm::vec3(10, -30, 0), glm::vec3(0, 5, -10)}) {
    player->transform().localPosition = at;
    Frames(2);
    const glm::vec3 f = looker->transform().forward();
    EXPECT_NEAR(f.y, 0.0f, 1e-5f) << "never tilts";
    EXPECT_NEAR(glm::degrees(std::atan2(f.x, f.z)), glm::degrees(std::atan2(at.x, at.z)), 1e-3f);
  }
  // The turret faces +z; the player moves straight behind it and it turns
  // 1/60 radian a frame.
  player->transform().localPosition = {0, 40, -10};
  const glm::vec3 before = turner->transform().forward();
  Frames(1);
  EXPECT_NEAR(std::acos(glm::dot(before, turner->transform().forward())), 1.0f / 60.0f, 1e-3f);
  // Half a turn at 1/60 radian a frame takes about 189 frames; 400 leave time to spare and show
  // that it stops there instead of turning on.
  Frames(400);
  EXPECT_NEAR(glm::dot(turner->transform().forward(), glm::vec3(0, 0, -1)), 1.0f, 1e-4f);
}

// The rig stands 50 m aside, so a camera still placed relative to it would be far off; the offset
// is checked in world space.
TEST_F(CameraAndRigTest, AFollowerLeavesItsParentAndKeepsItsOffset) {
  ls::SceneObject *cam = nullptr, *subject = nullptr;
  LoadScene([&](ls::Scene& s) {
    subject = &s.CreateObject("Jeep");
    ls::SceneObject& rig = s.CreateObject("Rig");
    rig.transform().localPosition = {50, 0, 0};
    cam = &rig.CreateChild("Camera");
    auto* follow = cam->AddComponent<CameraFollowRotate>();
    follow->player = subject;
    follow->offset = {0, 3, -6};
    follow->RotateObject = true;  // overridden by the placement in the same frame
    follow->speed = 90.0f;
  });
  Frames(1);
  EXPECT_EQ(cam->parent(), nullptr);
  for (int i = 0; i < 3; ++i) {
    subject->transform().localPosition += glm::vec3(4, 0, 1);
    Frames(20);
    EXPECT_NEAR(glm::length(cam->transform().position() -
                            (subject->transform().position() + glm::vec3(0, 3, -6))),
                0.0f, 1e-4f);
  }
  EXPECT_NEAR(Heading(cam->transform()), 0.0f, 1e-3f);
}

// The ground box is 1 high and centred at −0.5, so its top is at y 0 and the drop's y is its
// height above the ground. At exactly 3 nothing happens; 2.99 lands.
TEST_F(CameraAndRigTest, ALandingHappensOnceBelowThreeMetres) {
  struct Case {
    float height;  // above the ground's top
    bool lands;
  } cases[] = {{10.0f, false}, {3.01f, false}, {3.0f, false}, {2.99f, true}, {0.5f, true}};
  for (const Case& c : cases) {
    ls::SceneObject *drop = nullptr, *chute = nullptr, *dust = nullptr, *carrier = nullptr;
    GroundDetection* landing = nullptr;
    LoadScene([&](ls::Scene& s) {
      ls::SceneObject& ground = s.CreateObject("Ground");
      ground.transform().localPosition = {0, -0.5f, 0};
      ground.AddComponent<ls::Collider>()->size = {20, 1, 20};
      carrier = &s.CreateObject("Plane");
      drop = &carrier->CreateChild("Drop");
      drop->transform().localPosition = {0, c.height, 0};
      chute = &drop->CreateChild("Parachute");
      dust = &drop->CreateChild("Dust");
      dust->SetActive(false);
      landing = drop->AddComponent<GroundDetection>();
      landing->Objects = {chute};
      landing->Smoke = dust;
    });
    Frames(2);
    EXPECT_EQ(drop->parent() == nullptr, c.lands) << c.height;
    EXPECT_EQ(dust->activeSelf(), c.lands) << c.height;
    // The drop starts with two children, Parachute and Dust; landing takes away the one listed in
    // Objects and keeps the dust.
    EXPECT_EQ(drop->transform().childCount(), c.lands ? 1 : 2) << c.height;
    EXPECT_EQ(landing->enabled(), !c.lands) << c.height;
    EXPECT_NEAR(drop->transform().position().y, c.height, 1e-5f) << "stays where it was";
  }
}

}  // namespace

// A figure of four limbs, each hanging along −y from its root with its hand
// or foot as first child, posed by a clip that swings every limb a little.
class CharacterIKTest : public ls::testing::EngineFixture {
 protected:
  // point picks the CharacterIK field that holds this limb's goal, so one loop can set all four.
  // object and target are null until Build makes them.
  struct Limb {
    ls::AvatarIKGoal goal;
    const char* path;
    glm::vec3 root;
    float clipTurn;  // degrees about x
    ls::Ref<ls::SceneObject> CharacterIK::*point;
    ls::SceneObject* object = nullptr;
    ls::SceneObject* target = nullptr;
  };

  // Has to run before anything uses ik, animator or a limb's object. The hierarchy must match the
  // paths in limbs, since the clip and the animator are given those same paths.
  void Build() {
    auto clip = std::make_shared<ls::AnimationClip>("stand", 1.0f, true);
    for (const Limb& l : limbs) clip->Key(l.path, 0, {l.clipTurn, 0, 0});
    auto controller = std::make_shared<ls::AnimatorController>();
    controller->AddState("Stand", clip);
    LoadScene([&](ls::Scene& s) {
      ls::SceneObject& figure = s.CreateObject("Figure");
      figure.transform().localPosition = {1, 0, 2};
      ls::SceneObject& hips = figure.CreateChild("Hips");
      hips.transform().localPosition = {0, 1, 0};
      ls::SceneObject& torso = hips.CreateChild("Torso");
      animator = figure.AddComponent<ls::Animator>();
      animator->controller = controller;
      ik = figure.AddComponent<CharacterIK>();
      for (size_t i = 0; i < std::size(limbs); ++i) {
        Limb& l = limbs[i];
        // "Hips/Torso/ArmR" goes under the torso and takes the text after the last slash, ArmR, as
        // its name.
        ls::SceneObject& parent =
            std::string_view(l.path).starts_with("Hips/Torso/") ? torso : hips;
        l.object =
            &parent.CreateChild(std::string(l.path).substr(std::string(l.path).rfind('/') + 1));
        l.object->transform().localPosition = l.root;
        // End must be made before Shape: Holds reads the hand or foot as child 0.
        l.object->CreateChild("End").transform().localPosition = {0, -0.6f, 0};
        l.object->CreateChild("Shape");
        animator->ikLimbs[int(l.goal)] = l.path;
        // Each goal somewhere of its own, turned its own way, drifting.
        const float k = float(i + 1);
        l.target = &s.CreateObject(std::string("Goal ") + l.path);
        l.target->transform().localPosition = {1 + 0.4f * k, 1.2f - 0.3f * k, 2.5f + 0.1f * k};
        l.target->transform().localRotation =
            glm::angleAxis(0.5f * k, glm::normalize(glm::vec3(1, k, 0.5f)));
        l.target->AddComponent<Drifter>()->step = {0.002f * k, -0.001f, 0.003f};
      }
    });
  }
  void SetPoints(bool on) {
    for (const Limb& l : limbs) ik->*l.point = on ? l.target : nullptr;
  }
  // The limb points at its goal and its end has the goal's turn.
  static bool Holds(const Limb& l) {
    const ls::Transform& t = l.object->transform();
    const glm::vec3 along = glm::normalize(t.TransformDirection(glm::vec3(0, -1, 0)));
    const glm::vec3 wanted = glm::normalize(l.target->transform().position() - t.position());
    const glm::quat end = t.GetChild(0)->rotation(), goal = l.target->transform().rotation();
    // A quaternion and its negative are the same rotation, hence abs. The bound 1 − 1e-5 allows
    // about 0.26 degrees between the directions and, as the dot of two unit quaternions is the
    // cosine of half the angle, about 0.5 degrees between the turns.
    return glm::dot(along, wanted) > 1 - 1e-5f && std::abs(glm::dot(end, goal)) > 1 - 1e-5f;
  }
  // The limb as the clip posed it.
  static bool Posed(const Limb& l) {
    const glm::quat clip = glm::angleAxis(glm::radians(l.clipTurn), glm::vec3(1, 0, 0));
    return std::abs(glm::dot(l.object->transform().localRotation, clip)) > 1 - 1e-5f;
  }

  // The order matters: a test takes limbs[2] as the right hand and limbs[3] as the left. Each clip
  // turn differs, so a limb posed by another's key fails Posed.
  Limb limbs[4] = {
      {ls::AvatarIKGoal::LeftFoot, "Hips/LegL", {-0.1f, 0, 0}, -10, &CharacterIK::leftFootObj},
      {ls::AvatarIKGoal::RightFoot, "Hips/LegR", {0.1f, 0, 0}, 10, &CharacterIK::rightFootobj},
      {ls::AvatarIKGoal::RightHand,
       "Hips/Torso/ArmR",
       {0.3f, 0.5f, 0},
       -20,
       &CharacterIK::rightHandPos},
      {ls::AvatarIKGoal::LeftHand,
       "Hips/Torso/ArmL",
       {-0.3f, 0.5f, 0},
       -30,
       &CharacterIK::lefthandPos},
  };
  ls::Animator* animator = nullptr;
  CharacterIK* ik = nullptr;
};

TEST_F(CharacterIKTest, EachHandAndFootReachesItsOwnPointInEveryFrame) {
  Build();
  SetPoints(true);
  // The points drift in the updates; the limbs are on them in the same frame.
  for (int frame = 0; frame < 30; ++frame) {
    Frames(1);
    for (const Limb& l : limbs) EXPECT_TRUE(Holds(l)) << l.path << " in frame " << frame;
  }
}

TEST_F(CharacterIKTest, ALimbWithoutAPointKeepsItsPose) {
  Build();
  Frames(2);
  for (const Limb& l : limbs) EXPECT_TRUE(Posed(l)) << l.path << ": no points at all";
  ik->rightHandPos = limbs[2].target;
  Frames(1);
  // Exactly one limb may hold its goal; the others have goals in the scene too, but their fields
  // are not set, so Holds must be false for them.
  for (const Limb& l : limbs) EXPECT_EQ(Holds(l), l.goal == ls::AvatarIKGoal::RightHand) << l.path;
  EXPECT_TRUE(Posed(limbs[3])) << "the free hand";
  // The goals are let go before each pass: off, the limbs are as posed.
  SetPoints(true);
  Frames(1);
  // The four points stay set, so it is switching the component off that brings the clip's pose
  // back.
  ik->SetEnabled(false);
  Frames(1);
  for (const Limb& l : limbs) EXPECT_TRUE(Posed(l)) << l.path << " once the pinning is off";
}
