// level_generator: writes the first version of the 45 level files
// (content/levels/<two|four|six>/level_NN.json). Each level is built from its own seed, so a
// re-run writes the same files; once written, the files are the source of truth and a
// designer edits them by hand (a re-run would overwrite those edits).
//
//   level_generator [--out CONTENT_DIR] [--size two|four|six] [--level N]
//
// A track is a run of features (flats, dunes, hills, climbs, kickers, table-tops, gaps,
// whoops, step-ups) separated by short flats, chosen with weights that shift toward jumps
// and steeper ground as the level number grows. Every climb stays under 35 degrees except
// the short faces of step-ups, and every gap is narrowed until a bike leaving its lip at
// kDesignSpeed lands clear of the far edge.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#ifndef DIRTLINE_CONTENT_DIR
#define DIRTLINE_CONTENT_DIR "content"
#endif

namespace {

using std::numbers::pi;
constexpr double kGravity = 9.81;
// Speed at which every gap must be cleared (a bike's top speed is 18 units/s; the take-off
// ramp and a rider easing off cost some of it).
constexpr double kDesignSpeed = 11.0;
// The far wheel of a ~2 unit bike must come down this far past the landing edge.
constexpr double kLandingMargin = 1.2;
constexpr double kMaxClimbDeg = 33.0;
constexpr double kCurveStep = 1.0;  // point spacing on curved ground
constexpr double kFlatStep = 3.0;   // point spacing on flat ground
constexpr double kStartX = 0.0;
constexpr double kRiderHeight = 1.2;  // bike chassis above the ground at the start
constexpr int kLevels = 15;

const char* const kSizes[] = {"two", "four", "six"};
const char* const kThemes[] = {"desert", "jungle", "snow"};

double deg(double radians) { return radians * 180.0 / pi; }
double rad(double degrees) { return degrees * pi / 180.0; }

// SplitMix64: small, fast and the same on every platform (the standard distributions are
// not), so a seed always gives the same level.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  uint64_t next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
  double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
  int below(int n) { return static_cast<int>(unit() * n); }
  bool chance(double p) { return unit() < p; }
  /// An index drawn with the given weights.
  int weighted(const std::vector<double>& w) {
    double total = 0;
    for (double v : w) total += v;
    double r = unit() * total;
    for (std::size_t i = 0; i < w.size(); ++i) {
      if (r < w[i]) return static_cast<int>(i);
      r -= w[i];
    }
    return static_cast<int>(w.size()) - 1;
  }

 private:
  uint64_t state_;
};

struct Pt {
  double x, y;
  bool gap = false;
};

struct Object {
  const char* tag;
  double x, y;
};

struct Decor {
  const char* kind;
  double x, y, z, scale;
};

// A jump the coins may follow: lip position and take-off angle.
struct Jump {
  double x, y, angle_deg;
  bool gap;
};

// The ground line under construction plus what the placement passes need to know.
class Track {
 public:
  std::vector<Pt> pts;
  std::vector<std::pair<double, double>> no_hazards;  // run-ups, jumps and their landings
  std::vector<std::pair<double, double>> coin_zones;  // gentle ground for coin rows
  std::vector<Jump> jumps;

  double x() const { return pts.back().x; }
  double y() const { return pts.back().y; }

  void add(double x, double y) { pts.push_back({x, y}); }

  /// Samples `shape(t)` (t from 0 to 1, y offset from the current height) over `len`.
  void sample(double len, double step, const std::function<double(double)>& shape) {
    double x0 = x(), y0 = y();
    int n = std::max(1, static_cast<int>(std::ceil(len / step)));
    for (int i = 1; i <= n; ++i) {
      double t = static_cast<double>(i) / n;
      add(x0 + len * t, y0 + shape(t));
    }
  }

  void flat(double len) {
    double x0 = x();
    sample(len, kFlatStep, [](double) { return 0.0; });
    if (len >= 6) coin_zones.push_back({x0 + 2, x() - 2});
  }

  /// Keeps hazards off the ground from `from` (minus a run-up) to the current end plus the
  /// landing room after it.
  void keep_clear(double from, double landing_room) {
    no_hazards.push_back({from - 10, x() + landing_room});
  }
  bool hazard_allowed(double hx) const {
    for (const auto& z : no_hazards)
      if (hx >= z.first && hx <= z.second) return false;
    return true;
  }

