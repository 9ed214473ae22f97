#include "engine/backend/sdl/Panorama.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/backend/sdl/GlProgram.h"

namespace ls {
namespace {

// The faces' covered cells as quads on a box about the eye, each corner with
// its direction out of the eye (on the face's plane, one metre along its
// axis), where it lies on the face's picture and which face that is. `along` is that direction
// as the view takes it, so that a pixel finds the view's depth of the point
// its face's depth says lies along it.
const char* kShowVertex = R"(
layout(location = 0) in vec3 direction;
layout(location = 1) in vec3 onFace;
uniform mat4 viewProjection;
uniform vec3 eye;
out vec3 texel;
out vec4 along;
void main() {
  texel = onFace;
  along = viewProjection * vec4(direction, 0.0);
  vec4 at = viewProjection * vec4(eye + direction, 1.0);
  gl_Position = at.xyww;
})";

// Each texel of a face as one pair: its colour and cover in four bytes, and
// how far along the face's axis its point lies. Software GL takes a texel
// so, unfiltered, for a fraction of a filtered colour and a depth apart.
const char* kPackVertex = R"(
layout(location = 0) in vec2 corner;
void main() { gl_Position = vec4(corner, 0.0, 1.0); })";

const char* kPackFragment = R"(
uniform sampler2D colors;
uniform sampler2D depths;
uniform vec2 nearFar;
out uvec2 pair;
void main() {
  ivec2 at = ivec2(gl_FragCoord.xy);
  uvec4 c = uvec4(texelFetch(colors, at, 0) * 255.0 + 0.5);
  float n = nearFar.x, f = nearFar.y;
  float z = 2.0 * texelFetch(depths, at, 0).r - 1.0;
  pair = uvec2(c.r | (c.g << 8) | (c.b << 16) | (c.a << 24),
                 floatBitsToUint(2.0 * n * f / (f + n - z * (f - n))));
})";

// The face's colour where it holds anything, at the depth the view gives
// the point that lies that far along the face's axis.
const char* kShowFragment = R"(
in vec3 texel;
in vec4 along;
uniform usampler2DArray faces;
uniform int side;
uniform vec4 eyeSeen;  // the eye through the view-projection
uniform float depthLow;
out vec4 fragment;
void main() {
  ivec2 at = min(ivec2(texel.xy * float(side)), ivec2(side - 1));
  uvec2 p = texelFetch(faces, ivec3(at, int(texel.z + 0.5)), 0).xy;
  if (p.x < 0x80000000u) discard;
  vec4 seen = eyeSeen + along * uintBitsToFloat(p.y);
  gl_FragDepth = depthLow + (1.0 - depthLow) * clamp(seen.z / seen.w * 0.5 + 0.5, 0.0, 1.0);
  fragment = vec4(vec3(p.x & 255u, (p.x >> 8) & 255u, (p.x >> 16) & 255u) / 255.0, 1.0);
})";

// Looking along each face's axis with GL's up for it.
const glm::vec3 kAxes[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
const glm::vec3 kUps[6] = {{0, -1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}, {0, -1, 0}, {0, -1, 0}};
// Which way each face's picture runs across (s) and up (t), as GL's cube maps run.
const glm::vec3 kAcross[6] = {{0, 0, -1}, {0, 0, 1}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {-1, 0, 0}};
const glm::vec3 kUpFace[6] = {{0, -1, 0}, {0, -1, 0}, {0, 0, 1},
                              {0, 0, -1}, {0, -1, 0}, {0, -1, 0}};

// Storage for `layers` of `side` texels square (none at 0), read texel by
// texel; one layer is a plain picture.
void Storage(unsigned texture, int internal_format, unsigned format, unsigned type, int side,
             int layers) {
  const GLenum target = layers > 1 ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D;
  glBindTexture(target, texture);
  if (layers > 1)
    glTexImage3D(target, 0, internal_format, side, side, side > 0 ? layers : 0, 0, format, type,
                 nullptr);
  else
    glTexImage2D(target, 0, internal_format, side, side, 0, format, type, nullptr);
  glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(target, GL_TEXTURE_MAX_LEVEL, 0);
  glBindTexture(target, 0);
}

}  // namespace

