#include "engine/backend/sdl/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <typeinfo>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/Camera.h"
#include "engine/Lighting.h"
#include "engine/MeshData.h"
#include "engine/MeshShape.h"
#include "engine/Time.h"
#include "engine/backend/sdl/GlProgram.h"
#include "engine/backend/sdl/Panorama.h"

namespace ls {
namespace {

// Every vertex: position, normal, colour, grain and glow (MeshVertex).
constexpr int kFloatsPerVertex = 11;
// Where a primitive drawn many times at once finds each instance's placement
// (four columns) and colour.
constexpr int kInstanceModel = 5, kInstanceTint = 9;
constexpr int kFloatsPerInstance = 16 + 3;
static_assert(sizeof(MeshVertex) == kFloatsPerVertex * sizeof(float));
constexpr int kMaxLamps = 8;
constexpr int kGrainSize = 256;  // texels along the grain's side, which spans 1 / 0.3 m
// How many pixels an item's largest half-extent spans on screen chooses how
// it is drawn: under half a pixel not at all (an eye across the valley);
// under 3 a ball or a rod gets a handful of corners, under 15 a few more.
constexpr float kUnseenPixels = 0.5f;
constexpr float kTinyPixels = 3.0f;
constexpr float kFarPixels = 15.0f;
// What the player holds is drawn in the nearest sliver of the depth range,
// the world behind it in the rest: nothing in the world comes in front of it.
constexpr float kHeldDepth = 0.002f;
// Triangles sent to GL before the scene's first flush, and the fewest worth
// a later one (see `Submit`).
constexpr int kFirstFlushTriangles = 800;
constexpr int kFlushTriangles = 800;
const glm::mat4 kIdentity(1.0f);
// The panorama's faces are no larger than this many texels across: a view
// that needs more (the scope) draws the still world as it goes.
constexpr int kLargestFace = 2048;

// Light is worked out at the corners and only the grain and the shadow at
// each pixel: software GL spends its time on pixels.
const char* kVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 vertexColor;
layout(location = 3) in float detail;
layout(location = 4) in float glow;
uniform mat4 viewProjection;
#if MANY
// Many small primitives of one shape in one draw, each with its own
// placement and colour.
layout(location = 5) in mat4 instanceModel;
layout(location = 9) in vec3 instanceTint;
#else
uniform mat4 model;
uniform mat3 normalMatrix;
uniform vec3 tint;
#endif
uniform mat4 shadowMatrix;
uniform vec3 toLight;
uniform vec3 sunColor;
uniform float sunStrength;
uniform float ambient;
uniform vec3 skyAmbient;
uniform vec3 groundAmbient;
uniform vec3 eye;
uniform float fogEnd;
uniform float pixelSpread;  // a pixel's width one metre away
uniform int lampCount;
uniform vec4 lampPlace[8];  // xyz, range
uniform vec3 lampColor[8];
// Four values reach each pixel: the light that stays, already faded by
// the fog, and the fog's share; the sun's light the shadow may take away,
// and the grain's strength; where the corner falls in the shadow map, and
// the grain's mipmap level; where it lies on the grain.
out vec4 steadyAndFog;
out vec4 sunAndGrain;
out vec4 shadowCoord;
out vec2 grainAt;
void main() {
#if MANY
  mat4 model = instanceModel;
  mat3 normalMatrix = transpose(inverse(mat3(instanceModel)));
  vec3 tint = instanceTint;
#endif
  vec4 world = model * vec4(position, 1.0);
  vec3 n = normalize(normalMatrix * normal);
  vec3 a = abs(n);
  grainAt = (a.y > 0.7 ? world.xz : (a.x > a.z ? world.zy : world.xy)) * 0.3;
  vec3 baseColor = vertexColor * tint;
  vec3 light = mix(groundAmbient, skyAmbient, n.y * 0.5 + 0.5) * ambient;
  for (int i = 0; i < LAMPS && i < lampCount; ++i) {
    vec3 d = lampPlace[i].xyz - world.xyz;
    float dist = length(d);
    float f = max(1.0 - dist / lampPlace[i].w, 0.0);
    light += lampColor[i] * (f * f * (0.3 + 0.7 * max(dot(n, d / max(dist, 0.001)), 0.0)));
  }
  vec3 sunLight = sunColor * ((1.0 - ambient) * sunStrength * max(dot(n, toLight), 0.0));
  float distance = length(world.xyz - eye);
  float f = clamp(distance / fogEnd, 0.0, 1.0);
  float fog = f * f * (1.0 - 0.5 * glow);
  steadyAndFog = vec4(baseColor * (light + vec3(glow * 1.6)) * (1.0 - fog), fog);
  sunAndGrain = vec4(baseColor * sunLight * (1.0 - fog), detail);
  // A little along the normal, so that a face does not shadow itself. The
  // grain's mipmap level from the distance: the corner knows it, so no
  // pixel has to work it out.
  shadowCoord = vec4((shadowMatrix * vec4(world.xyz + n * 0.12, 1.0)).xyz,
                     log2(max(distance * pixelSpread * kGrainTexelsPerMetre, 1.0)));
  gl_Position = viewProjection * world;
})";

const char* kFragment = R"(
in vec4 steadyAndFog;
in vec4 sunAndGrain;
in vec4 shadowCoord;
in vec2 grainAt;
uniform vec3 fogColor;
uniform sampler2D detailMap;
uniform sampler2DShadow shadowMap;
uniform int shadowsOn;
out vec4 fragment;
void main() {
  float strength = sunAndGrain.a;
  float grain = strength > 0.0 ? textureLod(detailMap, grainAt, shadowCoord.w).r : 0.5;
  vec3 sun = sunAndGrain.rgb;
  if (shadowsOn == 1 && sun.r + sun.g > 0.01) sun *= texture(shadowMap, shadowCoord.xyz);
  vec3 lit = (steadyAndFog.rgb + sun) * (1.0 + strength * (grain - 0.5));
  fragment = vec4(lit + fogColor * steadyAndFog.a, 1.0);
})";

const char* kDepthVertex = R"(
layout(location = 0) in vec3 position;
uniform mat4 lightViewProjection;
uniform mat4 model;
void main() { gl_Position = lightViewProjection * model * vec4(position, 1.0); })";

const char* kDepthFragment = R"(
void main() {})";

// The sky: a dome about the eye, drawn before all else. Its colours
// and the sun's glare are worked out at the dome's corners and only the
// drifting clouds at each pixel; the sun's or moon's disc is added on a
// small patch about it, and the stars are points. Each of these is drawn on
// the far plane (`SkyAt`), and each sees the same clouds (`CloudAt`).
const char* kSkyCommon = R"(
uniform mat4 viewProjection;
uniform vec3 eye;
uniform float radius;
uniform float time;
uniform float clouds;
vec4 SkyAt(vec3 direction) {
  vec4 at = viewProjection * vec4(eye + direction * radius, 1.0);
  return at.xyww;
}
vec2 CloudAt(vec3 direction) {
  return direction.xz / (max(direction.y, 0.0) + 0.08) * 0.06 + vec2(time * 0.002, time * 0.001);
}
// How much of the sky a cloud of grain `c` hides, low in the sky less.
float CloudCover(float c, vec3 direction) {
  return clouds > 0.0 ? smoothstep(1.0 - clouds, 1.15 - clouds * 0.6, c) *
                        clamp(direction.y * 5.0, 0.0, 1.0) : 0.0;
}
)";

