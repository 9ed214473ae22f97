// Showcase cameras, facing, and the landing of a falling object.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/glm.hpp>

#include "engine/Physics.h"
#include "engine/physics/BulletPhysics.h"
#include "game/controls/CamRotate.h"
#include "game/controls/CameraFollowRotate.h"
#include "game/controls/GroundDetection.h"
#include "game/controls/RotateTowards.h"
#include "game/controls/TargetLook.h"
#include "game/controls/cameraRotate.h"
#include "tests/support/EngineFixture.h"

namespace {

float Heading(const ls::Transform& t) {
  const glm::vec3 f = t.forward();
  return glm::degrees(std::atan2(f.x, f.z));
}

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
  for (const Case& c : cases) {
    const glm::vec3 r = camera_math::RotateTowards(c.from, c.to, step);
    EXPECT_NEAR(glm::length(r), glm::length(c.from), 1e-5f) << c.name;
    const float turned =
        std::acos(glm::clamp(glm::dot(glm::normalize(r), glm::normalize(c.from)), -1.0f, 1.0f));
    EXPECT_NEAR(turned, c.turned, 2e-4f) << c.name;
  }
}

class CameraAndRigTest : public ls::testing::EngineFixture {
 protected:
  CameraAndRigTest() { engine->SetPhysics(&physics); }
  ~CameraAndRigTest() override { engine.reset(); }
  ls::BulletPhysics physics;
};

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
  EXPECT_NEAR(glm::length(cam->transform().position() - glm::vec3(2, 1, 0)), 5.0f, 1e-4f);
  EXPECT_NEAR(cam->transform().position().y, 1.0f, 1e-5f);
  const glm::vec3 held = cam->transform().position();
  ls::Time::timeScale = 0.0f;
  Frames(60);
  EXPECT_EQ(cam->transform().position(), held);
}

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
  Frames(400);
  EXPECT_NEAR(glm::dot(turner->transform().forward(), glm::vec3(0, 0, -1)), 1.0f, 1e-4f);
}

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
    EXPECT_EQ(drop->transform().childCount(), c.lands ? 1 : 2) << c.height;
    EXPECT_EQ(landing->enabled(), !c.lands) << c.height;
    EXPECT_NEAR(drop->transform().position().y, c.height, 1e-5f) << "stays where it was";
  }
}

}  // namespace
