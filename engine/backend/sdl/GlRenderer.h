#pragma once
// Draws the scene from the deepest active camera (a cut scene's camera, else
// the player's): its primitives and built meshes lit by the sun or moon of
// the scene's lighting (a clear day without one), with the sun's shadows,
// the lamps nearest the camera, a generated surface grain, distance fog,
// the sky and its rain.
//
// Meshes are uploaded once and kept while they live. The shadows of what
// stands still (the built meshes) are drawn into the shadow map only when
// that set or the sun changes, so a level's world costs one pass a frame;
// and while the eye stands still, not even that: what stands still is shown
// from a panorama about the eye (see Panorama).
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/Engine.h"
#include "engine/MeshShape.h"
#include "engine/backend/sdl/Facing.h"
#include "engine/backend/sdl/GlProgram.h"
#include "engine/backend/sdl/Panorama.h"

namespace ls {

class MeshData;

// What one frame shows, taken from the engine: it can be drawn while the
// engine goes on with the next frame.
struct SceneFrame {
  struct Shape {
    Primitive primitive;
    std::shared_ptr<const MeshData> mesh;
    std::vector<MeshShape::Coarser> coarser;
    glm::vec3 color;
    bool castsShadow;
    bool inFront = false;  // held under the camera that draws: drawn over the world
  };
  struct Item {
    Shape shape;
    glm::mat4 model;  // with the shape's size
  };
  struct Lamp {
    glm::vec3 position;
    float range;
    glm::vec3 color;  // with its intensity
  };
  // The scene's lighting (a clear day without one).
  struct Light {
    glm::vec3 skyColor, zenithColor, sunDirection, sunColor;
    float sunStrength, ambient, fogDistance, clouds;
    bool moon, shadows;
  };
  bool seen = false;  // a camera looks: the rest of the view is taken from it
  glm::vec3 eye{0.0f}, forward{0.0f, 0.0f, 1.0f}, up{0.0f, 1.0f, 0.0f};
  float fieldOfView = 60.0f, nearClip = 0.1f, farClip = 1000.0f;
  Light light{};
  double time = 0.0;  // the game's clock, for the drifting clouds
  std::vector<Item> items;
  std::vector<Lamp> lamps;  // the nearest the eye, nearest first
  std::vector<float> rain;  // the streaks' ends, as the renderer's vertices
  glm::vec3 rainColor{1.0f};
};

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
  // The same in two halves: what the engine shows, which needs no GL, and
  // the drawing of it, which needs nothing of the engine.
  static void Collect(const Engine& engine, SceneFrame* frame);
  void Submit(const SceneFrame& frame, int width, int height);
  // Whether the last frame showed the still world from its panorama about
  // the eye (see Panorama) rather than drawing it.
  bool stillFromPanorama() const { return stillFromPanorama_; }

 public:  // for the drawing's own helpers
  struct Mesh {
    unsigned vao = 0, vbo = 0, ebo = 0;
    int count = 0;
    bool indexed = false;
    glm::vec3 low{0.0f}, high{0.0f};  // bounds, in the mesh's space
    std::vector<Facing> facings;      // of a built mesh: its runs of triangles facing alike
    unsigned manyVao = 0;             // of a primitive: as many instances at once
  };
  struct Built {
    std::weak_ptr<const MeshData> source;
    Mesh mesh;
  };
  struct Item {
    const SceneFrame::Shape* shape;
    glm::mat4 model;
    const Mesh* mesh;
  };

 private:
  struct Drawn {
    const Item* item;
    float distance;     // from the eye
    bool small;         // a primitive a few pixels across
    const Mesh* shown;  // what it is drawn with: its mesh, or one with fewer corners
  };
  Mesh Upload(const std::vector<float>& vertices, const std::vector<unsigned>& indices = {});
  static Mesh SkyPoints(const std::vector<float>& points, int floats, unsigned usage);
  const Mesh& MeshOf(const SceneFrame::Shape& shape);
  const Mesh& Uploaded(const std::shared_ptr<const MeshData>& source);
  const Mesh* MeshAt(const Item& item, float distance, float spread, float zoom);
  void ForgetDeadMeshes();
  Panorama::Use StillWorld(const SceneFrame& frame, int width, int height, bool shadows);
  void SetLight(const SceneFrame& frame, const glm::mat4& view_projection, float pixel_spread,
                bool shadows);
  int DrawOne(const Item& item, const Mesh& mesh, const glm::vec3& from, bool mirrored_view);
  void DrawShadowMap(const std::vector<Item>& casters, const glm::vec3& light);
  void DrawSky(const SceneFrame& frame, const glm::mat4& view_projection, float radius,
               float pixel_spread, bool behind);
  void DrawRain(const std::vector<float>& streaks, const glm::vec3& color);
  void DrawMany(const Mesh& mesh, size_t first, size_t count);

  bool ok_ = false;
  std::string error_;
  // The scene's shader without lamps [0] and with [1]; for one item at a
  // time [0] and for many instances of a primitive at once [1].
  unsigned programs_[2][2] = {{0, 0}, {0, 0}};
  unsigned depthProgram_ = 0;
  // The sky's by day [0] and by night [1]: the dome, the disc's light; and the stars.
  unsigned skyPrograms_[2] = {0, 0}, discPrograms_[2] = {0, 0}, starProgram_ = 0;
  unsigned lit_ = 0, litMany_ = 0;  // the scene's shaders this frame: with lamps or without
  int modelAt_ = -1, normalAt_ = -1, tintAt_ = -1;  // lit_'s own uniforms
  unsigned instances_ = 0;           // the small primitives' placements and colours this frame
  std::vector<float> instanceData_;  // the same, gathered, kept to reuse its storage
  Mesh meshes_[5];
  Mesh far_[5];   // the primitives with fewer corners, for those far off (none for a box)
  Mesh tiny_[5];  // and with fewest, for those a few pixels across
  std::unordered_map<const MeshData*, Built> built_;

  // The runs of a mesh's triangles the eye may see, as GL takes them.
  std::vector<int> runCounts_;
  std::vector<const void*> runStarts_;

  Mesh sky_;    // the dome's directions
  Mesh disc_;   // the patch about the sun or the moon
  Mesh stars_;  // each star's direction and brightness
  unsigned detailTexture_ = 0;
  DrawnTexture shadowMap_;  // the sun's, drawn into by shadowFramebuffer_
  unsigned shadowFramebuffer_ = 0;
  int shadowSize_ = 2048;
  size_t shadowKey_ = 0;  // what the shadow map holds: its casters and the sun
  glm::mat4 shadowMatrix_{1.0f};
  std::unique_ptr<Panorama> panorama_;  // the still world about a still eye
  bool stillFromPanorama_ = false;
  Mesh rainLines_;    // refilled each frame
  SceneFrame frame_;  // Draw's, kept to reuse its storage
  std::vector<Item> items_, casters_;
  std::vector<Drawn> drawn_;
};

}  // namespace ls
