// The floor of this machine for a windowed frame: a bare SDL2 program that opens the same
// 1280 x 720 window with the same renderer as the game and draws one full-screen texture per
// frame, nothing else. bench/window_bench.sh runs it beside the game and prints the ratios.
//
//   bare_window [--seconds S] [--no-vsync] [--frame-cap N] [--renderer gpu|software]
//
// --renderer gpu (the default) is SDL's accelerated renderer (OpenGL; Mesa's llvmpipe without
// a GPU); software is the game's window without a GPU: SDL's software renderer over the
// window's native framebuffer, with framebuffer acceleration off so no GL is loaded.
// Prints the same "frame stats:" line as `dirtline --frame-stats`, with the renderer used.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {

const auto g_program_start = std::chrono::steady_clock::now();

}  // namespace

int main(int argc, char** argv) {
  double seconds = 10;
  bool vsync = true;
  int cap = 0;
  bool software = false;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--renderer") && i + 1 < argc)
      software = !std::strcmp(argv[++i], "software");
    if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc) seconds = std::atof(argv[++i]);
    if (!std::strcmp(argv[i], "--no-vsync")) vsync = false;
    if (!std::strcmp(argv[i], "--frame-cap") && i + 1 < argc) cap = std::atoi(argv[++i]);
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        1280, 720, SDL_WINDOW_ALLOW_HIGHDPI);
  if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Renderer* sdl =
      !window ? nullptr
      : software
          ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE)
          : SDL_CreateRenderer(window, -1,
                               SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
  if (!sdl) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  // Paced like the game: a renderer that cannot wait for the display's refresh is held to the
  // display's refresh rate, or 60. The software one never waits (though it says it may).
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(sdl, &info);
  if (vsync && cap == 0 && (software || !(info.flags & SDL_RENDERER_PRESENTVSYNC))) {
    SDL_DisplayMode mode{};
    cap =
        SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
  }
  // A picture worth drawing: a gradient, so the texture is not one flat colour.
  SDL_Texture* tex =
      SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1280, 720);
  std::vector<uint32_t> pixels(1280 * 720);
  for (int y = 0; y < 720; ++y)
    for (int x = 0; x < 1280; ++x)
      pixels[y * 1280 + x] =
          0xff000000u | (uint32_t(x * 255 / 1280) << 16) | (uint32_t(y * 255 / 720) << 8) | 0x60u;
  SDL_UpdateTexture(tex, nullptr, pixels.data(), 1280 * 4);

  using clock = std::chrono::steady_clock;
  std::vector<double> gaps;
  double first_ms = -1;
  long long frames = 0;
  const auto start = clock::now();
  auto last = start, due = start;
  bool quit = false;
  while (!quit && std::chrono::duration<double>(clock::now() - start).count() < seconds) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) quit = true;
    if (cap > 0) {
      due += std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / cap));
      if (due > clock::now()) std::this_thread::sleep_until(due);
    }
    SDL_RenderCopy(sdl, tex, nullptr, nullptr);
    SDL_RenderPresent(sdl);
    const auto now = clock::now();
    if (first_ms < 0)
      first_ms = std::chrono::duration<double, std::milli>(now - g_program_start).count();
    if (frames > 0) gaps.push_back(std::chrono::duration<double>(now - last).count());
    last = now;
    ++frames;
  }
  const double total = std::chrono::duration<double>(clock::now() - start).count();
  std::sort(gaps.begin(), gaps.end());
  const double median = gaps.empty() ? 0 : 1e3 * gaps[gaps.size() / 2];
  const double p99 =
      gaps.empty() ? 0 : 1e3 * gaps[std::min(gaps.size() - 1, gaps.size() * 99 / 100)];
  std::fprintf(stderr,
               "frame stats: frames %lld (%lld drawn) in %.2f s: %.1f fps, median %.2f ms, p99 "
               "%.2f ms, first frame %.0f ms; window %s\n",
               frames, frames, total, frames / total, median, p99, first_ms,
               info.name ? info.name : "?");
  SDL_DestroyTexture(tex);
  SDL_DestroyRenderer(sdl);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
