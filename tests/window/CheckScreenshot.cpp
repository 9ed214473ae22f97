// Checks a screenshot of the window: the right size, not blank, and showing
// both the scene (many shades) and the interface (its widgets along the top,
// left, centre and right, with the sky still seen between them), and, on a
// desktop played with mouse and keyboard, no touch sticks or buttons over
// the ground at the bottom left. With --scope: the world in the lens and the
// dark round it black all through, with no seam of light. With
// --night: a dark sky with rain streaking across it.
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

extern "C" unsigned char* stbi_load(const char* filename, int* x, int* y, int* comp, int req_comp);
extern "C" void stbi_image_free(void* data);

namespace {

// The sky over the horizon: mostly dark, and crossed by many light streaks.
bool NightRain(int w, int h, const auto& at) {
  int dark = 0, drops = 0, samples = 0;
  for (int y = 200; y < h / 2; y += 2)
    for (int x = 300; x < w; x += 2, ++samples) {
      const int c = at(x, y), r = c >> 16, g = (c >> 8) & 0xff, b = c & 0xff;
      if (r < 40 && g < 40 && b < 60) ++dark;
      if (r > 70 && g > 70 && b > 80) ++drops;
    }
  std::printf("%dx%d, night sky %d/%d dark, %d rain pixels\n", w, h, dark, samples, drops);
  return w == 1280 && h == 720 && dark > samples * 8 / 10 && drops > 200;
}

// Left of the lens, below the read-outs: black; in the lens: the world.
bool Scoped(int w, int h, const auto& at) {
  int lit = 0, band = 0;
  for (int y = 230; y < 700; ++y)
    for (int x = 220; x < 300; ++x, ++band) {
      const int c = at(x, y);
      if (c != 0) ++lit;
    }
  int world = 0, lens = 0;
  for (int y = 400; y < 600; y += 2)
    for (int x = 500; x < 780; x += 2, ++lens)
      if (at(x, y) != 0) ++world;
  std::printf("%dx%d, %d of %d pixels lit round the lens, world in %d of %d of the lens\n", w, h,
              lit, band, world, lens);
  return w == 1280 && h == 720 && lit == 0 && world > lens * 9 / 10;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 3 ? argv[1] : "";
  const bool night = mode == "--night", scope = mode == "--scope";
  if (argc != 2 && !night && !scope) {
    std::fprintf(stderr, "usage: check_screenshot [--night|--scope] FILE.png\n");
    return 2;
  }
  const char* file = argv[argc - 1];
  int w = 0, h = 0, n = 0;
  unsigned char* pixels = stbi_load(file, &w, &h, &n, 3);
  if (!pixels) {
    std::fprintf(stderr, "%s: not a PNG that can be read\n", file);
    return 1;
  }
  auto at = [&](int x, int y) {
    const unsigned char* p = pixels + (size_t(y) * size_t(w) + size_t(x)) * 3;
    return (int(p[0]) << 16) | (int(p[1]) << 8) | int(p[2]);
  };
  if (night || scope) {
    const bool ok = night ? NightRain(w, h, at) : Scoped(w, h, at);
    stbi_image_free(pixels);
    return ok ? 0 : 1;
  }
  std::set<int> colours;
  for (int y = 0; y < h; y += 3)
    for (int x = 0; x < w; x += 3) colours.insert(at(x, y));
  // The top of the view is sky where no widget is drawn over it; compare it
  // with the open sky just above the widgets. The sky darkens towards the
  // zenith, so a shade or two apart is still the same sky. The row crosses
  // the cash, the objective (below the room left for an advert's banner)
  // and the kills.
  auto near = [](int a, int b) {
    for (int shift : {0, 8, 16})
      if (std::abs(((a >> shift) & 0xff) - ((b >> shift) & 0xff)) > 6) return false;
    return true;
  };
  int thirds[3] = {0, 0, 0}, clear = 0, samples = 0;
  for (int x = 4; x < w - 4; x += 4, ++samples) {
    if (!near(at(x, 60), at(x, 4)))
      ++thirds[x * 3 / w];
    else
      ++clear;
  }
  // The touch controls are light circles and captions; the ground is not.
  int touch = 0;
  for (int y = 600; y < 710 && y < h; ++y)
    for (int x = 10; x < 600 && x < w; ++x) {
      const int c = at(x, y);
      if ((c >> 16) > 200 && ((c >> 8) & 0xff) > 200 && (c & 0xff) > 200) ++touch;
    }
  const bool ok = w == 1280 && h == 720 && colours.size() >= 40 && thirds[0] > 0 && thirds[1] > 0 &&
                  thirds[2] > 0 && clear > samples / 4 && touch < 20;
  std::printf(
      "%dx%d, %zu colours, interface along the top %d/%d/%d, clear sky %d/%d, touch controls %d\n",
      w, h, colours.size(), thirds[0], thirds[1], thirds[2], clear, samples, touch);
  stbi_image_free(pixels);
  return ok ? 0 : 1;
}
