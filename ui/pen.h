#pragma once
// Pen: the one painter behind every picture the game draws by code (menu backdrop and icons,
// garage bikes, rider portraits, race result pictures). A picture is given in its own frame
// (x right, y up, in picture units); the pen scales it by `s`, turns it, places its origin at
// `o` and multiplies every colour by `tint`. On screen (the default) y grows downwards, so the
// frame's y is flipped; a world pen (`world`) keeps y up, for drawings in the 3D scene.
#include <engine/math.h>
#include <engine/render.h>
#include <engine/ui_painter.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace art {

struct Pen {
  eng::DrawList& list;
  /// Where the frame's origin lands (list units).
  eng::Vec3 o;
  /// List units per picture unit; radii and line widths scale with it.
  float s = 1;
  /// Multiplies every colour; white draws the colours as they are.
  eng::Color tint = eng::Color(1, 1, 1, 1);
  /// Circle pieces of a disc and of a ring when the call names none.
  int disc_segments = 32;
  int ring_segments = 32;

  /// A screen pen: `origin` in pixels, y down.
  Pen(eng::DrawList& to, eng::Vec2 origin, float scale, eng::Color colour = eng::Color(1, 1, 1, 1));
  /// A world pen: y up, the picture on the plane z = origin.z.
  static Pen world(eng::DrawList& to, eng::Vec3 origin, float scale,
                   eng::Color colour = eng::Color(1, 1, 1, 1));
  /// The same pen with its frame turned by `deg` degrees (counter-clockwise in the picture).
  Pen turned(float deg) const;

  /// A point of the picture in list units.
  eng::Vec3 p(eng::Vec2 u) const {
    return {o.x + s * (u.x * cos_ - u.y * sin_), o.y + up_ * s * (u.x * sin_ + u.y * cos_), o.z};
  }
  /// A colour through the tint.
  eng::Color c(eng::Color col) const { return eng::multiply(col, tint); }

  void poly(std::initializer_list<eng::Vec2> pts, eng::Color col) const;
  void poly(const std::vector<eng::Vec2>& pts, eng::Color col) const;
  /// The box from (x0, y0) to (x1, y1).
  void box(float x0, float y0, float x1, float y1, eng::Color col) const;
  /// A box graded from `top` to `bottom`.
  void graded(float x0, float y0, float x1, float y1, eng::Color top, eng::Color bottom) const;
  void line(eng::Vec2 a, eng::Vec2 b, float w, eng::Color col) const;
  /// A thick segment as a quad, its ends `w0` and `w1` wide.
  void beam(eng::Vec2 a, eng::Vec2 b, float w0, float w1, eng::Color col) const;
  /// An arc of a thick line from angle a0 to a1 (degrees, counter-clockwise from +x).
  void arc(eng::Vec2 at, float r, float a0, float a1, float w, eng::Color col) const;
  /// `segments` 0: the pen's own count.
  void disc(eng::Vec2 at, float r, eng::Color col, int segments = 0) const;
  void ring(eng::Vec2 at, float r_in, float r_out, eng::Color col, int segments = 0) const;
  /// Bold text centred on `at`, `size` picture units high.
  void text(eng::Vec2 at, const std::string& t, float size, eng::Color col) const;

 private:
  float cos_ = 1, sin_ = 0;
  /// List y per picture y: -1 on screen, +1 in the world.
  float up_ = -1;
};

}  // namespace art
