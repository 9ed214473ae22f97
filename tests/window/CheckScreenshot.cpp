// Checks a screenshot of the window: the right size, not blank, and showing
// both the scene (many shades) and the interface (its panel along the top).
#include <cstdio>
#include <set>

extern "C" unsigned char* stbi_load(const char* filename, int* x, int* y, int* comp, int req_comp);
extern "C" void stbi_image_free(void* data);

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: check_screenshot FILE.png\n");
    return 2;
  }
  int w = 0, h = 0, n = 0;
  unsigned char* pixels = stbi_load(argv[1], &w, &h, &n, 3);
  if (!pixels) {
    std::fprintf(stderr, "%s: not a PNG that can be read\n", argv[1]);
    return 1;
  }
  auto at = [&](int x, int y) {
    const unsigned char* p = pixels + (size_t(y) * size_t(w) + size_t(x)) * 3;
    return (int(p[0]) << 16) | (int(p[1]) << 8) | int(p[2]);
  };
  std::set<int> colours;
  for (int y = 0; y < h; y += 3)
    for (int x = 0; x < w; x += 3) colours.insert(at(x, y));
  // The interface strip along the top is drawn over the sky: it differs from
  // the sky just below it.
  int differing = 0;
  for (int x = 20; x < w - 20; x += 10) differing += at(x, 25) != at(x, 80);
  const bool ok = w == 1280 && h == 720 && colours.size() >= 40 && differing > (w - 40) / 20;
  std::printf("%dx%d, %zu colours, interface strip %d/%d\n", w, h, colours.size(), differing, (w - 40) / 10);
  stbi_image_free(pixels);
  return ok ? 0 : 1;
}
