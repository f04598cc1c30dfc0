#include "render_system.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/time.h"
#include "engine/world.h"

namespace eng {

namespace {
RenderSystem* g_renderer = nullptr;
}  // namespace

Renderer* Renderer::get() { return g_renderer; }

std::unique_ptr<System> make_render_system() { return std::make_unique<RenderSystem>(); }

RenderSystem::RenderSystem() {
  g_renderer = this;
  const EngineOptions& o = Engine::get().options();
  size_ = {static_cast<float>(std::max(o.width, 1)), static_cast<float>(std::max(o.height, 1))};
  if (!o.headless) open_window();
}

RenderSystem::~RenderSystem() {
  close_offscreen();
  close_window();
  if (g_renderer == this) g_renderer = nullptr;
}

bool RenderSystem::open_window() {
  const EngineOptions& o = Engine::get().options();
  auto fail = [this](const std::string& what) {
    error_log("Render: " + what + " (" + SDL_GetError() +
              "); running without a window, screenshots are drawn off-screen");
    close_window();
    return false;
  };
  // Without a display SDL would quietly pick its invisible off-screen driver; a player who
  // starts the game that way gets told instead. Asking for a driver by name still works.
  const bool driver_chosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
#ifdef __linux__
  if (!driver_chosen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
    SDL_SetError("no display: DISPLAY is not set");
    return fail("cannot open the window");
  }
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("cannot start video");
  video_ = true;
  last_input_ = SDL_GetPerformanceCounter();
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!driver_chosen && (driver == "offscreen" || driver == "dummy")) {
    SDL_SetError("no display (only SDL's %s video driver started)", driver.c_str());
    return fail("cannot open the window");
  }
  // A remembered place counts only while a display still shows the window's corner (a
  // monitor unplugged since would leave it out of sight).
  bool placed = false;
  for (int d = 0; o.placed && !placed && d < SDL_GetNumVideoDisplays(); ++d) {
    SDL_Rect r{};
    const SDL_Point corner{o.x + 40, o.y + 40};
    placed = SDL_GetDisplayBounds(d, &r) == 0 && SDL_PointInRect(&corner, &r);
  }
  window_ = SDL_CreateWindow(
      o.title.c_str(), placed ? o.x : SDL_WINDOWPOS_CENTERED, placed ? o.y : SDL_WINDOWPOS_CENTERED,
      std::max(o.width, 1), std::max(o.height, 1), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) return fail("cannot open the window");
  // Without a GPU the frame is drawn on the CPU straight into the window's own framebuffer
  // (render_choice.cpp says how that is decided, before any GL library is loaded). SDL would
  // otherwise show even a software renderer's pixels through a GL texture, loading the very
  // driver this path avoids: its framebuffer acceleration is turned off before the window's
  // surface is first made.
  if (draws_in_software(o.renderer, look_for_gpu())) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl_)
      warning_log(std::string("Render: cannot draw into the window's framebuffer (") +
                  SDL_GetError() + "); trying the GPU");
  }
  if (!sdl_)
    sdl_ = SDL_CreateRenderer(window_, -1,
                              SDL_RENDERER_ACCELERATED | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
  if (!sdl_) {
    warning_log(std::string("Render: no accelerated renderer (") + SDL_GetError() +
                "); using the software renderer");
    sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!sdl_) return fail("cannot create a renderer");
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(sdl_, &info);
  // SDL's software renderer draws into the window's surface, and so may the painter.
  software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0 && SDL_GetWindowSurface(window_);
  renderer_name_ = software_ ? "software" : (info.name ? info.name : "?");
  refresh_size();
  debug_log("Render: window " + std::to_string(static_cast<int>(size_.x)) + "x" +
            std::to_string(static_cast<int>(size_.y)) + " with the " + renderer_name_ +
            " renderer" + (o.vsync && !software_ ? ", vsync" : ""));
  painter_ = std::make_unique<FramePainter>(sdl_, fonts_);
  painter_->set_counting(o.frame_stats);
  painter_->set_pictures(true);  // (accelerated renderers only)
  // SDL's software renderer says it can wait for the refresh but never does: no presents are
  // timed to find out, the frames are capped from the first.
  vsync_ = o.vsync && !software_ && (info.flags & SDL_RENDERER_PRESENTVSYNC) ? VsyncState::probing
                                                                             : VsyncState::off;
  if (o.fullscreen) toggle_fullscreen();
  return true;
}

