/*
 * Turns ImGui's draw lists for a frame into GL calls, choosing each frame between drawing every
 * list straight and laying over a kept picture of the windows. Draw gathers the windows' lists
 * into flat arrays and compares them with the last frame's; the first frame that matches is
 * painted into the picture, and later matching frames reuse it. Paint serves both targets and
 * reads the origin, size and scale that Draw stores, so those must be set before it runs.
 * FindCover must follow each redraw of the picture, since Cover draws the rectangles it left in
 * the buffer. The GL calls need the context current throughout.
 */
#include "engine/backend/sdl/InterfaceRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/backend/sdl/GlProgram.h"

namespace ls {
namespace {

const char* kVertex = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 fontAt;
layout(location = 2) in vec4 colour;
uniform mat4 projection;
out vec2 uv;
out vec4 tint;
void main() {
  uv = fontAt;
  tint = colour;
  gl_Position = projection * vec4(position, 0.0, 1.0);
})";

// The sampler reads whichever texture the draw command names, so it serves images as well as
// glyphs. The result is not multiplied by its alpha; the blending in Paint does that.
const char* kFragment = R"(
in vec2 uv;
in vec4 tint;
uniform sampler2D font;
out vec4 fragment;
void main() { fragment = tint * texture(font, uv); })";

// The picture laid over the view, pixel for pixel.
const char* kOverVertex = R"(
layout(location = 0) in vec2 position;
void main() { gl_Position = vec4(position, 0.0, 1.0); })";

// Reads the texel with the pixel's own coordinates, so the picture must be exactly the viewport's
// size and the viewport must start at 0, 0.
const char* kOverFragment = R"(
uniform sampler2D picture;
out vec4 fragment;
void main() { fragment = texelFetch(picture, ivec2(gl_FragCoord.xy), 0); })";

// The picture is laid over in squares of this many pixels: those that
// some of its triangles reach.
constexpr int kCell = 32;

// GL takes an offset into the bound buffer in the guise of a pointer.
void* At(size_t bytes) {
  return reinterpret_cast<void*>(bytes);
}

}  // namespace

void InterfaceRenderer::Lists::Gather(const ImDrawData& data, int first, int end) {
  corners.clear();
  indices.clear();
  commands.clear();
  for (int n = first; n < end; ++n) {
    const ImDrawList& list = *data.CmdLists[n];
    // Taken before the list is appended: a list's indices count from its own first corner, so each
    // command needs the place where its list begins. With 100 corners already gathered, index 3 of
    // the next list means corner 103.
    const unsigned first_corner = unsigned(corners.size()), first_index = unsigned(indices.size());
    corners.insert(corners.end(), list.VtxBuffer.begin(), list.VtxBuffer.end());
    indices.insert(indices.end(), list.IdxBuffer.begin(), list.IdxBuffer.end());
    // The game's interface adds no callbacks of its own.
    for (const ImDrawCmd& c : list.CmdBuffer)
      if (!c.UserCallback && c.ElemCount > 0)
        commands.push_back({{c.ClipRect.x, c.ClipRect.y, c.ClipRect.z, c.ClipRect.w},
                            c.GetTexID(),
                            first_corner + c.VtxOffset,
                            first_index + c.IdxOffset,
                            c.ElemCount});
  }
}

bool InterfaceRenderer::Lists::operator==(const Lists& other) const {
  // The commands come first as the cheapest to compare. Textures count by their id alone. The
  // corners are compared byte by byte, and only once the sizes agree, so that memcmp never reads
  // past the shorter array.
  return commands == other.commands && indices == other.indices &&
         corners.size() == other.corners.size() &&
         (corners.empty() || std::memcmp(corners.data(), other.corners.data(),
                                         corners.size() * sizeof(ImDrawVert)) == 0);
}

