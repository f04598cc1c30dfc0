/*
 * Sweeps an outline from left to right, cuts it into trapezoids with vertical sides and writes
 * them as quads. SlabFiller::fill pairs the edges crossing each slab from the top down and hands
 * each pair's trapezoid to add, which cuts it by the horizon if there is one. From there extend
 * joins it to the pair's run, or flushes that run and starts another. The working buffers are
 * members reused between calls, so one filler can run only one fill at a time.
 */
#include "render_slab_filler.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// A run's shared rectangle may shrink to this share of its first height before a new run
// starts, and a run spans at most this many pixels.
constexpr float kKeepHeight = 0.7f;
constexpr float kMaxRunWidth = 512.0f;
// Pieces cut by a horizon are at most this wide (pixels).
constexpr float kHorizonPiece = 24.0f;

void push_quad(std::vector<Vec2>& q, Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  q.push_back(a);
  q.push_back(b);
  q.push_back(c);
  q.push_back(d);
}

}  // namespace

void SlabFiller::flush(Run& run, std::vector<Vec2>& quads) {
  if (run.traps.empty()) return;
  // A lone trapezoid, or a run whose rectangle is at most a pixel high, goes out whole; otherwise
  // each gives only its slivers above and below the rectangle.
  const bool share = run.traps.size() > 1 && run.bottom - run.top > 1.0f;
  for (const Trap& t : run.traps) {
    if (!share) {
      push_quad(quads, {t.xa, t.ta}, {t.xb, t.tb}, {t.xb, t.bb}, {t.xa, t.ba});
      continue;
    }
    if (std::max(t.ta, t.tb) < run.top || std::min(t.ta, t.tb) < run.top)
      push_quad(quads, {t.xa, t.ta}, {t.xb, t.tb}, {t.xb, run.top}, {t.xa, run.top});
    if (std::min(t.ba, t.bb) > run.bottom || std::max(t.ba, t.bb) > run.bottom)
      push_quad(quads, {t.xa, run.bottom}, {t.xb, run.bottom}, {t.xb, t.bb}, {t.xa, t.ba});
  }
  if (share) {
    const float x0 = run.traps.front().xa, x1 = run.traps.back().xb;
    push_quad(quads, {x0, run.top}, {x1, run.top}, {x1, run.bottom}, {x0, run.bottom});
  }
  run.traps.clear();
}

void SlabFiller::extend(Run& run, const Trap& t, std::vector<Vec2>& quads) {
  const float top = std::max(t.ta, t.tb), bottom = std::min(t.ba, t.bb);
  if (!run.traps.empty()) {
    const Trap& last = run.traps.back();
    const float new_top = std::max(run.top, top), new_bottom = std::min(run.bottom, bottom);
    // The shared rectangle reaches from the first trapezoid to the last, so a gap or step between
    // neighbours would be painted over or left open.
    const bool joined = last.xb == t.xa && last.tb == t.ta && last.bb == t.ba;
    // Measured against the first height, so slow shrinking ends a run too: one that began 100
    // pixels high closes before its rectangle drops below 70.
    if (joined && new_bottom - new_top >= kKeepHeight * run.first_height &&
        t.xb - run.traps.front().xa <= kMaxRunWidth) {
      run.top = new_top;
      run.bottom = new_bottom;
      run.traps.push_back(t);
      return;
    }
    flush(run, quads);
  }
  run.top = top;
  run.bottom = bottom;
  // Negative when the slant leaves no room for a rectangle: tops 0 and 30 over bottoms 20 and 50
  // give -10. The limit is then -7, which a shrinking height cannot reach, so the trapezoid stays
  // alone.
  run.first_height = bottom - top;
  run.traps.push_back(t);
}

