#include "race/environment_scenery.h"

#include <engine/object.h>

#include <algorithm>
#include <cmath>

#include "race/level_data.h"
#include "race/scenery_shapes.h"
#include "race/theme_look.h"

namespace {

using eng::Color;
using eng::Vec3;

constexpr float kBroadStep = 10.0f;
constexpr float kBroadRadius = 160.0f;
constexpr float kRangeBottom = -220.0f;  // ranges reach far below any line of sight
constexpr int kLayers = 4;

float smooth(float t) { return t * t * (3 - 2 * t); }

// Value noise: smooth steps between random heights at whole multiples of the scale, -1..1.
float noise(float x, int seed) {
  const float f = std::floor(x);
  const int i = static_cast<int>(f);
  const float a = scenery_shapes::hash01(i * 131 + seed) * 2 - 1;
  const float b = scenery_shapes::hash01((i + 1) * 131 + seed) * 2 - 1;
  return a + (b - a) * smooth(x - f);
}

Color mix(Color a, Color b, float t) { return Color::lerp(a, b, t); }

}  // namespace

const EnvironmentScenery::Layer& EnvironmentScenery::layer(int i) {
  static const Layer layers[kLayers] = {
      {470, 62, 58, 150, 0.25f, 12},  // far range
      {250, 26, 30, 80, 0.5f, 8},     // middle range
      {135, 6, 15, 46, 0.75f, 5},     // near hills
      {86, 0, 6, 28, 0.9f, 4},        // nearest hills with the treeline
  };
  return layers[std::clamp(i, 0, kLayers - 1)];
}

void EnvironmentScenery::on_start() {
  broad_.clear();
  const LevelData* level = LevelData::_instance ? LevelData::_instance.get() : nullptr;
  if (!level || !level->file || level->file->terrain.empty()) return;
  const auto& t = level->file->terrain;
  broad_x0_ = t.front().x - 800;
  const float x1 = t.back().x + 800;
  for (float x = broad_x0_; x <= x1; x += kBroadStep) {
    // Mean ground height over the window (clamped to the track's ends).
    float sum = 0;
    int n = 0;
    for (float u = x - kBroadRadius; u <= x + kBroadRadius; u += 20) {
      float cu = std::clamp(u, t.front().x, t.back().x);
      auto g = level->file->ground_y(cu);
      if (g) {
        sum += *g;
        ++n;
      }
    }
    broad_.push_back(n ? sum / n : 0.0f);
  }
}

float EnvironmentScenery::broad_height(float x) const {
  if (broad_.empty()) return 0;
  float f = (x - broad_x0_) / kBroadStep;
  if (f <= 0) return broad_.front();
  size_t i = static_cast<size_t>(f);
  if (i + 1 >= broad_.size()) return broad_.back();
  float t = f - static_cast<float>(i);
  return broad_[i] + (broad_[i + 1] - broad_[i]) * t;
}

float EnvironmentScenery::ridge_height(int i, float x) const {
  const Layer& l = layer(i);
  const int seed = i * 977 + static_cast<int>(theme) * 31;
  float u = x / l.scale;
  float n = 0.65f * noise(u, seed) + 0.25f * noise(u * 2.3f, seed + 7) +
            0.1f * noise(u * 5.1f, seed + 13);
  switch (theme) {
    case LevelTheme::desert: {
      // Mesas: the noise flattened into plateaus with steep sides on the far ranges.
      if (i <= 1) {
        float plateau = std::round(n * 2.0f) / 2.0f;
        n = plateau + (n - plateau) * 0.25f;
      }
      break;
    }
    case LevelTheme::snow:
      // Jagged peaks: folded noise.
      if (i <= 1) n = 1.0f - 2.0f * std::fabs(n);
      break;
    case LevelTheme::jungle:
      break;
  }
  return l.base + l.amp * n;
}

