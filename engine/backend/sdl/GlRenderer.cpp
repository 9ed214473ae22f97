#include "engine/backend/sdl/GlRenderer.h"

#include <epoxy/gl.h>

#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/Camera.h"
#include "engine/Lighting.h"
#include "engine/MeshShape.h"
#include "engine/Time.h"

namespace ls {
namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
uniform mat4 viewProjection;
uniform mat4 model;
out vec3 worldNormal;
out vec3 worldPosition;
void main() {
  vec4 world = model * vec4(position, 1.0);
  worldPosition = world.xyz;
  worldNormal = normalize(mat3(transpose(inverse(model))) * normal);
  gl_Position = viewProjection * world;
})";

const char* kFragment = R"(#version 330 core
in vec3 worldNormal;
in vec3 worldPosition;
uniform vec3 color;
uniform vec3 lightDirection;
uniform vec3 eye;
uniform vec3 fogColor;
uniform float fogEnd;
uniform float ambient;
uniform float sunStrength;
out vec4 fragment;
void main() {
  float sun = sunStrength * max(dot(normalize(worldNormal), -lightDirection), 0.0);
  float light = ambient + (1.0 - ambient) * sun;
  float fog = clamp(length(worldPosition - eye) / fogEnd, 0.0, 1.0);
  fragment = vec4(mix(color * light, fogColor, fog * fog), 1.0);
})";

void Push(std::vector<float>& v, glm::vec3 p, glm::vec3 n) {
  v.insert(v.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
}

// A unit box from -0.5 to 0.5.
std::vector<float> BoxVertices() {
  std::vector<float> v;
  const glm::vec3 normals[6] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
  for (const glm::vec3& n : normals) {
    glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    glm::vec3 w = glm::cross(n, u);
    glm::vec3 c = n * 0.5f;
    glm::vec3 q[4] = {c - u * 0.5f - w * 0.5f, c + u * 0.5f - w * 0.5f, c + u * 0.5f + w * 0.5f,
                      c - u * 0.5f + w * 0.5f};
    for (int i : {0, 1, 2, 0, 2, 3}) Push(v, q[i], n);
  }
  return v;
}

// A unit sphere of diameter 1.
std::vector<float> SphereVertices() {
  std::vector<float> v;
  const int rings = 12, segments = 18;
  auto at = [&](int r, int s) {
    float theta = float(M_PI) * float(r) / rings, phi = 2.0f * float(M_PI) * float(s) / segments;
    return glm::vec3(std::sin(theta) * std::cos(phi), std::cos(theta),
                     std::sin(theta) * std::sin(phi));
  };
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      glm::vec3 q[4] = {at(r, s), at(r + 1, s), at(r + 1, s + 1), at(r, s + 1)};
      for (int i : {0, 1, 2, 0, 2, 3}) Push(v, q[i] * 0.5f, q[i]);
    }
  return v;
}

// A unit cylinder of diameter 1 and height 1, centred.
std::vector<float> CylinderVertices() {
  std::vector<float> v;
  const int segments = 18;
  for (int s = 0; s < segments; ++s) {
    float a0 = 2.0f * float(M_PI) * float(s) / segments,
          a1 = 2.0f * float(M_PI) * float(s + 1) / segments;
    glm::vec3 d0(std::cos(a0), 0, std::sin(a0)), d1(std::cos(a1), 0, std::sin(a1));
    glm::vec3 q[4] = {d0 * 0.5f - glm::vec3(0, 0.5f, 0), d1 * 0.5f - glm::vec3(0, 0.5f, 0),
                      d1 * 0.5f + glm::vec3(0, 0.5f, 0), d0 * 0.5f + glm::vec3(0, 0.5f, 0)};
    for (int i : {0, 1, 2}) Push(v, q[i], i == 1 || i == 2 ? d1 : d0);
    for (int i : {0, 2, 3}) Push(v, q[i], i == 2 ? d1 : d0);
    Push(v, {0, 0.5f, 0}, {0, 1, 0}), Push(v, q[3], {0, 1, 0}), Push(v, q[2], {0, 1, 0});
    Push(v, {0, -0.5f, 0}, {0, -1, 0}), Push(v, q[1], {0, -1, 0}), Push(v, q[0], {0, -1, 0});
  }
  return v;
}

std::vector<float> PlaneVertices() {
  std::vector<float> v;
  glm::vec3 q[4] = {{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}};
  for (int i : {0, 2, 1, 0, 3, 2}) Push(v, q[i], {0, 1, 0});
  return v;
}

unsigned Compile(GLenum kind, const char* source, std::string* error) {
  unsigned shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  int ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024];
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    *error = std::string("shader: ") + log;
  }
  return shader;
}

}  // namespace

GlRenderer::GlRenderer() {
  unsigned vs = Compile(GL_VERTEX_SHADER, kVertex, &error_);
  unsigned fs = Compile(GL_FRAGMENT_SHADER, kFragment, &error_);
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  glDeleteShader(vs);
  glDeleteShader(fs);
  int linked = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &linked);
  if (!linked && error_.empty()) error_ = "the shader program did not link";
  meshes_[int(Primitive::Box)] = Upload(BoxVertices());
  meshes_[int(Primitive::Sphere)] = Upload(SphereVertices());
  meshes_[int(Primitive::Cylinder)] = Upload(CylinderVertices());
  meshes_[int(Primitive::Plane)] = Upload(PlaneVertices());
  meshes_[int(Primitive::Capsule)] = Upload(CylinderVertices());
  ok_ = error_.empty();
}

