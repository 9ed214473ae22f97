#pragma once
// Small deterministic noise for building places: the same seed makes the
// same hills, the same scatter of trees.
#include <cmath>
#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace content::world {

inline uint32_t Mix(uint32_t x) {
  x ^= x >> 16, x *= 0x7feb352dU, x ^= x >> 15, x *= 0x846ca68bU, x ^= x >> 16;
  return x;
}

// A number from 0 to 1 for a lattice point.
inline float Lattice(int x, int y, uint32_t seed) {
  return float(Mix(uint32_t(x) * 0x8da6b343U ^ uint32_t(y) * 0xd8163841U ^ seed * 0xcb1ab31fU) &
               0xffffff) /
         float(0xffffff);
}

// Smooth value noise from 0 to 1.
inline float ValueNoise(glm::vec2 p, uint32_t seed) {
  const float fx = std::floor(p.x), fy = std::floor(p.y);
  const int ix = int(fx), iy = int(fy);
  float u = p.x - fx, v = p.y - fy;
  u = u * u * (3.0f - 2.0f * u), v = v * v * (3.0f - 2.0f * v);
  const float a = Lattice(ix, iy, seed), b = Lattice(ix + 1, iy, seed);
  const float c = Lattice(ix, iy + 1, seed), d = Lattice(ix + 1, iy + 1, seed);
  return (a * (1 - u) + b * u) * (1 - v) + (c * (1 - u) + d * u) * v;
}

// Several octaves of value noise, from 0 to 1.
inline float Fbm(glm::vec2 p, uint32_t seed, int octaves = 4) {
  float sum = 0.0f, weight = 0.0f, amplitude = 1.0f;
  for (int o = 0; o < octaves; ++o) {
    sum += ValueNoise(p, seed + uint32_t(o) * 1013u) * amplitude;
    weight += amplitude;
    amplitude *= 0.5f;
    p = p * 2.03f + glm::vec2(17.1f, 9.3f);
  }
  return sum / weight;
}

inline float Smoothstep(float edge0, float edge1, float x) {
  const float t = std::fmin(std::fmax((x - edge0) / (edge1 - edge0), 0.0f), 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

// Draws numbers from a seed: the scatter of a place.
class Dice {
 public:
  explicit Dice(uint32_t seed) : state_(Mix(seed + 0x9e3779b9U)) {}
  float Next() {  // 0 to 1
    state_ = Mix(state_ + 0x6d2b79f5U);
    return float(state_ & 0xffffff) / float(0xffffff);
  }
  float Range(float low, float high) { return low + (high - low) * Next(); }
  int Below(int n) { return std::min(int(Next() * float(n)), n - 1); }

 private:
  uint32_t state_;
};

// Distance from p to the segment a–b, on the ground (x and z).
inline float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  const float length2 = ab.x * ab.x + ab.y * ab.y;
  float t = length2 > 1e-6f ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / length2 : 0.0f;
  t = std::fmin(std::fmax(t, 0.0f), 1.0f);
  const glm::vec2 d = p - (a + ab * t);
  return std::sqrt(d.x * d.x + d.y * d.y);
}

inline glm::vec2 Ground(glm::vec3 p) {
  return {p.x, p.z};
}

}  // namespace content::world