const char* kSkyVertex = R"(
layout(location = 0) in vec3 direction;
uniform vec3 horizon;
uniform vec3 zenith;
uniform vec3 toLight;
uniform vec3 sunColor;
uniform float pixelSpread;
out vec3 skyColor;
out vec3 look;
out vec3 cloudAt;  // and the grain's mipmap level there
void main() {
  float up = direction.y;
  float s = max(dot(direction, toLight), 0.0);
  skyColor = mix(horizon, zenith, pow(clamp(up, 0.0, 1.0), 0.6)) +
             sunColor * (MOON == 1 ? pow(s, 80.0) * 0.06 : pow(s, 10.0) * 0.22);
  look = direction;
  // The clouds' grain stretches towards the horizon: how many texels a
  // pixel spans there, up the sky, picks the level.
  float u = max(up, 0.0);
  float texels = 256.0 * pixelSpread * 0.06 * (1.0 + 0.08 * u) / ((u + 0.08) * (u + 0.08));
  cloudAt = vec3(CloudAt(direction), log2(max(texels, 1.0)));
  gl_Position = SkyAt(direction);
})";

// DISC 0: the dome; DISC 1: the disc's light, added over the dome.
const char* kSkyFragment = R"(
in vec3 skyColor;
in vec3 look;
in vec3 cloudAt;
uniform vec3 toLight;
uniform vec3 sunColor;
uniform vec3 horizon;
uniform sampler2D detailMap;
out vec4 fragment;
void main() {
  float cover = CloudCover(textureLod(detailMap, cloudAt.xy, cloudAt.z).r, look) * 0.85;
#if DISC
  float s = dot(normalize(look), toLight);
#if MOON
  vec3 disc = vec3(0.85, 0.88, 1.0) * smoothstep(0.9990, 0.9993, s);
#else
  vec3 disc = sunColor * (smoothstep(0.9994, 0.9997, s) * 2.0);
#endif
  fragment = vec4(disc * (1.0 - cover), 1.0);
#else
#if MOON
  vec3 cloud = horizon * 1.6 + vec3(0.02);
#else
  vec3 cloud = mix(vec3(1.0), horizon, 0.25);
#endif
  fragment = vec4(mix(skyColor, cloud, cover), 1.0);
#endif
})";

// A star: its direction and brightness; clouds pass over it.
const char* kStarVertex = R"(
layout(location = 0) in vec4 star;
uniform sampler2D detailMap;
out vec3 light;
void main() {
  float cover = CloudCover(textureLod(detailMap, CloudAt(star.xyz), 0.0).r, star.xyz) * 0.85;
  light = vec3(star.w * clamp(star.y * 5.0, 0.0, 1.0) * (1.0 - cover));
  gl_Position = SkyAt(star.xyz);
})";

const char* kStarFragment = R"(
in vec3 light;
out vec4 fragment;
void main() { fragment = vec4(light, 1.0); })";

// Stars over the upper sky, the same every night: a direction each and a
// brightness from 0.25 to 0.85.
std::vector<float> StarField(int count) {
  uint32_t state = 0x2545f491u;
  auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return float(state >> 8) / float(1u << 24);
  };
  std::vector<float> v;
  for (int i = 0; i < count; ++i) {
    const float up = next(), around = next() * 2.0f * float(M_PI);
    const float flat = std::sqrt(std::max(1.0f - up * up, 0.0f));
    v.insert(v.end(),
             {flat * std::cos(around), up, flat * std::sin(around), 0.25f + 0.6f * next()});
  }
  return v;
}

// Directions over the sky, in bands from the zenith down to a little below
// the horizon. Lower down the dome would show only the horizon's colour the
// view is cleared to, and the ground nearly always hides it: not drawing it
// spares software GL shading every pixel of the lower view twice.
std::vector<float> DomeDirections() {
  std::vector<float> v;
  const float kBandEdges[] = {0, 15, 30, 45, 60, 75, 90, 96};  // degrees from the zenith
  const int bands = int(std::size(kBandEdges)) - 1, segments = 32;
  auto at = [&](int b, int s) {
    const float theta = glm::radians(kBandEdges[b]);
    const float phi = 2.0f * float(M_PI) * float(s) / float(segments);
    return glm::vec3(std::sin(theta) * std::cos(phi), std::cos(theta),
                     std::sin(theta) * std::sin(phi));
  };
  for (int b = 0; b < bands; ++b)
    for (int s = 0; s < segments; ++s)
      for (glm::vec3 p :
           {at(b, s), at(b + 1, s), at(b + 1, s + 1), at(b, s), at(b + 1, s + 1), at(b, s + 1)})
        v.insert(v.end(), {p.x, p.y, p.z});
  return v;
}

void Push(std::vector<float>& v, glm::vec3 p, glm::vec3 n) {
  v.insert(v.end(), {p.x, p.y, p.z, n.x, n.y, n.z, 1, 1, 1, 0.25f, 0});
}

// A unit box from -0.5 to 0.5.
std::vector<float> BoxVertices() {
  std::vector<float> v;
  const glm::vec3 normals[6] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
  for (const glm::vec3& n : normals) {
    glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    glm::vec3 w = glm::cross(n, u);
    glm::vec3 c = n * 0.5f;
    glm::vec3 q[4] = {c - u * 0.5f - w * 0.5f, c + u * 0.5f - w * 0.5f, c + u * 0.5f + w * 0.5f,
                      c - u * 0.5f + w * 0.5f};
    for (int i : {0, 1, 2, 0, 2, 3}) Push(v, q[i], n);
  }
  return v;
}

// A unit sphere of diameter 1, `rings` from pole to pole.
std::vector<float> SphereVertices(int rings, int segments) {
  std::vector<float> v;
  auto at = [&](int r, int s) {
    float theta = float(M_PI) * float(r) / float(rings),
          phi = 2.0f * float(M_PI) * float(s) / float(segments);
    return glm::vec3(std::sin(theta) * std::cos(phi), std::cos(theta),
                     std::sin(theta) * std::sin(phi));
  };
  // A ring of quads in each band; but about a pole two corners of each
  // quad are the pole, and only its other triangle has any size.
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      glm::vec3 q[4] = {at(r, s), at(r + 1, s), at(r + 1, s + 1), at(r, s + 1)};
      if (r + 1 < rings)
        for (int i : {0, 1, 2}) Push(v, q[i] * 0.5f, q[i]);
      if (r > 0)
        for (int i : {0, 2, 3}) Push(v, q[i] * 0.5f, q[i]);
    }
  return v;
}

// Turns every triangle so that it winds about its corners' normals the way a
// box's faces do: faces turned away from the eye are then the ones culled.
void FaceOutward(const float* vertices, unsigned* corners, size_t triangles) {
  auto at = [&](unsigned i, int offset) {
    const float* f = vertices + size_t(i) * kFloatsPerVertex + offset;
    return glm::vec3(f[0], f[1], f[2]);
  };
  for (size_t t = 0; t < triangles; ++t) {
    unsigned* c = corners + t * 3;
    const glm::vec3 facing = glm::cross(at(c[1], 0) - at(c[0], 0), at(c[2], 0) - at(c[0], 0));
    const glm::vec3 normal = at(c[0], 3) + at(c[1], 3) + at(c[2], 3);
    if (glm::dot(facing, normal) < 0.0f) std::swap(c[1], c[2]);
  }
}

// The same triangles with each corner shared by the triangles that meet at
// it: software GL then lights a corner once, not once per triangle.
std::vector<unsigned> ShareCorners(std::vector<float>& vertices) {
  std::map<std::vector<float>, unsigned> seen;
  std::vector<float> shared;
  std::vector<unsigned> indices;
  for (size_t i = 0; i + kFloatsPerVertex <= vertices.size(); i += kFloatsPerVertex) {
    std::vector<float> corner(vertices.begin() + long(i),
                              vertices.begin() + long(i + kFloatsPerVertex));
    auto [it, fresh] = seen.try_emplace(corner, unsigned(shared.size() / kFloatsPerVertex));
    if (fresh) shared.insert(shared.end(), corner.begin(), corner.end());
    indices.push_back(it->second);
  }
  vertices = std::move(shared);
  FaceOutward(vertices.data(), indices.data(), indices.size() / 3);
  return indices;
}