int RenderSystem::refresh_rate() const {
  if (!window_) return 0;
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  return std::max(mode.refresh_rate, 0);
}

void RenderSystem::aim_painter() {
  // The window's surface is made anew when the window's size changes (SDL frees the old one
  // and tells its renderer), so it is asked for before every paint.
  if (software_) painter_->set_target(SDL_GetWindowSurface(window_));
}

void RenderSystem::close_window() {
  painter_.reset();  // its textures belong to the renderer
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (window_) SDL_DestroyWindow(window_);
  sdl_ = nullptr;
  window_ = nullptr;
  software_ = false;
  renderer_name_.clear();
  if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  video_ = false;
}

void RenderSystem::close_offscreen() {
  offscreen_painter_.reset();
  if (offscreen_sdl_) SDL_DestroyRenderer(offscreen_sdl_);
  if (offscreen_) SDL_FreeSurface(offscreen_);
  offscreen_sdl_ = nullptr;
  offscreen_ = nullptr;
}

bool RenderSystem::ensure_offscreen() {
  const int w = static_cast<int>(size_.x), h = static_cast<int>(size_.y);
  if (offscreen_ && offscreen_->w == w && offscreen_->h == h) return true;
  close_offscreen();
  offscreen_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
  if (offscreen_) offscreen_sdl_ = SDL_CreateSoftwareRenderer(offscreen_);
  if (!offscreen_sdl_) {
    error_log(std::string("Render: cannot draw off-screen: ") + SDL_GetError());
    close_offscreen();
    return false;
  }
  offscreen_painter_ = std::make_unique<FramePainter>(offscreen_sdl_, fonts_);
  offscreen_painter_->set_spans(offscreen_spans_);
  offscreen_painter_->set_cuts(offscreen_cuts_);
  offscreen_painter_->set_target(offscreen_);
  return true;
}

void RenderSystem::set_offscreen_spans(bool on) {
  offscreen_spans_ = on;
  if (offscreen_painter_) offscreen_painter_->set_spans(on);
}

void RenderSystem::set_offscreen_cuts(bool on) {
  offscreen_cuts_ = on;
  if (offscreen_painter_) offscreen_painter_->set_cuts(on);
}

void RenderSystem::refresh_size() {
  int w = 0, h = 0;
  if (sdl_ && SDL_GetRendererOutputSize(sdl_, &w, &h) == 0 && w > 0 && h > 0)
    size_ = {static_cast<float>(w), static_cast<float>(h)};
}

void RenderSystem::set_event_listener(std::function<void(const SDL_Event&)> fn) {
  listener_ = std::move(fn);
}

void RenderSystem::toggle_fullscreen() {
  if (!window_) return;
  const bool on = !fullscreen_;
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    warning_log(std::string("Render: cannot switch fullscreen: ") + SDL_GetError());
    return;
  }
  fullscreen_ = on;
  refresh_size();
}

void RenderSystem::set_window_size(int w, int h) {
  if (w <= 0 || h <= 0) return;
  if (!window_) {
    size_ = {static_cast<float>(w), static_cast<float>(h)};
    return;
  }
  if (fullscreen_ && SDL_SetWindowFullscreen(window_, 0) == 0) fullscreen_ = false;
  SDL_SetWindowSize(window_, w, h);
  refresh_size();
}

void RenderSystem::begin_frame() {
  if (!video_) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle_event(e);
}