  /// An S-shaped change of height by `dy` over `len` (steepest in the middle:
  /// slope pi * dy / (2 * len)).
  void curve(double len, double dy) {
    sample(len, kCurveStep, [dy](double t) { return dy * (1 - std::cos(pi * t)) / 2; });
  }

  /// `count` bumps of height `h`, each `wave` long (steepest slope pi * h / wave).
  void bumps(int count, double h, double wave) {
    double x0 = x();
    for (int i = 0; i < count; ++i)
      sample(wave, std::min(kCurveStep, wave / 6),
             [h](double t) { return h * (1 - std::cos(2 * pi * t)) / 2; });
    if (h < 1.5) coin_zones.push_back({x0 + 1, x() - 1});
  }

  /// A take-off ramp rising `h`, flat at its foot and `angle_deg` steep at its lip.
  void ramp(double h, double angle_deg) {
    double len = 2 * h / std::tan(rad(angle_deg));
    sample(len, std::min(kCurveStep, len / 6), [h](double t) { return h * t * t; });
  }

  /// A landing slope falling `h`, `angle_deg` steep at its top and flat at its foot.
  void landing(double h, double angle_deg) {
    double len = 2 * h / std::tan(rad(angle_deg));
    sample(len, std::min(kCurveStep, len / 6),
           [h](double t) { return -h * (1 - (1 - t) * (1 - t)); });
  }

  /// Opens the ground after the current point; the far edge is `width` on and `drop` lower.
  void gap(double width, double drop) {
    pts.back().gap = true;
    add(x() + width, y() - drop);
  }

  /// Ground height at `x` (nothing over a gap or outside).
  bool ground(double gx, double& gy) const {
    if (gx < pts.front().x || gx > pts.back().x) return false;
    auto it =
        std::lower_bound(pts.begin(), pts.end(), gx, [](const Pt& p, double v) { return p.x < v; });
    if (it->x == gx) {
      gy = it->y;
      return true;
    }
    const Pt& a = *(it - 1);
    if (a.gap) return false;
    gy = a.y + (it->y - a.y) * (gx - a.x) / (it->x - a.x);
    return true;
  }
};

// Where a bike leaving a lip at `angle_deg` and `speed` first meets a landing that starts
// `width` on and `drop` below the lip and then falls `land_h` with a `land_deg` start.
// Returns the horizontal distance from the lip.
double touchdown(double angle_deg, double speed, double width, double drop, double land_h,
                 double land_deg) {
  double c = std::cos(rad(angle_deg)), tn = std::tan(rad(angle_deg));
  double land_len = 2 * land_h / std::tan(rad(land_deg));
  for (double dx = 0.05; dx < 60; dx += 0.05) {
    double fly = tn * dx - kGravity * dx * dx / (2 * speed * speed * c * c);
    if (dx < width) continue;
    double t = std::min(1.0, (dx - width) / land_len);
    double surface = -drop - land_h * (1 - (1 - t) * (1 - t));
    if (fly <= surface) return dx;
  }
  return 60;
}

// The level's knobs, all growing with the level number.
struct Plan {
  int size, level, theme;
  double d;  // difficulty 0 (level 1) to 1 (level 15)
  double length;
  uint32_t seed;
};

Plan make_plan(int size, int level) {
  Plan p;
  p.size = size;
  p.level = level;
  p.d = (level - 1) / 14.0;
  // Five levels per theme, the order rotated per race size so that each size starts in a
  // different world.
  p.theme = ((level - 1) / 5 + size) % 3;
  static const double base[] = {600, 650, 700}, grow[] = {1000, 1150, 1300};
  p.length = base[size] + grow[size] * p.d;
  p.seed = 0x5EED0000u + static_cast<uint32_t>(size * 100 + level) * 7919u;
  return p;
}

// Height the track should drift toward: keep it within a band around the start.
double climb_sign(const Track& t, Rng& rng) {
  if (t.y() > 45) return -1;
  if (t.y() < -25) return 1;
  return rng.chance(0.55) ? 1 : -1;
}

