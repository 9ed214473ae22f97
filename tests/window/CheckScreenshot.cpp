// Checks a screenshot of the window: the right size, not blank, and showing
// both the scene (many shades) and the interface (its widgets along the top,
// left, centre and right, with the sky still seen between them).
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
  // The top of the view is sky, one colour along a row, where no widget is
  // drawn over it; compare it with the open sky further down.
  int thirds[3] = {0, 0, 0}, clear = 0, samples = 0;
  for (int x = 4; x < w - 4; x += 4, ++samples) {
    if (at(x, 30) != at(x, 160))
      ++thirds[x * 3 / w];
    else
      ++clear;
  }
  const bool ok = w == 1280 && h == 720 && colours.size() >= 40 && thirds[0] > 0 && thirds[1] > 0 && thirds[2] > 0 &&
                  clear > samples / 4;
  std::printf("%dx%d, %zu colours, interface along the top %d/%d/%d, clear sky %d/%d\n", w, h, colours.size(),
              thirds[0], thirds[1], thirds[2], clear, samples);
  stbi_image_free(pixels);
  return ok ? 0 : 1;
}