// A unit cylinder of diameter 1 and height 1, centred.
std::vector<float> CylinderVertices(int segments) {
  std::vector<float> v;
  for (int s = 0; s < segments; ++s) {
    float a0 = 2.0f * float(M_PI) * float(s) / segments,
          a1 = 2.0f * float(M_PI) * float(s + 1) / segments;
    glm::vec3 d0(std::cos(a0), 0, std::sin(a0)), d1(std::cos(a1), 0, std::sin(a1));
    glm::vec3 q[4] = {d0 * 0.5f - glm::vec3(0, 0.5f, 0), d1 * 0.5f - glm::vec3(0, 0.5f, 0),
                      d1 * 0.5f + glm::vec3(0, 0.5f, 0), d0 * 0.5f + glm::vec3(0, 0.5f, 0)};
    for (int i : {0, 1, 2}) Push(v, q[i], i == 1 || i == 2 ? d1 : d0);
    for (int i : {0, 2, 3}) Push(v, q[i], i == 2 ? d1 : d0);
    Push(v, {0, 0.5f, 0}, {0, 1, 0}), Push(v, q[3], {0, 1, 0}), Push(v, q[2], {0, 1, 0});
    Push(v, {0, -0.5f, 0}, {0, -1, 0}), Push(v, q[1], {0, -1, 0}), Push(v, q[0], {0, -1, 0});
  }
  return v;
}

std::vector<float> PlaneVertices() {
  std::vector<float> v;
  glm::vec3 q[4] = {{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}};
  for (int i : {0, 2, 1, 0, 3, 2}) Push(v, q[i], {0, 1, 0});
  return v;
}

// The surface grain: value noise of four octaves that tiles, one channel.
std::vector<unsigned char> GrainTexels(int size) {
  auto lattice = [](int x, int y, int period, uint32_t salt) {
    x = ((x % period) + period) % period, y = ((y % period) + period) % period;
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + salt * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xffff) / 65535.0f;
  };
  std::vector<unsigned char> texels(size_t(size) * size_t(size));
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float sum = 0.0f, weight = 0.0f, amplitude = 1.0f;
      for (int octave = 0; octave < 4; ++octave) {
        const int period = 8 << octave;
        const float cell = float(size) / float(period);
        const float fx = float(x) / cell, fy = float(y) / cell;
        const int ix = int(fx), iy = int(fy);
        float u = fx - float(ix), v = fy - float(iy);
        u = u * u * (3 - 2 * u), v = v * v * (3 - 2 * v);
        const uint32_t salt = uint32_t(octave);
        const float top =
            lattice(ix, iy, period, salt) * (1 - u) + lattice(ix + 1, iy, period, salt) * u;
        const float bottom =
            lattice(ix, iy + 1, period, salt) * (1 - u) + lattice(ix + 1, iy + 1, period, salt) * u;
        sum += (top * (1 - v) + bottom * v) * amplitude;
        weight += amplitude;
        amplitude *= 0.55f;
      }
      texels[size_t(y) * size_t(size) + size_t(x)] =
          (unsigned char)(std::clamp(sum / weight, 0.0f, 1.0f) * 255.0f);
    }
  return texels;
}

// The next mipmap level of a square one-channel level `size` texels across:
// each texel the mean of the four it covers.
std::vector<unsigned char> HalfLevel(const std::vector<unsigned char>& level, int size) {
  const int half = size / 2;
  std::vector<unsigned char> next(size_t(half) * size_t(half));
  auto at = [&](int x, int y) { return int(level[size_t(y) * size_t(size) + size_t(x)]); };
  for (int y = 0; y < half; ++y)
    for (int x = 0; x < half; ++x)
      next[size_t(y) * size_t(half) + size_t(x)] =
          (unsigned char)((at(2 * x, 2 * y) + at(2 * x + 1, 2 * y) + at(2 * x, 2 * y + 1) +
                           at(2 * x + 1, 2 * y + 1) + 2) /
                          4);
  return next;
}

int At(unsigned program, const char* name) {
  return glGetUniformLocation(program, name);
}

void Attributes() {
  const GLsizei stride = kFloatsPerVertex * sizeof(float);
  auto offset = [](int floats) { return reinterpret_cast<void*>(floats * sizeof(float)); };
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, offset(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, offset(3));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, stride, offset(6));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, offset(9));
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, stride, offset(10));
}

glm::vec3 Center(const GlRenderer::Item& item) {
  return glm::vec3(item.model * glm::vec4((item.mesh->low + item.mesh->high) * 0.5f, 1.0f));
}

// The item's largest half-extent in the world.
float Reach(const GlRenderer::Item& item) {
  const glm::vec3 half = (item.mesh->high - item.mesh->low) * 0.5f;
  return std::max({glm::length(glm::vec3(item.model[0])) * half.x,
                   glm::length(glm::vec3(item.model[1])) * half.y,
                   glm::length(glm::vec3(item.model[2])) * half.z});
}

// Whether any of the item's bounds lies inside the view: no plane of the
// view has all eight corners of its box outside.
bool InView(const glm::mat4& view_projection, const GlRenderer::Item& item) {
  const glm::mat4 to_clip = view_projection * item.model;
  const glm::vec3 low = item.mesh->low, size = item.mesh->high - item.mesh->low;
  const glm::vec4 origin = to_clip * glm::vec4(low, 1.0f);
  const glm::vec4 x = to_clip[0] * size.x, y = to_clip[1] * size.y, z = to_clip[2] * size.z;
  glm::vec4 corners[8];
  for (int i = 0; i < 8; ++i)
    corners[i] = origin + (i & 1 ? x : glm::vec4(0.0f)) + (i & 2 ? y : glm::vec4(0.0f)) +
                 (i & 4 ? z : glm::vec4(0.0f));
  for (int axis = 0; axis < 3; ++axis)
    for (float side : {-1.0f, 1.0f}) {
      bool all_out = true;
      for (const glm::vec4& c : corners)
        if (side * c[axis] <= c.w) {
          all_out = false;
          break;
        }
      if (all_out) return false;
    }
  return true;
}

// How many pixels something `reach` metres across spans `distance` metres
// from the eye, where a pixel spans `spread` metres one metre away.
float PixelsAcross(float reach, float distance, float spread) {
  return reach / std::max(distance * spread, 1e-6f);
}

// A built mesh where it was built, not held: the still world, the same
// from frame to frame.
bool StandsStill(const GlRenderer::Item& item) {
  return item.shape->primitive == Primitive::Mesh && !item.shape->inFront &&
         item.model == kIdentity;
}

bool Mirrored(const glm::mat4& model) {
  return glm::determinant(glm::mat3(model)) < 0.0f;
}

void HashIn(size_t& key, size_t value) {
  key ^= value + 0x9e3779b97f4a7c15ull + (key << 6) + (key >> 2);
}

}  // namespace