double RenderSystem::idle_seconds() const {
  if (!video_) return 0;
  return static_cast<double>(SDL_GetPerformanceCounter() - last_input_) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

void RenderSystem::handle_event(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
    case SDL_CONTROLLERAXISMOTION:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      last_input_ = SDL_GetPerformanceCounter();
      break;
    default:
      break;
  }
  switch (e.type) {
    case SDL_QUIT:
      Engine::get().quit("window_closed");
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) Engine::get().quit("window_closed");
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          e.window.event == SDL_WINDOWEVENT_RESIZED) {
        refresh_size();
        if (painter_) painter_->drop_pictures();  // the screen is laid out anew
      }
      // Whatever uncovers, resizes or moves the window gets a fresh frame.
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
          e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED ||
          e.window.event == SDL_WINDOWEVENT_MOVED)
        redraw_ = true;
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      // What was drawn into textures is gone; pictures are made again as they are needed.
      if (painter_) painter_->drop_pictures();
      redraw_ = true;
      break;
    case SDL_KEYDOWN: {
      if (e.key.repeat) break;
      const SDL_Keycode k = e.key.keysym.sym;
      const bool alt_enter =
          (k == SDLK_RETURN || k == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT);
      if (k == SDLK_F11 || alt_enter) toggle_fullscreen();
      break;
    }
    default:
      break;
  }
  // Everything goes on to the input system, focus loss included (it lets go of held keys).
  if (listener_) listener_(e);
}

void RenderSystem::scene_unloading() {
  settings_ = RenderSettings{};
  if (painter_) painter_->drop_pictures();
  built_frame_ = -1;
  redraw_ = true;
  frame_.passes.clear();
  cameras_.clear();
  drawables_.clear();
  screen_drawables_.clear();
}

bool RenderSystem::frame_current() const { return built_frame_ == time().frame_count; }

void RenderSystem::collect() {
  cameras_.clear();
  drawables_.clear();
  screen_drawables_.clear();
  for (const auto& obj : World::get().objects()) {
    if (!obj->active_in_hierarchy() || obj->destroyed()) continue;
    for (const auto& comp : obj->components()) {
      Component* c = comp.get();
      if (!c->is_active_and_enabled()) continue;
      if (auto* d = dynamic_cast<Drawable*>(c)) {
        drawables_.push_back({d, obj->layer});
      } else if (auto* s = dynamic_cast<ScreenDrawable*>(c)) {
        screen_drawables_.push_back(s);
      } else if (auto* cam = dynamic_cast<Camera*>(c)) {
        cameras_.push_back(cam);
      }
    }
  }
  std::stable_sort(cameras_.begin(), cameras_.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  std::stable_sort(screen_drawables_.begin(), screen_drawables_.end(),
                   [](const ScreenDrawable* a, const ScreenDrawable* b) {
                     return a->sorting_order < b->sorting_order;
                   });
}

void RenderSystem::build_frame() {
  const Vec2 screen = size_;
  collect();
  while (lists_.size() < cameras_.size()) lists_.push_back(std::make_unique<DrawList>());

  frame_.passes.clear();
  frame_.settings = settings_;
  bool sky_pending = settings_.sky;
  for (size_t i = 0; i < cameras_.size(); ++i) {
    const Camera& cam = *cameras_[i];
    RenderPass pass;
    const Rect& v = cam.viewport;
    const int x0 = std::clamp(static_cast<int>(std::lround(v.x * screen.x)), 0, int(screen.x));
    const int y0 = std::clamp(static_cast<int>(std::lround(v.y * screen.y)), 0, int(screen.y));
    const int x1 =
        std::clamp(static_cast<int>(std::lround((v.x + v.w) * screen.x)), 0, int(screen.x));
    const int y1 =
        std::clamp(static_cast<int>(std::lround((v.y + v.h) * screen.y)), 0, int(screen.y));
    if (x1 <= x0 || y1 <= y0) continue;
    pass.viewport = {x0, y0, x1 - x0, y1 - y0};
    pass.clear = cam.clear;
    pass.background = cam.background;
    pass.sky = cam.clear && sky_pending;
    if (pass.sky) sky_pending = false;

    DrawList& list = *lists_[i];
    list.reset_for(&cam, screen, &settings_);
    for (const DrawableRef& d : drawables_) {
      if (d.layer < 0 || d.layer > 31 || !((cam.culling_mask >> d.layer) & 1u)) continue;
      list.begin_drawable();
      d.drawable->draw(list);
    }
    list.finish();
    pass.list = &list;
    frame_.passes.push_back(pass);
  }
  screen_list_.reset_for(nullptr, screen, &settings_);
  for (ScreenDrawable* s : screen_drawables_) {
    screen_list_.begin_drawable();
    s->draw_screen(screen_list_);
  }
  frame_.screen = &screen_list_;
  frame_.screen_rect = {0, 0, static_cast<int>(screen.x), static_cast<int>(screen.y)};
  built_frame_ = time().frame_count;
}

namespace {

// Hash mixing of 64-bit words (splitmix64's finalizer).
uint64_t mix(uint64_t h, uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  h ^= h >> 31;
  h *= 0xbf58476d1ce4e5b9ull;
  return h ^ (h >> 29);
}

template <class T>
uint64_t bytes_hash(const std::vector<T>& v) {
  return std::hash<std::string_view>{}(
      std::string_view(reinterpret_cast<const char*>(v.data()), v.size() * sizeof(T)));
}

uint64_t color_bits(Color c) {
  uint64_t h = 0;
  for (float f : {c.r, c.g, c.b, c.a}) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    h = mix(h, u);
  }
  return h;
}

uint64_t list_hash(const DrawList& list) {
  const DrawList::Impl& m = list.impl();
  uint64_t h = mix(bytes_hash(m.vertices), m.items.size());
  for (const DrawList::Item& it : m.items)
    h = mix(h, (uint64_t{it.first_outline} << 32) ^ (uint64_t{it.outline_count} << 8) ^
                   static_cast<uint64_t>(it.text + 1) ^ (it.blended ? 1ull << 63 : 0));
  for (const Outline& o : m.outlines)
    h = mix(h, (uint64_t{o.first} << 32) ^ (uint64_t{o.count} << 1) ^ (o.convex ? 1 : 0));
  for (const TextItem& t : m.texts) {
    h = mix(h, std::hash<std::string>{}(t.text));
    uint32_t ax, ay, px;
    std::memcpy(&ax, &t.anchor.x, 4);
    std::memcpy(&ay, &t.anchor.y, 4);
    std::memcpy(&px, &t.pixels, 4);
    h = mix(h, (uint64_t{ax} << 32) | ay);
    h = mix(h, (uint64_t{px} << 32) | (uint64_t{t.color.r} << 24) | (uint64_t{t.color.g} << 16) |
                   (uint64_t{t.color.b} << 8) | t.color.a);
    h = mix(h, static_cast<uint64_t>(t.align) * 2 + (t.bold ? 1 : 0) + (t.world ? 4 : 0));
  }
  return h;
}

}  // namespace

