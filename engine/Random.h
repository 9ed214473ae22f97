#pragma once
// Random ranges for the game. The front end seeds it: the headless runner
// with a fixed seed, so that runs repeat.
#include <cstdint>
#include <random>

namespace ls {

class Random {
 public:
  static void InitState(uint32_t seed) { engine().seed(seed); }
  // An integer in [min, max): max itself is never returned (min when equal).
  static int Range(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(engine());
  }
  // A float in [min, max].
  static float Range(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(engine());
  }
  static float value() { return Range(0.0f, 1.0f); }

 private:
  static std::mt19937& engine() {
    static std::mt19937 generator(12345u);
    return generator;
  }
};

}  // namespace ls