GlRenderer::GlRenderer() {
  // Two builds of the scene's shader: software GL pays for a loop over
  // lamps at every corner even when there are none, so days go without.
  const std::string grain =
      "const float kGrainTexelsPerMetre = " + std::to_string(kGrainSize * 0.3f) + ";\n";
  for (int lamps = 0; lamps < 2; ++lamps)
    for (int many = 0; many < 2; ++many)
      programs_[lamps][many] =
          LinkProgram(kVertex, kFragment, &error_,
                      std::string("#define LAMPS ") + (lamps ? "8" : "0") + "\n#define MANY " +
                          std::to_string(many) + "\n" + grain);
  depthProgram_ = LinkProgram(kDepthVertex, kDepthFragment, &error_);
  // The same for the sky: the stars' work is done only by night.
  for (int moon = 0; moon < 2; ++moon) {
    const std::string night = "#define MOON " + std::to_string(moon) + "\n" + kSkyCommon;
    skyPrograms_[moon] = LinkProgram(kSkyVertex, kSkyFragment, &error_, night + "#define DISC 0\n");
    discPrograms_[moon] =
        LinkProgram(kSkyVertex, kSkyFragment, &error_, night + "#define DISC 1\n");
  }
  starProgram_ = LinkProgram(kStarVertex, kStarFragment, &error_, kSkyCommon);
  // Each primitive also as many at once: the same corners, and each
  // instance's placement and colour from instances_.
  glGenBuffers(1, &instances_);
  auto primitive = [&](std::vector<float> vertices) {
    const std::vector<unsigned> indices = ShareCorners(vertices);
    Mesh m = Upload(vertices, indices);
    glGenVertexArrays(1, &m.manyVao);
    glBindVertexArray(m.manyVao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    Attributes();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
    for (int attribute = kInstanceModel; attribute <= kInstanceTint; ++attribute) {
      glEnableVertexAttribArray(GLuint(attribute));
      glVertexAttribDivisor(GLuint(attribute), 1);
    }
    glBindVertexArray(0);
    return m;
  };
  meshes_[int(Primitive::Box)] = primitive(BoxVertices());
  meshes_[int(Primitive::Sphere)] = primitive(SphereVertices(12, 18));
  meshes_[int(Primitive::Cylinder)] = primitive(CylinderVertices(18));
  meshes_[int(Primitive::Plane)] = primitive(PlaneVertices());
  meshes_[int(Primitive::Capsule)] = primitive(CylinderVertices(18));
  far_[int(Primitive::Sphere)] = primitive(SphereVertices(6, 10));
  far_[int(Primitive::Cylinder)] = primitive(CylinderVertices(8));
  far_[int(Primitive::Capsule)] = primitive(CylinderVertices(8));
  tiny_[int(Primitive::Sphere)] = primitive(SphereVertices(3, 4));
  tiny_[int(Primitive::Cylinder)] = primitive(CylinderVertices(4));
  tiny_[int(Primitive::Capsule)] = primitive(CylinderVertices(4));
  sky_ = SkyPoints(DomeDirections(), 3, GL_STATIC_DRAW);
  // The disc's patch, refilled each frame about the sun or the moon.
  disc_ = SkyPoints(std::vector<float>(18, 0.0f), 3, GL_STREAM_DRAW);
  stars_ = SkyPoints(StarField(600), 4, GL_STATIC_DRAW);

  // Each smaller level from the one above, here rather than by GL, which
  // would draw them: see DrawnTexture for what a texture GL has drawn into
  // costs software GL each time it is bound.
  glGenTextures(1, &detailTexture_);
  glBindTexture(GL_TEXTURE_2D, detailTexture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  std::vector<unsigned char> level = GrainTexels(kGrainSize);
  for (int size = kGrainSize, at = 0; size >= 1; size /= 2, ++at) {
    glTexImage2D(GL_TEXTURE_2D, at, GL_R8, size, size, 0, GL_RED, GL_UNSIGNED_BYTE, level.data());
    level = HalfLevel(level, size);
  }
  // Shrunk (far off) the nearest texel of a level is as good as four, and
  // cheaper for software GL; near surfaces still blend four.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);

  // The sun's shadow map: depth compared in the lookup (one texel: a
  // filtered test costs software GL four), and all lit beyond its edges.
  shadowMap_.Allocate(GL_DEPTH_COMPONENT24, shadowSize_, shadowSize_, GL_DEPTH_COMPONENT,
                      GL_UNSIGNED_INT);
  glBindTexture(GL_TEXTURE_2D, shadowMap_.sampled());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
  const float border[4] = {1, 1, 1, 1};
  glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenFramebuffers(1, &shadowFramebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_.drawn(), 0);
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE && error_.empty())
    error_ = "the shadow map's framebuffer is incomplete";
  glBindFramebuffer(GL_FRAMEBUFFER, 0);

  for (unsigned program : {programs_[0][0], programs_[0][1], programs_[1][0], programs_[1][1]}) {
    glUseProgram(program);
    glUniform1i(At(program, "detailMap"), 0);
    glUniform1i(At(program, "shadowMap"), 1);
  }
  for (unsigned program :
       {skyPrograms_[0], skyPrograms_[1], discPrograms_[0], discPrograms_[1], starProgram_}) {
    glUseProgram(program);
    glUniform1i(At(program, "detailMap"), 0);
  }
  glUseProgram(0);
  panorama_ = std::make_unique<Panorama>();
  if (!panorama_->ok() && error_.empty()) error_ = panorama_->error();
  ok_ = error_.empty();
}

GlRenderer::~GlRenderer() {
  auto release = [](Mesh& m) {
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ebo);
    glDeleteVertexArrays(1, &m.vao);
    glDeleteVertexArrays(1, &m.manyVao);
  };
  release(rainLines_);
  for (Mesh& m : meshes_) release(m);
  for (Mesh& m : far_) release(m);
  for (Mesh& m : tiny_) release(m);
  for (auto& [key, built] : built_) release(built.mesh);
  release(sky_);
  release(disc_);
  release(stars_);
  glDeleteTextures(1, &detailTexture_);
  glDeleteFramebuffers(1, &shadowFramebuffer_);
  glDeleteBuffers(1, &instances_);
  for (auto& lamps : programs_)
    for (unsigned program : lamps) glDeleteProgram(program);
  glDeleteProgram(depthProgram_);
  for (unsigned program :
       {skyPrograms_[0], skyPrograms_[1], discPrograms_[0], discPrograms_[1], starProgram_})
    glDeleteProgram(program);
}

GlRenderer::Mesh GlRenderer::Upload(const std::vector<float>& vertices,
                                    const std::vector<unsigned>& indices) {
  Mesh m;
  glGenVertexArrays(1, &m.vao);
  glGenBuffers(1, &m.vbo);
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(float)), vertices.data(),
               GL_STATIC_DRAW);
  Attributes();
  if (!indices.empty()) {
    glGenBuffers(1, &m.ebo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(unsigned)),
                 indices.data(), GL_STATIC_DRAW);
    m.indexed = true;
    m.count = int(indices.size());
  } else {
    m.count = int(vertices.size() / kFloatsPerVertex);
  }
  glBindVertexArray(0);
  m.low = glm::vec3(1e30f), m.high = glm::vec3(-1e30f);
  for (size_t i = 0; i + 2 < vertices.size(); i += kFloatsPerVertex) {
    const glm::vec3 p(vertices[i], vertices[i + 1], vertices[i + 2]);
    m.low = glm::min(m.low, p), m.high = glm::max(m.high, p);
  }
  return m;
}

// Points of the sky, `floats` of them each: directions, or stars with
// their brightness.
GlRenderer::Mesh GlRenderer::SkyPoints(const std::vector<float>& points, int floats,
                                       unsigned usage) {
  Mesh m;
  glGenVertexArrays(1, &m.vao);
  glGenBuffers(1, &m.vbo);
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(points.size() * sizeof(float)), points.data(), usage);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, floats, GL_FLOAT, GL_FALSE, GLsizei(floats * sizeof(float)), nullptr);
  glBindVertexArray(0);
  m.count = int(points.size()) / floats;
  return m;
}

const GlRenderer::Mesh& GlRenderer::MeshOf(const SceneFrame::Shape& shape) {
  if (shape.primitive != Primitive::Mesh) return meshes_[int(shape.primitive)];
  return Uploaded(shape.mesh);
}