double max_slope_deg(const Plan& p) { return 16 + (kMaxClimbDeg - 16) * p.d; }

void feature_rolling(Track& t, const Plan& p, Rng& rng) {
  bool dunes = p.theme == 0;
  double wave = dunes ? rng.range(24, 40) : rng.range(12, 24);
  double slope = std::tan(rad(rng.range(10, 12 + 10 * p.d)));
  double h = std::min(dunes ? 4.0 : 2.5, slope * wave / pi);
  t.bumps(1 + rng.below(dunes ? 3 : 4), h, wave);
}

void feature_hill(Track& t, const Plan& p, Rng& rng) {
  double h = rng.range(2, 4 + 10 * p.d) * (p.theme == 2 ? 1.3 : 1.0);
  double slope = std::tan(rad(rng.range(14, max_slope_deg(p))));
  double len = pi * h / (2 * slope);
  t.curve(len, h);
  double top = rng.range(0, 10);
  if (top > 2) t.flat(top);
  slope = std::tan(rad(rng.range(14, max_slope_deg(p))));
  t.curve(pi * h / (2 * slope), -h * rng.range(0.7, 1.2));
}

void feature_climb(Track& t, const Plan& p, Rng& rng) {
  double h = climb_sign(t, rng) * rng.range(3, 6 + 14 * p.d) * (p.theme == 2 ? 1.4 : 1.0);
  double slope = std::tan(rad(rng.range(12, max_slope_deg(p))));
  t.curve(pi * std::fabs(h) / (2 * slope), h);
}

void feature_kicker(Track& t, const Plan& p, Rng& rng, bool table) {
  double from = t.x();
  double h = rng.range(0.8, 1.2 + 1.6 * p.d);
  double angle = rng.range(14, 20 + 8 * p.d);
  t.ramp(h, angle);
  t.jumps.push_back({t.x(), t.y(), angle, false});
  if (table) t.flat(rng.range(5, 12));
  t.landing(std::max(0.5, h + rng.range(-0.3, 0.8)), rng.range(18, 27));
  t.keep_clear(from, 12);
}

void feature_gap(Track& t, const Plan& p, Rng& rng) {
  double h = rng.range(0.8, 1.2 + 1.3 * p.d);
  double angle = rng.range(16, 21 + 7 * p.d);
  double width = rng.range(0.6, 1.0) * (2.5 + 5.5 * p.d);
  double drop = rng.range(0.3, 0.8 + 1.2 * p.d);
  double land_h = rng.range(0.8, 1.5 + 1.5 * p.d);
  double land_deg = rng.range(15, 24);
  double from = t.x();
  t.flat(rng.range(8, 14));  // a straight run-up to the ramp
  t.ramp(h, angle);
  // The bike leaves along the ramp's last stretch of ground, a little flatter than `angle`.
  const Pt& a = t.pts[t.pts.size() - 2];
  double lip_deg = deg(std::atan2(t.y() - a.y, t.x() - a.x));
  // Narrow the gap until a bike at the design speed lands past the far edge.
  while (width > 2.0 &&
         touchdown(lip_deg, kDesignSpeed, width, drop, land_h, land_deg) < width + kLandingMargin)
    width -= 0.25;
  t.jumps.push_back({t.x(), t.y(), lip_deg, true});
  t.gap(width, drop);
  t.landing(land_h, land_deg);
  t.keep_clear(from, 15);
}

void feature_whoops(Track& t, const Plan& p, Rng& rng) {
  double from = t.x();
  double wave = rng.range(3.5, 5.5);
  double h = std::min(rng.range(0.3, 0.5 + 0.4 * p.d), wave * std::tan(rad(32)) / pi);
  t.bumps(4 + rng.below(3 + static_cast<int>(6 * p.d)), h, wave);
  t.keep_clear(from, 6);
}

// Step-ups: short steep faces (about 50 degrees, under half a unit high) between flats, then
// a gentle way back down. The faces are the only ground steeper than 35 degrees.
void feature_steps(Track& t, const Plan& p, Rng& rng) {
  double from = t.x();
  int steps = 2 + rng.below(2 + static_cast<int>(2 * p.d));
  double total = 0;
  for (int i = 0; i < steps; ++i) {
    double h = rng.range(0.25, 0.3 + 0.15 * p.d);
    double face = h / std::tan(rad(rng.range(45, 52)));
    t.add(t.x() + face, t.y() + h);
    t.flat(rng.range(3, 6));
    total += h;
  }
  double slope = std::tan(rad(rng.range(12, 20)));
  t.curve(pi * total / (2 * slope), -total);
  t.keep_clear(from, 6);
}