void InterfaceRenderer::MakeBuffers(Buffers* to) {
  Buffers& b = *to;
  glGenVertexArrays(1, &b.vao);
  glGenBuffers(1, &b.vbo);
  glGenBuffers(1, &b.ebo);
  // The vertex array records the index buffer bound while it is bound, and the corner buffer
  // through each attribute pointer. It must therefore be bound before both, and Paint gets the
  // index buffer back just by binding it.
  glBindVertexArray(b.vao);
  glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ebo);
  const GLsizei stride = sizeof(ImDrawVert);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, At(offsetof(ImDrawVert, pos)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, At(offsetof(ImDrawVert, uv)));
  glEnableVertexAttribArray(2);
  // Four bytes a corner, normalised, so that 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, At(offsetof(ImDrawVert, col)));
  glBindVertexArray(0);
}

InterfaceRenderer::InterfaceRenderer() {
  program_ = LinkProgram(kVertex, kFragment, &error_);
  projectionAt_ = glGetUniformLocation(program_, "projection");
  glUseProgram(program_);
  glUniform1i(glGetUniformLocation(program_, "font"), 0);
  overProgram_ = LinkProgram(kOverVertex, kOverFragment, &error_);
  glUseProgram(overProgram_);
  glUniform1i(glGetUniformLocation(overProgram_, "picture"), 0);
  glUseProgram(0);
  MakeBuffers(&straightBuffers_);
  MakeBuffers(&pictureBuffers_);
  glGenVertexArrays(1, &overVao_);
  glGenBuffers(1, &overVbo_);
  glBindVertexArray(overVao_);
  glBindBuffer(GL_ARRAY_BUFFER, overVbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  glBindVertexArray(0);

  // ImGui's context must exist by now, and still exist in the destructor, which clears the font's
  // texture id there.
  ImGuiIO& io = ImGui::GetIO();
  io.BackendRendererName = "longshot";
  // Lists of over 65,536 corners are drawn from an offset within them.
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  glGenTextures(1, &font_);
  glBindTexture(GL_TEXTURE_2D, font_);
  // The texture has no mipmaps, and GL's default minifying filter would leave it incomplete
  // without them.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // The atlas rows are tightly packed; a row length left over from another upload would skew them.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  glBindTexture(GL_TEXTURE_2D, 0);
  io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(intptr_t(font_)));
}

InterfaceRenderer::~InterfaceRenderer() {
  ImGui::GetIO().Fonts->SetTexID(ImTextureID{});
  glDeleteTextures(1, &font_);
  // Still 0 if no picture was ever asked for, which GL ignores.
  glDeleteFramebuffers(1, &pictureFramebuffer_);
  for (const Buffers* b : {&straightBuffers_, &pictureBuffers_}) {
    glDeleteBuffers(1, &b->vbo);
    glDeleteBuffers(1, &b->ebo);
    glDeleteVertexArrays(1, &b->vao);
  }
  glDeleteBuffers(1, &overVbo_);
  glDeleteVertexArrays(1, &overVao_);
  glDeleteProgram(program_);
  glDeleteProgram(overProgram_);
}

void InterfaceRenderer::Paint(const Lists& lists, const Buffers& buffers, int height) {
  if (lists.commands.empty()) return;
  glBindVertexArray(buffers.vao);
  // Binding the vertex array does not bring back the array buffer, so it is bound by hand for the
  // upload.
  glBindBuffer(GL_ARRAY_BUFFER, buffers.vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(lists.corners.size() * sizeof(ImDrawVert)),
               lists.corners.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(lists.indices.size() * sizeof(ImDrawIdx)),
               lists.indices.data(), GL_STREAM_DRAW);
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  // Alpha has its own factors so that the picture gathers true cover. White at alpha 0.5 on a
  // clear picture leaves colour 0.5 and alpha 0.5; laid over a view of 0.2 that gives 0.5 + 0.2 *
  // 0.5 = 0.6, as drawing it straight would. With the colour's factors alpha would be 0.25 and the
  // result 0.65.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  // ImGui's space, y down, from the display's top left corner.
  const float l = origin_.x, r = l + size_.x, t = origin_.y, b = t + size_.y;
  const glm::mat4 projection = glm::ortho(l, r, b, t);
  glUseProgram(program_);
  glUniformMatrix4fv(projectionAt_, 1, GL_FALSE, glm::value_ptr(projection));
  glActiveTexture(GL_TEXTURE0);
  const GLenum index_type = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
  for (const Command& command : lists.commands) {
    // The clip rectangle in the framebuffer's pixels, y up.
    const float x0 = (command.clip[0] - l) * scale_.x, y0 = (command.clip[1] - t) * scale_.y;
    const float x1 = (command.clip[2] - l) * scale_.x, y1 = (command.clip[3] - t) * scale_.y;
    // An empty clip rectangle shows nothing, and glScissor rejects a negative size.
    if (x1 <= x0 || y1 <= y0) continue;
    // GL counts rows from the bottom: in a framebuffer 600 high, a clip from 40 to 100 down
    // becomes a scissor starting at 500, 60 high.
    glScissor(int(x0), int(float(height) - y1), int(x1 - x0), int(y1 - y0));
    glBindTexture(GL_TEXTURE_2D, GLuint(intptr_t(command.texture)));
    glDrawElementsBaseVertex(GL_TRIANGLES, GLsizei(command.indices), index_type,
                             At(command.firstIndex * sizeof(ImDrawIdx)),
                             GLint(command.firstCorner));
  }
  // A scissor left on would also cut the clearing of the picture and the rectangles of Cover.
  glDisable(GL_SCISSOR_TEST);
}