const GlRenderer::Mesh& GlRenderer::Uploaded(const std::shared_ptr<const MeshData>& source) {
  const MeshData* data = source.get();
  auto it = built_.find(data);
  if (it == built_.end() || it->second.source.expired()) {
    if (it != built_.end()) {
      glDeleteBuffers(1, &it->second.mesh.vbo);
      glDeleteBuffers(1, &it->second.mesh.ebo);
      glDeleteVertexArrays(1, &it->second.mesh.vao);
    }
    const float* first = reinterpret_cast<const float*>(data->vertices.data());
    std::vector<float> floats(first, first + data->vertices.size() * kFloatsPerVertex);
    std::vector<unsigned> indices(data->indices.begin(), data->indices.end());
    if (indices.empty())  // the triangles in order
      for (unsigned i = 0; i < unsigned(data->vertices.size()); ++i) indices.push_back(i);
    FaceOutward(floats.data(), indices.data(), indices.size() / 3);
    std::vector<glm::vec3> positions;
    for (const MeshVertex& corner : data->vertices) positions.push_back(corner.position);
    std::vector<Facing> facings = SortByFacing(positions, &indices);
    Built built{source, Upload(floats, indices)};
    built.mesh.facings = std::move(facings);
    it = built_.insert_or_assign(data, std::move(built)).first;
  }
  return it->second.mesh;
}

// What the item is drawn with, `distance` metres from the eye where a pixel
// spans `spread` metres one metre away; nothing when it is too small to see.
// A ball or a rod a few pixels across (a head across the valley) needs few
// corners, and a mesh's coarser stand-in takes over from where it is given
// (a distance as through a 60° view).
const GlRenderer::Mesh* GlRenderer::MeshAt(const Item& item, float distance, float spread,
                                           float zoom) {
  const float reach = Reach(item);
  const float pixels = PixelsAcross(reach, distance, spread);
  if (pixels < kUnseenPixels) return nullptr;
  if (item.shape->primitive != Primitive::Mesh) {
    const int p = int(item.shape->primitive);
    if (pixels < kTinyPixels && tiny_[p].vao) return &tiny_[p];
    if (pixels < kFarPixels && far_[p].vao) return &far_[p];
    return item.mesh;
  }
  const std::vector<MeshShape::Coarser>& coarser = item.shape->coarser;
  if (coarser.empty()) return item.mesh;
  const float gap = std::max((distance - reach) * zoom, 0.0f);
  const MeshShape::Coarser* chosen = nullptr;
  for (const MeshShape::Coarser& c : coarser)
    if (c.mesh && gap >= c.from) chosen = &c;
  return chosen ? &Uploaded(chosen->mesh) : item.mesh;
}

void GlRenderer::ForgetDeadMeshes() {
  for (auto it = built_.begin(); it != built_.end();) {
    if (it->second.source.expired()) {
      glDeleteBuffers(1, &it->second.mesh.vbo);
      glDeleteBuffers(1, &it->second.mesh.ebo);
      glDeleteVertexArrays(1, &it->second.mesh.vao);
      it = built_.erase(it);
    } else {
      ++it;
    }
  }
}

void GlRenderer::Draw(const Engine& engine, int width, int height) {
  Collect(engine, &frame_);
  Submit(frame_, width, height);
}

void GlRenderer::Collect(const Engine& engine, SceneFrame* frame) {
  // The deepest active camera draws: a cut scene's over the player's. The
  // first lighting and rain found are the scene's; without lighting it is
  // a clear day.
  const Camera* camera = nullptr;
  const Rain* rain = nullptr;
  const SceneLighting* found = nullptr;
  frame->items.clear();
  frame->lamps.clear();
  std::vector<std::pair<size_t, const Transform*>> held;  // items held in view
  // One look at each component, by its exact class: an object may carry
  // hundreds (a place's solid boxes).
  engine.ForEachObject([&](SceneObject& o) {
    if (!o.activeInHierarchy()) return;
    const MeshShape* shape = nullptr;
    for (const auto& component : o.components()) {
      const Component* part = component.get();
      if (!part->enabled()) continue;
      const std::type_info& type = typeid(*part);
      if (type == typeid(MeshShape)) {
        if (!shape) shape = static_cast<const MeshShape*>(part);
      } else if (type == typeid(Camera)) {
        const auto* c = static_cast<const Camera*>(part);
        if (!camera || c->depth >= camera->depth) camera = c;
      } else if (type == typeid(Rain)) {
        if (!rain) rain = static_cast<const Rain*>(part);
      } else if (type == typeid(SceneLighting)) {
        if (!found) found = static_cast<const SceneLighting*>(part);
      } else if (type == typeid(SceneLamp)) {
        const auto* lamp = static_cast<const SceneLamp*>(part);
        frame->lamps.push_back(
            {o.transform().position(), std::max(lamp->range, 0.1f), lamp->color * lamp->intensity});
      }
    }
    if (!shape) return;
    if (shape->primitive == Primitive::Mesh && !shape->mesh) return;
    if (shape->inFront) held.push_back({frame->items.size(), &o.transform()});
    frame->items.push_back(
        {{shape->primitive, shape->mesh, shape->coarser, glm::vec3(shape->color),
          shape->castsShadow, false},
         o.transform().localToWorld() * glm::scale(glm::mat4(1.0f), shape->size)});
  });
  static const SceneLighting kClearDay;
  const SceneLighting& lighting = found ? *found : kClearDay;
  frame->light = {lighting.skyColor,    lighting.zenithColor, lighting.sunDirection,
                  lighting.sunColor,    lighting.sunStrength, lighting.ambient,
                  lighting.fogDistance, lighting.clouds,      lighting.moon,
                  lighting.shadows};
  frame->time = Time::time;
  frame->seen = camera != nullptr;
  frame->rain.clear();
  if (!camera) return;
  const Transform& eye = camera->transform();
  // What is held is drawn in front only by the camera it hangs under: seen
  // from a cut scene's camera the gun in hand stays where it is.
  for (const auto& [index, under] : held) frame->items[index].shape.inFront = under->IsChildOf(eye);
  frame->eye = eye.position();
  frame->forward = eye.forward();
  frame->up = eye.up();
  frame->fieldOfView = camera->fieldOfView;
  frame->nearClip = camera->nearClip;
  frame->farClip = camera->farClip;
  // The nearest lamps light the scene.
  std::sort(frame->lamps.begin(), frame->lamps.end(),
            [&](const SceneFrame::Lamp& a, const SceneFrame::Lamp& b) {
              return glm::distance(a.position, frame->eye) < glm::distance(b.position, frame->eye);
            });
  if (frame->lamps.size() > size_t(kMaxLamps)) frame->lamps.resize(size_t(kMaxLamps));
  // Each drop a short streak along its fall, lit full on: the normal faces
  // the light.
  if (rain) {
    const glm::vec3 to_light = -glm::normalize(lighting.sunDirection);
    for (int i = 0; i < rain->drops; ++i) {
      const glm::vec3 top = rain->DropAt(i, Time::time, frame->eye);
      Push(frame->rain, top, to_light);
      Push(frame->rain, top - glm::vec3(0, rain->streak, 0), to_light);
    }
    frame->rainColor = rain->color;
  }
}

