#pragma once
// Draws the scene's primitives with flat colours, one directional light and
// distance fog as the scene's lighting sets them (a clear day without one),
// and its rain, from the deepest active camera (a cut scene's camera, else
// the player's).
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/Engine.h"

namespace ls {

class GlRenderer {
 public:
  GlRenderer();
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // False when the GL objects could not be made (the message says why).
  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }
  void Draw(const Engine& engine, int width, int height);

 private:
  struct Mesh {
    unsigned vao = 0, vbo = 0;
    int count = 0;
  };
  Mesh Upload(const std::vector<float>& vertices);
  void DrawRain(const class Rain& rain, const glm::vec3& eye, const glm::vec3& to_light,
                int model_at, int color_at);
  bool ok_ = false;
  std::string error_;
  unsigned program_ = 0;
  Mesh meshes_[5];
  Mesh rainLines_;                   // refilled each frame
  std::vector<float> rainVertices_;  // kept to reuse its storage
};

}  // namespace ls
