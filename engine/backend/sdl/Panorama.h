#pragma once
// What stands still, seen from an eye that stands still: drawn once into the
// six faces of a cube about the eye and from then on shown from the cube, a
// lookup a pixel, whichever way the eye turns. Software GL sets up every
// triangle it is given, one after another on one core; a sniper at his post
// sweeping his view over a still town need not have its thousands set up
// again each frame. Each pixel of the cube keeps its colour and its depth,
// so that what moves (the enemies, the rain) is still drawn behind a wall
// or in front of it as it stands.
//
// The cube is worth keeping only while what it shows does not change, which
// the renderer tells it with a key: the eye's place, the still world's
// pieces and the light. A key that has held for a few frames is drawn, a
// face a frame; while the key changes each frame (the eye walking) the
// world is drawn the usual way. Only the cells of a face that hold anything
// are shown: where a face is all sky, the sky alone is drawn.
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace ls {

class Panorama {
 public:
  // How many frames a key must hold before the cube is drawn for it, and
  // the frames that takes, a face each.
  static constexpr int kSteadyFrames = 6;
  static constexpr int kFaces = 6;
  // The cube's nearest depth, in metres: what is nearer is cut off.
  static constexpr float kNear = 0.2f;
  // Each face is shown by its cells, kCells a side, that hold anything: the
  // open sky is left to the sky, and not looked up in the cube at all.
  static constexpr int kCells = 16;
  // Cells [firstColumn, endColumn) by [firstRow, endRow), rows counted as
  // the picture's, from its first.
  struct Cells {
    int firstColumn, endColumn, firstRow, endRow;
  };
  // The cells of a face's picture (`side` texels square, RGBA, side a
  // multiple of kCells) with any texel of cover (alpha 128 or more), as
  // rectangles: the runs of each row, and runs alike in rows after one
  // another as one.
  static std::vector<Cells> Covered(const unsigned char* rgba, int side);

  // Needs the context current.
  Panorama();
  ~Panorama();
  Panorama(const Panorama&) = delete;
  Panorama& operator=(const Panorama&) = delete;

  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }

  // The side of a face, in texels, with which a view `height` pixels high
  // through `fieldOfView` degrees is shown no coarser than it is drawn; 0
  // when that is more than GL allows (a narrow view: the scope).
  static int FaceFor(int height, float fieldOfView, int largest);
  int largest() const { return largest_; }

  enum class Use {
    Direct,    // draw the still world as usual this frame
    DrawFace,  // and draw the next face of the panorama (`BeginFace`, `EndFace`)
    Show,      // the panorama holds what the frame would show
  };
  // What to do with a frame whose still world is `key`, seen through faces
  // `face` texels across. A key that has held `kSteadyFrames` frames has
  // its panorama built over the next `kFaces` frames, a face each, which
  // spreads the work; a change of key on the way starts again.
  Use Consider(size_t key, int face);

  // Drawing the next face (GL's order: +x, -x, +y, -y, +z, -z) from `eye`:
  // its target bound and cleared, and the view-projection that draws it.
  // Faces are seen mirrored: front faces wind the other way than in the
  // usual view.
  glm::mat4 BeginFace(const glm::vec3& eye, float far_clip);
  // After drawing it: the face is kept, and after the last the panorama
  // holds the key.
  void EndFace();

  // Shows the cube's covered cells over the view (before what moves; the
  // sky goes behind them after): their colours, and their depths as the
  // view's, in [depth_low, 1]. Open sky in a covered cell shows nothing.
  void Show(const glm::mat4& view_projection, float depth_low) const;

 private:
  void StartBuilding(size_t key, int face);
  void StopBuilding();
  void AddCovered();

  bool ok_ = false;
  std::string error_;
  int largest_ = 0;
  // A face is drawn into colors_ and depths_, packed into pairs in
  // packed_[0] and copied to its layer of packed_[1], which is shown.
  unsigned colors_ = 0, depths_ = 0, packed_[2] = {0, 0};
  unsigned framebuffer_ = 0, program_ = 0, vao_ = 0;
  unsigned corners_ = 0;                 // the covered cells' quads, shown
  int shownCorners_ = 0;                 // and their corners
  std::vector<float> cells_;             // those of the faces drawn so far
  std::vector<unsigned char> readback_;  // a face's picture, to find them
  unsigned packProgram_ = 0, packVao_ = 0;
  int face_ = 0;             // the faces' side, 0 until first drawn
  size_t shown_ = 0;         // the key the cube holds
  bool holds_ = false;       // whether it holds any
  size_t candidate_ = 0;     // the latest frames' key
  int steady_ = 0;           // and for how many frames running
  glm::vec3 eye_{0.0f};      // where the cube was drawn from
  float farClip_ = 1000.0f;  // and how far it reaches
  bool building_ = false;    // whether faces are being drawn
  size_t pending_ = 0;       // for this key
  int next_ = 0;             // the face drawn next
};

}  // namespace ls