void GlRenderer::Submit(const SceneFrame& frame, int width, int height) {
  const SceneFrame::Light& lighting = frame.light;
  const glm::vec3 sky = lighting.skyColor;
  items_.clear();
  for (const SceneFrame::Item& item : frame.items)
    items_.push_back({&item.shape, item.model, nullptr});
  ForgetDeadMeshes();
  for (Item& item : items_) item.mesh = &MeshOf(*item.shape);

  const glm::vec3 light = glm::normalize(lighting.sunDirection);
  const bool shadows = lighting.shadows && lighting.sunStrength > 0.0f && light.y < -0.05f;
  if (shadows) {
    casters_.clear();
    for (const Item& item : items_)
      if (item.shape->primitive == Primitive::Mesh && item.shape->castsShadow)
        casters_.push_back(item);
    DrawShadowMap(casters_, light);
  }
  const Panorama::Use still =
      frame.seen ? StillWorld(frame, width, height, shadows) : Panorama::Use::Direct;
  stillFromPanorama_ = still == Panorama::Use::Show;

  glViewport(0, 0, width, height);
  glClearColor(sky.r, sky.g, sky.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!frame.seen || height <= 0) return;
  const glm::vec3 from = frame.eye;
  const glm::mat4 view = glm::lookAtLH(from, from + frame.forward, frame.up);
  const glm::mat4 projection =
      glm::perspectiveLH_NO(glm::radians(frame.fieldOfView), float(width) / float(height),
                            frame.nearClip, std::max(frame.farClip, frame.nearClip + 0.01f));
  const glm::mat4 view_projection = projection * view;
  const float pixel_spread =
      2.0f * std::tan(glm::radians(frame.fieldOfView) * 0.5f) / float(height);
  // A narrow view (the scope) shows far things as near ones.
  const float zoom = std::tan(glm::radians(std::clamp(frame.fieldOfView, 1.0f, 170.0f)) * 0.5f) /
                     std::tan(glm::radians(30.0f));
  // The sky first, under all else: at the start of a frame the other cores
  // have nothing else to shade. Its pixels the world then covers cost them
  // less than a sky drawn last, which the frame's showing waits for. But
  // over the panorama there is little else to do: the sky goes only where
  // the panorama holds nothing.
  if (still == Panorama::Use::Show) {
    panorama_->Show(view_projection, kHeldDepth);
    DrawSky(frame, view_projection, std::max(frame.nearClip * 4.0f, 1.0f), pixel_spread, true);
  } else {
    DrawSky(frame, view_projection, std::max(frame.nearClip * 4.0f, 1.0f), pixel_spread, false);
  }
  // What is out of view or too small to see is not drawn; the rest near to
  // far, so that what stands in front hides the pixels behind it before
  // they are shaded; what is held in view before all of it. The primitives a
  // few pixels across (enemies across the valley, their kit) come last,
  // those of one shape together: they hide little, and software GL takes
  // each draw's placement and colour at a cost, so that each shape's are
  // drawn in one go.
  drawn_.clear();
  for (const Item& item : items_) {
    if ((still == Panorama::Use::Show && StandsStill(item)) || !InView(view_projection, item))
      continue;
    const float distance = glm::distance(Center(item), from);
    const bool held = item.shape->inFront;
    const bool small = !held && item.shape->primitive != Primitive::Mesh &&
                       PixelsAcross(Reach(item), distance, pixel_spread) < kFarPixels;
    const Mesh* shown = MeshAt(item, distance, pixel_spread, zoom);
    if (shown) drawn_.push_back({&item, distance, small, shown});
  }
  std::sort(drawn_.begin(), drawn_.end(), [](const Drawn& a, const Drawn& b) {
    const bool a_held = a.item->shape->inFront, b_held = b.item->shape->inFront;
    if (a_held != b_held) return a_held;
    if (a.small != b.small) return b.small;
    if (a.small && a.shown != b.shown) return std::less<const Mesh*>()(a.shown, b.shown);
    return a.distance < b.distance;
  });
  SetLight(frame, view_projection, pixel_spread, shadows);
  glEnable(GL_DEPTH_TEST);
  // Faces turned away are not drawn: software GL sets up every triangle it
  // is given. Front faces wind clockwise on screen in this left-handed view.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Primitives have no colours of their own: white, a little grain, no glow.
  glVertexAttrib3f(2, 1, 1, 1);
  glVertexAttrib1f(3, 0.25f);
  glVertexAttrib1f(4, 0.0f);
  int unsent = 0;           // triangles given since the last flush
  GLsync shaded = nullptr;  // signalled once the last batch flushed is shaded
  auto flush_if_due = [&](int sent) {
    // Software GL shades pixels only once a batch is flushed: sending the
    // sky and the nearest part of the view early lets the other cores shade
    // them while the rest is still being set up. Its threads meet twice for
    // each batch, and waking them all takes about a tenth of a millisecond
    // here; so each later batch goes only once the one before it is shaded,
    // and holds all that was given meanwhile: a frame is mostly three
    // batches. Sent every 800 triangles without that wait, batches made a
    // frame about 1.7 times as long, and one batch at its end 1.3 times.
    unsent += sent / 3;
    const bool due =
        shaded ? unsent >= kFlushTriangles && glClientWaitSync(shaded, 0, 0) != GL_TIMEOUT_EXPIRED
               : unsent >= kFirstFlushTriangles;
    if (!due) return;
    if (shaded) glDeleteSync(shaded);
    shaded = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    unsent = 0;
  };
  size_t first_small = drawn_.size();
  bool held_range = false;
  glDepthRange(kHeldDepth, 1.0);
  for (size_t i = 0; i < drawn_.size(); ++i) {
    const Drawn& drawn = drawn_[i];
    const Item& item = *drawn.item;
    const Mesh& mesh = *drawn.shown;
    if (item.shape->inFront != held_range) {
      held_range = item.shape->inFront;
      glDepthRange(held_range ? 0.0 : kHeldDepth, held_range ? kHeldDepth : 1.0);
    }
    if (drawn.small && first_small == drawn_.size()) {
      // Every small primitive's placement and colour, in their order, sent once.
      first_small = i;
      instanceData_.clear();
      for (size_t k = i; k < drawn_.size(); ++k) {
        const float* model = glm::value_ptr(drawn_[k].item->model);
        const glm::vec3& color = drawn_[k].item->shape->color;
        instanceData_.insert(instanceData_.end(), model, model + 16);
        instanceData_.insert(instanceData_.end(), {color.r, color.g, color.b});
      }
      glBindBuffer(GL_ARRAY_BUFFER, instances_);
      glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instanceData_.size() * sizeof(float)),
                   instanceData_.data(), GL_STREAM_DRAW);
    }
    if (drawn.small && mesh.manyVao && !Mirrored(item.model)) {
      size_t end = i + 1;
      while (end < drawn_.size() && drawn_[end].shown == &mesh &&
             !Mirrored(drawn_[end].item->model))
        ++end;
      if (end - i > 1) {
        DrawMany(mesh, i - first_small, end - i);
        flush_if_due(mesh.count * int(end - i));
        i = end - 1;
        continue;
      }
    }
    const int sent = DrawOne(item, mesh, from, false);
    flush_if_due(sent);
  }
  if (shaded) glDeleteSync(shaded);
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
  if (held_range) glDepthRange(kHeldDepth, 1.0);
  if (!frame.rain.empty()) DrawRain(frame.rain, frame.rainColor);
  glDepthRange(0.0, 1.0);
  glBindVertexArray(0);
  glDisable(GL_DEPTH_TEST);
  glBindTexture(GL_TEXTURE_2D, 0);
  // No flush here: software GL is still shading the batches sent before,
  // and the rest of the view goes with the interface when the frame is
  // shown. Every batch ends with the cores waiting for the slowest of them.
}

// Whether the still world is shown from the panorama this frame: when the
// eye, the still world and the light are as the panorama has them. While
// they have held a few frames, the panorama is built anew a face a frame
// (each face a view about the eye, drawn as the frame's own view would
// draw it) and the world is drawn as usual meanwhile.
Panorama::Use GlRenderer::StillWorld(const SceneFrame& frame, int width, int height, bool shadows) {
  size_t key = 1;
  auto hash_in = [&key](const glm::vec3& v) {
    for (int i = 0; i < 3; ++i) HashIn(key, std::hash<float>()(v[i]));
  };
  const SceneFrame::Light& light = frame.light;
  for (const glm::vec3& v :
       {frame.eye, light.skyColor, light.zenithColor, light.sunDirection, light.sunColor})
    hash_in(v);
  for (float f : {frame.farClip, light.sunStrength, light.ambient, light.fogDistance})
    HashIn(key, std::hash<float>()(f));
  HashIn(key, shadows ? shadowKey_ : 0);
  for (const SceneFrame::Lamp& lamp : frame.lamps) {
    hash_in(lamp.position);
    hash_in(lamp.color);
    HashIn(key, std::hash<float>()(lamp.range));
  }
  for (const Item& item : items_)
    if (StandsStill(item)) {
      HashIn(key, std::hash<const void*>()(item.mesh));
      hash_in(item.shape->color);
    }
  // A new size of face (the view zooming) is a new panorama too.
  const int face =
      Panorama::FaceFor(height, frame.fieldOfView, std::min(panorama_->largest(), kLargestFace));
  HashIn(key, size_t(face));
  const Panorama::Use use = panorama_->Consider(key, face);
  if (use != Panorama::Use::DrawFace) return use;

  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  const float spread = 2.0f / float(face);
  const glm::mat4 view_projection = panorama_->BeginFace(frame.eye, frame.farClip);
  SetLight(frame, view_projection, spread, shadows);
  std::vector<std::pair<float, const Item*>> seen;
  for (const Item& item : items_)
    if (StandsStill(item) && InView(view_projection, item))
      seen.push_back({glm::distance(Center(item), frame.eye), &item});
  std::sort(seen.begin(), seen.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [distance, item] : seen)
    if (const Mesh* shown = MeshAt(*item, distance, spread, 1.0f))
      DrawOne(*item, *shown, frame.eye, true);
  panorama_->EndFace();
  glFrontFace(GL_CCW);
  glViewport(0, 0, width, height);
  return Panorama::Use::Direct;
}

