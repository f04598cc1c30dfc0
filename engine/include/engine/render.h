#pragma once
// Rendering: the window (or an off-screen target when headless), cameras, and the draw lists
// that world drawables and the UI fill each frame. Everything is flat-coloured geometry sent
// through SDL_RenderGeometry, sorted back to front; text comes from SDL2_ttf.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/math.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Texture;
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
/// camera at larger z, riders further back are deeper), turned by the transform's Euler angles.
class Camera : public Component {
 public:
  Projection projection = Projection::perspective;
  float field_of_view = 60.0f;     ///< vertical, degrees (perspective)
  float orthographic_size = 5.0f;  ///< half the view height in world units (orthographic)
  float near_clip = 0.3f;
  float far_clip = 1000.0f;
  float depth = 0;                 ///< cameras draw in increasing depth order
  bool clear = false;              ///< fill the viewport with `background` first
  Color background = Color::hex(0x000000);
  uint32_t culling_mask = 0xffffffffu;  ///< bit n set: draws objects of layer n
  Rect viewport{0, 0, 1, 1};       ///< normalized viewport

  /// Width over height of the camera's viewport on the current screen.
  float aspect() const;
  /// World point to screen pixels (origin top-left, y down); z of the result is the view
  /// depth (distance along the view axis; <= near_clip means behind the camera).
  Vec3 world_to_screen(Vec3 world) const;
  /// The ray from the camera through a screen pixel.
  Ray screen_point_to_ray(Vec2 pixel) const;
  /// The camera tagged "MainCamera" that is active, or nullptr.
  static Camera* main();
};

/// Fog, ambient colour and sky of the current scene (the race themes set these).
struct RenderSettings {
  bool fog = false;
  Color fog_color = Color::hex(0xc8d8e8);
  float fog_density = 0.01f;   ///< exponential-squared fog, per world unit
  Color ambient = Color(1, 1, 1);  ///< multiplies every world colour
  /// Sky: a vertical gradient behind everything, from top to bottom (with an optional band
  /// in the middle for layered skies).
  bool sky = false;
  Color sky_top = Color::hex(0x4a90d9);
  Color sky_middle = Color::hex(0x9cc8ee);
  Color sky_bottom = Color::hex(0xe8f0f8);
};

enum class TextAlign { left, center, right };

/// The geometry of one frame for one camera (world space) or for the screen (pixels). Colours
/// are multiplied by the ambient colour and fogged in world lists.
class DrawList {
 public:
  /// A filled convex or simple (fan-able from its first point) polygon.
  void polygon(std::span<const Vec3> points, Color color);
  /// Triangles given as vertex triples, one colour each vertex (3 colours per triangle).
  void triangles(std::span<const Vec3> vertices, std::span<const Color> colors);
  void circle(Vec3 center, float radius, Color color, int segments = 24);
  /// A ring (annulus) from r_in to r_out.
  void ring(Vec3 center, float r_in, float r_out, Color color, int segments = 24);
  void line(Vec3 a, Vec3 b, float width, Color color);
  /// A quad a-b-c-d with one colour at a,b (top) and another at c,d (bottom).
  void quad_gradient(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color top, Color bottom);
  void quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color);
  /// Text with its anchor at `pos`; `size` is the glyph height in the list's units.
  void text(Vec3 pos, const std::string& text, float size, Color color,
            TextAlign align = TextAlign::center, bool bold = false);
  /// Draws everything after this call on top (UI layers in the same list).
  void next_layer();

  // --- used by the renderer ---
  struct Item;
  void reset_for(const Camera* camera, Vec2 screen, const RenderSettings* settings);
  std::vector<Item>& items();
  const Camera* camera() const { return camera_; }
  ~DrawList();
  DrawList();
  DrawList(const DrawList&) = delete;
  DrawList& operator=(const DrawList&) = delete;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  const Camera* camera_ = nullptr;
};

/// Something drawn by a camera: it emits its shapes into the camera's list every frame.
class Drawable : public Component {
 public:
  /// Adds this object's shapes, in world coordinates.
  virtual void draw(DrawList& list) = 0;
};

/// Something drawn in screen pixels after every camera (the UI canvas, overlays).
class ScreenDrawable : public Component {
 public:
  int sorting_order = 0;  ///< lower draws first
  virtual void draw_screen(DrawList& list) = 0;
};

/// The render system: window or off-screen target, the frame's draw, screenshots.
class Renderer : public System {
 public:
  static Renderer* get();
  RenderSettings& settings() { return settings_; }
  /// Current drawable size in pixels (the window's, or 1280 x 720 headless).
  Vec2 screen_size() const;
  /// Writes the current frame as PNG (also headless, by drawing it off-screen). False and a
  /// log line on failure.
  bool screenshot(const std::string& path);
  /// Pixel size of a text at a glyph height, for layout.
  Vec2 measure_text(const std::string& text, float size, bool bold = false);
  SDL_Window* window() const;
  SDL_Renderer* sdl() const;
  /// Hook for events the window does not use itself (the input system listens here).
  void set_event_listener(std::function<void(const SDL_Event&)> fn);
  void toggle_fullscreen();

 protected:
  RenderSettings settings_;
};

}  // namespace eng
