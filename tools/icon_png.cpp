// Draws the application icon (an SVG) as PNG files of the usual sizes, for the installed
// program: icon_png ICON.svg OUT_DIR 16 32 48 … writes OUT_DIR/SIZE/dirtline.png.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: icon_png ICON.svg OUT_DIR SIZE...\n");
    return 2;
  }
  for (int i = 3; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
    SDL_Surface* s = in && size > 0 ? IMG_LoadSizedSVG_RW(in, size, size) : nullptr;
    if (in) SDL_RWclose(in);
    if (!s) {
      std::fprintf(stderr, "%s: cannot draw at %s px (%s)\n", argv[1], argv[i], SDL_GetError());
      return 1;
    }
    const std::filesystem::path dir = std::filesystem::path(argv[2]) / std::to_string(size);
    std::filesystem::create_directories(dir);
    const std::string out = (dir / "dirtline.png").string();
    const int rc = IMG_SavePNG(s, out.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) {
      std::fprintf(stderr, "%s: cannot write (%s)\n", out.c_str(), SDL_GetError());
      return 1;
    }
  }
  return 0;
}