// The squares the triangles reach, within their clip rectangles; each row's
// runs of them become one rectangle, so that no pixel is covered twice.
void InterfaceRenderer::FindCover(const Lists& lists, int width, int height) {
  // Rounded up, so that a view 100 pixels wide has four columns, the last only partly in view.
  // Draw lets no empty view through, so there is at least one of each.
  const int columns = (width + kCell - 1) / kCell, rows = (height + kCell - 1) / kCell;
  covered_.assign(size_t(columns) * size_t(rows), 0);
  const float l = origin_.x, t = origin_.y;
  for (const Command& command : lists.commands) {
    // One box around all of a command's triangles, so squares in the gaps between them are marked
    // too. The picture is clear there and leaves the view as it is.
    ImVec2 low(1e30f, 1e30f), high(-1e30f, -1e30f);
    for (unsigned i = 0; i < command.indices; ++i) {
      const ImVec2 p =
          lists.corners[command.firstCorner + lists.indices[command.firstIndex + i]].pos;
      low = ImVec2(std::min(low.x, p.x), std::min(low.y, p.y));
      high = ImVec2(std::max(high.x, p.x), std::max(high.y, p.y));
    }
    const float x0 = (std::max(low.x, command.clip[0]) - l) * scale_.x;
    const float y0 = (std::max(low.y, command.clip[1]) - t) * scale_.y;
    const float x1 = (std::min(high.x, command.clip[2]) - l) * scale_.x;
    const float y1 = (std::min(high.y, command.clip[3]) - t) * scale_.y;
    if (x1 <= x0 || y1 <= y0) continue;
    const int c0 = std::clamp(int(x0) / kCell, 0, columns - 1);
    const int c1 = std::clamp(int(x1) / kCell, 0, columns - 1);
    const int r0 = std::clamp(int(y0) / kCell, 0, rows - 1);
    const int r1 = std::clamp(int(y1) / kCell, 0, rows - 1);
    for (int row = r0; row <= r1; ++row)
      std::fill_n(covered_.begin() + row * columns + c0, c1 - c0 + 1, 1);
  }
  rectangles_.clear();
  // The edge is cut to the view: in a width of 100 the fourth column ends at 100 rather than 128,
  // which is 1.0 in clip space.
  auto across = [&](int x) { return 2.0f * float(std::min(x, width)) / float(width) - 1.0f; };
  auto up = [&](int y) { return 1.0f - 2.0f * float(std::min(y, height)) / float(height); };
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns;) {
      if (!covered_[size_t(row * columns + column)]) {
        ++column;
        continue;
      }
      // Neighbouring squares join: columns 2 to 4 become one rectangle from pixel 64 to 160.
      const int start = column;
      while (column < columns && covered_[size_t(row * columns + column)]) ++column;
      const float x0 = across(start * kCell), x1 = across(column * kCell);
      const float y0 = up(row * kCell), y1 = up((row + 1) * kCell);
      rectangles_.insert(rectangles_.end(), {x0, y0, x1, y0, x1, y1, x0, y0, x1, y1, x0, y1});
    }
  glBindBuffer(GL_ARRAY_BUFFER, overVbo_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(rectangles_.size() * sizeof(float)), rectangles_.data(),
               GL_STREAM_DRAW);
}