Panorama::Panorama() {
  program_ = LinkProgram(kShowVertex, kShowFragment, &error_);
  glUseProgram(program_);
  glUniform1i(glGetUniformLocation(program_, "faces"), 2);
  packProgram_ = LinkProgram(kPackVertex, kPackFragment, &error_);
  glUseProgram(packProgram_);
  glUniform1i(glGetUniformLocation(packProgram_, "colors"), 2);
  glUniform1i(glGetUniformLocation(packProgram_, "depths"), 3);
  glUseProgram(0);
  glGenTextures(1, &colors_);
  glGenTextures(1, &depths_);
  glGenTextures(2, packed_);
  glGenFramebuffers(1, &framebuffer_);
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &corners_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, corners_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                        reinterpret_cast<const void*>(3 * sizeof(float)));
  unsigned pack_corners = 0;
  glGenVertexArrays(1, &packVao_);
  glBindVertexArray(packVao_);
  glGenBuffers(1, &pack_corners);
  glBindBuffer(GL_ARRAY_BUFFER, pack_corners);
  const float triangle[6] = {-1, -1, 3, -1, -1, 3};
  glBufferData(GL_ARRAY_BUFFER, sizeof triangle, triangle, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glBindVertexArray(0);
  glDeleteBuffers(1, &pack_corners);  // its vertex array keeps it
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest_);
  // Copies of cube faces need image copies; without them the cube is not used.
  if (epoxy_gl_version() < 43 && !epoxy_has_gl_extension("GL_ARB_copy_image")) largest_ = 0;
  ok_ = error_.empty();
}

Panorama::~Panorama() {
  glDeleteTextures(1, &colors_);
  glDeleteTextures(1, &depths_);
  glDeleteTextures(2, packed_);
  glDeleteVertexArrays(1, &packVao_);
  glDeleteProgram(packProgram_);
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteVertexArrays(1, &vao_);
  glDeleteBuffers(1, &corners_);
  glDeleteProgram(program_);
}

int Panorama::FaceFor(int height, float fieldOfView, int largest) {
  if (height <= 0) return 0;
  // A face spans tangents -1 to 1; the view spans its half-angle's tangent
  // either side of the middle in `height` pixels. Faces in steps of 64.
  const float view = std::tan(glm::radians(std::clamp(fieldOfView, 1.0f, 170.0f)) * 0.5f);
  const int face = int(std::ceil(float(height) / view / 64.0f)) * 64;
  return face <= largest ? face : 0;
}

Panorama::Use Panorama::Consider(size_t key, int face) {
  if (!ok_ || face <= 0) {
    steady_ = 0;
    StopBuilding();
    return Use::Direct;
  }
  if (holds_ && key == shown_ && face == face_) return Use::Show;
  steady_ = key == candidate_ ? steady_ + 1 : 1;
  candidate_ = key;
  if (steady_ < kSteadyFrames) {
    StopBuilding();
    return Use::Direct;
  }
  if (!building_) StartBuilding(key, face);
  return Use::DrawFace;
}

// The faces are drawn one a frame into colors_ and depths_, packed into
// packed_[0] and copied to packed_[1]'s layer for the face, which is
// shown: see DrawnTexture. What they are drawn into lives only while the
// panorama is built.
void Panorama::StartBuilding(size_t key, int face) {
  if (face != face_) {
    Storage(packed_[1], GL_RG32UI, GL_RG_INTEGER, GL_UNSIGNED_INT, face, 6);
    face_ = face;
  }
  Storage(colors_, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, face, 1);
  Storage(depths_, GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, face, 1);
  Storage(packed_[0], GL_RG32UI, GL_RG_INTEGER, GL_UNSIGNED_INT, face, 1);
  holds_ = false;
  building_ = true;
  cells_.clear();
  pending_ = key;
  next_ = 0;
}

void Panorama::StopBuilding() {
  if (!building_) return;
  Storage(colors_, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, 0, 1);
  Storage(depths_, GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, 0, 1);
  Storage(packed_[0], GL_RG32UI, GL_RG_INTEGER, GL_UNSIGNED_INT, 0, 1);
  readback_ = {};
  building_ = false;
}

glm::mat4 Panorama::BeginFace(const glm::vec3& eye, float far_clip) {
  if (next_ == 0) {
    eye_ = eye;
    farClip_ = std::max(far_clip, kNear * 2.0f);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colors_, 0);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths_, 0);
  glViewport(0, 0, face_, face_);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  const glm::mat4 projection = glm::perspectiveRH_NO(glm::radians(90.0f), 1.0f, kNear, farClip_);
  return projection * glm::lookAtRH(eye_, eye_ + kAxes[next_], kUps[next_]);
}