uint64_t RenderSystem::frame_signature() const {
  const RenderSettings& s = frame_.settings;
  uint64_t h = mix(color_bits(s.sky_top), color_bits(s.sky_middle));
  h = mix(h, color_bits(s.sky_bottom));
  h = mix(h, (static_cast<uint64_t>(frame_.screen_rect.w) << 32) | frame_.screen_rect.h);
  for (const RenderPass& p : frame_.passes) {
    h = mix(h, (static_cast<uint64_t>(p.viewport.x) << 48) ^
                   (static_cast<uint64_t>(p.viewport.y) << 32) ^
                   (static_cast<uint64_t>(p.viewport.w) << 16) ^ p.viewport.h);
    h = mix(h, color_bits(p.background) ^ (p.clear ? 1 : 0) ^ (p.sky ? 2 : 0));
    if (p.list) h = mix(h, list_hash(*p.list));
  }
  if (frame_.screen) h = mix(h, list_hash(*frame_.screen));
  return h;
}

void RenderSystem::render() {
  if (!sdl_) return;  // no window: frames are drawn only for screenshots
  build_frame();
  // A frame that would look exactly like the one on the screen is not drawn again: the menu
  // standing still costs the building of its lists, not the filling of a million pixels.
  // Without a frame cap (benchmarks) and while presents are being timed every frame is drawn.
  const bool may_skip = Engine::get().options().frame_cap != 0 && vsync_ != VsyncState::probing;
  const uint64_t signature = frame_signature();
  if (may_skip && !redraw_ && signature == shown_signature_) {
    ++still_frames_;
    return;
  }
  still_frames_ = 0;
  redraw_ = false;
  shown_signature_ = signature;
  aim_painter();
  painter_->paint(frame_);
  filled_ += painter_->filled_pixels();
  ++painted_;
  present();
}

