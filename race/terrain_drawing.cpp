#include "race/terrain_drawing.h"

#include <engine/object.h>

#include <algorithm>
#include <cmath>

#include "race/lighting_manager.h"
#include "race/theme_look.h"

namespace {

using eng::Color;
using eng::Vec3;

// Bands of the front face, measured down from the ground line: the edge strip, its shadow,
// and two darker strata.
constexpr float kEdgeStrip = 0.38f;
constexpr float kEdgeShadow = 0.7f;
constexpr float kStrataA[2] = {3.2f, 3.9f};
constexpr float kStrataB[2] = {8.5f, 9.6f};
// Where the ridden band ends and the open ground begins (depth).
constexpr float kTrackBack = 12.0f;
// Ruts: each lane's tyre marks, this far either side of the lane's depth.
constexpr float kRutHalfWidth = 0.28f;
constexpr int kLanes = 6;

Color scaled(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

void push_quad(std::vector<Vec3>& v, std::vector<Color>& c, Vec3 a, Vec3 b, Vec3 d, Vec3 e,
               Color col) {
  // a-b-d and a-d-e (a, b, d, e in order round the quad).
  v.insert(v.end(), {a, b, d, a, d, e});
  c.insert(c.end(), 6, col);
}

void push_quad2(std::vector<Vec3>& v, std::vector<Color>& c, Vec3 a, Vec3 b, Vec3 d, Vec3 e,
                Color top, Color bottom) {
  // a, b on top; d, e below.
  v.insert(v.end(), {a, b, d, a, d, e});
  c.insert(c.end(), {top, top, bottom, top, bottom, bottom});
}

void flush(eng::DrawList& list, std::vector<Vec3>& v, std::vector<Color>& c) {
  if (!v.empty()) list.triangles(v, c);
  v.clear();
  c.clear();
}

// The top surface's colour at a depth: the ridden band, a verge, the open ground, then the
// far ground.
Color surface_color(const ThemeLook& look, float z) {
  if (z < kTrackBack) return look.track;
  if (z < kTrackBack + 2) return Color::lerp(look.track, look.ground, 0.6f);
  float t = std::clamp((z - 20.0f) / 30.0f, 0.0f, 1.0f);
  return Color::lerp(look.ground, look.groundFar, t);
}

}  // namespace

const std::vector<float>& TerrainDrawing::slices() {
  // Lanes at 0, 2 … 10 are boundaries; either side of each lane a rut slice; then wider
  // slices out to the back.
  static const std::vector<float> s = [] {
    std::vector<float> v = {kFront};
    for (int lane = 0; lane < kLanes; ++lane) {
      const float z = 2.0f * lane;
      v.insert(v.end(), {z - kRutHalfWidth, z, z + kRutHalfWidth});
      v.push_back(z + 1);
    }
    for (float z : {12.0f, 14.0f, 17.0f, 21.0f, 26.0f, 33.0f, 42.0f, kBack}) v.push_back(z);
    return v;
  }();
  return s;
}

bool TerrainDrawing::is_rut_slice(size_t k) {
  const auto& s = slices();
  if (k + 1 >= s.size()) return false;
  const float mid = 0.5f * (s[k] + s[k + 1]);
  if (mid < -kRutHalfWidth || mid > 2.0f * (kLanes - 1) + kRutHalfWidth) return false;
  const float lane = std::round(mid / 2.0f) * 2.0f;
  return std::fabs(mid - lane) < kRutHalfWidth;
}

float TerrainDrawing::snap_depth(float z) {
  const auto& s = slices();
  float best = s.front();
  for (float b : s)
    if (std::fabs(b - z) < std::fabs(best - z)) best = b;
  return best;
}

std::pair<float, float> TerrainDrawing::visible_x(const eng::Camera& camera, float far_z) {
  const eng::GameObject* o = camera.game_object();
  const Vec3 p = o ? o->transform().position() : Vec3{};
  const Vec3 e = o ? o->transform().euler() : Vec3{};
  const float tan_h = std::tan(camera.field_of_view * 0.5f * eng::kDeg2Rad) * camera.aspect();
  float half = std::max(far_z - p.z, 1.0f) * tan_h + 8.0f;
  // A camera turned sideways (the start sequence) sees along the track instead.
  if (std::fabs(eng::wrap_angle(e.y)) > 4.0f) half = std::max(half, 160.0f);
  return {p.x - half, p.x + half};
}

void TerrainDrawing::on_create() { prepare(); }

void TerrainDrawing::prepare() {
  points_.clear();
  if (!level || level->terrain.empty()) return;
  const auto& t = level->terrain;
  float lowest = t.front().y;
  points_.push_back({t.front().x - kEndRunOut, t.front().y, false});
  for (const TerrainPoint& p : t) {
    points_.push_back({p.x, p.y, p.gap});
    lowest = std::min(lowest, p.y);
  }
  points_.push_back({t.back().x + kEndRunOut, t.back().y, false});
  bottom_ = lowest - kDepthBelow;
}

float TerrainDrawing::shade(size_t i) const {
  const LightingProfile& light = LightingManager::active_profile();
  const Point& a = points_[i];
  const Point& b = points_[i + 1];
  eng::Vec2 n = eng::Vec2(-(b.y - a.y), b.x - a.x).normalized();
  float lit = std::max(0.0f, eng::Vec2::dot(n, light.sunDirection.normalized()));
  return 1.0f - light.sunShading * (1.0f - lit) + 0.08f;
}

void TerrainDrawing::draw(eng::DrawList& list) {
  const eng::Camera* cam = list.camera();
  if (!cam || points_.size() < 2) return;
  auto [x0, x1] = visible_x(*cam, kBack);
  auto first = std::lower_bound(points_.begin(), points_.end(), x0,
                                [](const Point& p, float v) { return p.x < v; });
  size_t i0 = first == points_.begin() ? 0 : static_cast<size_t>(first - points_.begin()) - 1;
  auto last = std::upper_bound(points_.begin(), points_.end(), x1,
                               [](float v, const Point& p) { return v < p.x; });
  size_t i1 = std::min(static_cast<size_t>(last - points_.begin()), points_.size() - 1);
  if (i1 <= i0) return;
  const ThemeLook& look = theme_look(theme);
  draw_caps(list, look, i0, i1);
  draw_top(list, look, i0, i1);
  draw_front(list, look, i0, i1);
  auto [fx0, fx1] = visible_x(*cam, kFront);
  draw_edge_details(list, look, std::max(fx0, x0), std::min(fx1, x1));
}

void TerrainDrawing::draw_top(eng::DrawList& list, const ThemeLook& look, size_t i0, size_t i1) {
  const auto& s = slices();
  for (size_t k = 0; k + 1 < s.size(); ++k) {
    const float za = s[k], zb = s[k + 1];
    const Color base = is_rut_slice(k) ? look.rut : surface_color(look, 0.5f * (za + zb));
    // Far slices need less detail: every second or fourth segment.
    const size_t stride = za >= 26 ? 4 : (za >= 14 ? 2 : 1);
    for (size_t i = i0; i < i1;) {
      size_t j = std::min(i + stride, i1);
      // A stride never jumps a gap: stop at the lip.
      for (size_t g = i; g < j; ++g)
        if (points_[g].gap) {
          j = g == i ? g + 1 : g;
          break;
        }
      if (!points_[i].gap || j != i + 1) {
        const Point& a = points_[i];
        const Point& b = points_[j];
        Color c = scaled(base, shade(i));
        push_quad(verts_, colors_, {a.x, a.y, za}, {b.x, b.y, za}, {b.x, b.y, zb}, {a.x, a.y, zb},
                  c);
      }
      i = j;
    }
    flush(list, verts_, colors_);
  }
}

void TerrainDrawing::draw_caps(eng::DrawList& list, const ThemeLook& look, size_t i0, size_t i1) {
  const auto& s = slices();
  for (size_t i = i0; i <= i1; ++i) {
    // A run ends at a lip (its cliff faces the gap, +x) and starts at a landing edge (-x).
    const bool lip = points_[i].gap && i + 1 < points_.size();
    const bool landing = i > 0 && points_[i - 1].gap;
    if (!lip && !landing) continue;
    const Point& p = points_[i];
    for (size_t k = 0; k + 1 < s.size(); ++k) {
      Color c = Color::lerp(look.faceTop, look.faceBottom, 0.35f);
      push_quad2(verts_, colors_, {p.x, p.y, s[k]}, {p.x, p.y, s[k + 1]}, {p.x, bottom_, s[k + 1]},
                 {p.x, bottom_, s[k]}, c, look.faceBottom);
      flush(list, verts_, colors_);
    }
    if (lip) {
      // The chasm's dark far wall, between this lip and the landing edge.
      const Point& q = points_[i + 1];
      const float top = std::min(p.y, q.y) - 1.0f;
      const Color dark = scaled(look.faceBottom, 0.55f);
      push_quad2(verts_, colors_, {p.x, top, 30}, {q.x, top, 30}, {q.x, bottom_, 30},
                 {p.x, bottom_, 30}, scaled(look.faceBottom, 0.8f), dark);
      flush(list, verts_, colors_);
    }
  }
}

void TerrainDrawing::draw_front(eng::DrawList& list, const ThemeLook& look, size_t i0, size_t i1) {
  const float z = kFront;
  const float face_depth = 26.0f;
  for (size_t i = i0; i < i1; ++i) {
    if (points_[i].gap) continue;
    const Point& a = points_[i];
    const Point& b = points_[i + 1];
    auto at = [&](const Point& p, float down) { return Vec3{p.x, p.y - down, z}; };
    auto face = [&](float down) {
      return Color::lerp(look.faceTop, look.faceBottom, std::clamp(down / face_depth, 0.0f, 1.0f));
    };
    push_quad(verts_, colors_, at(a, 0), at(b, 0), at(b, kEdgeStrip), at(a, kEdgeStrip), look.edge);
    push_quad2(verts_, colors_, at(a, kEdgeStrip), at(b, kEdgeStrip), at(b, kEdgeShadow),
               at(a, kEdgeShadow), look.edgeShadow, face(kEdgeShadow));
    const float bands[] = {kEdgeShadow, kStrataA[0], kStrataA[1], kStrataB[0], kStrataB[1]};
    for (int k = 0; k < 4; ++k) {
      const bool strata = k == 1 || k == 3;
      Color top = strata ? look.strata : face(bands[k]);
      Color bot = strata ? look.strata : face(bands[k + 1]);
      push_quad2(verts_, colors_, at(a, bands[k]), at(b, bands[k]), at(b, bands[k + 1]),
                 at(a, bands[k + 1]), top, bot);
    }
    const float deep_a = a.y - bottom_, deep_b = b.y - bottom_;
    push_quad2(verts_, colors_, at(a, kStrataB[1]), at(b, kStrataB[1]), at(b, deep_b),
               at(a, deep_a), face(kStrataB[1]), look.faceBottom);
  }
  flush(list, verts_, colors_);
}

void TerrainDrawing::draw_edge_details(eng::DrawList& list, const ThemeLook& look, float x0,
                                       float x1) {
  // Small shapes along the front edge, every 0.9 units, placed by a hash of their slot so
  // they stay put as the camera moves: grass blades, pebbles or snow lumps by theme.
  if (!level) return;
  const float step = 0.9f;
  for (float x = std::floor(x0 / step) * step; x < x1; x += step) {
    const int slot = static_cast<int>(std::lround(x / step));
    const uint32_t h = static_cast<uint32_t>(slot) * 2654435761u;
    const float jitter = ((h >> 8) & 0xff) / 255.0f;
    const float px = x + jitter * step * 0.6f;
    auto g = level->ground_y(px);
    if (!g) continue;
    const float y = *g;
    const float size = 0.12f + 0.16f * (((h >> 16) & 0xff) / 255.0f);
    const float z = kFront - 0.02f;
    switch (theme) {
      case LevelTheme::jungle: {
        Vec3 tri[] = {{px - size * 0.6f, y - 0.05f, z},
                      {px + size * 0.6f, y - 0.05f, z},
                      {px + size * 0.3f, y + size * 2.2f, z}};
        Color c[] = {look.edge};
        list.triangles(tri, c);
        break;
      }
      case LevelTheme::desert:
        if ((h >> 5) % 3 == 0) list.circle({px, y - 0.04f, z}, size * 0.55f, look.rock, 7);
        break;
      case LevelTheme::snow:
        list.circle({px, y - 0.02f, z}, size * 0.9f, look.edge, 8);
        break;
    }
  }
}
