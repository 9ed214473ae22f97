#pragma once
// What a shot shows of itself for a moment: a flash at the muzzle and a
// tracer along its path to where it struck.
#include <glm/vec3.hpp>

namespace fps {

// Scaled seconds the flash and the tracer stay.
constexpr float kShotTraceTime = 0.12f;
// The tag of a shown shot.
constexpr const char* kShotTraceTag = "shot";

// Puts a flash at `muzzle` and a thin streak from it towards `end` into the
// active scene; both leave after kShotTraceTime.
void ShowShotTrace(const glm::vec3& muzzle, const glm::vec3& end);

}  // namespace fps
