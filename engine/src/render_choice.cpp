// How the window draws: with the GPU, or on the CPU into the window's own framebuffer.
//
// Where there is a GPU, SDL's accelerated renderer is the fast way. Where there is none, that
// same renderer still "works": Mesa hands it llvmpipe, a GL implementation on the CPU, which
// costs a hundred milliseconds and some 90 MiB just to load and then fills every pixel through
// a general shader pipeline. Drawing the frame ourselves into the window's native framebuffer
// (X11 shared memory) starts in a few milliseconds, stays small and fills faster.
//
// The question has to be answered before any GL library is loaded, since loading one is the
// very cost being avoided, so it is answered from what the machine shows:
//  - Mesa told to render on the CPU (LIBGL_ALWAYS_SOFTWARE, or GALLIUM_DRIVER naming one of
//    its CPU rasterizers): GL would be llvmpipe whatever the hardware, so no GPU.
//  - Otherwise a GPU needs a device the program can open. Mesa's hardware drivers draw
//    through a DRM render node (/dev/dri/renderD*); a card node alone is a display without
//    rendering (simpledrm, a firmware framebuffer), on which Mesa falls back to llvmpipe. A
//    render node this user cannot open (not in its group, a container without it) is no GPU
//    for us either. NVIDIA's own driver renders through /dev/nvidia*, with or without a
//    render node.
// A GPU that is there but unusable (a render node without a driver) is taken for a GPU; the
// player can say `--renderer software`, or store it as Renderer. Outside Linux the GPU path
// is always taken: there is no such cheap look, and those desktops come with GL drivers.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render.h"

#ifdef __linux__
#include <unistd.h>
#endif

namespace eng {

namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

#ifdef __linux__
/// A character device under `folder` whose name starts with `prefix`, open to this user for
/// reading and writing.
bool usable_device(const char* folder, std::string_view prefix) {
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    if (access(it->path().c_str(), R_OK | W_OK) == 0) return true;
  }
  return false;
}
#endif

}  // namespace

bool mesa_forces_software(const char* libgl_always_software, const char* gallium_driver) {
  // Mesa reads a switch as true for "1", "true", "y" or "yes" (any case).
  if (libgl_always_software) {
    const std::string v = lower(libgl_always_software);
    if (v == "1" || v == "true" || v == "y" || v == "yes") return true;
  }
  if (gallium_driver) {
    const std::string v = lower(gallium_driver);
    if (v == "llvmpipe" || v == "softpipe" || v == "swr") return true;
  }
  return false;
}

GpuSigns look_for_gpu() {
  GpuSigns s;
  s.forced_software =
      mesa_forces_software(std::getenv("LIBGL_ALWAYS_SOFTWARE"), std::getenv("GALLIUM_DRIVER"));
#ifdef __linux__
  s.device = usable_device("/dev/dri", "renderD") || usable_device("/dev", "nvidia");
#else
  s.device = true;
#endif
  return s;
}

bool draws_in_software(WindowRenderer choice, const GpuSigns& signs) {
  switch (choice) {
    case WindowRenderer::gpu:
      return false;
    case WindowRenderer::software:
      return true;
    case WindowRenderer::automatic:
      break;
  }
  return signs.forced_software || !signs.device;
}

bool parse_window_renderer(std::string_view text, WindowRenderer& out) {
  const std::string v = lower(text);
  if (v == "auto") {
    out = WindowRenderer::automatic;
  } else if (v == "gpu") {
    out = WindowRenderer::gpu;
  } else if (v == "software") {
    out = WindowRenderer::software;
  } else {
    return false;
  }
  return true;
}

}  // namespace eng
