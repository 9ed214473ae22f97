// The cells of a panorama's face that hold anything, found from its picture:
// a cell with a single texel of cover is kept wherever in it the texel
// lies, an open cell is left to the sky, and the rectangles the cells are
// shown by cover each kept cell once.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend/sdl/Panorama.h"

namespace {

using ls::Panorama;
constexpr int kSide = 64, kCell = kSide / Panorama::kCells;

struct Face {
  std::vector<unsigned char> rgba = std::vector<unsigned char>(size_t(kSide) * kSide * 4, 0);
  void Cover(int x, int y, unsigned char alpha = 255) {
    rgba[(size_t(y) * kSide + size_t(x)) * 4 + 3] = alpha;
  }
};

// How many rectangles cover each cell.
std::vector<int> Coverage(const std::vector<Panorama::Cells>& found) {
  std::vector<int> count(Panorama::kCells * Panorama::kCells, 0);
  for (const Panorama::Cells& c : found)
    for (int row = c.firstRow; row < c.endRow; ++row)
      for (int column = c.firstColumn; column < c.endColumn; ++column)
        ++count[size_t(row * Panorama::kCells + column)];
  return count;
}

// Every cell with a texel of cover in it covered once, every other none.
void ExpectCells(const Face& face, const std::string& what) {
  std::vector<int> want(Panorama::kCells * Panorama::kCells, 0);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x)
      if (face.rgba[(size_t(y) * kSide + size_t(x)) * 4 + 3] >= 128)
        want[size_t((y / kCell) * Panorama::kCells + x / kCell)] = 1;
  EXPECT_EQ(Coverage(Panorama::Covered(face.rgba.data(), kSide)), want) << what;
}

TEST(PanoramaCells, OneTexelKeepsItsCellWhereverItLies) {
  const std::pair<int, int> places[] = {{0, 0},                  // the face's first texel
                                        {kSide - 1, kSide - 1},  // and its last
                                        {kCell - 1, kCell - 1},  // a cell's last
                                        {5 * kCell, 9 * kCell + kCell - 1},  // a cell's last row
                                        {7 * kCell + kCell - 1, 2 * kCell},  // its last column
                                        {kSide - 1, 0},
                                        {0, kSide - 1}};
  for (const auto& [x, y] : places) {
    Face face;
    face.Cover(x, y);
    const auto found = Panorama::Covered(face.rgba.data(), kSide);
    ASSERT_EQ(found.size(), 1u) << x << "," << y;
    EXPECT_EQ(found[0].firstColumn, x / kCell);
    EXPECT_EQ(found[0].endColumn, x / kCell + 1);
    EXPECT_EQ(found[0].firstRow, y / kCell);
    EXPECT_EQ(found[0].endRow, y / kCell + 1);
  }
}

TEST(PanoramaCells, HalfCoverIsTheLine) {
  Face faint;
  faint.Cover(10, 10, 127);  // fog's edge on open sky: still open
  EXPECT_TRUE(Panorama::Covered(faint.rgba.data(), kSide).empty());
  Face covered;
  covered.Cover(10, 10, 128);
  EXPECT_EQ(Panorama::Covered(covered.rgba.data(), kSide).size(), 1u);
}

TEST(PanoramaCells, AFullFaceIsOneRectangleAndAnEmptyNone) {
  Face empty;
  EXPECT_TRUE(Panorama::Covered(empty.rgba.data(), kSide).empty());
  Face full;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) full.Cover(x, y);
  const auto found = Panorama::Covered(full.rgba.data(), kSide);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].endColumn - found[0].firstColumn, Panorama::kCells);
  EXPECT_EQ(found[0].endRow - found[0].firstRow, Panorama::kCells);
}

// A skyline: ground below, roofs of many heights and a mast, with gaps; and
// scattered texels: each cell kept is covered once, the rest not at all.
TEST(PanoramaCells, SkylinesAndScatterAreCoveredOnce) {
  std::mt19937 dice(11);
  for (int trial = 0; trial < 12; ++trial) {
    Face face;
    std::uniform_int_distribution<int> height(0, kSide), gap(0, 5);
    for (int x = 0; x < kSide;) {
      const int h = height(dice), width = 1 + gap(dice) * 3;
      for (int k = 0; k < width && x < kSide; ++k, ++x)
        for (int y = kSide - h; y < kSide; ++y) face.Cover(x, y);
      x += gap(dice) == 0 ? 4 : 0;  // now and then a gap of sky
    }
    std::uniform_int_distribution<int> anywhere(0, kSide - 1);
    for (int k = 0; k < trial * 3; ++k) face.Cover(anywhere(dice), anywhere(dice));
    ExpectCells(face, "face " + std::to_string(trial));
  }
}

}  // namespace
