// The camera-shake kit's envelope and how it leaves the camera, and the
// explosion kit's fragments.
#include <gtest/gtest.h>

#include "engine/MeshShape.h"
#include "engine/Physics.h"
#include "engine/Register.h"
#include "engine/physics/BulletPhysics.h"
#include "kits/explosion/Explosion.h"
#include "kits/shake/CameraShaker.h"
#include "tests/support/EngineFixture.h"

namespace {

// Places its object anew every frame, as a view rig does.
class Placer : public ls::Behaviour {
 public:
  // Only the position is rewritten; the rotation is left alone, so the shaker must still undo its
  // own turn.
  void Update() override { transform().localPosition = {0, 1.6f, 0}; }
  static void Describe(ls::ClassBuilder<Placer>&) {}
};
LS_REGISTER_CLASS(Placer);

using ShakeTest = ls::testing::EngineFixture;

TEST_F(ShakeTest, OneShakeRisesFadesAndLeavesTheCameraWhereItWas) {
  // Unplaced, the shaker has to take its own offset back. Placed, the position is written anew
  // each frame, and taking back an offset that is already gone would leave the camera displaced.
  for (bool placed : {false, true}) {
    shake::CameraShaker* shaker = nullptr;
    ls::SceneObject* eye = nullptr;
    LoadScene([&](ls::Scene& s) {
      eye = &s.CreateObject("Eye");
      eye->transform().localPosition = {0, 1.6f, 0};
      if (placed) eye->AddComponent<Placer>();
      shaker = eye->AddComponent<shake::CameraShaker>();
    });
    Frames(1);
    // Strength 4, rising over 0.1 s and fading over 1 s. Thirty frames into the fade, half of it
    // is left: 4 * 0.5 = 2. Forty more make about 1.17 s of fading, past its end.
    shaker->ShakeOnce(4.0f, 10.0f, 0.1f, 1.0f);
    Frames(6);  // 0.1 s: at its height
    EXPECT_NEAR(shaker->strength(), 4.0f, 0.05f) << placed;
    Frames(30);  // half way out
    EXPECT_NEAR(shaker->strength(), 2.0f, 0.1f) << placed;
    EXPECT_GT(glm::length(eye->transform().localPosition - glm::vec3(0, 1.6f, 0)), 0.0f);
    Frames(40);
    EXPECT_EQ(shaker->strength(), 0.0f) << placed;
    EXPECT_NEAR(glm::length(eye->transform().localPosition - glm::vec3(0, 1.6f, 0)), 0.0f, 1e-5f)
        << placed;
    // A quaternion and its negative are the same turn, hence the absolute value; 1 means no turn
    // is left.
    EXPECT_NEAR(std::abs(glm::dot(eye->transform().localRotation, glm::quat(1, 0, 0, 0))), 1.0f,
                1e-5f)
        << placed;
  }
}

class ExplosionTest : public ls::testing::EngineFixture {
 protected:
  ExplosionTest() { engine->SetPhysics(&physics); }
  // The physics world is a member of this class and would go before the base's engine, so the
  // engine is ended first, while the world still exists.
  ~ExplosionTest() override { engine.reset(); }
  ls::BulletPhysics physics;
};

TEST_F(ExplosionTest, EachShapeBurstsIntoFlyingFragmentsThatGoLater) {
  ls::SceneObject* drum = nullptr;
  LoadScene([&](ls::Scene& s) {
    drum = &s.CreateObject("Drum");
    drum->transform().localPosition = {0, 0.5f, 0};
    drum->AddComponent<ls::MeshShape>()->color = {1, 0, 0, 1};
    drum->CreateChild("Hoop").AddComponent<ls::MeshShape>();
  });
  Frames(1);
  auto& kit = explosion::Explosion::instance();
  kit.Explode(*drum);
  EXPECT_FALSE(drum->activeSelf());
  // Gathered anew on each call, as pointers from an earlier one may be gone.
  auto fragments = [&] {
    std::vector<ls::SceneObject*> found;
    engine->ForEachObject([&](ls::SceneObject& o) {
      if (o.name == "Fragment") found.push_back(&o);
    });
    return found;
  };
  // The child's shape bursts too: two shapes, each with its own share of fragments.
  ASSERT_EQ(fragments().size(), size_t(2 * kit.fragmentsPerShape));
  // A fifth of a second. The height is averaged because a single fragment may fly low.
  Frames(12);
  float height = 0.0f;
  for (ls::SceneObject* f : fragments()) height += f->transform().position().y;
  EXPECT_GT(height / float(fragments().size()), 1.0f);  // thrown up, on average well above it
  // Counted on top of the 12 frames already run, so the fragments are past their life.
  Frames(int(kit.fragmentLife * 60));
  EXPECT_TRUE(fragments().empty());
}

}  // namespace