void InterfaceRenderer::Cover(int width, int height) {
  if (rectangles_.empty()) return;
  glViewport(0, 0, width, height);
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  // The picture's colours already carry their alpha, so multiplying by it again would darken them.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(overProgram_);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, picture_.sampled());
  glBindVertexArray(overVao_);
  glDrawArrays(GL_TRIANGLES, 0, GLsizei(rectangles_.size() / 2));
}

void InterfaceRenderer::Draw(const ImDrawData& data, int changing) {
  const int width = int(data.DisplaySize.x * data.FramebufferScale.x);
  const int height = int(data.DisplaySize.y * data.FramebufferScale.y);
  if (width <= 0 || height <= 0) return;
  const int lists = std::max(data.CmdListsCount, 0);
  changing = std::clamp(changing, 0, lists);
  // Compared before the new values are stored below. Corners alone would not show a change of
  // scale or display size, yet either makes the picture wrong.
  const bool moved = origin_.x != data.DisplayPos.x || origin_.y != data.DisplayPos.y ||
                     size_.x != data.DisplaySize.x || size_.y != data.DisplaySize.y ||
                     scale_.x != data.FramebufferScale.x || scale_.y != data.FramebufferScale.y;
  origin_ = data.DisplayPos, size_ = data.DisplaySize, scale_ = data.FramebufferScale;
  // The windows as the last frame drew them are kept in the picture; while
  // they change from frame to frame they are drawn straight, as is all
  // without a picture.
  fresh_.Gather(data, changing, lists);
  const bool steady = !moved && fresh_ == last_;
  // After the swap last_ holds this frame's windows, which is what gets painted below, and fresh_
  // keeps the older storage for the next Gather.
  std::swap(fresh_, last_);
  if (!steady) pictureHolds_ = false;
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  // The order of the tests matters: the picture is only allocated once the windows have held still
  // for a frame, and not touched while it still holds them.
  if (steady && !pictureHolds_ && MakePicture(width, height)) {
    glBindFramebuffer(GL_FRAMEBUFFER, pictureFramebuffer_);
    glViewport(0, 0, width, height);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    Paint(last_, pictureBuffers_, height);
    FindCover(last_, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The framebuffer draws into drawn() while Cover reads sampled(), so the copy has to come
    // after the painting and before Cover.
    picture_.Copy();
    pictureHolds_ = true;
    ++redrawn_;
  }
  glViewport(0, 0, width, height);
  // With the picture in use only the changing lists are drawn here, and Cover follows so that the
  // windows stay on top of them. Otherwise all lists go straight, in their order.
  straight_.Gather(data, 0, steady && pictureHolds_ ? changing : lists);
  Paint(straight_, straightBuffers_, height);
  if (steady && pictureHolds_) Cover(width, height);
  glDisable(GL_BLEND);
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindVertexArray(0);
  glUseProgram(0);
}

// A picture the size of the view to draw the windows into; false when its
// framebuffer cannot be made (the windows are then drawn straight).
bool InterfaceRenderer::MakePicture(int width, int height) {
  // One failure is final: no other size is tried afterwards.
  if (noPicture_) return false;
  // Only the storage is reused; whether its contents are still right is for pictureHolds_ to say.
  if (width == pictureWidth_ && height == pictureHeight_) return true;
  if (!pictureFramebuffer_) glGenFramebuffers(1, &pictureFramebuffer_);
  picture_.Allocate(GL_RGBA8, width, height, GL_RGBA, GL_UNSIGNED_BYTE);
  glBindTexture(GL_TEXTURE_2D, picture_.sampled());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, pictureFramebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_.drawn(), 0);
  noPicture_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  pictureWidth_ = width, pictureHeight_ = height;
  return !noPicture_;
}

}  // namespace ls
