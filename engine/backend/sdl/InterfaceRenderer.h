#pragma once
// Draws Dear ImGui's lists of a frame with its own font texture and program.
//
// Windows that stay as they were in the last frame are drawn once into a
// picture of their own (in a mission they change about once a second, with
// the clock) and then laid over the view only where they cover it: the view
// then costs a few rectangles of triangles instead of every glyph, corner
// and edge of the panels, which software GL sets up one by one. Blended
// into a clear picture, the colours stay multiplied by their cover, so
// laying the picture over the view gives what drawing the lists there
// would. Windows that change from frame to frame are drawn straight, and
// so are the lists that change every frame (the sights and the flash of a
// hit, under the windows).
#include <string>
#include <vector>

#include <imgui.h>

#include "engine/backend/sdl/GlProgram.h"

namespace ls {

class InterfaceRenderer {
 public:
  // Needs the context current; builds ImGui's font atlas into a texture.
  InterfaceRenderer();
  ~InterfaceRenderer();
  InterfaceRenderer(const InterfaceRenderer&) = delete;
  InterfaceRenderer& operator=(const InterfaceRenderer&) = delete;

  // Empty, or why a program did not build.
  const std::string& error() const { return error_; }
  // Draws over what is in the framebuffer, blended; the first `changing`
  // lists are drawn straight over it. Leaves blending, the scissor test and
  // the program off.
  void Draw(const ImDrawData& data, int changing);
  // How many times the windows were drawn into the picture.
  long redrawn() const { return redrawn_; }

 private:
  // Lists one after the other: their corners, their indices, and each draw
  // command's clip rectangle (left, top, right, bottom), texture and span.
  struct Command {
    float clip[4];
    ImTextureID texture;
    unsigned firstCorner, firstIndex, indices;
    bool operator==(const Command&) const = default;
  };
  struct Lists {
    std::vector<ImDrawVert> corners;
    std::vector<ImDrawIdx> indices;
    std::vector<Command> commands;
    void Gather(const ImDrawData& data, int first, int end);
    bool operator==(const Lists& other) const;
  };
  struct Buffers {
    unsigned vao = 0, vbo = 0, ebo = 0;
  };
  void MakeBuffers(Buffers* to);
  bool MakePicture(int width, int height);
  // Sends `lists` to `buffers` and draws them, blended, into what is bound.
  void Paint(const Lists& lists, const Buffers& buffers, int height);
  void FindCover(const Lists& lists, int width, int height);
  void Cover(int width, int height);  // the picture over the view

  std::string error_;
  unsigned program_ = 0, font_ = 0;
  int projectionAt_ = -1;
  Buffers straightBuffers_, pictureBuffers_;
  unsigned overProgram_ = 0, overVao_ = 0, overVbo_ = 0;
  DrawnTexture picture_;
  unsigned pictureFramebuffer_ = 0;
  int pictureWidth_ = 0, pictureHeight_ = 0;
  bool noPicture_ = false;     // its framebuffer would not build
  bool pictureHolds_ = false;  // the picture shows last_
  ImVec2 origin_{0, 0}, size_{0, 0}, scale_{1, 1};
  Lists fresh_, last_;             // the windows of this frame and the last
  Lists straight_;                 // what is drawn straight over the view
  std::vector<float> rectangles_;  // where the picture covers, as triangles
  std::vector<unsigned char> covered_;
  long redrawn_ = 0;
};

}  // namespace ls
