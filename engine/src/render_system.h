#pragma once
// RenderSystem: the engine's Renderer. Opens the window (SDL's accelerated renderer, or
// without a GPU its software renderer over the window's own framebuffer, where the painter
// fills shapes itself as it does off-screen), polls its events, builds each frame's draw lists from
// the cameras and drawables, draws and presents them, and writes screenshots. Headless, or when no
// window can be opened, frames are only built and drawn off-screen for a screenshot.
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render.h"
#include "render_fonts.h"
#include "render_painter.h"
#include "render_png.h"

namespace eng {

class RenderSystem final : public Renderer {
 public:
  RenderSystem();
  ~RenderSystem() override;
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  // System
  void begin_frame() override;
  void render() override;
  void scene_unloading() override;

  // Renderer
  Vec2 screen_size() const override { return size_; }
  bool screenshot(const std::string& path) override;
  void finish_writes() override { png_writer_.wait(); }
  SDL_Surface* render_offscreen() override;
  void set_offscreen_spans(bool on) override;
  void set_offscreen_cuts(bool on) override;
  void set_window_pictures(bool on) override {
    if (painter_) painter_->set_pictures(on);
  }
  size_t window_pictures() const override { return painter_ ? painter_->pictures() : 0; }
  Vec2 measure_text(const std::string& text, float size, bool bold = false) override;
  void set_font_paths(const std::string& regular, const std::string& bold) override;
  SDL_Window* window() const override { return window_; }
  SDL_Renderer* sdl() const override { return sdl_; }
  void set_event_listener(std::function<void(const SDL_Event&)> fn) override;
  void toggle_fullscreen() override;
  void set_window_size(int w, int h) override;
  bool fullscreen() const override { return fullscreen_; }
  int refresh_rate() const override;
  bool vsynced() const override { return vsync_ != VsyncState::off; }
  bool still() const override { return still_frames_ >= kStillAfter; }
  double idle_seconds() const override;
  double overdraw() const override {
    return painted_ > 0 ? filled_ / painted_ / std::max(1.0f, size_.x * size_.y) : 0.0;
  }
  bool software_window() const override { return software_; }
  std::string window_renderer() const override { return renderer_name_; }

 private:
  // Unchanged frames in a row before the screen counts as still.
  static constexpr int kStillAfter = 3;
  // Presents timed to tell whether the display really waits for its refresh.
  static constexpr int kVsyncProbeSkip = 5, kVsyncProbeFrames = 30;
  enum class VsyncState { off, probing, on };

  struct DrawableRef {
    Drawable* drawable;
    int layer;
  };

  bool open_window();
  void close_window();
  void close_offscreen();
  bool ensure_offscreen();
  void handle_event(const SDL_Event& e);
  void refresh_size();
  /// Software window: points the painter at the window's current surface.
  void aim_painter();
  /// The active cameras (by depth), drawables and screen drawables (by sorting order).
  void collect();
  /// Collects cameras and drawables and fills every list for the current state.
  void build_frame();
  bool frame_current() const;
  /// A hash of everything the built frame would put on the screen.
  uint64_t frame_signature() const;
  /// Presents the drawn frame and, while probing, times it against the refresh period.
  void present();

  FontLibrary fonts_;  // first: outlives the painters that use it
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<FramePainter> painter_;
  bool video_ = false;
  bool software_ = false;      // SDL's software renderer into the window's surface
  std::string renderer_name_;  // "software", or the accelerated renderer's name
  bool fullscreen_ = false;
  Vec2 size_;

  SDL_Surface* offscreen_ = nullptr;
  SDL_Renderer* offscreen_sdl_ = nullptr;
  std::unique_ptr<FramePainter> offscreen_painter_;
  bool offscreen_spans_ = true;
  bool offscreen_cuts_ = true;

  std::function<void(const SDL_Event&)> listener_;
  PngWriter png_writer_;  // screenshots are written off the frame's path

  std::vector<std::unique_ptr<DrawList>> lists_;  // one per camera, reused
  DrawList screen_list_;
  RenderFrame frame_;
  long long built_frame_ = -1;    // time().frame_count of the frame in frame_, -1: none
  uint64_t shown_signature_ = 0;  // of the frame on the screen
  bool redraw_ = true;            // the screen must be drawn whatever the signature says
  int still_frames_ = 0;          // frames in a row that looked like the one on the screen
  VsyncState vsync_ = VsyncState::off;
  std::vector<double> present_gaps_;  // seconds between presents while probing
  uint64_t last_present_ = 0;         // SDL_GetPerformanceCounter() of the last present
  double filled_ = 0;                 // pixels filled by the window's frames (frame stats)
  long long painted_ = 0;
  uint64_t last_input_ = 0;  // SDL_GetPerformanceCounter() of the last input event
  std::vector<Camera*> cameras_;
  std::vector<DrawableRef> drawables_;
  std::vector<ScreenDrawable*> screen_drawables_;
};

}  // namespace eng
