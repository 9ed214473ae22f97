#pragma once
// Shader programs for the desktop backend's OpenGL 3.3 core context.
#include <string>

namespace ls {

// A program of the two shaders, each after "#version 330 core" and
// `defines`. When a shader does not compile or the program does not link,
// the first reason is kept in *error (an error already there is kept).
unsigned LinkProgram(const char* vertex, const char* fragment, std::string* error,
                     const std::string& defines = "");

}  // namespace ls