void EnvironmentScenery::draw(eng::DrawList& list) {
  const eng::Camera* cam = list.camera();
  if (!cam || !cam->game_object()) return;
  const Vec3 p = cam->game_object()->transform().position();
  const float tan_h = std::tan(cam->field_of_view * 0.5f * eng::kDeg2Rad) * cam->aspect();
  draw_sky_things(list, p);
  for (int i = 0; i < kLayers; ++i) draw_range(list, *cam, i, p, tan_h);
  draw_treeline(list, p, tan_h);
}

void EnvironmentScenery::draw_sky_things(eng::DrawList& list, Vec3 cam) {
  const ThemeLook& look = theme_look(theme);
  // The sun stays put on screen (it is infinitely far): placed from the camera.
  const float d = 900;
  const Vec3 sun{cam.x + d * 0.42f, cam.y + d * 0.30f, cam.z + d};
  const Color sun_color = theme == LevelTheme::desert ? Color::hex(0xfff1c4)
                          : theme == LevelTheme::snow ? Color::hex(0xf4f7ff)
                                                      : Color::hex(0xfffbe0);
  list.circle(sun, 70, sun_color.with_alpha(0.25f), 40);
  list.circle(sun, 48, sun_color, 40);
  // Clouds: world-placed, drifting slowly with the far parallax.
  const float cz = 700, spacing = 260;
  const float half = (cz - cam.z) * 1.8f;
  for (float x = std::floor((cam.x - half) / spacing) * spacing; x < cam.x + half; x += spacing) {
    const int k = static_cast<int>(std::lround(x / spacing));
    if (scenery_shapes::hash01(k * 17 + 3) < 0.35f) continue;
    const float y = 150 + 110 * scenery_shapes::hash01(k * 29 + 5) + cam.y * 0.3f;
    const float w = 60 + 70 * scenery_shapes::hash01(k * 43 + 1);
    const float cx = x + spacing * scenery_shapes::hash01(k * 11 + 2);
    list.circle({cx, y, cz}, w * 0.45f, look.cloud, 24);
    list.circle({cx - w * 0.5f, y - w * 0.12f, cz}, w * 0.32f, look.cloud, 24);
    list.circle({cx + w * 0.55f, y - w * 0.1f, cz}, w * 0.35f, look.cloud, 24);
    list.quad({cx - w * 0.8f, y - w * 0.12f, cz}, {cx + w * 0.85f, y - w * 0.12f, cz},
              {cx + w * 0.85f, y - w * 0.3f, cz}, {cx - w * 0.8f, y - w * 0.3f, cz}, look.cloud);
  }
}

float EnvironmentScenery::hidden_below(const eng::Camera& camera, int i, Vec3 cam,
                                       float tan_h) const {
  // The next nearer range spans the whole view, so every pixel below the lowest point of its
  // ridge on screen is its own: range i need not be filled there. That screen row, carried
  // back to range i's depth, is the world height below which range i is hidden.
  if (i + 1 >= kLayers) return kRangeBottom;
  const Layer& n = layer(i + 1);
  const float half = (n.z - cam.z) * tan_h + n.step * 2;
  float lowest = -1e9f;  // screen y, pixels down
  for (float x = std::floor((cam.x - half) / n.step) * n.step; x < cam.x + half; x += n.step) {
    const Vec3 ridge{x, ridge_height(i + 1, x) + broad_height(x) * n.follow, n.z};
    const Vec3 px = camera.world_to_screen(ridge);
    if (px.z <= camera.near_clip) return kRangeBottom;
    lowest = std::max(lowest, px.y);
  }
  const eng::Rect vp = camera.pixel_rect();
  const eng::Ray ray = camera.screen_point_to_ray({vp.x + vp.w * 0.5f, lowest + 4.0f});
  if (std::fabs(ray.direction.z) < 1e-6f) return kRangeBottom;
  const float t = (layer(i).z - ray.origin.z) / ray.direction.z;
  if (t <= 0) return kRangeBottom;
  return std::max(kRangeBottom, ray.origin.y + ray.direction.y * t);
}