enum Feature { kRolling, kHill, kClimb, kKicker, kTable, kGap, kWhoops, kSteps, kFeatures };

std::vector<double> feature_weights(const Plan& p) {
  double d = p.d;
  std::vector<double> w(kFeatures);
  w[kRolling] = 3.0;
  w[kHill] = 2.0 + d;
  w[kClimb] = 1.5 + d;
  w[kKicker] = 1.0 + 2.0 * d;
  w[kTable] = 0.5 + 1.5 * d;
  w[kGap] = p.level < 2 ? 0.0 : 0.6 + 3.0 * d;
  w[kWhoops] = 0.3 + 2.0 * d;
  w[kSteps] = p.level < 3 ? 0.0 : 0.3 + 1.5 * d;
  switch (p.theme) {
    case 0:
      w[kRolling] *= 2.0;
      w[kTable] *= 1.4;
      w[kSteps] *= 0.5;
      break;  // dunes
    case 1:
      w[kWhoops] *= 1.6;
      w[kSteps] *= 1.6;
      w[kKicker] *= 1.2;
      break;  // roots, ledges
    case 2:
      w[kHill] *= 1.4;
      w[kClimb] *= 1.5;
      w[kGap] *= 1.2;
      break;  // big slopes
  }
  return w;
}

void build_ground(Track& t, const Plan& p, Rng& rng) {
  t.add(kStartX - 30, 0);
  t.flat(30 + 40);  // behind the start, and the first straight
  auto weights = feature_weights(p);
  // From level 3 on a level has at least a few gaps, more on later levels.
  int min_gaps = p.level < 3 ? 0 : 1 + (p.level - 3) / 3;
  int gaps = 0, last = -1;
  while (t.x() < p.length - 100) {
    int f = rng.weighted(weights);
    if (f == last && f != kRolling) f = kRolling;  // no two equal jumps in a row
    double progress = (t.x() - kStartX) / (p.length - 100);
    if (last != kGap && gaps < min_gaps && gaps + 1 <= min_gaps * progress + 0.5) f = kGap;
    gaps += f == kGap;
    last = f;
    switch (f) {
      case kRolling:
        feature_rolling(t, p, rng);
        break;
      case kHill:
        feature_hill(t, p, rng);
        break;
      case kClimb:
        feature_climb(t, p, rng);
        break;
      case kKicker:
        feature_kicker(t, p, rng, false);
        break;
      case kTable:
        feature_kicker(t, p, rng, true);
        break;
      case kGap:
        feature_gap(t, p, rng);
        break;
      case kWhoops:
        feature_whoops(t, p, rng);
        break;
      case kSteps:
        feature_steps(t, p, rng);
        break;
    }
    t.flat(rng.range(8, 18) * (1 - 0.35 * p.d));  // a breather between features
  }
  // Bring the finish straight back toward the start height a little, then run it flat.
  if (std::fabs(t.y()) > 20) {
    double dy = -t.y() * 0.4;
    t.curve(std::max(40.0, pi * std::fabs(dy) / (2 * std::tan(rad(20)))), dy);
  }
  t.flat(100);
}

// Where a hazard may stand: level ground (within 0.12 over 5 units, so a ball stays put),
// away from every run-up, jump and landing, clear of the start area and the finish straight.
std::vector<double> hazard_spots(const Track& t, const Plan& p) {
  std::vector<double> spots;
  for (double x = kStartX + 40; x < p.length - 90; x += 1.0) {
    double a, b, m;
    if (!t.ground(x - 2.5, a) || !t.ground(x, m) || !t.ground(x + 2.5, b)) continue;
    if (std::max({a, m, b}) - std::min({a, m, b}) > 0.12 || !t.hazard_allowed(x)) continue;
    spots.push_back(x);
  }
  return spots;
}

