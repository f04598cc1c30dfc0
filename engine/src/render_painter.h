#pragma once
// FramePainter: draws a built frame (camera passes, then the screen list) through one
// SDL_Renderer. On an accelerated renderer every outline becomes triangles, batched into one
// SDL_RenderGeometry call per run of items; on a software renderer flat-coloured outlines are
// scan-converted into rectangle fills instead, which that renderer does far faster. The window
// and the off-screen target each have one painter, with their own text textures.
#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/render.h"
#include "render_horizon.h"
#include "render_item.h"
#include "render_piece_cache.h"
#include "render_row_filler.h"
#include "render_slab_filler.h"
#include "render_span_filler.h"
#include "render_text_cache.h"

namespace eng {

class FontLibrary;

/// One camera's part of a frame.
struct RenderPass {
  SDL_Rect viewport{0, 0, 0, 0};  // pixels
  bool clear = false;
  Color background;
  bool sky = false;  // draw the sky gradient instead of the background
  const DrawList* list = nullptr;
};

/// A frame ready to draw: the camera passes in depth order, then the screen list.
struct RenderFrame {
  std::vector<RenderPass> passes;
  const DrawList* screen = nullptr;
  RenderSettings settings;
  SDL_Rect screen_rect{0, 0, 0, 0};
};

class FramePainter {
 public:
  FramePainter(SDL_Renderer* renderer, FontLibrary& fonts);
  /// Clears the target to black and draws the frame (no present).
  void paint(const RenderFrame& frame);
  TextCache& texts() { return texts_; }
  /// True when flat shapes are drawn as rectangle spans (software renderer).
  bool spans() const { return spans_; }
  /// Spans (software renderers only) or triangles.
  void set_spans(bool on) { spans_ = on && software_; }
  /// Triangles: cut away what nearer opaque shapes hide (the default) or draw shapes whole.
  void set_cuts(bool on) { cuts_ = on; }
  /// The surface a software renderer draws into (32-bit, red at bits 16-23), when the painter
  /// may fill its shapes there itself, span by span: flat ones, translucent or not, and opaque
  /// shaded ones (SDL's triangle filler tests every pixel of each triangle's box, and its
  /// rectangle fills pay a call and a clip for every one-row span). Null: every shape goes
  /// through SDL.
  void set_target(SDL_Surface* surface);
  /// Pixels the last paint() asked the renderer to fill, counted when counting is on (the
  /// overdraw of a frame is this over the screen's pixels).
  double filled_pixels() const { return filled_; }
  void set_counting(bool on) { counting_ = on; }
  /// Pictures of unchanging runs of the screen list, copied instead of drawn (accelerated
  /// renderers that can draw into textures); off draws every shape every frame.
  void set_pictures(bool on);
  /// Drops every picture (the window resized, its textures lost, the scene unloaded).
  void drop_pictures() {
    if (pictures_) pictures_->clear();
  }
  size_t pictures() const { return pictures_ ? pictures_->size() : 0; }

 private:
  /// Accelerated targets: cuts the list's outlines front to back at the horizon.
  void prepare(const DrawList& list);
  void paint_list(const DrawList& list, bool pictures = false);
  /// A geometry item into the current batch (or rectangles on software targets).
  void add_item(const DrawList::Impl& m, const DrawList::Item& it);
  /// Items [i0, i1) of a list, all geometry: from a picture when the same run was drawn the
  /// frame before, else drawn (and kept as a picture the second frame running).
  void paint_run(const DrawList::Impl& m, size_t i0, size_t i1);
  void paint_sky(const SDL_Rect& vp, const RenderSettings& s);
  void paint_background(const SDL_Rect& vp, Color c);
  /// An opaque rectangle (inside the clip): straight into a software target's surface, else
  /// through SDL (whose blend mode is none).
  void fill_opaque(const SDL_Rect& r, SDL_Color c);
  /// A vertical gradient over [x0, x1) x [y0, y1) in strips, cut off at the horizon.
  void add_gradient(float x0, float x1, float y0, float y1, Color top, Color bottom);
  void paint_text(const TextItem& t);
  /// Software target with a surface: a label copied into it at (x, y), w x h; false when it
  /// must go through SDL after all.
  bool blit_text(const TextCache::Entry& e, float x, float y, float w, float h, SDL_Color tint);
  /// Software target with a surface: an opaque item with shaded corners filled straight into
  /// the surface, span by span, each triangle's colour interpolated along its spans; false
  /// (nothing drawn) when the surface's format does not allow it.
  bool paint_shaded(const DrawList::Impl& m, const DrawList::Item& it);
  /// Software target with a surface: a translucent item with shaded corners blended into it
  /// triangle by triangle, exactly as SDL would; false (nothing drawn) for what SDL draws
  /// another way.
  bool paint_blended(const DrawList::Impl& m, const DrawList::Item& it);
  /// Software target with a surface: a flat item's spans filled (or blended) straight into it.
  void paint_flat(const DrawList::Impl& m, const DrawList::Item& it);
  /// Before writing into the target: what SDL has queued lands first, and the surface is
  /// locked if it must be; false when it cannot be written now.
  bool begin_direct();
  void end_direct();
  void add_triangles(const DrawList::Impl& m, uint32_t outline);
  void add_quads(const Vec2* q, size_t count, SDL_Color c);
  void flush_geometry();
  void flush_rects();
  void flush() {
    flush_geometry();
    flush_rects();
  }

  /// Adds the clipped area of a pixel-space rectangle or of the current geometry batch.
  void count_rect(float x0, float y0, float x1, float y1);
  void count_batch();

  SDL_Renderer* sdl_;
  TextCache texts_;
  bool counting_ = false;
  double filled_ = 0;
  bool software_ = false;
  bool spans_ = false;
  bool cuts_ = true;
  std::unique_ptr<PieceCache> pictures_;
  long long paints_ = 0;     // paint() calls, the pictures' clock
  SDL_FPoint offset_{0, 0};  // subtracted from geometry (drawing into a picture)
  SDL_Rect clip_{0, 0, 0, 0};
  // geometry batch
  std::vector<SDL_Vertex> verts_;
  std::vector<int> idx_;
  bool batch_blended_ = false;
  // rectangle batch (one colour)
  std::vector<SDL_Rect> rects_;
  SDL_Color rect_color_{0, 0, 0, 0};
  bool rect_blended_ = false;
  SlabFiller slabs_;
  SpanFiller span_filler_;
  SDL_Surface* target_ = nullptr;
  RowFiller rows_;  // bound to target_ when its format allows writing it directly
  std::vector<SDL_Rect> shade_rects_;
  std::vector<Vec2> quads_;
  // Prepared pieces of the current camera list, per outline: drawn whole, or what is left of
  // it after the horizon cut (vertices with their colours in prepared_verts_).
  struct Prepared {
    enum class Kind : uint8_t { whole, quads, fan };
    Kind kind = Kind::whole;
    uint32_t first = 0, count = 0;  // vertices
  };
  /// A convex outline cut at the row below which every column it spans is hidden; an opaque
  /// one adds what is left of it to `covers`.
  void prepare_convex(const DrawList::Impl& m, const Outline& ol, Prepared& pr,
                      std::vector<Trapezoid>* covers);
  Horizon horizon_;
  bool prepared_ = false;
  std::vector<Prepared> prepared_outlines_;
  std::vector<SDL_Vertex> prepared_verts_;
  std::vector<SDL_Vertex> kept_;  // a convex outline's part above its cut
  std::vector<Trapezoid> item_covers_;
};

}  // namespace eng