void SlabFiller::add(Run& run, const Trap& t, std::vector<Vec2>& quads) {
  if (!horizon_) return extend(run, t, quads);
  // A trapezoid 60 pixels wide gives ceil(2.5) = 3 pieces of 20.
  const int n = std::max(1, static_cast<int>(std::ceil((t.xb - t.xa) / kHorizonPiece)));
  for (int i = 0; i < n; ++i) {
    // Ends computed the same way on both sides of a cut, so neighbours share them exactly.
    auto at = [&](float from, float to, int k) {
      return k == 0 ? from : k == n ? to : from + (to - from) * static_cast<float>(k) / n;
    };
    clipped_.clear();
    horizon_->clip({at(t.xa, t.xb, i), at(t.xa, t.xb, i + 1), at(t.ta, t.tb, i),
                    at(t.ta, t.tb, i + 1), at(t.ba, t.bb, i), at(t.ba, t.bb, i + 1)},
                   clipped_);
    for (const Trap& p : clipped_) {
      if (covers_) covers_->push_back(p);
      extend(run, p, quads);
    }
  }
}

void SlabFiller::fill(std::span<const SDL_Vertex> outline, std::vector<Vec2>& quads,
                      const Horizon* horizon, std::vector<Trapezoid>* covers) {
  horizon_ = horizon;
  covers_ = horizon ? covers : nullptr;
  edges_.clear();
  xs_.clear();
  const size_t n = outline.size();
  for (size_t i = 0; i < n; ++i) {
    Vec2 a{outline[i].position.x, outline[i].position.y};
    Vec2 b{outline[(i + 1) % n].position.x, outline[(i + 1) % n].position.y};
    xs_.push_back(a.x);
    if (a.x == b.x) continue;  // vertical edges bound slabs but cross none
    if (a.x > b.x) std::swap(a, b);
    edges_.push_back({a.x, a.y, b.x, b.y, (b.y - a.y) / (b.x - a.x)});
  }
  if (edges_.size() < 2) return;
  std::sort(xs_.begin(), xs_.end());
  xs_.erase(std::unique(xs_.begin(), xs_.end()), xs_.end());
  std::sort(edges_.begin(), edges_.end(), [](const Edge& a, const Edge& b) { return a.x0 < b.x0; });

  active_.clear();
  for (Run& r : runs_) r.traps.clear();
  size_t runs = 0;  // runs in use: one per crossing pair of the previous slab
  size_t next = 0;
  for (size_t s = 0; s + 1 < xs_.size(); ++s) {
    const float xa = xs_[s], xb = xs_[s + 1];
    while (next < edges_.size() && edges_[next].x0 <= xa)
      active_.push_back(static_cast<int>(next++));
    for (size_t i = 0; i < active_.size();) {
      if (edges_[active_[i]].x1 <= xa) {
        // Order is free here, since the crossings are sorted later; i stays put so the edge moved
        // in is tested too.
        active_[i] = active_.back();
        active_.pop_back();
      } else {
        ++i;
      }
    }
    if (xb - xa < 1e-4f) continue;
    crossings_.clear();
    for (int k : active_) {
      const Edge& e = edges_[k];
      // At an edge's own end the corner's y is taken unrounded, so two edges meeting there agree
      // exactly and extend can join their slabs.
      float ya = xa <= e.x0 ? e.y0 : e.y0 + (xa - e.x0) * e.slope;
      float yb = xb >= e.x1 ? e.y1 : e.y0 + (xb - e.x0) * e.slope;
      crossings_.push_back({ya, yb});
    }
    // Edges leaving one corner tie at xa, so the sum of both ends decides: from y 10 to 4 and to
    // 18 gives 14 before 28.
    std::sort(crossings_.begin(), crossings_.end(),
              [](const Crossing& a, const Crossing& b) { return a.ya + a.yb < b.ya + b.yb; });
    const size_t pairs = crossings_.size() / 2;
    if (pairs != runs) {  // the outline folds here: pieces no longer line up
      for (size_t k = 0; k < runs; ++k) flush(runs_[k], quads);
      runs = pairs;
      if (runs_.size() < runs) runs_.resize(runs);
    }
    for (size_t k = 0; k < pairs; ++k) {
      const Crossing& top = crossings_[2 * k];
      const Crossing& bottom = crossings_[2 * k + 1];
      add(runs_[k], {xa, xb, top.ya, top.yb, bottom.ya, bottom.yb}, quads);
    }
  }
  for (size_t k = 0; k < runs; ++k) flush(runs_[k], quads);
}

}  // namespace eng