// Hazards spread along the track: each takes the free spot nearest to its share of the
// track, at least 20 units after the previous one.
void place_hazards(std::vector<Object>& out, const Track& t, const Plan& p, Rng& rng) {
  int hurdles = 1 + static_cast<int>(std::lround(5 * p.d));
  int balls = 1 + static_cast<int>(std::lround(4 * p.d));
  int boxes = 2 + static_cast<int>(std::lround(6 * p.d));
  std::vector<const char*> tags;
  for (int i = 0; i < hurdles; ++i) tags.push_back("Hurdle");
  for (int i = 0; i < balls; ++i) tags.push_back("Ball");
  for (int i = 0; i < boxes; ++i) tags.push_back("Wooden");
  for (std::size_t i = tags.size(); i > 1; --i) std::swap(tags[i - 1], tags[rng.below(i)]);
  std::vector<double> spots = hazard_spots(t, p);
  double last_x = -1e9;
  for (std::size_t i = 0; i < tags.size(); ++i) {
    double want = kStartX + 40 + (p.length - 150) * (i + rng.range(0.2, 0.8)) / tags.size();
    double best = -1e9;
    for (double s : spots)
      if (s >= last_x + 20 && std::fabs(s - want) < std::fabs(best - want)) best = s;
    double y;
    if (best < last_x + 20 || !t.ground(best, y)) continue;
    out.push_back({tags[i], best, y});
    last_x = best;
  }
}

bool near_hazard(const std::vector<Object>& objs, double x) {
  for (const Object& o : objs)
    if (std::strcmp(o.tag, "Coin") != 0 && std::fabs(o.x - x) < 3) return true;
  return false;
}

// Coin rows over gentle ground and coin arcs along the path of the jumps.
void place_coins(std::vector<Object>& out, const Track& t, const Plan& p, Rng& rng) {
  int rows = 5 + static_cast<int>(std::lround(7 * p.d));
  std::vector<std::pair<double, double>> zones;
  for (auto z : t.coin_zones)
    if (z.first > kStartX + 20 && z.second < p.length - 80 && z.second - z.first > 5)
      zones.push_back(z);
  for (int r = 0; r < rows && !zones.empty(); ++r) {
    const auto& z = zones[rng.below(static_cast<int>(zones.size()))];
    int n = 3 + rng.below(4);
    double x = rng.range(z.first, std::max(z.first, z.second - 1.3 * n));
    for (int i = 0; i < n; ++i, x += 1.3) {
      double y;
      if (x > z.second || !t.ground(x, y) || near_hazard(out, x)) continue;
      out.push_back({"Coin", x, y + 1.0});
    }
  }
  for (const Jump& j : t.jumps) {
    if (!j.gap && !rng.chance(0.6)) continue;
    double v = 13.0, c = std::cos(rad(j.angle_deg)), tn = std::tan(rad(j.angle_deg));
    int n = 4 + rng.below(2);
    for (int i = 1; i <= n; ++i) {
      double dx = 1.4 * i;
      double y = j.y + tn * dx - kGravity * dx * dx / (2 * v * v * c * c) + 1.0;
      double gy;
      if (t.ground(j.x + dx, gy) && y < gy + 0.6) break;  // the arc has come down
      out.push_back({"Coin", j.x + dx, y});
    }
  }
  std::sort(out.begin(), out.end(), [](const Object& a, const Object& b) { return a.x < b.x; });
}

// Scenery hints behind the lanes (riders ride at depth 0 to 10), a warning sign before every
// gap.
std::vector<Decor> place_decor(const Track& t, const Plan& p, Rng& rng) {
  static const std::vector<double> weights[] = {
      {0.35, 0.2, 0.35, 0.1},  // desert: cacti, scrub, rocks
      {0.5, 0.35, 0.1, 0.05},  // jungle: palms, bushes
      {0.5, 0.1, 0.3, 0.1},    // snow: pines, rocks
  };
  static const char* const kinds[] = {"tree", "bush", "rock", "sign"};
  std::vector<Decor> out;
  for (double x = t.pts.front().x + 5; x < t.pts.back().x - 5; x += rng.range(6, 18)) {
    double y;
    if (!t.ground(x, y)) continue;
    out.push_back(
        {kinds[rng.weighted(weights[p.theme])], x, y, rng.range(13, 40), rng.range(0.7, 1.6)});
  }
  for (const Jump& j : t.jumps) {
    double y;
    if (j.gap && t.ground(j.x - 15, y)) out.push_back({"sign", j.x - 15, y, 11.5, 1.0});
  }
  std::sort(out.begin(), out.end(), [](const Decor& a, const Decor& b) { return a.x < b.x; });
  return out;
}

