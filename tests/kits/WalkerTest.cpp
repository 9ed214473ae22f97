// The walker against solid things: open ground lets it through, a wall
// stops it short by its radius, a slanted wall slides it along, a corner
// holds it. And the look: the view rises and falls within its limits, a
// shot's kick lifts it and settles, the scope slows it.
#include <glm/gtc/quaternion.hpp>

#include <vector>

#include "engine/Physics.h"
#include "engine/Ui.h"
#include "engine/physics/BulletPhysics.h"
#include "kits/fps/Weapon.h"
#include "tests/support/Heights.h"
#include "tests/support/PlayerFixture.h"

namespace ls::testing {
namespace {

class WalkerTest : public PlayerFixture {
 protected:
  // The player's body lives on its own layer, as in a mission.
  WalkerTest() {
    engine->SetPhysics(&physics);
    walker->object()->layer = fps::kPlayerLayer;
  }
  ~WalkerTest() override {
    kit.reset();
    engine.reset();  // the scene goes before the world that mirrors it
  }
  // A wall 0.2 m thick and `width` wide, across the way at (x, z), turned
  // about the upright by `yaw` degrees.
  void Wall(float z, float yaw, float x = 0.0f, float width = 6.0f) {
    SceneObject& wall = scene().CreateObject("Wall");
    wall.transform().localPosition = {x, 1.5f, z};
    wall.transform().localRotation = glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0));
    wall.AddComponent<Collider>()->size = {width, 3.0f, 0.2f};
  }
  // Holds the stick forward for three seconds: nine metres at a walk.
  glm::vec3 WalkForward() {
    script.SetAxis("Joystick Move Y", 1.0f);
    Frames(180);
    return walker->transform().position();
  }
  BulletPhysics physics;
};

TEST_F(WalkerTest, OpenGroundLetsTheWholeWalkThrough) {
  EXPECT_NEAR(WalkForward().z, 9.0f, 0.2f);
}

TEST_F(WalkerTest, AWallAheadStopsTheBodyAtItsRadius) {
  Wall(3.0f, 0.0f);
  const glm::vec3 at = WalkForward();
  EXPECT_GT(at.z, 2.4f) << "walked up to the wall";
  EXPECT_LE(at.z, 3.0f - 0.1f - walker->radius + 1e-3f) << "not into it";
  EXPECT_NEAR(at.x, 0.0f, 1e-3f);
}

TEST_F(WalkerTest, ASlantedWallSlidesTheWalkAlongIt) {
  Wall(3.0f, 45.0f, 0.0f, 30.0f);  // too long to walk round in the time
  const glm::vec3 at = WalkForward();
  // The wall's face on this side: the plane through (0, 3) at 45 degrees.
  const glm::vec3 normal =
      glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)) * glm::vec3(0, 0, -1);
  EXPECT_GT(glm::dot(at - glm::vec3(0, 0, 3.0f), normal), 0.1f + walker->radius - 1e-3f)
      << "still on the near side";
  EXPECT_GT(std::abs(at.x), 1.5f) << "slid sideways along the wall";
}

TEST_F(WalkerTest, ACornerHoldsTheWalker) {
  Wall(3.0f, 45.0f, 2.0f);
  Wall(3.0f, -45.0f, -2.0f);
  // The two meet at (0, 5) in a V opening towards the walker.
  const glm::vec3 at = WalkForward();
  EXPECT_GT(at.z, 4.0f) << "walked into the V";
  EXPECT_LT(at.z, 5.0f);
  EXPECT_NEAR(at.x, 0.0f, 0.3f);
  EXPECT_LT(glm::distance(WalkForward(), at), 0.05f) << "and stays held there";
}

// The view draws +x on the right of the screen (looking along +z), so a
// look to the right turns the body's forward towards +x.
TEST_F(WalkerTest, LookingRightTurnsTheBodyToTheRight) {
  script.SetAxis("Mouse X", 1.0f);
  Frames(10);
  const glm::vec3 forward = walker->transform().forward();
  EXPECT_NEAR(glm::degrees(std::atan2(forward.x, forward.z)), 10.0f * walker->turnSpeed, 1e-2f);
}

TEST_F(WalkerTest, LookingUpAndDownStopsAtTheLimit) {
  script.SetAxis("Mouse Y", 1.0f);
  Frames(10);
  EXPECT_NEAR(walker->viewPitch(), 10.0f * walker->turnSpeed, 1e-3f);
  Frames(60);
  EXPECT_FLOAT_EQ(walker->viewPitch(), walker->maxPitch);
  script.SetAxis("Mouse Y", -1.0f);
  Frames(120);
  EXPECT_FLOAT_EQ(walker->viewPitch(), -walker->maxPitch);
}

TEST_F(WalkerTest, AShotsKickLiftsTheViewAndSettlesBack) {
  walker->Kick(5.0f);
  EXPECT_FLOAT_EQ(walker->viewPitch(), 5.0f);
  Frames(30);  // half a second at 8 degrees a second
  EXPECT_NEAR(walker->viewPitch(), 1.0f, 0.05f);
  Frames(30);
  EXPECT_FLOAT_EQ(walker->viewPitch(), 0.0f);
  EXPECT_FLOAT_EQ(walker->pitch, 0.0f) << "the player's own aim is kept";
}

TEST_F(WalkerTest, ThroughTheScopeTheLookSlowsByTheZoom) {
  SceneObject* slider = bridge->Sliders[0].get();
  auto* zoom = slider->AddComponent<Slider>();
  zoom->maxValue = 8.0f;
  zoom->SetValue(4.0f);
  character->zoomed = true;
  bridge->SniperScopeEnable(true);
  script.SetAxis("Mouse Y", 1.0f);
  Frames(10);
  EXPECT_NEAR(walker->viewPitch(), 10.0f * walker->turnSpeed / 4.0f, 1e-3f);
}

// Ground that rises ahead: a slope of `degrees` from z = 2 on, on a height
// grid as a level's hills are.
SceneObject& Slope(Scene& s, float degrees) {
  const float rise = std::tan(glm::radians(degrees));
  SceneObject& ground = s.CreateObject("Hillside");
  auto* field = ground.AddComponent<Collider>();
  field->shape = ColliderShape::Heightfield;
  field->heights = Heights({-20, -20}, 41, 41, 1.0f,
                           [rise](float, float z) { return std::max(0.0f, z - 2.0f) * rise; });
  return ground;
}

TEST_F(WalkerTest, WalkingKeepsTheFeetOnGroundThatIsNotTooSteep) {
  struct Case {
    float degrees;
    bool climbs;
  } cases[] = {{0.0f, true}, {15.0f, true}, {35.0f, true}, {65.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    walker->transform().SetPosition({0, 0, 0});
    SceneObject& hill = Slope(scene(), c.degrees);
    const glm::vec3 at = WalkForward();
    if (c.climbs) {
      EXPECT_NEAR(at.z, 9.0f, 0.3f) << "walked the whole way";
      EXPECT_NEAR(at.y, (at.z - 2.0f) * std::tan(glm::radians(c.degrees)), 0.1f)
          << "on the ground, neither under nor over it";
    } else {
      EXPECT_LT(at.z, 2.5f) << "held at the foot of a cliff";
      EXPECT_NEAR(at.y, 0.0f, 1e-3f);
    }
    engine->DestroyImmediate(&hill);
  }
}

}  // namespace
}  // namespace ls::testing