// One item with the scene's shader in use (`SetLight`), seen from `from`;
// the corners it gave GL.
int GlRenderer::DrawOne(const Item& item, const Mesh& mesh, const glm::vec3& from,
                        bool mirrored_view) {
  glUniformMatrix4fv(modelAt_, 1, GL_FALSE, glm::value_ptr(item.model));
  // Built meshes stand where they were built: their normals need no turning.
  const glm::mat3 normal_matrix = item.model == kIdentity
                                      ? glm::mat3(1.0f)
                                      : glm::transpose(glm::inverse(glm::mat3(item.model)));
  glUniformMatrix3fv(normalAt_, 1, GL_FALSE, glm::value_ptr(normal_matrix));
  // A mirrored object (a negative scale) turns its windings over, and so
  // does a mirrored view.
  glFrontFace(Mirrored(item.model) != mirrored_view ? GL_CCW : GL_CW);
  glUniform3f(tintAt_, item.shape->color.r, item.shape->color.g, item.shape->color.b);
  glBindVertexArray(mesh.vao);
  int sent = mesh.count;
  if (!mesh.facings.empty()) {
    // Only the triangles the eye may be in front of, found in the mesh's
    // own space: software GL would set up the others only to cull them.
    const glm::vec3 eye =
        item.model == kIdentity ? from : glm::vec3(glm::inverse(item.model) * glm::vec4(from, 1));
    runCounts_.clear();
    runStarts_.clear();
    sent = 0;
    int end = -1;
    for (const Facing& run : mesh.facings) {
      const int seen = run.SeenFrom(eye);
      if (seen == 0) continue;
      if (run.first == end) {
        runCounts_.back() += seen;
      } else {
        runCounts_.push_back(seen);
        runStarts_.push_back(reinterpret_cast<const void*>(size_t(run.first) * sizeof(unsigned)));
      }
      end = run.first + seen;
      sent += seen;
    }
    if (!runCounts_.empty())
      glMultiDrawElements(GL_TRIANGLES, runCounts_.data(), GL_UNSIGNED_INT, runStarts_.data(),
                          GLsizei(runCounts_.size()));
  } else if (mesh.indexed) {
    glDrawElements(GL_TRIANGLES, mesh.count, GL_UNSIGNED_INT, nullptr);
  } else {
    glDrawArrays(GL_TRIANGLES, 0, mesh.count);
  }
  return sent;
}

// The scene's shaders' light for a frame drawn through `view_projection`,
// where a pixel spans `pixel_spread` metres one metre away: the sun, the
// sky, the fog and the lamps nearest the eye.
void GlRenderer::SetLight(const SceneFrame& frame, const glm::mat4& view_projection,
                          float pixel_spread, bool shadows) {
  const SceneFrame::Light& lighting = frame.light;
  const glm::vec3 light = glm::normalize(lighting.sunDirection);
  const glm::vec3 sky = lighting.skyColor;
  const int lamp_count = std::min(int(frame.lamps.size()), kMaxLamps);
  glm::vec4 lamp_places[kMaxLamps];
  glm::vec3 lamp_colors[kMaxLamps];
  for (int i = 0; i < lamp_count; ++i) {
    lamp_places[i] = glm::vec4(frame.lamps[size_t(i)].position, frame.lamps[size_t(i)].range);
    lamp_colors[i] = frame.lamps[size_t(i)].color;
  }
  lit_ = programs_[lamp_count > 0 ? 1 : 0][0];
  litMany_ = programs_[lamp_count > 0 ? 1 : 0][1];
  modelAt_ = At(lit_, "model");
  normalAt_ = At(lit_, "normalMatrix");
  tintAt_ = At(lit_, "tint");
  // The frame's light, the same for one item at a time and for many.
  for (unsigned program : {litMany_, lit_}) {
    glUseProgram(program);
    glUniformMatrix4fv(At(program, "viewProjection"), 1, GL_FALSE, glm::value_ptr(view_projection));
    glUniformMatrix4fv(At(program, "shadowMatrix"), 1, GL_FALSE, glm::value_ptr(shadowMatrix_));
    glUniform1i(At(program, "shadowsOn"), shadows ? 1 : 0);
    glUniform3fv(At(program, "toLight"), 1, glm::value_ptr(-light));
    glUniform3fv(At(program, "sunColor"), 1, glm::value_ptr(lighting.sunColor));
    glUniform3fv(At(program, "eye"), 1, glm::value_ptr(frame.eye));
    glUniform3fv(At(program, "fogColor"), 1, glm::value_ptr(sky));
    // The shadowed side is lit by the sky above and the ground below.
    const glm::vec3 zenith = lighting.zenithColor;
    const float brightest = std::max({zenith.r, zenith.g, zenith.b, 1e-3f});
    const glm::vec3 sky_light = glm::mix(glm::vec3(1.0f), zenith / brightest, 0.3f);
    glUniform3fv(At(program, "skyAmbient"), 1, glm::value_ptr(sky_light));
    const glm::vec3 ground_light(0.78f, 0.74f, 0.66f);
    glUniform3fv(At(program, "groundAmbient"), 1, glm::value_ptr(ground_light));
    const float fog_end =
        lighting.fogDistance > 0.0f ? std::min(lighting.fogDistance, frame.farClip) : frame.farClip;
    glUniform1f(At(program, "fogEnd"), std::max(fog_end, 1.0f));
    glUniform1f(At(program, "pixelSpread"), pixel_spread);
    glUniform1f(At(program, "ambient"), lighting.ambient);
    glUniform1f(At(program, "sunStrength"), lighting.sunStrength);

    glUniform1i(At(program, "lampCount"), lamp_count);
    if (lamp_count > 0) {
      glUniform4fv(At(program, "lampPlace"), lamp_count, glm::value_ptr(lamp_places[0]));
      glUniform3fv(At(program, "lampColor"), lamp_count, glm::value_ptr(lamp_colors[0]));
    }
  }

  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, detailTexture_);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadowMap_.sampled());
  glActiveTexture(GL_TEXTURE0);
}