std::string num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  if (s == "-0") s = "0";
  return s;
}

std::string xy(double x, double y) { return "{\"x\": " + num(x) + ", \"y\": " + num(y) + "}"; }

struct Level {
  Plan plan;
  Track track;
  std::vector<Object> objects;
  std::vector<Decor> decor;
  double finish_x, finish_y;
};

Level generate(int size, int level) {
  Level lv;
  lv.plan = make_plan(size, level);
  Rng rng(lv.plan.seed);
  build_ground(lv.track, lv.plan, rng);
  lv.finish_x = lv.track.x() - 70;
  lv.track.ground(lv.finish_x, lv.finish_y);
  place_hazards(lv.objects, lv.track, lv.plan, rng);
  place_coins(lv.objects, lv.track, lv.plan, rng);
  lv.decor = place_decor(lv.track, lv.plan, rng);
  return lv;
}

void write_header(std::ostream& o, const Level& lv) {
  const Plan& p = lv.plan;
  o << "// Dirtline level: " << kSizes[p.size] << " racers, level " << p.level << " ("
    << kThemes[p.theme] << ").\n"
    << "// First written by tools/level_generator (seed " << p.seed << "). This file is the\n"
    << "// source of truth: edit it freely; re-running the generator would overwrite it.\n"
    << "//\n"
    << "// World units, +y up; bikes ride at depth z = 0 (riders 2 to 10 deeper).\n"
    << "// start: the player's bike; startStand: the stand on the ground under it.\n"
    << "// finishTrigger: crossing the box finishes; finishPoint: distances are measured to it;\n"
    << "// finishCamPos: where the camera flies when the player finishes.\n"
    << "// terrain: the ground line, left to right; \"gap\": true opens the ground from that\n"
    << "// point (the lip) to the next (the landing edge).\n"
    << "// objects: \"Ball\", \"Hurdle\" and \"Wooden\" stand on the ground at (x, y); a \"Coin\"\n"
    << "// floats with its centre at (x, y). decor: scenery hints (kind tree, bush, rock or\n"
    << "// sign; z is the depth behind the track).\n";
}

std::string render(const Level& lv) {
  const Plan& p = lv.plan;
  const Track& t = lv.track;
  std::ostringstream o;
  write_header(o, lv);
  double start_y = 0;
  t.ground(kStartX, start_y);
  double fx = lv.finish_x, fy = lv.finish_y;
  o << "{\n"
    << "  \"raceSize\": \"" << kSizes[p.size] << "\",\n"
    << "  \"level\": " << p.level << ",\n"
    << "  \"theme\": \"" << kThemes[p.theme] << "\",\n"
    << "  \"seed\": " << p.seed << ",\n"
    << "  \"start\": " << xy(kStartX, start_y + kRiderHeight) << ",\n"
    << "  \"startStand\": " << xy(kStartX, start_y) << ",\n"
    << "  \"finishTrigger\": {\"xMin\": " << num(fx) << ", \"xMax\": " << num(fx + 1.5)
    << ", \"yMin\": " << num(fy - 1) << ", \"yMax\": " << num(fy + 25) << "},\n"
    << "  \"finishPoint\": " << xy(fx + 0.75, fy + 1) << ",\n"
    << "  \"finishCamPos\": {\"x\": " << num(fx + 7) << ", \"y\": " << num(fy + 3.5)
    << ", \"z\": -9},\n";
  o << "  \"terrain\": [\n";
  for (std::size_t i = 0; i < t.pts.size(); ++i) {
    const Pt& q = t.pts[i];
    o << "    {\"x\": " << num(q.x) << ", \"y\": " << num(q.y) << (q.gap ? ", \"gap\": true" : "")
      << "}" << (i + 1 < t.pts.size() ? "," : "") << "\n";
  }
  o << "  ],\n  \"objects\": [\n";
  for (std::size_t i = 0; i < lv.objects.size(); ++i) {
    const Object& b = lv.objects[i];
    o << "    {\"tag\": \"" << b.tag << "\", \"x\": " << num(b.x) << ", \"y\": " << num(b.y) << "}"
      << (i + 1 < lv.objects.size() ? "," : "") << "\n";
  }
  o << "  ],\n  \"decor\": [\n";
  for (std::size_t i = 0; i < lv.decor.size(); ++i) {
    const Decor& d = lv.decor[i];
    o << "    {\"kind\": \"" << d.kind << "\", \"x\": " << num(d.x) << ", \"y\": " << num(d.y)
      << ", \"z\": " << num(d.z) << ", \"scale\": " << num(d.scale) << "}"
      << (i + 1 < lv.decor.size() ? "," : "") << "\n";
  }
  o << "  ]\n}\n";
  return o.str();
}

