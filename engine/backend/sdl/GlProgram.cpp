/*
 * Builds shader programs and manages pairs of textures, one to draw into and one to sample. Both
 * shader stages and the link report through one shared error string. A texture pair gets its names
 * on construction, its storage from Allocate, and a fresh sampled picture from Copy after drawing.
 */
#include "engine/backend/sdl/GlProgram.h"

#include <epoxy/gl.h>

namespace ls {
namespace {

unsigned Compile(GLenum kind, const char* source, std::string* error) {
  unsigned shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  int ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok && error->empty()) {
    char log[1024];
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    *error = std::string("shader: ") + log;
  }
  // A shader that failed is still returned: the link then fails too, but its vaguer message never
  // replaces the compile log.
  return shader;
}

}  // namespace

unsigned LinkProgram(const char* vertex, const char* fragment, std::string* error,
                     const std::string& defines) {
  // GLSL wants #version first; `defines` must end in a newline, as the source follows directly.
  const std::string head = "#version 330 core\n" + defines;
  unsigned vs = Compile(GL_VERTEX_SHADER, (head + vertex).c_str(), error);
  unsigned fs = Compile(GL_FRAGMENT_SHADER, (head + fragment).c_str(), error);
  unsigned program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Attached shaders are only marked here and go when the program is deleted.
  glDeleteShader(vs);
  glDeleteShader(fs);
  int linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked && error->empty()) *error = "a shader program did not link";
  return program;
}

DrawnTexture::DrawnTexture() {
  glGenTextures(1, &drawn_);
  // Equal names mark that image copies are unavailable; Copy and the destructor test for this.
  sampled_ = drawn_;
  if (epoxy_gl_version() >= 43 || epoxy_has_gl_extension("GL_ARB_copy_image"))
    glGenTextures(1, &sampled_);
}

DrawnTexture::~DrawnTexture() {
  if (sampled_ != drawn_) glDeleteTextures(1, &sampled_);
  glDeleteTextures(1, &drawn_);
}

void DrawnTexture::Allocate(int internal_format, int width, int height, unsigned format,
                            unsigned type) {
  for (unsigned texture : {drawn_, sampled_}) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, internal_format, width, height, 0, format, type, nullptr);
    // One level: the copy is complete for sampling without mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  }
  glBindTexture(GL_TEXTURE_2D, 0);
  width_ = width, height_ = height;
}

void DrawnTexture::Copy() {
  // Before Allocate the size is 0, so nothing is copied.
  if (sampled_ == drawn_ || width_ <= 0 || height_ <= 0) return;
  glCopyImageSubData(drawn_, GL_TEXTURE_2D, 0, 0, 0, 0, sampled_, GL_TEXTURE_2D, 0, 0, 0, 0, width_,
                     height_, 1);
}

}  // namespace ls
