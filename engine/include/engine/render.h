#pragma once
// Rendering: the window (or an off-screen target when headless), cameras, and the draw lists
// that world drawables and the UI fill each frame. Everything is flat-coloured geometry sent
// through SDL_RenderGeometry, sorted back to front; text comes from SDL2_ttf.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/math.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Texture;
struct SDL_Surface;
union SDL_Event;

namespace eng {

struct Ray {
  Vec3 origin;
  Vec3 direction;  ///< unit length
};

/// A rectangle in normalized (0..1) or pixel units, origin top-left.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + w && p.y <= y + h; }
};

enum class Projection { perspective, orthographic };

/// A camera looking along +z from its position (the side view: the track is in front of the
/// camera at larger z, riders further back are deeper), turned by the transform's Euler angles
/// (degrees; x pitches, positive looks down; y yaws, positive looks right; z rolls; applied
/// z first, then x, then y). +x is screen right and +y screen up for an unturned camera.
class Camera : public Component {
 public:
  Projection projection = Projection::perspective;
  float field_of_view = 60.0f;     ///< vertical, degrees (perspective)
  float orthographic_size = 5.0f;  ///< half the view height in world units (orthographic)
  float near_clip = 0.3f;          ///< world units; nearer geometry is clipped away
  float far_clip = 1000.0f;        ///< world units; shapes wholly beyond it are dropped
  float depth = 0;                 ///< cameras draw in increasing depth order
  bool clear = false;              ///< fill the viewport with `background` first
  Color background = Color::hex(0x000000);
  uint32_t culling_mask = 0xffffffffu;  ///< bit n set: draws objects of layer n
  Rect viewport{0, 0, 1, 1};            ///< normalized viewport

  /// Width over height of the camera's viewport on the current screen.
  float aspect() const;
  /// World point to screen pixels (origin top-left, y down); z of the result is the view
  /// depth (distance along the view axis; <= near_clip means behind the camera).
  Vec3 world_to_screen(Vec3 world) const;
  /// The ray from the camera through a screen pixel; it starts on the near plane.
  Ray screen_point_to_ray(Vec2 pixel) const;
  /// The viewport in screen pixels.
  Rect pixel_rect() const;
  /// The camera tagged "MainCamera" that is active, or nullptr.
  static Camera* main();
  /// Every enabled camera on an active object, in the order they were enabled.
  static const std::vector<Camera*>& enabled_cameras();

  void on_enable() override;
  void on_disable() override;
};

/// Fog, ambient colour and sky of the current scene (the race themes set these). They go back
/// to these defaults when a scene is unloaded.
struct RenderSettings {
  bool fog = false;
  Color fog_color = Color::hex(0xc8d8e8);
  float fog_density = 0.01f;       ///< exponential-squared fog, per world unit
  Color ambient = Color(1, 1, 1);  ///< multiplies every world colour
  /// Sky: a vertical gradient behind everything, from top to bottom (with an optional band
  /// in the middle for layered skies).
  bool sky = false;
  Color sky_top = Color::hex(0x4a90d9);
  Color sky_middle = Color::hex(0x9cc8ee);
  Color sky_bottom = Color::hex(0xe8f0f8);
};

enum class TextAlign { left, center, right };

/// What a drawable or UI graphic paints its picture with. Drawings of repeating patterns
/// (floors, belts, stripes) read the texture offset and shift their pattern by it.
struct Material {
  /// Offset of the main texture in whole picture sizes (x 1: moved by one pattern width).
  Vec2 main_texture_offset{};
};

