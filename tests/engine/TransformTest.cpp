// World and local placement through the hierarchy.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "tests/support/EngineFixture.h"

namespace ls {
namespace {

// Compares each component on its own with a tolerance of 1e-4, because placements that pass
// through sines, cosines and quaternions do not come out exact.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Each test starts with a parent that is moved, turned and scaled and a child one unit ahead of
// it, so a world value is right only if all three are applied in the right order.
class TransformTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    LoadScene([this](Scene& s) {
      parent = &s.CreateObject("Parent");
      child = &parent->CreateChild("Child");
    });
    parent->transform().localPosition = {10, 0, 0};
    // A quarter turn about +y carries +z to +x, so the child's local (0, 0, 1) is scaled to (0, 0,
    // 2), turned to (2, 0, 0) and moved to (12, 0, 0).
    parent->transform().localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    parent->transform().localScale = glm::vec3(2.0f);
    child->transform().localPosition = {0, 0, 1};
  }
  SceneObject* parent = nullptr;
  SceneObject* child = nullptr;
};

TEST_F(TransformTest, WorldPlacementComposesParentRotationAndScale) {
  // Turned 90° to the right, the parent's forward is +x; scaled by 2.
  ExpectNear(child->transform().position(), {12, 0, 0});
  ExpectNear(child->transform().forward(), {1, 0, 0});
  // Setting a world position has to undo the parent: (10, 4, 0) less (10, 0, 0) leaves (0, 4, 0),
  // the turn about y does not change it, and halving gives (0, 2, 0).
  child->transform().SetPosition({10, 4, 0});
  ExpectNear(child->transform().localPosition, {0, 2, 0});
}

TEST_F(TransformTest, DetachKeepsTheWorldPlacement) {
  const glm::vec3 before = child->transform().position();
  const glm::vec3 forward = child->transform().forward();
  child->transform().Detach();
  EXPECT_EQ(child->parent(), nullptr);
  ExpectNear(child->transform().position(), before);
  ExpectNear(child->transform().forward(), forward);
  // With no parent left to supply it, the factor of 2 has to move into the child's own scale.
  ExpectNear(child->transform().localScale, {2, 2, 2});
  EXPECT_EQ(scene().roots().size(), 2u);
  EXPECT_EQ(parent->transform().childCount(), 0);
}

// Accepting this parent would close a loop in the hierarchy, so both links must stay as they were.
TEST_F(TransformTest, ReparentingUnderItsOwnChildIsRefused) {
  parent->transform().SetParent(&child->transform());
  EXPECT_EQ(child->parent(), parent);
  EXPECT_EQ(parent->parent(), nullptr);
}

TEST_F(TransformTest, LookAtRotateAroundAndMoveTowards) {
  SceneObject& eye = scene().CreateObject("Eye");
  eye.transform().LookAt(glm::vec3(0, 0, -5));
  ExpectNear(eye.transform().forward(), {0, 0, -1});
  // Directly behind is the delicate direction, since a half turn from +z has no single shortest
  // axis; a yaw of 180° shows the turn was made about the vertical.
  EXPECT_NEAR(eye.transform().eulerAngles().y, 180.0f, 1e-3f);
  eye.transform().LookAt(glm::vec3(3, 0, 0));
  EXPECT_NEAR(eye.transform().eulerAngles().y, 90.0f, 1e-3f);

  // Level targets all round, and ones above and below: forward points at
  // each and the object stays upright.
  for (float degrees = -180.0f; degrees <= 180.0f; degrees += 22.5f) {
    for (float rise : {0.0f, 2.0f, -1.0f}) {
      SCOPED_TRACE(::testing::Message() << degrees << " degrees, rise " << rise);
      const float a = glm::radians(degrees);
      const glm::vec3 target(5 * std::sin(a), rise, 5 * std::cos(a));
      eye.transform().LookAt(target);
      // The normalized target serves as the direction only because the eye still stands at the
      // origin.
      ExpectNear(eye.transform().forward(), glm::normalize(target));
      // A level right vector rules out roll, and an up vector with positive y rules out hanging
      // upside down.
      EXPECT_NEAR(eye.transform().right().y, 0.0f, 1e-5f);
      EXPECT_GT(eye.transform().up().y, 0.0f);
      EXPECT_NEAR(glm::length(eye.transform().rotation()), 1.0f, 1e-5f);
    }
  }
  // The sweep ends facing backwards and downwards, so this shows that LookAt keeps nothing of the
  // previous pitch.
  eye.transform().LookAt(glm::vec3(3, 0, 0));
  EXPECT_NEAR(eye.transform().eulerAngles().y, 90.0f, 1e-3f);

  eye.transform().SetPosition({1, 0, 0});
  // The orbit takes +x to -z, the same sense of turn that takes +z to +x.
  eye.transform().RotateAround({0, 0, 0}, {0, 1, 0}, 90.0f);
  ExpectNear(eye.transform().position(), {0, 0, -1});

  ExpectNear(MoveTowards({0, 0, 0}, {10, 0, 0}, 3.0f), {3, 0, 0});
  // The step of 3 is longer than the distance of 1, so the move stops at the target and does not
  // pass it.
  ExpectNear(MoveTowards({0, 0, 0}, {1, 0, 0}, 3.0f), {1, 0, 0});
}

TEST_F(TransformTest, FindWalksChildrenByName) {
  child->CreateChild("Deep");
  // A transform's Find starts at its children and leaves out its own name, while the engine's path
  // below begins with the root's name.
  EXPECT_EQ(&parent->transform().Find("Child/Deep")->object(),
            &child->transform().GetChild(0)->object());
  EXPECT_EQ(parent->transform().Find("Child/Nope"), nullptr);
  EXPECT_EQ(engine->Find("Parent/Child/Deep")->Path(), "Parent/Child/Deep");
}

}  // namespace
}  // namespace ls