// The generator's own promises, checked before a file is written.
bool check(const Level& lv, std::string& problem) {
  const auto& pts = lv.track.pts;
  double steep = 0;
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
    if (pts[i + 1].x - pts[i].x < 0.1) return problem = "points too close", false;
    if (pts[i].gap) {
      if (pts[i + 1].x - pts[i].x > 8.01) return problem = "gap too wide", false;
      continue;
    }
    double a = deg(std::atan2(std::fabs(pts[i + 1].y - pts[i].y), pts[i + 1].x - pts[i].x));
    if (a > 55) return problem = "ground steeper than 55 degrees", false;
    steep = a > 35 ? steep + (pts[i + 1].x - pts[i].x) : 0;
    if (steep > 1.0) return problem = "steep face longer than 1 unit", false;
  }
  return true;
}

int run(int argc, char** argv) {
  std::string out = DIRTLINE_CONTENT_DIR;
  int only_size = -1, only_level = -1;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (a == "--size" && i + 1 < argc) {
      std::string s = argv[++i];
      for (int k = 0; k < 3; ++k)
        if (s == kSizes[k]) only_size = k;
      if (only_size < 0) return std::cerr << "unknown race size " << s << "\n", 2;
    } else if (a == "--level" && i + 1 < argc) {
      only_level = std::atoi(argv[++i]);
      if (only_level < 1 || only_level > kLevels) return std::cerr << "level 1 to 15\n", 2;
    } else {
      std::cerr << "usage: level_generator [--out CONTENT_DIR] [--size two|four|six] "
                   "[--level N]\n";
      return 2;
    }
  }
  for (int s = 0; s < 3; ++s) {
    if (only_size >= 0 && s != only_size) continue;
    std::filesystem::path dir = std::filesystem::path(out) / "levels" / kSizes[s];
    std::filesystem::create_directories(dir);
    for (int l = 1; l <= kLevels; ++l) {
      if (only_level >= 0 && l != only_level) continue;
      Level lv = generate(s, l);
      std::string problem;
      if (!check(lv, problem)) {
        std::cerr << kSizes[s] << " level " << l << ": " << problem << "\n";
        return 1;
      }
      char name[32];
      std::snprintf(name, sizeof name, "level_%02d.json", l);
      std::ofstream f(dir / name, std::ios::binary);
      f << render(lv);
      if (!f) return std::cerr << "cannot write " << (dir / name).string() << "\n", 1;
      int gaps = 0;
      double widest = 0, low = 0, high = 0;
      for (std::size_t i = 0; i < lv.track.pts.size(); ++i) {
        const Pt& q = lv.track.pts[i];
        low = std::min(low, q.y);
        high = std::max(high, q.y);
        if (!q.gap) continue;
        ++gaps;
        widest = std::max(widest, lv.track.pts[i + 1].x - q.x);
      }
      std::printf(
          "%-4s %2d %-6s length %5.0f  points %4zu  gaps %d (widest %.1f)  "
          "height %.0f..%.0f  objects %zu\n",
          kSizes[s], l, kThemes[lv.plan.theme], lv.track.x() - lv.track.pts.front().x,
          lv.track.pts.size(), gaps, widest, low, high, lv.objects.size());
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return run(argc, argv); }