void Panorama::EndFace() {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  AddCovered();
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, 0, 0);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, packed_[0], 0);
  glUseProgram(packProgram_);
  glUniform2f(glGetUniformLocation(packProgram_, "nearFar"), kNear, farClip_);
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_2D, colors_);
  glActiveTexture(GL_TEXTURE3);
  glBindTexture(GL_TEXTURE_2D, depths_);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(packVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glCopyImageSubData(packed_[0], GL_TEXTURE_2D, 0, 0, 0, 0, packed_[1], GL_TEXTURE_2D_ARRAY, 0, 0,
                     0, next_, face_, face_, 1);
  if (++next_ < kFaces) return;
  StopBuilding();
  glBindBuffer(GL_ARRAY_BUFFER, corners_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(cells_.size() * sizeof(float)), cells_.data(),
               GL_STATIC_DRAW);
  shownCorners_ = int(cells_.size() / 6);
  cells_.clear();
  shown_ = pending_;
  holds_ = true;
}

std::vector<Panorama::Cells> Panorama::Covered(const unsigned char* rgba, int side) {
  const int cell = side / kCells;
  bool covered[kCells][kCells] = {};
  for (int row = 0; row < kCells; ++row)
    for (int column = 0; column < kCells; ++column) {
      bool any = false;
      for (int y = row * cell; y < (row + 1) * cell && !any; ++y) {
        const unsigned char* texel = rgba + (size_t(y) * size_t(side) + size_t(column * cell)) * 4;
        for (int x = 0; x < cell && !any; ++x) any = texel[x * 4 + 3] >= 128;
      }
      covered[row][column] = any;
    }
  // The runs of the rows before that go on, each from the row it began.
  std::vector<Cells> found, open, next;
  for (int row = 0; row <= kCells; ++row) {
    next.clear();
    for (int column = 0; row < kCells && column < kCells;) {
      if (!covered[row][column]) {
        ++column;
        continue;
      }
      const int first = column;
      while (column < kCells && covered[row][column]) ++column;
      next.push_back({first, column, row, row + 1});
      for (const Cells& before : open)
        if (before.firstColumn == first && before.endColumn == column)
          next.back().firstRow = before.firstRow;
    }
    for (const Cells& before : open) {
      bool goes_on = false;
      for (const Cells& run : next)
        goes_on |= run.firstColumn == before.firstColumn && run.firstRow == before.firstRow;
      if (!goes_on) found.push_back({before.firstColumn, before.endColumn, before.firstRow, row});
    }
    std::swap(open, next);
  }
  return found;
}

// The face's covered cells as quads about the eye, to show it by. Each
// reaches half a texel past its edges, into its neighbours (or the next
// face, where the last texel's colour stands): two quads that only met
// would leave pixels along a seam that neither covers.
void Panorama::AddCovered() {
  readback_.resize(size_t(face_) * size_t(face_) * 4);
  glReadPixels(0, 0, face_, face_, GL_RGBA, GL_UNSIGNED_BYTE, readback_.data());
  const float overlap = 0.5f / float(face_);
  for (const Cells& cells : Covered(readback_.data(), face_)) {
    const float s0 = float(cells.firstColumn) / kCells - overlap,
                s1 = float(cells.endColumn) / kCells + overlap;
    const float t0 = float(cells.firstRow) / kCells - overlap,
                t1 = float(cells.endRow) / kCells + overlap;
    for (int k : {0, 1, 2, 0, 2, 3}) {
      const float s = k == 1 || k == 2 ? s1 : s0, t = k >= 2 ? t1 : t0;
      const glm::vec3 d =
          kAxes[next_] + kAcross[next_] * (2 * s - 1) + kUpFace[next_] * (2 * t - 1);
      cells_.insert(cells_.end(), {d.x, d.y, d.z, s, t, float(next_)});
    }
  }
}

void Panorama::Show(const glm::mat4& view_projection, float depth_low) const {
  glUseProgram(program_);
  auto at = [&](const char* name) { return glGetUniformLocation(program_, name); };
  const glm::vec4 eye_seen = view_projection * glm::vec4(eye_, 1.0f);
  glUniformMatrix4fv(at("viewProjection"), 1, GL_FALSE, glm::value_ptr(view_projection));
  glUniform3fv(at("eye"), 1, glm::value_ptr(eye_));
  glUniform4fv(at("eyeSeen"), 1, glm::value_ptr(eye_seen));
  glUniform1i(at("side"), face_);
  glUniform1f(at("depthLow"), depth_low);
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_2D_ARRAY, packed_[1]);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_ALWAYS);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, shownCorners_);
  glDepthFunc(GL_LESS);
  glBindVertexArray(0);
}

}  // namespace ls
