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
  return shader;
}

}  // namespace

unsigned LinkProgram(const char* vertex, const char* fragment, std::string* error,
                     const std::string& defines) {
  const std::string head = "#version 330 core\n" + defines;
  unsigned vs = Compile(GL_VERTEX_SHADER, (head + vertex).c_str(), error);
  unsigned fs = Compile(GL_FRAGMENT_SHADER, (head + fragment).c_str(), error);
  unsigned program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  glDeleteShader(vs);
  glDeleteShader(fs);
  int linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked && error->empty()) *error = "a shader program did not link";
  return program;
}

}  // namespace ls
