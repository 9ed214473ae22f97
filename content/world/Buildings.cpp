#include "content/world/Buildings.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "content/world/Noise.h"

namespace content::world {
namespace {

using ls::Paint;

enum class RoofKind { Gable, Flat, Shed };

// How a kind of place builds.
struct Style {
  glm::vec3 wall, trim, roof, door, shutter;
  RoofKind roofKind = RoofKind::Gable;
  float storey = 3.2f;  // metres a floor
  float windowWidth = 1.1f;
  float windowHeight = 1.3f;
  float windowSpacing = 2.6f;  // metres between windows' centres
  float doorWidth = 1.3f;
  float doorHeight = 2.2f;
  bool shutters = false;
  bool floorBands = false;
};

glm::vec3 Pick(Dice& dice, std::initializer_list<glm::vec3> colours) {
  const int n = int(colours.size());
  return *(colours.begin() + dice.Below(n));
}

Style StyleOf(PlaceKind kind, Dice& dice) {
  Style s;
  switch (kind) {
    case PlaceKind::Village:
      s.wall = Pick(
          dice,
          {{0.86f, 0.8f, 0.68f}, {0.8f, 0.66f, 0.45f}, {0.88f, 0.86f, 0.8f}, {0.64f, 0.6f, 0.53f}});
      s.roof = Pick(dice, {{0.6f, 0.28f, 0.18f}, {0.52f, 0.24f, 0.16f}, {0.33f, 0.33f, 0.36f}});
      s.trim = {0.5f, 0.46f, 0.4f};
      s.door = {0.38f, 0.24f, 0.14f};
      s.shutter = Pick(dice, {{0.2f, 0.4f, 0.3f}, {0.25f, 0.35f, 0.55f}, {0.5f, 0.3f, 0.2f}});
      s.shutters = true;
      break;
    case PlaceKind::Port:
      s.wall = Pick(dice, {{0.42f, 0.5f, 0.58f},
                           {0.6f, 0.38f, 0.26f},
                           {0.62f, 0.62f, 0.6f},
                           {0.35f, 0.45f, 0.38f}});
      s.roof = {0.45f, 0.46f, 0.48f};
      s.trim = {0.3f, 0.3f, 0.32f};
      s.door = {0.28f, 0.3f, 0.34f};
      s.roofKind = RoofKind::Shed;
      s.storey = 4.5f;
      s.windowWidth = 1.6f, s.windowHeight = 0.8f, s.windowSpacing = 3.4f;
      s.doorWidth = 3.4f, s.doorHeight = 3.6f;
      break;
    case PlaceKind::Compound:
      s.wall = Pick(dice, {{0.66f, 0.6f, 0.48f}, {0.58f, 0.56f, 0.5f}, {0.6f, 0.55f, 0.42f}});
      s.roof = s.wall * 0.85f;
      s.trim = s.wall * 0.75f;
      s.door = {0.3f, 0.32f, 0.28f};
      s.roofKind = RoofKind::Flat;
      s.windowWidth = 0.9f, s.windowHeight = 0.7f, s.windowSpacing = 3.0f;
      s.floorBands = true;
      break;
    case PlaceKind::CityBlock:
      s.wall = Pick(
          dice,
          {{0.6f, 0.35f, 0.28f}, {0.7f, 0.7f, 0.68f}, {0.78f, 0.72f, 0.6f}, {0.55f, 0.58f, 0.62f}});
      s.roof = {0.35f, 0.35f, 0.36f};
      s.trim = {0.82f, 0.8f, 0.76f};
      s.door = {0.22f, 0.2f, 0.2f};
      s.roofKind = RoofKind::Flat;
      s.storey = 3.0f;
      s.windowWidth = 1.2f, s.windowHeight = 1.5f, s.windowSpacing = 2.2f;
      s.floorBands = true;
      break;
    case PlaceKind::Farm:
      s.wall = Pick(dice, {{0.62f, 0.2f, 0.16f}, {0.55f, 0.42f, 0.28f}, {0.85f, 0.84f, 0.8f}});
      s.roof = Pick(dice, {{0.3f, 0.3f, 0.32f}, {0.45f, 0.3f, 0.2f}});
      s.trim = {0.9f, 0.88f, 0.84f};
      s.door = {0.5f, 0.18f, 0.14f};
      s.storey = 4.0f;
      s.doorWidth = 2.8f, s.doorHeight = 3.2f;
      break;
    case PlaceKind::Quarry:
      s.wall = Pick(dice, {{0.55f, 0.55f, 0.52f}, {0.6f, 0.5f, 0.36f}});
      s.roof = {0.4f, 0.4f, 0.4f};
      s.trim = {0.35f, 0.33f, 0.3f};
      s.door = {0.3f, 0.28f, 0.26f};
      s.roofKind = RoofKind::Shed;
      s.storey = 4.0f;
      s.doorWidth = 3.0f, s.doorHeight = 3.2f;
      break;
    case PlaceKind::Desert:
      s.wall = Pick(dice, {{0.78f, 0.62f, 0.44f}, {0.82f, 0.7f, 0.52f}, {0.72f, 0.56f, 0.4f}});
      s.roof = s.wall * 0.9f;
      s.trim = s.wall * 0.8f;
      s.door = {0.42f, 0.28f, 0.16f};
      s.roofKind = RoofKind::Flat;
      s.windowWidth = 0.8f, s.windowHeight = 0.9f, s.windowSpacing = 3.2f;
      break;
    case PlaceKind::ForestCamp:
      s.wall = Pick(dice, {{0.45f, 0.32f, 0.2f}, {0.5f, 0.38f, 0.24f}});
      s.roof = Pick(dice, {{0.25f, 0.3f, 0.2f}, {0.3f, 0.25f, 0.2f}});
      s.trim = {0.32f, 0.22f, 0.14f};
      s.door = {0.3f, 0.2f, 0.12f};
      break;
  }
  return s;
}

Paint Of(glm::vec3 color, float detail = 0.6f, float glow = 0.0f) {
  return {color, detail, glow};
}

constexpr float kRoofSlab = 0.24f;  // a flat roof's thickness, above the walls

// A thin box lying on a wall's face: `along` the face's width, `up` from
// the ground, standing `out` from the face.
void OnFace(ls::MeshData& m, glm::vec3 face_center, glm::vec3 normal, float along, float up,
            glm::vec3 size, float out, const Paint& paint) {
  const glm::vec3 side(normal.z, 0.0f, -normal.x);
  const glm::vec3 at = face_center + side * along + glm::vec3(0, up, 0) + normal * out;
  const float yaw = std::fabs(normal.x) > 0.5f ? 90.0f : 0.0f;
  m.AddBox(at, size, yaw, paint);
}

// A flat panel on a wall's face (a pane, a shutter, a door): one quad
// `out` in front of the face, `along` its width and `up` from the ground.
void OnFaceFlat(ls::MeshData& m, glm::vec3 face_center, glm::vec3 normal, float along, float up,
                float width, float height, float out, const Paint& paint) {
  const glm::vec3 side(normal.z, 0.0f, -normal.x);
  const glm::vec3 at = face_center + side * along + glm::vec3(0, up, 0) + normal * out;
  const glm::vec3 w = side * (width * 0.5f), h(0, height * 0.5f, 0);
  m.AddQuad(at - w - h, at + w - h, at + w + h, at - w + h, paint);
}

// Where a stair comes up through a flat roof, on the ground (x, z).
struct Stairway {
  glm::vec2 low{0.0f}, high{0.0f};
};

// The roof over the walls. A roof with a stairway is walked on: its slab
// (open over the stair), its parapet and what stands on it block.
void AddRoof(Scenery& s, const Style& style, glm::vec3 top_center, glm::vec2 footprint, Dice& dice,
             PlaceKind kind, const Stairway* stairway = nullptr) {
  ls::MeshData& m = s.mesh;
  auto part = [&](glm::vec3 center, glm::vec3 size, const Paint& paint) {
    m.AddBox(center, size, 0.0f, paint);
    if (stairway) s.solids.push_back({center, size, 0.0f});
  };
  const float longer = std::max(footprint.x, footprint.y);
  const float shorter = std::min(footprint.x, footprint.y);
  const float yaw = footprint.x >= footprint.y ? 0.0f : 90.0f;
  switch (style.roofKind) {
    case RoofKind::Gable:
    case RoofKind::Shed: {
      const float rise = style.roofKind == RoofKind::Gable ? 0.38f * shorter : 0.12f * shorter;
      // The eaves stand out over the walls.
      m.AddBox(top_center + glm::vec3(0, 0.08f, 0),
               glm::vec3(footprint.x + 0.3f, 0.16f, footprint.y + 0.3f), 0.0f,
               Of(style.trim, 0.4f));
      m.AddGableRoof(top_center + glm::vec3(0, 0.14f, 0), longer + 0.8f, shorter + 0.9f, rise, yaw,
                     Of(style.roof, 0.8f), Of(style.wall));
      if (kind == PlaceKind::Village && dice.Next() < 0.7f)
        m.AddBox(top_center + glm::vec3(footprint.x * 0.25f, rise * 0.7f, footprint.y * 0.2f),
                 {0.6f, rise * 1.1f + 0.8f, 0.6f}, 0.0f, Of(style.trim * 0.9f));
      break;
    }
    case RoofKind::Flat: {
      const glm::vec3 slab(footprint.x + 0.2f, kRoofSlab, footprint.y + 0.2f);
      if (!stairway) {
        m.AddBox(top_center + glm::vec3(0, kRoofSlab * 0.5f, 0), slab, 0.0f, Of(style.roof, 0.7f));
      } else {
        // The slab round the opening: a strip before it, one beyond it and
        // one each side of it.
        const glm::vec2 low = glm::vec2(top_center.x, top_center.z) - glm::vec2(slab.x, slab.z) * 0.5f;
        const glm::vec2 high = low + glm::vec2(slab.x, slab.z);
        const glm::vec2 a = glm::clamp(stairway->low, low, high);
        const glm::vec2 b = glm::clamp(stairway->high, low, high);
        auto piece = [&](glm::vec2 from, glm::vec2 to) {
          if (to.x - from.x < 1e-3f || to.y - from.y < 1e-3f) return;
          const glm::vec2 c = (from + to) * 0.5f;
          part({c.x, top_center.y + kRoofSlab * 0.5f, c.y}, {to.x - from.x, kRoofSlab, to.y - from.y},
               Of(style.roof, 0.7f));
        };
        piece(low, {high.x, a.y});
        piece({low.x, b.y}, high);
        piece({low.x, a.y}, {a.x, b.y});
        piece({b.x, a.y}, {high.x, b.y});
      }
      const float h = 0.7f, t = 0.25f;
      const glm::vec3 base = top_center + glm::vec3(0, kRoofSlab + h * 0.5f, 0);
      part(base + glm::vec3(0, 0, footprint.y * 0.5f), {footprint.x + 0.2f, h, t}, Of(style.trim));
      part(base - glm::vec3(0, 0, footprint.y * 0.5f), {footprint.x + 0.2f, h, t}, Of(style.trim));
      part(base + glm::vec3(footprint.x * 0.5f, 0, 0), {t, h, footprint.y + 0.2f}, Of(style.trim));
      part(base - glm::vec3(footprint.x * 0.5f, 0, 0), {t, h, footprint.y + 0.2f}, Of(style.trim));
      if (kind == PlaceKind::CityBlock) {
        // Machinery and a water tank on the roof.
        part(top_center + glm::vec3(-footprint.x * 0.2f, 0.8f, footprint.y * 0.15f),
             {1.4f, 1.1f, 1.0f}, Of({0.6f, 0.6f, 0.62f}, 0.3f));
        m.AddCylinder(top_center + glm::vec3(footprint.x * 0.22f, 0.24f, -footprint.y * 0.2f), 0.9f,
                      0.9f, 1.8f, 10, Of({0.45f, 0.38f, 0.3f}, 0.7f));
        if (stairway)
          s.solids.push_back(
              {top_center + glm::vec3(footprint.x * 0.22f, 0.24f + 0.9f, -footprint.y * 0.2f),
               {1.8f, 1.8f, 1.8f}, 0.0f});
      } else if (kind == PlaceKind::Compound) {
        // A sandbagged post on the roof.
        for (int b = 0; b < 5; ++b)
          m.AddBlob(top_center + glm::vec3(-1.2f + 0.6f * float(b), 0.45f, footprint.y * 0.3f),
                    {0.34f, 0.16f, 0.24f}, uint32_t(b) + 17u, Of({0.6f, 0.55f, 0.4f}, 0.8f), 3, 4);
      } else if (kind == PlaceKind::Desert) {
        // Roof beams showing through the wall.
        for (int b = 0; b < 4; ++b)
          m.AddBox(top_center + glm::vec3(-footprint.x * 0.35f + footprint.x * 0.23f * float(b),
                                          -0.45f, footprint.y * 0.5f + 0.2f),
                   {0.18f, 0.18f, 0.5f}, 0.0f, Of({0.4f, 0.28f, 0.16f}));
      }
      break;
    }
  }
}

// The inside of an enterable building, laid out from its door's face: x
// along the face, z out through the door, y up from the ground floor.
struct DoorFrame {
  glm::vec3 origin{0.0f};  // the middle of the ground floor
  glm::vec3 out{0.0f, 0.0f, 1.0f};
  glm::vec3 side{1.0f, 0.0f, 0.0f};
  glm::vec3 At(glm::vec3 local) const {
    return origin + side * local.x + glm::vec3(0, local.y, 0) + out * local.z;
  }
  glm::vec3 Extent(glm::vec3 local) const {
    return glm::abs(side) * local.x + glm::vec3(0, local.y, 0) + glm::abs(out) * local.z;
  }
};

// A box between two local corners, blocking when `solid`.
void FrameBox(Scenery& s, const DoorFrame& f, glm::vec3 low, glm::vec3 high, const Paint& paint,
              bool solid) {
  const glm::vec3 center = f.At((low + high) * 0.5f), size = f.Extent(high - low);
  s.mesh.AddBox(center, size, 0.0f, paint);
  if (solid) s.solids.push_back({center, size, 0.0f});
}

// A flat four-cornered face from local corners in order round it, turned
// to face `toward` (local).
void FrameQuad(ls::MeshData& m, const DoorFrame& f, glm::vec3 a, glm::vec3 b, glm::vec3 c,
               glm::vec3 d, glm::vec3 toward, const Paint& paint) {
  if (glm::dot(glm::cross(b - a, c - a), toward) < 0.0f) std::swap(b, d);
  m.AddQuad(f.At(a), f.At(b), f.At(c), f.At(d), paint);
}

// The stair of an enterable building climbs round its inside walls: from
// beside the door along the wall on one side, round the back and on round
// the walls, a landing at each corner, until a flight comes up through an
// opening in the roof. Steps are low and deep enough for the walker (it
// climbs what its knee feeler passes over and stands on what is under its
// feet) and the opening starts where the head would meet the ceiling.
constexpr float kWallThickness = 0.3f;
constexpr float kStairWidth = 1.1f;
constexpr float kStairEntry = 1.2f;  // floor left clear before the first step
constexpr float kTread = 0.35f;      // at least: deeper than the walker's radius
constexpr float kMaxRise = 0.3f;     // well under the knee feeler
constexpr float kMinRise = 0.15f;
constexpr float kHeadRoom = 2.0f;  // under the ceiling, as the enemies' navigation needs
constexpr float kSolidUnder = 1.9f;  // a step whose box would end lower stands on the floor
constexpr glm::vec2 kBalustrade{0.1f, 0.9f};  // thickness, height over the steps

struct Flight {
  glm::vec2 start{0.0f};  // (x, z) of the lane's middle at the first step's front
  glm::vec2 direction{0.0f};
  float length = 0.0f;
  int steps = 0;  // when the flight is climbed to its end
};

struct StairPlan {
  Flight flights[4];
  int climbed = 0;    // flights used, the last reaching the roof
  int lastSteps = 0;  // steps of the last flight
  float rise = 0.0f;
  float roof = 0.0f;  // the roof's top, the step after the last
  glm::vec2 openingLow{0.0f}, openingHigh{0.0f};  // local (x, z)
  glm::vec2 openingFrom{0.0f}, openingTo{0.0f};    // the lane's middle where it starts and ends
};

glm::vec2 Across(glm::vec2 direction) {
  return {-direction.y, direction.x};
}

// Plans the stair inside walls `width` along the door's face and `depth`
// through it, up to a roof slab on walls `height` high; false when it does
// not fit.
bool PlanStair(float width, float depth, float height, StairPlan* plan) {
  const float ui = width * 0.5f - kWallThickness, vi = depth * 0.5f - kWallThickness;
  const float half = kStairWidth * 0.5f;
  Flight* f = plan->flights;
  f[0] = {{-ui + half, vi - kStairEntry}, {0, -1}, 2.0f * vi - kStairEntry - kStairWidth};
  f[1] = {{-ui + kStairWidth, -vi + half}, {1, 0}, 2.0f * ui - 2.0f * kStairWidth};
  f[2] = {{ui - half, -vi + kStairWidth}, {0, 1}, 2.0f * vi - 2.0f * kStairWidth};
  f[3] = {{ui - kStairWidth, vi - half}, {-1, 0}, 2.0f * ui - 2.0f * kStairWidth};
  for (Flight& flight : plan->flights) {
    flight.steps = int(flight.length / kTread);
    if (flight.steps < 1) return false;
  }
  // The roof is the last step; each landing is a step of its own.
  const float top = height + kRoofSlab;
  for (int rises = int(std::ceil(top / kMaxRise)); top / float(rises) >= kMinRise; ++rises) {
    const float rise = top / float(rises);
    int below = 0;
    for (int n = 0; n < 4; ++n) {
      const int last = rises - 1 - below;
      // Under the ceiling until the flight's first step, with head room.
      if (last >= 1 && last <= f[n].steps && float(last) * rise >= kHeadRoom + kRoofSlab) {
        plan->climbed = n + 1;
        plan->lastSteps = last;
        plan->rise = rise;
        plan->roof = top;
        // The opening, over the steps whose head room the ceiling would take.
        const Flight& up = f[n];
        const float tread = up.length / float(up.steps);
        int first = 0;
        while (top - float(last - first) * rise + kHeadRoom <= height) ++first;
        const glm::vec2 from = up.start + up.direction * (tread * float(first - 1));
        const glm::vec2 to = up.start + up.direction * (tread * float(last));
        const glm::vec2 across = Across(up.direction) * half;
        plan->openingFrom = from, plan->openingTo = to;
        plan->openingLow = glm::min(glm::min(from - across, from + across),
                                    glm::min(to - across, to + across));
        plan->openingHigh = glm::max(glm::max(from - across, from + across),
                                     glm::max(to - across, to + across));
        return true;
      }
      below += f[n].steps + 1;
    }
  }
  return false;
}

// A flight of `count` steps, the first `base` rises up: each step's top,
// front and open side drawn, and a sloping underside; each step blocks. Low
// steps stand on the floor, so that nobody walks in under them; a
// balustrade along the open side keeps the climber from stepping off.
void AddFlight(Scenery& s, const DoorFrame& frame, const Flight& flight, int count, int base,
               float rise, const Paint& tread_paint, const Paint& body) {
  const float tread = flight.length / float(flight.steps);
  // Across the lane, from the wall to the open side towards the middle of the room.
  glm::vec2 across = Across(flight.direction) * (kStairWidth * 0.5f);
  if (glm::dot(across, flight.start) > 0.0f) across = -across;
  const glm::vec2 inward = across * (kBalustrade.x / glm::length(across));
  const glm::vec3 up(0, 1, 0), open_side(across.x, 0, across.y);
  const glm::vec3 down_the_stair(-flight.direction.x, 0, -flight.direction.y);
  const float depth = rise + 0.15f;  // of a step's box, below its top, unless on the floor
  auto point = [](glm::vec2 p, float y) { return glm::vec3(p.x, y, p.y); };
  const float slope = rise / tread;
  // The underside runs under the back edges of the steps' boxes.
  auto under = [&](float along) {
    return float(base) * rise + rise - depth + (along - tread) * slope;
  };
  auto top_of = [&](int j) { return float(base + j + 1) * rise; };
  auto on_floor = [&](int j) { return top_of(j) - depth < kSolidUnder; };
  auto at = [&](float along) { return flight.start + flight.direction * along; };
  ls::MeshData& m = s.mesh;
  int floating = count;  // the first step clear of the floor
  for (int j = 0; j < count; ++j) {
    const float top = top_of(j);
    const bool standing = on_floor(j);
    if (!standing && floating == count) floating = j;
    const glm::vec2 front = at(tread * float(j)), back = at(tread * float(j + 1));
    // Corners named from the wall (l) to the open side (r).
    const glm::vec2 fl = front - across, fr = front + across;
    const glm::vec2 bl = back - across, br = back + across;
    FrameQuad(m, frame, point(fl, top), point(fr, top), point(br, top), point(bl, top), up,
              tread_paint);
    FrameQuad(m, frame, point(fl, top - rise), point(fr, top - rise), point(fr, top),
              point(fl, top), down_the_stair, body);
    FrameQuad(m, frame, point(fr, standing ? 0.0f : under(tread * float(j))),
              point(br, standing ? 0.0f : under(tread * float(j + 1))), point(br, top),
              point(fr, top), open_side, body);
    const glm::vec2 low = glm::min(glm::min(fl, fr), glm::min(bl, br));
    const glm::vec2 high = glm::max(glm::max(fl, fr), glm::max(bl, br));
    const float bottom = standing ? 0.0f : top - depth;
    s.solids.push_back({frame.At(point((low + high) * 0.5f, (top + bottom) * 0.5f)),
                        frame.Extent({high.x - low.x, top - bottom, high.y - low.y}), 0.0f});
    // The balustrade's part over this step.
    const glm::vec2 a = glm::min(fr - inward, br), b = glm::max(fr - inward, br);
    s.solids.push_back({frame.At(point((a + b) * 0.5f, top + kBalustrade.y * 0.5f)),
                        frame.Extent({b.x - a.x, kBalustrade.y, b.y - a.y}), 0.0f});
  }
  const glm::vec2 end = at(tread * float(count));
  if (floating < count) {
    const float from = tread * float(floating);
    if (floating > 0)  // the back of the steps standing on the floor
      FrameQuad(m, frame, point(at(from) - across, 0.0f), point(at(from) + across, 0.0f),
                point(at(from) + across, under(from)), point(at(from) - across, under(from)),
                -down_the_stair, body);
    FrameQuad(m, frame, point(at(from) + across, under(from)),
              point(at(from) - across, under(from)), point(end - across, under(tread * float(count))),
              point(end + across, under(tread * float(count))), -up, body);
  }
  // The balustrade: a wall on the open edge sloping with the steps' noses,
  // its two faces (from a step down, inside the steps) and its top; its
  // outer face a hair out from the steps' sides.
  const glm::vec2 off = inward * 0.1f;
  const glm::vec2 outer = flight.start + across + off, inner = flight.start + across - inward;
  const glm::vec2 outer_end = end + across + off, inner_end = end + across - inward;
  const float y0 = top_of(0) - rise, y1 = top_of(count - 1), h = kBalustrade.y + rise;
  const Paint rail = Of({0.46f, 0.44f, 0.41f}, 0.4f);
  FrameQuad(m, frame, point(outer, y0), point(outer_end, y1), point(outer_end, y1 + h),
            point(outer, y0 + h), open_side, rail);
  FrameQuad(m, frame, point(inner, y0), point(inner_end, y1), point(inner_end, y1 + h),
            point(inner, y0 + h), -open_side, rail);
  FrameQuad(m, frame, point(outer, y0 + h), point(outer_end, y1 + h), point(inner_end, y1 + h),
            point(inner, y0 + h), up, rail);
}

// The stair, its landings and the opening it comes up through.
void AddStair(Scenery& s, const DoorFrame& frame, const StairPlan& plan) {
  // Lit only by what comes in at the door, the stair glows a little, as
  // light thrown about a hall would show it.
  const Paint tread = Of({0.6f, 0.57f, 0.53f}, 0.5f, 0.1f),
              body = Of({0.5f, 0.48f, 0.45f}, 0.4f, 0.1f);
  int base = 0;
  for (int n = 0; n < plan.climbed; ++n) {
    const Flight& flight = plan.flights[n];
    const bool last = n + 1 == plan.climbed;
    const int count = last ? plan.lastSteps : flight.steps;
    AddFlight(s, frame, flight, count, base, plan.rise, tread, body);
    base += count;
    if (last) break;
    // The landing in the corner the flight ends in, one step up.
    const glm::vec2 end = flight.start + flight.direction * flight.length;
    const glm::vec2 a = end - Across(flight.direction) * (kStairWidth * 0.5f);
    const glm::vec2 b = end + Across(flight.direction) * (kStairWidth * 0.5f) +
                        flight.direction * kStairWidth;
    const float top = float(++base) * plan.rise;
    const glm::vec2 low = glm::min(a, b), high = glm::max(a, b);
    FrameBox(s, frame, {low.x, top - 0.45f, low.y}, {high.x, top, high.y}, tread, true);
  }
  // On the roof a rail guards the opening, but for where the stair comes out.
  const Flight& up = plan.flights[plan.climbed - 1];
  glm::vec2 across = Across(up.direction) * (kStairWidth * 0.5f);
  if (glm::dot(across, up.start) > 0.0f) across = -across;
  const glm::vec2 out = across * (kBalustrade.x / glm::length(across));
  const glm::vec2 back = plan.openingFrom - up.direction * kBalustrade.x;
  const Paint rail = Of({0.46f, 0.44f, 0.41f}, 0.4f);
  const float y0 = plan.roof, y1 = plan.roof + 1.0f;
  auto guard = [&](glm::vec2 a, glm::vec2 b) {
    const glm::vec2 low = glm::min(a, b), high = glm::max(a, b);
    FrameBox(s, frame, {low.x, y0, low.y}, {high.x, y1, high.y}, rail, true);
  };
  guard(back - across, plan.openingFrom + across + out);
  guard(back + across, plan.openingTo + across + out);
}

// The walls of an enterable building round a doorway in the middle of the
// door's face, the floor and the inner walls' plaster.
void AddShell(Scenery& s, const DoorFrame& f, float width, float depth, float height,
              const Style& style) {
  const float t = kWallThickness, hw = width * 0.5f, hd = depth * 0.5f;
  const float door = style.doorWidth * 0.5f, lintel = style.doorHeight;
  const Paint wall = Of(style.wall, 0.7f), trim = Of(style.trim, 0.8f);
  FrameBox(s, f, {-hw, 0, -hd}, {hw, height, -hd + t}, wall, true);
  FrameBox(s, f, {-hw, 0, -hd + t}, {-hw + t, height, hd - t}, wall, true);
  FrameBox(s, f, {hw - t, 0, -hd + t}, {hw, height, hd - t}, wall, true);
  FrameBox(s, f, {-hw, 0, hd - t}, {-door, height, hd}, wall, true);
  FrameBox(s, f, {door, 0, hd - t}, {hw, height, hd}, wall, true);
  FrameBox(s, f, {-door, lintel, hd - t}, {door, height, hd}, wall, true);
  // The plinth, outside the walls and open at the doorway.
  const float p = 0.08f, ph = 0.6f;
  FrameBox(s, f, {-hw - p, 0, -hd - p}, {hw + p, ph, -hd + t}, trim, false);
  FrameBox(s, f, {-hw - p, 0, -hd + t}, {-hw + t, ph, hd - t}, trim, false);
  FrameBox(s, f, {hw - t, 0, -hd + t}, {hw + p, ph, hd - t}, trim, false);
  FrameBox(s, f, {-hw - p, 0, hd - t}, {-door, ph, hd + p}, trim, false);
  FrameBox(s, f, {door, 0, hd - t}, {hw + p, ph, hd + p}, trim, false);
  // The floor, reaching out through the doorway.
  const Paint floor = Of({0.52f, 0.5f, 0.46f}, 0.5f, 0.08f);
  FrameBox(s, f, {-hw + t, -0.3f, -hd + t}, {hw - t, 0.02f, hd}, floor, true);
  // Plain pale plaster on the inner walls, a hair inside them; it glows a
  // little, so that the hall is not black away from its doorway.
  const Paint plaster = Of(glm::mix(style.wall, glm::vec3(0.9f, 0.88f, 0.83f), 0.7f), 0.2f, 0.12f);
  const float x = hw - t - 0.01f, z = hd - t - 0.01f, y = height;
  ls::MeshData& m = s.mesh;
  const glm::vec3 in_x(1, 0, 0), in_z(0, 0, 1);
  FrameQuad(m, f, {-x, 0, -z}, {x, 0, -z}, {x, y, -z}, {-x, y, -z}, in_z, plaster);  // back
  FrameQuad(m, f, {-x, 0, z}, {-x, 0, -z}, {-x, y, -z}, {-x, y, z}, in_x, plaster);  // sides
  FrameQuad(m, f, {x, 0, -z}, {x, 0, z}, {x, y, z}, {x, y, -z}, -in_x, plaster);
  FrameQuad(m, f, {-door, 0, z}, {-x, 0, z}, {-x, y, z}, {-door, y, z}, -in_z, plaster);  // front
  FrameQuad(m, f, {x, 0, z}, {door, 0, z}, {door, y, z}, {x, y, z}, -in_z, plaster);
  FrameQuad(m, f, {door, lintel, z}, {-door, lintel, z}, {-door, y, z}, {door, y, z}, -in_z,
            plaster);
}

// Walls, windows, door and roof over a footprint from `base` (the middle of
// its ground floor) up `height`. An enterable one has a doorway, a stair
// inside and a flat roof to stand on, and adds its own solid boxes. True
// when the building was made open.
bool AddHouse(Scenery& s, glm::vec3 base, glm::vec3 size, glm::vec3 facing, PlaceKind kind,
              uint32_t seed, float sunk, bool enterable = false) {
  Dice dice(seed);
  Style style = StyleOf(kind, dice);
  ls::MeshData& m = s.mesh;

  // The door's face: the one most turned towards `facing`.
  const glm::vec3 normals[4] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
  int door_face = 0;
  for (int f = 1; f < 4; ++f)
    if (glm::dot(normals[f], facing) > glm::dot(normals[door_face], facing)) door_face = f;
  const glm::vec3 out = normals[door_face];
  const DoorFrame frame{base, out, {out.z, 0.0f, -out.x}};
  const float face_width = std::fabs(out.x) > 0.5f ? size.z : size.x;
  const float face_depth = std::fabs(out.x) > 0.5f ? size.x : size.z;
  StairPlan stair;
  if (enterable && !PlanStair(face_width, face_depth, size.y, &stair)) enterable = false;
  if (enterable) {
    // A doorway wide and high enough to walk through, under a roof to stand on.
    style.roofKind = RoofKind::Flat;
    style.doorWidth = std::max(style.doorWidth, 1.8f);
    style.doorHeight = std::max(style.doorHeight, 2.3f);
    AddShell(s, frame, face_width, face_depth, size.y, style);
    AddStair(s, frame, stair);
  } else {
    const glm::vec3 center = base + glm::vec3(0, (size.y - sunk) * 0.5f, 0);
    m.AddBox(center, glm::vec3(size.x, size.y + sunk, size.z), 0.0f, Of(style.wall, 0.7f));
    // A plinth.
    m.AddBox(base + glm::vec3(0, 0.3f - sunk * 0.5f, 0),
             glm::vec3(size.x + 0.16f, 0.6f + sunk, size.z + 0.16f), 0.0f, Of(style.trim, 0.8f));
  }
  // Bands between floors; round an enterable building's walls, not through its hall.
  const int floors = std::max(1, int(std::round(size.y / style.storey)));
  const float storey = size.y / float(floors);
  if (style.floorBands)
    for (int f = 1; f < floors; ++f) {
      const float y = storey * float(f);
      if (!enterable) {
        m.AddBox(base + glm::vec3(0, y, 0), glm::vec3(size.x + 0.12f, 0.16f, size.z + 0.12f),
                 0.0f, Of(style.trim, 0.4f));
        continue;
      }
      // Each side's face, top and underside; the rest is in the wall.
      const Paint band = Of(style.trim, 0.4f);
      const float lo = y - 0.08f, hi = y + 0.08f;
      for (int f = 0; f < 4; ++f) {
        const glm::vec3 n = normals[f], t(n.z, 0.0f, -n.x);
        const float half = (std::fabs(n.x) > 0.5f ? size.z : size.x) * 0.5f + 0.06f;
        const glm::vec3 wall = base + n * ((std::fabs(n.x) > 0.5f ? size.x : size.z) * 0.5f);
        const glm::vec3 face = wall + n * 0.06f, l = -t * half, r = t * half;
        const glm::vec3 ylo(0, lo, 0), yhi(0, hi, 0);
        m.AddQuad(face + l + ylo, face + r + ylo, face + r + yhi, face + l + yhi, band);
        m.AddQuad(face + l + yhi, face + r + yhi, wall + r + yhi, wall + l + yhi, band);
        m.AddQuad(wall + l + ylo, wall + r + ylo, face + r + ylo, face + l + ylo, band);
      }
    }

  const Paint glass = Of({0.16f, 0.19f, 0.24f}, 0.1f);
  for (int f = 0; f < 4; ++f) {
    const glm::vec3 n = normals[f];
    const float width = std::fabs(n.x) > 0.5f ? size.z : size.x;
    const float half_depth = std::fabs(n.x) > 0.5f ? size.x * 0.5f : size.z * 0.5f;
    const glm::vec3 face = base + n * half_depth;
    const int count = std::max(1, int((width - 1.0f) / style.windowSpacing));
    const float step = width / float(count);
    for (int floor = 0; floor < floors; ++floor) {
      const float sill = storey * float(floor) + storey * 0.38f;
      for (int k = 0; k < count; ++k) {
        const float along = -width * 0.5f + step * (float(k) + 0.5f);
        if (floor == 0 && f == door_face && std::fabs(along) < style.doorWidth) continue;
        const bool lit = s.night && dice.Next() < 0.35f;
        const Paint pane = lit ? Of({1.0f, 0.78f, 0.45f}, 0.05f, 0.9f) : glass;
        OnFaceFlat(m, face, n, along, sill + style.windowHeight * 0.5f, style.windowWidth,
                   style.windowHeight, 0.03f, pane);
        OnFaceFlat(m, face, n, along, sill - 0.05f, style.windowWidth + 0.25f, 0.12f, 0.04f,
                   Of(style.trim, 0.4f));
        if (style.shutters)
          for (float side : {-1.0f, 1.0f})
            OnFaceFlat(m, face, n, along + side * (style.windowWidth * 0.5f + 0.25f),
                       sill + style.windowHeight * 0.5f, 0.45f, style.windowHeight, 0.04f,
                       Of(style.shutter, 0.5f));
      }
    }
    if (f == door_face) {
      if (!enterable)
        OnFaceFlat(m, face, n, 0.0f, style.doorHeight * 0.5f, style.doorWidth, style.doorHeight,
                   0.03f, Of(style.door, 0.6f));
      OnFace(m, face, n, 0.0f, style.doorHeight + 0.12f, {style.doorWidth + 0.5f, 0.14f, 0.7f},
             0.3f, Of(style.trim, 0.4f));
      if (s.night) {
        OnFace(m, face, n, style.doorWidth * 0.5f + 0.4f, style.doorHeight - 0.1f,
               {0.22f, 0.22f, 0.22f}, 0.15f, Of({1.0f, 0.85f, 0.6f}, 0.0f, 1.0f));
        s.lamps.push_back(
            {face + n * 1.2f + glm::vec3(0, style.doorHeight, 0), {1.0f, 0.72f, 0.4f}, 9.0f});
      }
    }
  }
  if (!enterable) {
    AddRoof(s, style, base + glm::vec3(0, size.y, 0), {size.x, size.z}, dice, kind);
    return false;
  }
  const glm::vec3 a = frame.At({stair.openingLow.x, 0, stair.openingLow.y});
  const glm::vec3 b = frame.At({stair.openingHigh.x, 0, stair.openingHigh.y});
  const Stairway stairway{{std::min(a.x, b.x), std::min(a.z, b.z)},
                          {std::max(a.x, b.x), std::max(a.z, b.z)}};
  AddRoof(s, style, base + glm::vec3(0, size.y, 0), {size.x, size.z}, dice, kind, &stairway);
  return true;
}

void AddWheels(ls::MeshData& m, glm::vec3 base, float yaw, float length, float width) {
  const glm::mat4 turn =
      glm::rotate(glm::translate(glm::mat4(1.0f), base), glm::radians(yaw), glm::vec3(0, 1, 0));
  for (float x : {-0.33f, 0.33f})
    for (float z : {-0.5f, 0.5f}) {
      const glm::vec3 at(turn * glm::vec4(x * length, 0.36f, z * width, 1.0f));
      m.AddBox(at, {0.72f, 0.72f, 0.28f}, yaw, Of({0.08f, 0.08f, 0.08f}, 0.2f));
    }
}

glm::vec3 Offset(glm::vec3 base, float yaw, glm::vec3 local) {
  const float a = glm::radians(yaw);
  return base + glm::vec3(local.x * std::cos(a) + local.z * std::sin(a), local.y,
                          -local.x * std::sin(a) + local.z * std::cos(a));
}

}  // namespace

void AddBuilding(Scenery& s, const Block& block, PlaceKind kind, uint32_t seed, glm::vec3 facing) {
  const glm::vec3 base = block.position - glm::vec3(0, block.size.y * 0.5f, 0);
  if (!AddHouse(s, base, block.size, facing, kind, seed, 0.0f, block.enterable) && block.enterable)
    s.solids.push_back({block.position, block.size, 0.0f});  // closed after all: it blocks whole
}

void AddBackdropBuilding(Scenery& s, glm::vec3 base, glm::vec3 size, float yaw, PlaceKind kind,
                         uint32_t seed, float ground) {
  (void)yaw;  // backdrop buildings stand square to the field, as its blocks do
  const float sunk = std::max(0.0f, base.y - ground) + 0.5f;
  AddHouse(s, base, size, glm::vec3(0, 0, -1), kind, seed, sunk);
  s.solids.push_back({base + glm::vec3(0, (size.y - sunk) * 0.5f, 0),
                      glm::vec3(size.x, size.y + sunk, size.z), 0.0f});
}

void AddCover(Scenery& s, CoverKind kind, glm::vec3 base, float yaw, uint32_t seed) {
  ls::MeshData& m = s.mesh;
  Dice dice(seed);
  auto solid = [&](glm::vec3 local_center, glm::vec3 size) {
    s.solids.push_back({Offset(base, yaw, local_center), size, yaw});
  };
  auto box = [&](glm::vec3 local_center, glm::vec3 size, const Paint& paint, float turn = 0.0f) {
    m.AddBox(Offset(base, yaw, local_center), size, yaw + turn, paint);
  };
  switch (kind) {
    case CoverKind::Crate:
    case CoverKind::CrateStack: {
      const glm::vec3 wood = glm::vec3(0.56f, 0.41f, 0.24f) * dice.Range(0.85f, 1.1f);
      auto crate = [&](glm::vec3 at, float e, float turn) {
        box(at + glm::vec3(0, e * 0.5f, 0), glm::vec3(e), Of(wood, 0.9f), turn);
        box(at + glm::vec3(0, e * 0.5f, 0), glm::vec3(e + 0.04f, e * 0.14f, e + 0.04f),
            Of(wood * 0.7f, 0.6f), turn);
        box(at + glm::vec3(0, e * 0.93f, 0), glm::vec3(e + 0.04f, e * 0.14f, e + 0.04f),
            Of(wood * 0.7f, 0.6f), turn);
      };
      crate({0, 0, 0}, 1.2f, 0.0f);
      if (kind == CoverKind::CrateStack) {
        crate({1.3f, 0, 0.1f}, 1.1f, 8.0f);
        crate({0.6f, 1.2f, 0}, 1.0f, -12.0f);
        solid({0.65f, 1.1f, 0}, {2.5f, 2.2f, 1.3f});
      } else {
        solid({0, 0.6f, 0}, {1.2f, 1.2f, 1.2f});
      }
      break;
    }
    case CoverKind::Sandbags: {
      const Paint bag = Of({0.62f, 0.56f, 0.4f}, 0.9f);
      for (int layer = 0; layer < 3; ++layer)
        for (int b = 0; b < 5; ++b) {
          const float x = -1.2f + 0.6f * float(b) + (layer % 2 ? 0.3f : 0.0f);
          if (layer % 2 && b == 4) continue;
          m.AddBlob(Offset(base, yaw, {x, 0.16f + 0.3f * float(layer), 0}), {0.34f, 0.17f, 0.26f},
                    seed + uint32_t(layer * 7 + b), bag, 3, 4);
        }
      solid({0, 0.45f, 0}, {2.8f, 0.9f, 0.6f});
      break;
    }
    case CoverKind::Barrel:
    case CoverKind::Barrels: {
      const int count = kind == CoverKind::Barrels ? 3 : 1;
      for (int b = 0; b < count; ++b) {
        const glm::vec3 color = [&] {
          switch (dice.Below(4)) {
            case 0:
              return glm::vec3(0.6f, 0.15f, 0.1f);
            case 1:
              return glm::vec3(0.15f, 0.3f, 0.55f);
            case 2:
              return glm::vec3(0.25f, 0.38f, 0.2f);
            default:
              return glm::vec3(0.45f, 0.45f, 0.42f);
          }
        }();
        const glm::vec3 at = Offset(base, yaw, {float(b % 2) * 0.65f, 0, float(b / 2) * 0.62f});
        m.AddCylinder(at, 0.3f, 0.3f, 0.92f, 10, Of(color, 0.5f));
        for (float ring : {0.22f, 0.66f})
          m.AddCylinder(at + glm::vec3(0, ring, 0), 0.315f, 0.315f, 0.05f, 10,
                        Of(color * 0.6f, 0.3f), false);
      }
      solid(count == 1 ? glm::vec3(0, 0.46f, 0) : glm::vec3(0.33f, 0.46f, 0.3f),
            count == 1 ? glm::vec3(0.6f, 0.92f, 0.6f) : glm::vec3(1.3f, 0.92f, 1.25f));
      break;
    }
    case CoverKind::Car: {
      const glm::vec3 paint = [&] {
        switch (dice.Below(5)) {
          case 0:
            return glm::vec3(0.7f, 0.1f, 0.08f);
          case 1:
            return glm::vec3(0.85f, 0.85f, 0.82f);
          case 2:
            return glm::vec3(0.15f, 0.25f, 0.45f);
          case 3:
            return glm::vec3(0.3f, 0.32f, 0.3f);
          default:
            return glm::vec3(0.75f, 0.65f, 0.3f);
        }
      }();
      box({0, 0.62f, 0}, {4.2f, 0.7f, 1.8f}, Of(paint, 0.2f));
      box({-0.2f, 1.25f, 0}, {2.2f, 0.62f, 1.62f}, Of({0.15f, 0.18f, 0.22f}, 0.1f));
      box({-0.2f, 1.58f, 0}, {2.0f, 0.06f, 1.5f}, Of(paint, 0.2f));
      box({2.11f, 0.7f, 0}, {0.04f, 0.18f, 1.4f},
          Of({0.9f, 0.9f, 0.8f}, 0.0f, s.night ? 1.0f : 0.2f));
      AddWheels(m, base, yaw, 4.2f, 1.8f);
      solid({0, 0.8f, 0}, {4.2f, 1.6f, 1.8f});
      break;
    }
    case CoverKind::Truck: {
      const glm::vec3 cab =
          dice.Next() < 0.5f ? glm::vec3(0.3f, 0.36f, 0.24f) : glm::vec3(0.55f, 0.52f, 0.45f);
      box({2.3f, 1.3f, 0}, {2.0f, 2.0f, 2.3f}, Of(cab, 0.3f));
      box({3.05f, 1.75f, 0}, {0.5f, 0.8f, 2.0f}, Of({0.15f, 0.18f, 0.22f}, 0.1f));
      box({-1.0f, 1.6f, 0}, {4.6f, 2.6f, 2.4f}, Of(cab * 0.9f, 0.6f));
      box({0.4f, 0.45f, 0}, {6.6f, 0.3f, 2.1f}, Of({0.12f, 0.12f, 0.12f}, 0.3f));
      AddWheels(m, base, yaw, 6.0f, 2.2f);
      solid({0.3f, 1.45f, 0}, {6.8f, 2.9f, 2.4f});
      break;
    }
    case CoverKind::Container: {
      const glm::vec3 color = [&] {
        switch (dice.Below(5)) {
          case 0:
            return glm::vec3(0.68f, 0.24f, 0.18f);
          case 1:
            return glm::vec3(0.2f, 0.38f, 0.58f);
          case 2:
            return glm::vec3(0.28f, 0.48f, 0.3f);
          case 3:
            return glm::vec3(0.8f, 0.58f, 0.18f);
          default:
            return glm::vec3(0.55f, 0.55f, 0.55f);
        }
      }();
      const bool stacked = dice.Next() < 0.4f;
      for (int level = 0; level < (stacked ? 2 : 1); ++level) {
        const glm::vec3 c = level == 0 ? color : glm::vec3(color.z, color.y, color.x);
        const float y = 1.3f + 2.6f * float(level);
        box({0, y, 0}, {6.06f, 2.6f, 2.44f}, Of(c, 0.5f), level ? 4.0f : 0.0f);
        for (int r = 0; r < 9; ++r)
          box({-2.7f + 0.675f * float(r), y, 0}, {0.12f, 2.5f, 2.5f}, Of(c * 0.8f, 0.3f),
              level ? 4.0f : 0.0f);
      }
      solid({0, stacked ? 2.6f : 1.3f, 0}, {6.1f, stacked ? 5.2f : 2.6f, 2.5f});
      break;
    }
    case CoverKind::Wall: {
      const glm::vec3 stone = glm::vec3(0.6f, 0.57f, 0.5f) * dice.Range(0.85f, 1.1f);
      box({0, 0.6f, 0}, {4.0f, 1.2f, 0.5f}, Of(stone, 1.0f));
      box({0, 1.27f, 0}, {4.1f, 0.14f, 0.6f}, Of(stone * 0.8f, 0.6f));
      solid({0, 0.67f, 0}, {4.1f, 1.34f, 0.6f});
      break;
    }
    case CoverKind::Barrier: {
      const Paint concrete = Of({0.7f, 0.69f, 0.65f}, 0.9f);
      box({0, 0.2f, 0}, {3.0f, 0.4f, 0.7f}, concrete);
      box({0, 0.62f, 0}, {3.0f, 0.5f, 0.32f}, concrete);
      box({0, 0.62f, 0.17f}, {0.5f, 0.3f, 0.01f}, Of({0.8f, 0.2f, 0.1f}, 0.2f));
      solid({0, 0.45f, 0}, {3.0f, 0.9f, 0.7f});
      break;
    }
    case CoverKind::HayBale: {
      const Paint hay = Of({0.78f, 0.66f, 0.32f}, 1.0f);
      m.AddCylinder(base, 0.7f, 0.7f, 1.1f, 10, hay);
      m.AddCylinder(Offset(base, yaw, {1.5f, 0, 0.2f}), 0.7f, 0.7f, 1.1f, 10, hay);
      solid({0.75f, 0.55f, 0.1f}, {2.9f, 1.1f, 1.5f});
      break;
    }
    case CoverKind::Tent: {
      const glm::vec3 canvas =
          dice.Next() < 0.5f ? glm::vec3(0.34f, 0.4f, 0.26f) : glm::vec3(0.6f, 0.55f, 0.42f);
      m.AddGableRoof(base, 3.6f, 2.8f, 1.9f, yaw, Of(canvas, 0.7f), Of(canvas * 0.8f, 0.7f));
      solid({0, 0.6f, 0}, {3.4f, 1.2f, 2.4f});
      break;
    }
  }
}

void AddTree(Scenery& s, PlaceKind kind, glm::vec3 base, uint32_t seed, bool solid) {
  ls::MeshData& m = s.mesh;
  Dice dice(seed);
  const float scale = dice.Range(0.75f, 1.35f);
  const Paint bark = Of(glm::vec3(0.36f, 0.26f, 0.17f) * dice.Range(0.8f, 1.1f), 0.8f);
  const bool conifer = kind == PlaceKind::ForestCamp || kind == PlaceKind::Quarry
                           ? dice.Next() < 0.75f
                           : dice.Next() < 0.2f;
  if (kind == PlaceKind::Desert) {
    // A palm: a tall thin trunk and a crown of fronds drooping from its top.
    const float height = 5.5f * scale;
    m.AddCylinder(base - glm::vec3(0, 0.3f, 0), 0.24f, 0.16f, height + 0.3f, 6, bark);
    const Paint frond = Of(glm::vec3(0.3f, 0.45f, 0.18f) * dice.Range(0.85f, 1.1f), 0.5f);
    const glm::vec3 top = base + glm::vec3(0, height, 0);
    for (int f = 0; f < 7; ++f) {
      glm::mat4 t = glm::translate(glm::mat4(1.0f), top);
      t = glm::rotate(t, glm::radians(float(f) * 51.4f + dice.Range(0, 20)), glm::vec3(0, 1, 0));
      t = glm::rotate(t, glm::radians(-dice.Range(18.0f, 32.0f)), glm::vec3(0, 0, 1));
      t = glm::translate(t, glm::vec3(1.5f * scale, 0, 0));
      m.AddBox(glm::scale(t, glm::vec3(3.0f * scale, 0.06f, 0.7f * scale)), frond);
    }
  } else if (conifer) {
    const float height = 7.0f * scale;
    m.AddCylinder(base - glm::vec3(0, 0.3f, 0), 0.2f * scale, 0.12f, height * 0.35f, 6, bark);
    const glm::vec3 green = glm::vec3(0.16f, 0.3f, 0.15f) * dice.Range(0.85f, 1.15f);
    for (int tier = 0; tier < 3; ++tier) {
      const float y = height * (0.22f + 0.24f * float(tier));
      const float r = 2.1f * scale * (1.0f - 0.27f * float(tier));
      m.AddCylinder(base + glm::vec3(0, y, 0), r, 0.0f, height * 0.42f, 8,
                    Of(green * (1.0f + 0.08f * float(tier)), 0.7f));
    }
  } else {
    const float height = 3.0f * scale;
    m.AddCylinder(base - glm::vec3(0, 0.3f, 0), 0.24f * scale, 0.16f * scale, height + 0.6f, 6,
                  bark);
    const glm::vec3 leaves =
        (kind == PlaceKind::Farm || kind == PlaceKind::Village ? glm::vec3(0.25f, 0.4f, 0.16f)
                                                               : glm::vec3(0.28f, 0.42f, 0.2f)) *
        dice.Range(0.8f, 1.15f);
    for (int b = 0; b < 2; ++b) {
      const glm::vec3 at =
          base + glm::vec3(dice.Range(-0.8f, 0.8f) * scale, height + dice.Range(0.4f, 1.6f) * scale,
                           dice.Range(-0.8f, 0.8f) * scale);
      m.AddBlob(at, glm::vec3(dice.Range(1.3f, 2.0f) * scale), seed + uint32_t(b),
                Of(leaves * (0.9f + 0.1f * float(b)), 0.8f));
    }
  }
  if (solid) s.solids.push_back({base + glm::vec3(0, 1.5f, 0), {0.5f, 3.0f, 0.5f}, 0.0f});
}

void AddRock(Scenery& s, glm::vec3 base, float size, uint32_t seed, bool solid) {
  Dice dice(seed);
  const glm::vec3 color = glm::vec3(0.5f, 0.48f, 0.44f) * dice.Range(0.75f, 1.15f);
  const glm::vec3 radii(size * dice.Range(0.9f, 1.3f), size * dice.Range(0.5f, 0.8f),
                        size * dice.Range(0.8f, 1.2f));
  s.mesh.AddBlob(base + glm::vec3(0, radii.y * 0.45f, 0), radii, seed, Of(color, 1.0f));
  if (solid)
    s.solids.push_back({base + glm::vec3(0, radii.y * 0.6f, 0),
                        glm::vec3(radii.x * 1.5f, radii.y * 1.2f, radii.z * 1.5f), 0.0f});
}

void AddLampPost(Scenery& s, glm::vec3 base) {
  ls::MeshData& m = s.mesh;
  const Paint iron = Of({0.18f, 0.18f, 0.2f}, 0.2f);
  m.AddCylinder(base, 0.09f, 0.07f, 4.6f, 6, iron);
  m.AddBox(base + glm::vec3(0.45f, 4.55f, 0), {0.9f, 0.08f, 0.08f}, 0.0f, iron);
  m.AddBox(base + glm::vec3(0.85f, 4.42f, 0), {0.34f, 0.18f, 0.26f}, 0.0f,
           Of({1.0f, 0.86f, 0.6f}, 0.0f, s.night ? 1.0f : 0.0f));
  if (s.night) s.lamps.push_back({base + glm::vec3(0.85f, 4.1f, 0), {1.0f, 0.8f, 0.5f}, 18.0f});
}

std::vector<CoverKind> CoverOf(PlaceKind kind) {
  using C = CoverKind;
  switch (kind) {
    case PlaceKind::Port:
      return {C::Container, C::Container, C::CrateStack, C::Barrels, C::Truck};
    case PlaceKind::Compound:
      return {C::Sandbags, C::Sandbags, C::Barrier, C::Barrels, C::Truck, C::CrateStack};
    case PlaceKind::CityBlock:
      return {C::Car, C::Car, C::Barrier, C::Barrel, C::Truck};
    case PlaceKind::Farm:
      return {C::HayBale, C::HayBale, C::Wall, C::Crate, C::Truck};
    case PlaceKind::Quarry:
      return {C::Truck, C::Barrels, C::CrateStack, C::Barrier};
    case PlaceKind::Desert:
      return {C::Sandbags, C::Wall, C::Barrels, C::Truck, C::Crate};
    case PlaceKind::ForestCamp:
      return {C::Tent, C::Tent, C::CrateStack, C::Barrels, C::Sandbags};
    case PlaceKind::Village:
    default:
      return {C::Wall, C::Wall, C::Crate, C::Car, C::Barrels, C::Sandbags};
  }
}

}  // namespace content::world