// The shadow map covers every caster, seen along the sun's light. It is
// drawn again only when the casters, their places or the sun change.
void GlRenderer::DrawShadowMap(const std::vector<Item>& casters, const glm::vec3& light) {
  size_t key = casters.size() + 1;
  for (const Item& item : casters) {
    HashIn(key, std::hash<const void*>()(item.mesh));
    for (int c = 0; c < 4; ++c)
      for (int r = 0; r < 4; ++r) HashIn(key, std::hash<float>()(item.model[c][r]));
  }
  for (int i = 0; i < 3; ++i) HashIn(key, std::hash<float>()(light[i]));
  if (key == shadowKey_) return;
  shadowKey_ = key;

  glm::vec3 low(1e30f), high(-1e30f);
  for (const Item& item : casters)
    for (int i = 0; i < 8; ++i) {
      const glm::vec3 corner(i & 1 ? item.mesh->high.x : item.mesh->low.x,
                             i & 2 ? item.mesh->high.y : item.mesh->low.y,
                             i & 4 ? item.mesh->high.z : item.mesh->low.z);
      const glm::vec3 p(item.model * glm::vec4(corner, 1.0f));
      low = glm::min(low, p), high = glm::max(high, p);
    }
  if (casters.empty()) low = glm::vec3(-1.0f), high = glm::vec3(1.0f);
  const glm::vec3 center = (low + high) * 0.5f;
  const float reach = glm::length(high - low) * 0.5f + 1.0f;
  const glm::vec3 up = std::abs(light.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  const glm::mat4 light_view = glm::lookAtLH(center - light * reach, center, up);
  glm::vec3 view_low(1e30f), view_high(-1e30f);
  for (int i = 0; i < 8; ++i) {
    const glm::vec3 corner(i & 1 ? high.x : low.x, i & 2 ? high.y : low.y, i & 4 ? high.z : low.z);
    const glm::vec3 p(light_view * glm::vec4(corner, 1.0f));
    view_low = glm::min(view_low, p), view_high = glm::max(view_high, p);
  }
  const glm::mat4 light_projection = glm::orthoLH_NO(
      view_low.x, view_high.x, view_low.y, view_high.y, view_low.z - 1.0f, view_high.z + 1.0f);
  const glm::mat4 light_view_projection = light_projection * light_view;
  const glm::mat4 to_texture =
      glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)), glm::vec3(0.5f));
  shadowMatrix_ = to_texture * light_view_projection;

  glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
  glViewport(0, 0, shadowSize_, shadowSize_);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 3.0f);
  glUseProgram(depthProgram_);
  glUniformMatrix4fv(At(depthProgram_, "lightViewProjection"), 1, GL_FALSE,
                     glm::value_ptr(light_view_projection));
  const int model_at = At(depthProgram_, "model");
  for (const Item& item : casters) {
    glUniformMatrix4fv(model_at, 1, GL_FALSE, glm::value_ptr(item.model));
    glBindVertexArray(item.mesh->vao);
    if (item.mesh->indexed)
      glDrawElements(GL_TRIANGLES, item.mesh->count, GL_UNSIGNED_INT, nullptr);
    else
      glDrawArrays(GL_TRIANGLES, 0, item.mesh->count);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  shadowMap_.Copy();
}

// The sky, over the whole view before the world covers it, or `behind` what
// is drawn already (the panorama), only where nothing is: its colours from
// the horizon up, the sun's disc and glare (or the moon and stars) and
// drifting clouds.
void GlRenderer::DrawSky(const SceneFrame& frame, const glm::mat4& view_projection, float radius,
                         float pixel_spread, bool behind) {
  const SceneFrame::Light& lighting = frame.light;
  const int moon = lighting.moon ? 1 : 0;
  const glm::vec3 to_light = -glm::normalize(lighting.sunDirection);
  auto use = [&](unsigned program) {
    glUseProgram(program);
    glUniformMatrix4fv(At(program, "viewProjection"), 1, GL_FALSE, glm::value_ptr(view_projection));
    glUniform3fv(At(program, "eye"), 1, glm::value_ptr(frame.eye));
    glUniform1f(At(program, "radius"), radius);
    glUniform1f(At(program, "time"), float(frame.time));
    glUniform1f(At(program, "clouds"), std::clamp(lighting.clouds, 0.0f, 1.0f));
    glUniform3fv(At(program, "horizon"), 1, glm::value_ptr(lighting.skyColor));
    glUniform3fv(At(program, "zenith"), 1, glm::value_ptr(lighting.zenithColor));
    glUniform3fv(At(program, "toLight"), 1, glm::value_ptr(to_light));
    glUniform3fv(At(program, "sunColor"), 1, glm::value_ptr(lighting.sunColor));
    glUniform1f(At(program, "pixelSpread"), pixel_spread);
  };
  if (behind) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, detailTexture_);  // the clouds' grain
  use(skyPrograms_[moon]);
  glBindVertexArray(sky_.vao);
  glDrawArrays(GL_TRIANGLES, 0, sky_.count);
  // The disc's light and the stars add to the dome where it shows.
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE);
  const glm::vec3 side = glm::normalize(
      glm::cross(to_light, std::abs(to_light.y) > 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0)));
  const glm::vec3 across = glm::cross(to_light, side);
  const float half = 0.06f;  // radians: the moon's disc and its soft edge fit
  glm::vec3 corners[4];
  for (int i = 0; i < 4; ++i)
    corners[i] =
        glm::normalize(to_light + side * (i & 1 ? half : -half) + across * (i & 2 ? half : -half));
  float patch[18];
  int n = 0;
  for (int i : {0, 1, 3, 0, 3, 2})
    for (int k = 0; k < 3; ++k) patch[n++] = corners[i][k];
  use(discPrograms_[moon]);
  glBindVertexArray(disc_.vao);
  glBindBuffer(GL_ARRAY_BUFFER, disc_.vbo);
  glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(sizeof patch), patch);
  glDrawArrays(GL_TRIANGLES, 0, disc_.count);
  if (moon) {
    use(starProgram_);
    glPointSize(2.0f);
    glBindVertexArray(stars_.vao);
    glDrawArrays(GL_POINTS, 0, stars_.count);
    glPointSize(1.0f);
  }
  glDisable(GL_BLEND);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
}

// `count` instances of a primitive's `mesh` at once, their placements and
// colours from the frame's `first`: lit as one item at a time is, after which
// that shader is in use again.
void GlRenderer::DrawMany(const Mesh& mesh, size_t first, size_t count) {
  glUseProgram(litMany_);
  glFrontFace(GL_CW);
  glBindVertexArray(mesh.manyVao);
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  const GLsizei stride = kFloatsPerInstance * sizeof(float);
  const size_t at = first * size_t(stride);
  for (int column = 0; column < 4; ++column)
    glVertexAttribPointer(GLuint(kInstanceModel + column), 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(at + size_t(column) * 16));
  glVertexAttribPointer(GLuint(kInstanceTint), 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(at + 64));
  glDrawElementsInstanced(GL_TRIANGLES, mesh.count, GL_UNSIGNED_INT, nullptr, GLsizei(count));
  glUseProgram(lit_);
}

// The rain's streaks, lit a little by themselves so that they show at night.
void GlRenderer::DrawRain(const std::vector<float>& streaks, const glm::vec3& color) {
  if (!rainLines_.vao) {
    glGenVertexArrays(1, &rainLines_.vao);
    glGenBuffers(1, &rainLines_.vbo);
    glBindVertexArray(rainLines_.vao);
    glBindBuffer(GL_ARRAY_BUFFER, rainLines_.vbo);
    Attributes();
    glDisableVertexAttribArray(4);
  }
  glBindVertexArray(rainLines_.vao);
  glBindBuffer(GL_ARRAY_BUFFER, rainLines_.vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(streaks.size() * sizeof(float)), streaks.data(),
               GL_STREAM_DRAW);
  const glm::mat4 identity(1.0f);
  glUniformMatrix4fv(At(lit_, "model"), 1, GL_FALSE, glm::value_ptr(identity));
  const glm::mat3 normal_identity(1.0f);
  glUniformMatrix3fv(At(lit_, "normalMatrix"), 1, GL_FALSE, glm::value_ptr(normal_identity));
  glUniform3f(At(lit_, "tint"), color.r, color.g, color.b);
  glVertexAttrib1f(4, 0.35f);
  glDrawArrays(GL_LINES, 0, GLsizei(streaks.size() / kFloatsPerVertex));
  glVertexAttrib1f(4, 0.0f);
}

}  // namespace ls
