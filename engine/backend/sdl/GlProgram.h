#pragma once
// Shader programs and drawn textures for the desktop backend's OpenGL 3.3
// core context.
#include <string>

namespace ls {

// A program of the two shaders, each after "#version 330 core" and
// `defines`. When a shader does not compile or the program does not link,
// the first reason is kept in *error (an error already there is kept).
unsigned LinkProgram(const char* vertex, const char* fragment, std::string* error,
                     const std::string& defines = "");

// A picture GL draws into and then samples, as a texture drawn into
// (`drawn`) and a copy of it that is only ever sampled (`sampled`).
// Software GL keeps a record of every texture its past batches drew into,
// long after they are done, and binding one of those for sampling makes it
// wait until every batch in flight is shaded: a sampled texture that is
// never drawn into costs no such wait. Without image copies in GL both are
// the one texture.
class DrawnTexture {
 public:
  // Needs the context current; makes the two textures, empty.
  DrawnTexture();
  ~DrawnTexture();
  DrawnTexture(const DrawnTexture&) = delete;
  DrawnTexture& operator=(const DrawnTexture&) = delete;

  unsigned drawn() const { return drawn_; }
  unsigned sampled() const { return sampled_; }
  // Gives both textures this storage (glTexImage2D's arguments, without
  // pixels); how `sampled` is sampled is the caller's to set.
  void Allocate(int internal_format, int width, int height, unsigned format, unsigned type);
  // After drawing into `drawn`: the picture into `sampled`.
  void Copy();

 private:
  unsigned drawn_ = 0, sampled_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace ls
