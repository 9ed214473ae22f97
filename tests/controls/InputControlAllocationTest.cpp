// The bridge's per-frame step, and the kit's merge of its sources, allocate
// nothing: this binary counts every allocation made through operator new.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "tests/support/PlayerFixture.h"

namespace {
// Gates the counter, so the allocations gtest and the fixture make outside the measured loop are
// left out.
bool counting = false;
long allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  if (counting) ++allocations;
  // malloc(0) may return null, which would look like a failure here, so an empty request asks for
  // one byte.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  return operator new(size);
}
// Every replaced new ends in malloc, so every form of delete must end in free.
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

using ls::testing::PlayerFixture;
using InputControlAllocation = PlayerFixture;

TEST_F(InputControlAllocation, TheFrameStepAllocatesNothing) {
  script.SetAxis("Joystick Move Y", 0.7f);
  script.SetAxis("Joystick Look X", 0.6f);
  script.SetAxis("Xbox Dpad X", 1.0f);
  script.Hold("Fire");
  script.Hold("Sprint");
  // Five uncounted frames come first, so buffers that grow on first use do not fail the test.
  Frames(5);
  allocations = 0;
  counting = true;
  for (int i = 0; i < 100; ++i) {
    kit->Poll();
    bridge->Update();
  }
  counting = false;
  EXPECT_EQ(allocations, 0);
  EXPECT_TRUE(bridge->fireHold) << "the step ran with input";
}

}  // namespace