GlRenderer::~GlRenderer() {
  glDeleteBuffers(1, &rainLines_.vbo);
  glDeleteVertexArrays(1, &rainLines_.vao);
  for (Mesh& m : meshes_) {
    glDeleteBuffers(1, &m.vbo);
    glDeleteVertexArrays(1, &m.vao);
  }
  glDeleteProgram(program_);
}

GlRenderer::Mesh GlRenderer::Upload(const std::vector<float>& vertices) {
  Mesh m;
  glGenVertexArrays(1, &m.vao);
  glGenBuffers(1, &m.vbo);
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(float)), vertices.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                        reinterpret_cast<void*>(3 * sizeof(float)));
  m.count = int(vertices.size() / 6);
  return m;
}

void GlRenderer::Draw(const Engine& engine, int width, int height) {
  // The deepest active camera draws: a cut scene's over the player's. The
  // first lighting and rain found are the scene's; without lighting it is
  // a clear day.
  const Camera* camera = nullptr;
  const Rain* rain = nullptr;
  const SceneLighting* found = nullptr;
  engine.ForEachObject([&](SceneObject& o) {
    if (!o.activeInHierarchy()) return;
    if (const Camera* c = o.GetComponent<Camera>();
        c && c->enabled() && (!camera || c->depth >= camera->depth))
      camera = c;
    if (const Rain* r = o.GetComponent<Rain>(); r && r->enabled() && !rain) rain = r;
    if (const SceneLighting* l = o.GetComponent<SceneLighting>(); l && l->enabled() && !found)
      found = l;
  });
  static const SceneLighting kClearDay;
  const SceneLighting& lighting = found ? *found : kClearDay;
  const glm::vec3 sky = lighting.skyColor;
  glViewport(0, 0, width, height);
  glClearColor(sky.r, sky.g, sky.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!camera || height <= 0) return;
  const Transform& eye = camera->transform();
  const glm::vec3 from = eye.position();
  const glm::mat4 view = glm::lookAtLH(from, from + eye.forward(), eye.up());
  const glm::mat4 projection =
      glm::perspectiveLH_NO(glm::radians(camera->fieldOfView), float(width) / float(height),
                            camera->nearClip, std::max(camera->farClip, camera->nearClip + 0.01f));
  glEnable(GL_DEPTH_TEST);
  glUseProgram(program_);
  const glm::mat4 view_projection = projection * view;
  glUniformMatrix4fv(glGetUniformLocation(program_, "viewProjection"), 1, GL_FALSE,
                     glm::value_ptr(view_projection));
  const glm::vec3 light = glm::normalize(lighting.sunDirection);
  glUniform3fv(glGetUniformLocation(program_, "lightDirection"), 1, glm::value_ptr(light));
  glUniform3fv(glGetUniformLocation(program_, "eye"), 1, glm::value_ptr(from));
  glUniform3fv(glGetUniformLocation(program_, "fogColor"), 1, glm::value_ptr(sky));
  const float fog_end = lighting.fogDistance > 0.0f
                            ? std::min(lighting.fogDistance, camera->farClip)
                            : camera->farClip;
  glUniform1f(glGetUniformLocation(program_, "fogEnd"), std::max(fog_end, 1.0f));
  glUniform1f(glGetUniformLocation(program_, "ambient"), lighting.ambient);
  glUniform1f(glGetUniformLocation(program_, "sunStrength"), lighting.sunStrength);
  const int model_at = glGetUniformLocation(program_, "model");
  const int color_at = glGetUniformLocation(program_, "color");
  engine.ForEachObject([&](SceneObject& o) {
    if (!o.activeInHierarchy()) return;
    const MeshShape* shape = o.GetComponent<MeshShape>();
    if (!shape || !shape->enabled()) return;
    const glm::mat4 model = o.transform().localToWorld() * glm::scale(glm::mat4(1.0f), shape->size);
    glUniformMatrix4fv(model_at, 1, GL_FALSE, glm::value_ptr(model));
    glUniform3f(color_at, shape->color.r, shape->color.g, shape->color.b);
    const Mesh& mesh = meshes_[int(shape->primitive)];
    glBindVertexArray(mesh.vao);
    glDrawArrays(GL_TRIANGLES, 0, mesh.count);
  });
  if (rain) DrawRain(*rain, from, -light, model_at, color_at);
  glBindVertexArray(0);
  glDisable(GL_DEPTH_TEST);
}

// Each drop a short streak along its fall, lit full on (the normal faces the
// light).
void GlRenderer::DrawRain(const Rain& rain, const glm::vec3& eye, const glm::vec3& to_light,
                          int model_at, int color_at) {
  rainVertices_.clear();
  for (int i = 0; i < rain.drops; ++i) {
    const glm::vec3 top = rain.DropAt(i, Time::time, eye);
    Push(rainVertices_, top, to_light);
    Push(rainVertices_, top - glm::vec3(0, rain.streak, 0), to_light);
  }
  if (!rainLines_.vao) {
    glGenVertexArrays(1, &rainLines_.vao);
    glGenBuffers(1, &rainLines_.vbo);
    glBindVertexArray(rainLines_.vao);
    glBindBuffer(GL_ARRAY_BUFFER, rainLines_.vbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                          reinterpret_cast<void*>(3 * sizeof(float)));
  }
  glBindVertexArray(rainLines_.vao);
  glBindBuffer(GL_ARRAY_BUFFER, rainLines_.vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(rainVertices_.size() * sizeof(float)),
               rainVertices_.data(), GL_STREAM_DRAW);
  const glm::mat4 identity(1.0f);
  glUniformMatrix4fv(model_at, 1, GL_FALSE, glm::value_ptr(identity));
  glUniform3f(color_at, rain.color.r, rain.color.g, rain.color.b);
  glDrawArrays(GL_LINES, 0, GLsizei(rainVertices_.size() / 6));
}

}  // namespace ls
