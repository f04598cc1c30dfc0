/*
 * Collects facts about the machine and the renderer as lines of text and logs them when the
 * component starts. describe_device gathers them from the system, SDL and the engine, and a query
 * that finds nothing leaves a fallback text, so the list has the same lines in the same order with
 * or without a window.
 */
#include "ui/system_info_example.h"

#include <SDL.h>
#include <engine/engine.h>
#include <engine/log.h>
#include <engine/platform.h>
#include <engine/render.h>
#include <sys/utsname.h>

#include <fstream>

namespace {

// Returns the first processor's model name. If the file cannot be opened or has no such line, the
// loop ends and the result is "unknown".
std::string processor_type() {
  std::ifstream in("/proc/cpuinfo");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("model name", 0) == 0) {
      auto colon = line.find(':');
      // Skips the colon and the space after it.
      if (colon != std::string::npos) return line.substr(colon + 2);
    }
  return "unknown";
}

std::string operating_system() {
  utsname u{};
  if (uname(&u) != 0) return SDL_GetPlatform();
  return std::string(u.sysname) + " " + u.release + " (" + u.machine + ")";
}

}  // namespace

std::vector<std::string> SystemInfoExample::describe_device() {
  std::vector<std::string> out;
  out.push_back("Operating System: " + operating_system());
  out.push_back("Processor Type: " + processor_type());
  out.push_back("Processor Count: " + std::to_string(SDL_GetCPUCount()));
  out.push_back("System Memory Size: " + std::to_string(eng::platform::system_memory_mb()) + " MB");
  // These values stand when there is no renderer or its query fails.
  std::string device = "none (headless)", type = "software";
  eng::Renderer* r = eng::Renderer::get();
  if (r && r->sdl()) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r->sdl(), &info) == 0) {
      device = info.name;
      type = (info.flags & SDL_RENDERER_ACCELERATED) ? "accelerated" : "software";
    }
  }
  out.push_back("Graphics Device Name: " + device);
  out.push_back("Graphics Device Type: " + type);
  out.push_back("Graphics Memory Size: shared with the system");
  SDL_version v;
  // Asks the SDL library loaded at run time, which can be newer than the headers used for the
  // build.
  SDL_GetVersion(&v);
  out.push_back("Graphics Device Version: SDL " + std::to_string(v.major) + "." +
                std::to_string(v.minor) + "." + std::to_string(v.patch));
  out.push_back("Engine Version: Dirtline engine (" +
                std::string(eng::Engine::get().headless() ? "headless" : "windowed") + ")");
  return out;
}

void SystemInfoExample::on_start() {
  for (const std::string& line : describe_device()) eng::debug_log(line);
}
