#include "content/world/Buildings.h"

#include <algorithm>
#include <cmath>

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

void AddRoof(Scenery& s, const Style& style, glm::vec3 top_center, glm::vec2 footprint, Dice& dice,
             PlaceKind kind) {
  ls::MeshData& m = s.mesh;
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
      m.AddBox(top_center + glm::vec3(0, 0.12f, 0),
               glm::vec3(footprint.x + 0.2f, 0.24f, footprint.y + 0.2f), 0.0f,
               Of(style.roof, 0.7f));
      const float h = 0.7f, t = 0.25f;
      const glm::vec3 base = top_center + glm::vec3(0, 0.24f + h * 0.5f, 0);
      m.AddBox(base + glm::vec3(0, 0, footprint.y * 0.5f), {footprint.x + 0.2f, h, t}, 0.0f,
               Of(style.trim));
      m.AddBox(base - glm::vec3(0, 0, footprint.y * 0.5f), {footprint.x + 0.2f, h, t}, 0.0f,
               Of(style.trim));
      m.AddBox(base + glm::vec3(footprint.x * 0.5f, 0, 0), {t, h, footprint.y + 0.2f}, 0.0f,
               Of(style.trim));
      m.AddBox(base - glm::vec3(footprint.x * 0.5f, 0, 0), {t, h, footprint.y + 0.2f}, 0.0f,
               Of(style.trim));
      if (kind == PlaceKind::CityBlock) {
        // Machinery and a water tank on the roof.
        m.AddBox(top_center + glm::vec3(-footprint.x * 0.2f, 0.8f, footprint.y * 0.15f),
                 {1.4f, 1.1f, 1.0f}, 0.0f, Of({0.6f, 0.6f, 0.62f}, 0.3f));
        m.AddCylinder(top_center + glm::vec3(footprint.x * 0.22f, 0.24f, -footprint.y * 0.2f), 0.9f,
                      0.9f, 1.8f, 10, Of({0.45f, 0.38f, 0.3f}, 0.7f));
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

// Walls, windows, door and roof over a footprint from `base` (the middle of
// its ground floor) up `height`.
void AddHouse(Scenery& s, glm::vec3 base, glm::vec3 size, glm::vec3 facing, PlaceKind kind,
              uint32_t seed, float sunk) {
  Dice dice(seed);
  const Style style = StyleOf(kind, dice);
  ls::MeshData& m = s.mesh;
  const glm::vec3 center = base + glm::vec3(0, (size.y - sunk) * 0.5f, 0);
  m.AddBox(center, glm::vec3(size.x, size.y + sunk, size.z), 0.0f, Of(style.wall, 0.7f));
  // A plinth, and bands between floors.
  m.AddBox(base + glm::vec3(0, 0.3f - sunk * 0.5f, 0),
           glm::vec3(size.x + 0.16f, 0.6f + sunk, size.z + 0.16f), 0.0f, Of(style.trim, 0.8f));
  const int floors = std::max(1, int(std::round(size.y / style.storey)));
  const float storey = size.y / float(floors);
  if (style.floorBands)
    for (int f = 1; f < floors; ++f)
      m.AddBox(base + glm::vec3(0, storey * float(f), 0),
               glm::vec3(size.x + 0.12f, 0.16f, size.z + 0.12f), 0.0f, Of(style.trim, 0.4f));

  // The door's face: the one most turned towards `facing`.
  const glm::vec3 normals[4] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
  int door_face = 0;
  for (int f = 1; f < 4; ++f)
    if (glm::dot(normals[f], facing) > glm::dot(normals[door_face], facing)) door_face = f;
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
  AddRoof(s, style, base + glm::vec3(0, size.y, 0), {size.x, size.z}, dice, kind);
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
  AddHouse(s, base, block.size, facing, kind, seed, 0.0f);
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