void RenderSystem::present() {
  SDL_RenderPresent(sdl_);
  Engine::get().note_present();
  if (vsync_ != VsyncState::probing) return;
  // A display that honours vsync spaces presents a refresh period apart however little the
  // frame had to draw; Xvfb and some drivers accept the request and return at once.
  const uint64_t now = SDL_GetPerformanceCounter();
  if (last_present_ != 0)
    present_gaps_.push_back(static_cast<double>(now - last_present_) /
                            static_cast<double>(SDL_GetPerformanceFrequency()));
  last_present_ = now;
  if (static_cast<int>(present_gaps_.size()) < kVsyncProbeSkip + kVsyncProbeFrames) return;
  std::vector<double> gaps(present_gaps_.begin() + kVsyncProbeSkip, present_gaps_.end());
  std::nth_element(gaps.begin(), gaps.begin() + gaps.size() / 2, gaps.end());
  const int hz = refresh_rate() > 0 ? refresh_rate() : 60;
  const bool waits = gaps[gaps.size() / 2] >= 0.75 / hz;
  vsync_ = waits ? VsyncState::on : VsyncState::off;
  present_gaps_.clear();
  debug_log(std::string("Render: presents ") + (waits ? "wait" : "do not wait") +
            " for the display's refresh (median " +
            std::to_string(std::lround(gaps[gaps.size() / 2] * 1e3)) + " ms apart); " +
            (waits ? "vsync paces the frames" : "frames are capped"));
}

SDL_Surface* RenderSystem::render_offscreen() {
  if (!ensure_offscreen()) return nullptr;
  if (!sdl_ || !frame_current()) build_frame();
  offscreen_painter_->paint(frame_);
  SDL_RenderFlush(offscreen_sdl_);
  return offscreen_;
}

bool RenderSystem::screenshot(const std::string& path) {
  SDL_Surface* shot = nullptr;
  SDL_Surface* owned = nullptr;
  if (sdl_) {
    // The back buffer is undefined after a present, so the frame is drawn again and read.
    if (!frame_current()) build_frame();
    aim_painter();
    painter_->paint(frame_);
    redraw_ = true;  // the back buffer now holds this frame, not what the screen shows
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    owned = SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32,
                                           SDL_PIXELFORMAT_RGB888);
    if (owned && SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGB888, owned->pixels,
                                      owned->pitch) == 0)
      shot = owned;
  } else {
    shot = render_offscreen();
  }
  bool ok = false;
  if (!shot) {
    error_log("Screenshot '" + path + "' failed: cannot read the frame (" + SDL_GetError() + ")");
  } else {
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    // The pixels are copied now; encoding and writing happen on the writer's thread. A
    // folder that cannot be written is found here, so the caller still hears of it.
    if (!parent.empty() && !std::filesystem::is_directory(parent, ec)) {
      error_log("Screenshot '" + path + "' failed: cannot make the folder " + parent.string());
    } else {
      RgbImage image = png_writer_.blank(shot->w, shot->h);
      SDL_LockSurface(shot);
      for (int y = 0; y < shot->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(shot->pixels) + static_cast<size_t>(y) * shot->pitch);
        uint8_t* out = image.rgb.data() + static_cast<size_t>(y) * shot->w * 3;
        for (int x = 0; x < shot->w; ++x) {  // RGB888: 0x00RRGGBB
          out[3 * x] = static_cast<uint8_t>(row[x] >> 16);
          out[3 * x + 1] = static_cast<uint8_t>(row[x] >> 8);
          out[3 * x + 2] = static_cast<uint8_t>(row[x]);
        }
      }
      SDL_UnlockSurface(shot);
      png_writer_.write(path, std::move(image));
      ok = true;
    }
  }
  if (owned) SDL_FreeSurface(owned);
  return ok;
}

Vec2 RenderSystem::measure_text(const std::string& text, float size, bool bold) {
  if (text.empty() || !(size > 0)) return {0, 0};
  const int px = std::max(2, static_cast<int>(std::lround(size)));
  return fonts_.measure(text, px, bold) * (size / static_cast<float>(px));
}

void RenderSystem::set_font_paths(const std::string& regular, const std::string& bold) {
  if (painter_) painter_->texts().clear();
  if (offscreen_painter_) offscreen_painter_->texts().clear();
  fonts_.set_paths(regular, bold);
}

}  // namespace eng