/// The geometry of one frame for one camera (world space) or for the screen (pixels). Colours
/// are multiplied by the ambient colour and fogged in world lists (text too).
///
/// World lists are drawn back to front (painter's order). An item's depth is its mean distance
/// from the camera along the world axis the camera looks down (z for the side view), so the
/// parts of one flat drawing never swap when the camera pitches or the drawing turns; items at
/// equal depth keep the order they were added in. Everything after next_layer() is drawn over
/// the layers before it, whatever the depth. Screen lists are drawn in the order of the calls.
/// Every primitive is one item: a triangles() call is sorted as a whole.
class DrawList {
 public:
  /// A filled simple polygon (convex, or any simple outline such as a terrain profile), filled
  /// by the even-odd rule, which covers what a fan from the first point covers.
  void polygon(std::span<const Vec3> points, Color color);
  /// Triangles given as vertex triples, one colour each vertex (3 colours per triangle); a
  /// single colour colours them all. Flat colours draw much faster than gradients.
  void triangles(std::span<const Vec3> vertices, std::span<const Color> colors);
  /// A filled circle in the xy plane at center.z.
  void circle(Vec3 center, float radius, Color color, int segments = 24);
  /// A ring (annulus) from r_in to r_out, in the xy plane.
  void ring(Vec3 center, float r_in, float r_out, Color color, int segments = 24);
  /// A segment `width` wide (list units), widened in the xy plane.
  void line(Vec3 a, Vec3 b, float width, Color color);
  /// A quad a-b-c-d with one colour at a,b (top) and another at c,d (bottom).
  void quad_gradient(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color top, Color bottom);
  /// A quad a-b-c-d (split into a-b-c and a-c-d).
  void quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color);
  /// Text with its anchor at `pos`; `size` is the glyph height in the list's units (the font's
  /// pixel size for screen lists). The anchor is the vertical middle of the text block and its
  /// left edge, centre or right edge by `align`. '\n' breaks lines. In world lists the anchor is
  /// projected and the height scaled by the depth; the text stays upright.
  void text(Vec3 pos, const std::string& text, float size, Color color,
            TextAlign align = TextAlign::center, bool bold = false);
  /// Draws everything after this call on top (UI layers in the same list). In world lists the
  /// layer count starts again for each drawable, so layer 1 of one drawable is over layer 0 of
  /// all the others.
  void next_layer();
  /// True for a camera's list (world units), false for the screen list (pixels).
  bool world() const;
  /// Pixels per list unit at a point (1 in screen lists): for level of detail and outlines.
  float pixels_per_unit(Vec3 at) const;

  // --- used by the renderer ---
  struct Item;
  struct Impl;
  /// Empties the list and sets its projection: a camera's view, or screen pixels (nullptr).
  void reset_for(const Camera* camera, Vec2 screen, const RenderSettings* settings);
  /// Starts the next drawable's items (world lists: the layer count starts again at 0).
  void begin_drawable();
  /// Puts the items in drawing order (back to front, layer by layer).
  void finish();
  std::vector<Item>& items();
  Impl& impl() const { return *impl_; }
  const Camera* camera() const { return camera_; }
  ~DrawList();
  DrawList();
  DrawList(const DrawList&) = delete;
  DrawList& operator=(const DrawList&) = delete;

 private:
  std::unique_ptr<Impl> impl_;
  const Camera* camera_ = nullptr;
};

/// Something drawn by a camera: it emits its shapes into the camera's list every frame.
class Drawable : public Component {
 public:
  Material material;
  /// Adds this object's shapes, in world coordinates.
  virtual void draw(DrawList& list) = 0;
};

/// Something drawn in screen pixels after every camera (the UI canvas, overlays).
class ScreenDrawable : public Component {
 public:
  int sorting_order = 0;  ///< lower draws first
  virtual void draw_screen(DrawList& list) = 0;
};

/// What the machine shows of a GPU, looked at without loading any graphics driver.
struct GpuSigns {
  bool device = false;           ///< a GPU device this user may open (a DRM render node, NVIDIA's)
  bool forced_software = false;  ///< Mesa is told to render on the CPU anyway
};
/// Looks at the devices and Mesa's environment (a few stat calls, no driver loaded).
GpuSigns look_for_gpu();
/// Mesa's own switches for rendering on the CPU: LIBGL_ALWAYS_SOFTWARE set true, or
/// GALLIUM_DRIVER naming one of its CPU rasterizers (either may be null: unset).
bool mesa_forces_software(const char* libgl_always_software, const char* gallium_driver);
/// Whether the window draws in software: asked for by name, or, left to the machine, when
/// there is no GPU to draw with.
bool draws_in_software(WindowRenderer choice, const GpuSigns& signs);
/// "auto", "gpu" or "software" (any case) into `out`; false, `out` untouched, otherwise.
bool parse_window_renderer(std::string_view text, WindowRenderer& out);

