#pragma once
// The level both mission benchmarks play: a wide ground with a row of blocks
// across it, the player at one end and the enemies in rows of twenty at the
// other. The enemies run at the player through the gaps between the blocks;
// a benchmark measures a fixed number of frames, all of them before the
// first enemy comes within firing range, so every measured frame is a frame
// of the chase.
#include <glm/vec3.hpp>

namespace bench {

struct Box {
  glm::vec3 centre;
  glm::vec3 size;
};

constexpr Box kGround{{0.0f, -0.5f, 60.0f}, {260.0f, 1.0f, 260.0f}};
constexpr int kBlocks = 6;
inline Box Block(int b) {
  return {{float(b * 15 - 40), 4.0f, 60.0f}, {8.0f, 8.0f, 8.0f}};
}
constexpr glm::vec3 kPlayerAt{0.0f, 0.0f, -50.0f};
inline glm::vec3 EnemyAt(int e) {
  return {float(e % 20) * 3.0f - 28.5f, 0.0f, 110.0f + float(e / 20) * 3.0f};
}

// The enemies' capsules (centred 0.9 above the feet) and how they run.
constexpr float kCapsuleRadius = 0.5f;
constexpr float kCapsuleHeight = 2.0f;
constexpr float kCapsuleLift = 0.9f;
constexpr float kRunSpeed = 4.0f;      // the enemy's run
constexpr float kAttackRange = 20.0f;  // where it stops to shoot

// Frames before measuring (everyone running) and frames measured: 22 s of
// running covers 88 m of the 140 m to firing range.
constexpr int kWarmUpFrames = 60;
constexpr int kMeasuredFrames = 1200;
constexpr double kFrame = 1.0 / 60.0;
constexpr float kStep = 0.02f;  // the physics step

}  // namespace bench