void EnvironmentScenery::draw_range(eng::DrawList& list, const eng::Camera& camera, int i, Vec3 cam,
                                    float tan_h) {
  const ThemeLook& look = theme_look(theme);
  const Layer& l = layer(i);
  const float half = (l.z - cam.z) * tan_h + l.step * 2;
  const Color colors[kLayers] = {look.farRange, look.midRange, look.nearHills,
                                 mix(look.nearHills, look.treeline, 0.35f)};
  const Color base = colors[i];
  const float cap_line = l.base + l.amp * 0.45f;
  // One outline: the ridge, then down to where the nearer range hides the rest (a ridge
  // dipping under that line runs along it). Drawn in one colour, the range's large inner
  // part is a few big rectangles rather than a tall strip per column.
  const float bottom = hidden_below(camera, i, cam, tan_h);
  std::vector<Vec3> caps;
  std::vector<Color> cap_colors;
  for (float x = std::floor((cam.x - half) / l.step) * l.step; x < cam.x + half; x += l.step) {
    const float xb = x + l.step;
    const float ha = ridge_height(i, x), hb = ridge_height(i, xb);
    const float ya = ha + broad_height(x) * l.follow, yb = hb + broad_height(xb) * l.follow;
    if (verts_.empty()) verts_.push_back({x, std::max(ya, bottom), l.z});
    verts_.push_back({xb, std::max(yb, bottom), l.z});
    // Caps: snow on peaks, sunlit rims on mesas, a lighter canopy top on jungle hills.
    const bool capped = (theme == LevelTheme::snow && i <= 1 && ha > cap_line && hb > cap_line) ||
                        (theme != LevelTheme::snow && i <= 1 && ha > cap_line && hb > cap_line);
    if (capped) {
      const float depth = theme == LevelTheme::snow ? l.amp * 0.28f : l.amp * 0.06f;
      caps.insert(caps.end(), {{x, ya, l.z},
                               {xb, yb, l.z},
                               {xb, yb - depth, l.z},
                               {x, ya, l.z},
                               {xb, yb - depth, l.z},
                               {x, ya - depth, l.z}});
      cap_colors.insert(cap_colors.end(), 6, look.farCap);
    }
  }
  if (verts_.size() >= 2) {
    const float x0 = verts_.front().x, x1 = verts_.back().x;
    verts_.push_back({x1, bottom, l.z});
    verts_.push_back({x0, bottom, l.z});
    list.polygon(verts_, base);
  }
  verts_.clear();
  if (!caps.empty()) list.triangles(caps, cap_colors);
}

void EnvironmentScenery::draw_treeline(eng::DrawList& list, Vec3 cam, float tan_h) {
  // The theme's trees along the nearest hills, slightly in front of them.
  const ThemeLook& look = theme_look(theme);
  const Layer& l = layer(kLayers - 1);
  const float z = l.z - 4;
  const float spacing = theme == LevelTheme::desert ? 22.0f : 7.0f;
  const float half = (z - cam.z) * tan_h + spacing;
  ThemeLook far_look = look;
  far_look.plant = mix(look.treeline, look.nearHills, 0.15f);
  far_look.plantDark = mix(look.treeline, look.faceBottom, 0.2f);
  far_look.trunk = mix(look.trunk, look.treeline, 0.5f);
  for (float x = std::floor((cam.x - half) / spacing) * spacing; x < cam.x + half; x += spacing) {
    const int k = static_cast<int>(std::lround(x / spacing));
    const float r = scenery_shapes::hash01(k * 7 + 11);
    if (r < 0.3f) continue;
    const float tx = x + spacing * scenery_shapes::hash01(k * 13 + 5);
    const float ty = ridge_height(kLayers - 1, tx) + broad_height(tx) * l.follow - 0.6f;
    const float size = 2.2f + 1.8f * r;
    scenery_shapes::tree(list, theme, far_look, {tx, ty, z}, size, static_cast<unsigned>(k));
  }
}