/// The render system: window or off-screen target, the frame's draw, screenshots.
///
/// Each frame every active camera (in increasing depth) gets a list that every active, enabled
/// Drawable on a layer in its culling mask draws into; then ScreenDrawables (by sorting_order)
/// draw into the screen list over everything. Headless (or when no window could be opened)
/// nothing is drawn unless a screenshot is asked for.
class Renderer : public System {
 public:
  /// The render system, or nullptr when the engine has none.
  static Renderer* get();
  RenderSettings& settings() { return settings_; }
  /// Current drawable size in pixels (the window's, or the options' width x height headless).
  virtual Vec2 screen_size() const = 0;
  /// Writes the frame drawn last as PNG (headless: draws the current state off-screen now).
  /// Call it from end_frame to get exactly this frame. The pixels are taken now and the file
  /// is written on a thread of its own (finish_writes() waits for it; so does the end of
  /// the renderer). False and a log line when the frame cannot be read or its folder made;
  /// a failure while writing is logged.
  virtual bool screenshot(const std::string& path) = 0;
  /// Returns when every screenshot asked for is written.
  virtual void finish_writes() = 0;
  /// Draws the current state into the off-screen surface with SDL's software renderer and
  /// returns it (screen size, valid until the next call; nullptr on failure).
  virtual SDL_Surface* render_offscreen() = 0;
  /// How the off-screen target draws flat shapes: as rectangle spans (true, the default and
  /// much the faster there) or as triangles like the window's renderer (to compare the two).
  virtual void set_offscreen_spans(bool on) = 0;
  /// Whether the off-screen triangles leave out what nearer opaque shapes hide (true, the
  /// default and the window's way) or draw every shape whole (to compare the two).
  virtual void set_offscreen_cuts(bool on) = 0;
  /// Whether the window copies pictures of unchanging runs of the screen list (HUD panels,
  /// dials, buttons), drawn once into textures (true, the default where the renderer can),
  /// or draws their shapes every frame (to compare the two). They are made again after a
  /// resize or a lost device and dropped when a scene unloads.
  virtual void set_window_pictures(bool on) = 0;
  /// How many such pictures the window keeps now (0 headless).
  virtual size_t window_pictures() const = 0;
  /// Pixel size of a text at a glyph height (pixels), for layout. Works headless.
  virtual Vec2 measure_text(const std::string& text, float size, bool bold = false) = 0;
  /// Font files for text (the DejaVu Sans pair by default). A missing file logs one line and
  /// its text is not drawn.
  virtual void set_font_paths(const std::string& regular, const std::string& bold) = 0;
  /// The window, or nullptr headless.
  virtual SDL_Window* window() const = 0;
  /// The window's renderer, or nullptr headless.
  virtual SDL_Renderer* sdl() const = 0;
  /// Receives every SDL event the window polls, after the window has handled it (the input
  /// system listens here).
  virtual void set_event_listener(std::function<void(const SDL_Event&)> fn) = 0;
  /// Borderless fullscreen on or off (F11, Alt+Enter). Nothing headless.
  virtual void toggle_fullscreen() = 0;
  /// Resizes the window (leaving full screen), or headless the off-screen target, to w x h
  /// pixels; everything that fits itself to the screen follows from the next frame.
  virtual void set_window_size(int w, int h) = 0;
  virtual bool fullscreen() const = 0;
  /// The window's display refresh rate in Hz (0: unknown or headless).
  virtual int refresh_rate() const = 0;
  /// Whether presenting waits for the display's refresh (a renderer that asked for vsync and
  /// whose presents come about a refresh period apart; Xvfb and some drivers ignore the
  /// request). True while the first frames after the window opened are still being timed.
  virtual bool vsynced() const = 0;
  /// The last frames looked exactly like the ones before them, so they were not drawn again
  /// (windowed). The engine then runs the still-screen frame rate.
  virtual bool still() const = 0;
  /// Real seconds since the player last pressed, moved or touched anything in the window
  /// (0 headless).
  virtual double idle_seconds() const = 0;
  /// With frame stats on: the mean of the pixels each drawn frame filled over the screen's
  /// pixels (1 is every pixel once); 0 otherwise.
  virtual double overdraw() const = 0;
  /// True when the window draws on the CPU into its own framebuffer (no GPU), false with
  /// the GPU or without a window.
  virtual bool software_window() const = 0;
  /// How the window draws, for the frame-stats line: "software", SDL's renderer's name
  /// ("opengl" …), or "" without a window.
  virtual std::string window_renderer() const = 0;

 protected:
  RenderSettings settings_;
};

}  // namespace eng
