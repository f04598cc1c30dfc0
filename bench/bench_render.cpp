// A representative race frame at 1280 x 720: sky, three parallax ranges, a terrain outline of
// about 400 visible corners with its grass edge, six bikes (about 40 triangles, wheels and a
// rider each) in their lanes, fog, and a HUD of 30 texts. Reports the median and 99th
// percentile frame time over 600 frames.
//
//   off-screen (the headless screenshot path, SDL's software renderer):
//     dirtline_bench --benchmark_filter=RaceFrameOffscreen
//   windowed (the default renderer; under Xvfb restricted to two cores):
//     taskset -c 0,1 xvfb-run -s "-screen 0 1280x720x24" dirtline_bench
//       --benchmark_filter=RaceFrameWindowed
//   DIRTLINE_BENCH_SHOT=path.png also writes a screenshot of the scene first.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <engine/engine.h>
#include <engine/log.h>
#include <engine/object.h>
#include <engine/render.h>
#include <engine/world.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using eng::Color;
using eng::Vec3;

// Terrain, bikes and camera all take their height from this one function of x, so they agree
// without sharing any mesh. The three amplitudes add up to 2.35, which bounds the result to
// -2.35..2.35.
float ground_height(float x) {
  return 1.6f * std::sin(x * 0.35f) + 0.6f * std::sin(x * 1.3f + 1.0f) + 0.15f * std::sin(x * 5.1f);
}

/// Follows the lead bike along the track.
float g_track_x = 0;

// Rebuilds its outline around g_track_x on each draw. The two vectors are members so that clearing
// them keeps their capacity, and later frames don't pay for growing them again.
class Terrain : public eng::Drawable {
 public:
  void draw(eng::DrawList& l) override {
    // 600 corners over 36 units around the camera: about 400 of them are on screen.
    pts_.clear();
    edge_.clear();
    // The step is 0.06 units, so the 601 points run from 18 units left of g_track_x to 18 units
    // right of it.
    const float x0 = g_track_x - 18, step = 36.0f / 600.0f;
    for (int i = 0; i <= 600; ++i) {
      float x = x0 + step * static_cast<float>(i);
      pts_.push_back({x, ground_height(x), 0});
    }
    // The grass strip is a closed loop: its lower border, 0.25 under the ground line, goes right
    // to left, then the ground line itself comes back left to right. Both loops must run before
    // the bottom corners are added to pts_, or those corners would end up in the strip.
    for (int i = 600; i >= 0; --i) edge_.push_back(pts_[i] + Vec3{0, -0.25f, 0});
    for (const Vec3& p : pts_) edge_.push_back(p);
    // The ground line ends at the right, so the right bottom corner comes first; swapping the two
    // would make the outline cross itself. At -12 the bottom lies well under the lowest ground,
    // -2.35.
    pts_.push_back({x0 + 36, -12, 0});
    pts_.push_back({x0, -12, 0});
    l.polygon(pts_, Color::hex(0x8a5a32));
    l.polygon(edge_, Color::hex(0x5da130));
  }

 private:
  std::vector<Vec3> pts_, edge_;
};

// One parallax hill line at depth z_. Ridge heights depend on world x, so the hills keep their
// shape while the window of 41 points slides along them; seed_ shifts the waves so the ranges
// differ.
class Range : public eng::Drawable {
 public:
  Range(float z, float height, Color c, float seed) : z_(z), h_(height), c_(c), seed_(seed) {}
  void draw(eng::DrawList& l) override {
    pts_.clear();
    // The half width grows with depth, since a farther range needs more width to fill the view: 70
    // units at depth 35, 320 at depth 160.
    const float span = z_ * 2.0f;
    for (int i = 0; i <= 40; ++i) {
      float x = g_track_x * 0.9f - span + 2 * span * static_cast<float>(i) / 40;
      // The product of sine and cosine stays within -1..1, so the factor stays within 0.2..1. With
      // a height of 9 the ridge lies between -2.2 and 5 once the 4 is taken off.
      float y = h_ * (0.6f + 0.4f * std::sin(x * 0.05f + seed_) * std::cos(x * 0.013f + seed_));
      pts_.push_back({x, y - 4, z_});
    }
    pts_.push_back({g_track_x + span, -z_, z_});
    pts_.push_back({g_track_x - span, -z_, z_});
    l.polygon(pts_, c_);
  }

 private:
  float z_, h_;
  Color c_;
  float seed_;
  std::vector<Vec3> pts_;
};

// A bike drawn from simple shapes, with no physics. lane_ is its depth z and lead_ its fixed
// offset in x from g_track_x, so it rides along as the track position moves.
class Bike : public eng::Drawable {
 public:
  Bike(float lane, float lead, Color paint) : lane_(lane), lead_(lead), paint_(paint) {}
  void draw(eng::DrawList& l) override {
    const float x = g_track_x + lead_, z = lane_;
    // The 0.45 equals the larger radius of the wheel ring below, which puts the tyre's edge on the
    // ground line.
    const float y = ground_height(x) + 0.45f;
    // The slope is taken between the points 0.6 behind and 0.6 ahead, the same offsets as the
    // wheels, hence the run of 1.2. On level ground the angle is 0.
    const float a = std::atan2(ground_height(x + 0.6f) - ground_height(x - 0.6f), 1.2f);
    // Turns bike coordinates (u forward, v up) by the slope angle and moves them to the bike's
    // place, so the shapes below can be given as if the bike stood level.
    auto at = [&](float u, float v) {
      float c = std::cos(a), s = std::sin(a);
      return Vec3{x + u * c - v * s, y + u * s + v * c, z};
    };
    // Wheels first, frame and rider over them.
    for (float u : {-0.6f, 0.6f}) {
      Vec3 w = at(u, 0);
      l.ring(w, 0.32f, 0.45f, Color::hex(0x1c1c1c), 20);
      l.circle(w, 0.32f, Color::hex(0x9a9a9a), 16);
      l.circle(w, 0.08f, Color::hex(0x333333), 8);
    }
    tris_.clear();
    auto tri = [&](float u0, float v0, float u1, float v1, float u2, float v2) {
      tris_.push_back(at(u0, v0));
      tris_.push_back(at(u1, v1));
      tris_.push_back(at(u2, v2));
    };
    // Tank, seat, side panels, fork and swing arm as a fan of small triangles (40 total).
    for (int i = 0; i < 10; ++i) {
      float t0 = static_cast<float>(i) / 10, t1 = static_cast<float>(i + 1) / 10;
      tri(-0.4f + 0.8f * t0, 0.35f, -0.4f + 0.8f * t1, 0.35f, 0, 0.1f);
      tri(-0.4f + 0.8f * t0, 0.35f, -0.4f + 0.8f * t1, 0.35f, -0.35f + 0.7f * t0, 0.55f);
      tri(-0.6f + 0.5f * t0, 0.0f, -0.6f + 0.5f * t1, 0.0f, -0.2f, 0.3f);
      tri(0.6f - 0.2f * t0, 0.0f, 0.6f - 0.2f * t1, 0.0f, 0.35f, 0.6f);
    }
    l.triangles(tris_, std::span<const Color>(&paint_, 1));
    l.line(at(-0.6f, 0), at(-0.1f, 0.25f), 0.08f, Color::hex(0x444444));
    l.line(at(0.6f, 0), at(0.35f, 0.65f), 0.08f, Color::hex(0xbbbbbb));
    // Rider.
    l.line(at(-0.15f, 0.6f), at(0.1f, 1.2f), 0.22f, Color::hex(0x2d3e8c));
    l.line(at(0.1f, 1.15f), at(0.4f, 0.8f), 0.1f, Color::hex(0x2d3e8c));
    l.line(at(-0.15f, 0.6f), at(0.15f, 0.2f), 0.14f, Color::hex(0x222222));
    l.circle(at(0.16f, 1.38f), 0.17f, paint_, 16);
    l.text(at(0, 1.9f), "Rider " + std::to_string(static_cast<int>(lane_)), 0.3f,
           Color::hex(0xffffff));
  }

 private:
  float lane_, lead_;
  Color paint_;
  std::vector<Vec3> tris_;
};

class Hud : public eng::ScreenDrawable {
 public:
  void draw_screen(eng::DrawList& l) override {
    ++frame_;
    l.quad({0, 0}, {1280, 0}, {1280, 64}, {0, 64}, Color::hex(0x000000, 0.45f));
    l.quad({20, 600}, {300, 600}, {300, 700}, {20, 700}, Color::hex(0x000000, 0.45f));
    char buf[64];
    // Counts draws as sixtieths of a second: 3661 gives "01:01.02". The seconds part peaks at 3599
    // / 60, printed as 59.98, so it can't round up to 60.00.
    std::snprintf(buf, sizeof buf, "%02d:%05.2f", frame_ / 3600, (frame_ % 3600) / 60.0);
    l.text({640, 32}, buf, 34, Color::hex(0xffffff), eng::TextAlign::center, true);
    std::snprintf(buf, sizeof buf, "%d km/h", 60 + frame_ % 40);
    l.text({40, 650}, buf, 30, Color::hex(0xffd040), eng::TextAlign::left, true);
    l.text({1240, 32}, "1/6", 34, Color::hex(0xffffff), eng::TextAlign::right, true);
    for (int i = 0; i < 6; ++i) {
      std::snprintf(buf, sizeof buf, "%d. Rider %d", i + 1, i);
      l.text({30, 100.0f + 28 * i}, buf, 20, Color::hex(0xffffff), eng::TextAlign::left);
      l.text({260, 100.0f + 28 * i}, "+0.0" + std::to_string(i) + " s", 20, Color::hex(0xc0c0c0),
             eng::TextAlign::right);
    }
    for (int i = 0; i < 15; ++i)
      l.text({1100, 100.0f + 24 * i}, "Coins " + std::to_string(i * 10), 18, Color::hex(0xffe080),
             eng::TextAlign::left);
    l.text({640, 560}, "GO!", 72, Color::hex(0xff5030), eng::TextAlign::center, true);
    l.text({1240, 650}, "Lap 1\nBest 01:02.50", 22, Color::hex(0xffffff), eng::TextAlign::right);
    l.text({640, 690}, "Hold to lean back", 20, Color::hex(0xffffff, 0.8f));
  }

 private:
  int frame_ = 0;
};

// Needs an initialised engine with a renderer, whose settings it changes at once; run_race_frames
// checks for that first. The camera returned belongs to its game object.
eng::Camera* build_race_scene() {
  auto& settings = eng::Renderer::get()->settings();
  settings.sky = true;
  settings.sky_top = Color::hex(0x3b7fd0);
  settings.sky_middle = Color::hex(0x9cc8ee);
  settings.sky_bottom = Color::hex(0xf0e0c0);
  settings.fog = true;
  settings.fog_color = Color::hex(0xc8d8e8);
  settings.fog_density = 0.006f;
  settings.ambient = Color(0.95f, 0.95f, 0.9f);

  auto* cam_obj = eng::GameObject::create("Main Camera");
  cam_obj->tag = "MainCamera";
  auto& cam = cam_obj->add_component<eng::Camera>();
  cam.clear = true;
  // Must reach past the farthest range, which is 172 units from the camera (depth 160, camera at
  // -12).
  cam.far_clip = 500;
  cam_obj->transform().set_euler({8, 0, 0});

  eng::GameObject::create("far")->add_component<Range>(160, 40, Color::hex(0x8fa7c0), 0.3f);
  eng::GameObject::create("mid")->add_component<Range>(80, 22, Color::hex(0x6f8f70), 1.7f);
  eng::GameObject::create("near")->add_component<Range>(35, 9, Color::hex(0x5a7a3a), 2.9f);
  eng::GameObject::create("terrain")->add_component<Terrain>();
  const Color paints[6] = {Color::hex(0xd03020), Color::hex(0x2060d0), Color::hex(0x30a040),
                           Color::hex(0xe0b020), Color::hex(0x9040c0), Color::hex(0xe07020)};
  // Lanes lie 2 units apart from 0 to 10, and the leads repeat as -1.5, 0, 1.5.
  for (int i = 0; i < 6; ++i)
    eng::GameObject::create("bike")->add_component<Bike>(2.0f * i, 1.5f * (i % 3) - 1.5f,
                                                         paints[i]);
  eng::GameObject::create("hud")->add_component<Hud>();
  return &cam;
}

// Call before the engine's frame, as the drawables read g_track_x when they draw. It is set first
// here because the camera height depends on it. Frame 300 gives x = 36.
void place_camera(eng::Camera* cam, int frame) {
  g_track_x = 0.12f * static_cast<float>(frame);
  cam->transform().set_position({g_track_x, ground_height(g_track_x) + 3.5f, -12});
}

// Sorts the caller's samples in place, so their time order is lost. With 600 samples the median is
// entry 300 and the 99th percentile entry 594; with none, no counters are set.
void report(benchmark::State& state, std::vector<double>& ms) {
  std::sort(ms.begin(), ms.end());
  if (ms.empty()) return;
  double median = ms[ms.size() / 2];
  double p99 = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
  state.counters["median_ms"] = median;
  state.counters["p99_ms"] = p99;
  state.counters["median_fps"] = 1000.0 / median;
}

void run_race_frames(benchmark::State& state, bool windowed) {
  // The last argument 0 keeps a driver already chosen in the environment. This has to come before
  // init to have an effect.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  eng::log_set_quiet(true);
  eng::EngineOptions o;
  o.headless = !windowed;
  // With vsync on, a windowed frame would wait for the display and the times would show its
  // refresh rate.
  o.vsync = false;
  o.seeded = true;
  o.seed = 1;
  eng::Engine& engine = eng::Engine::get();
  engine.init(o);
  eng::Renderer* r = eng::Renderer::get();
  if (!r || (windowed && !r->sdl())) {
    state.SkipWithError(windowed ? "no window (needs a display)" : "no renderer");
    engine.shutdown();
    return;
  }
  eng::Camera* cam = build_race_scene();
  // A frame has to run after the camera is placed, so that the picture shows the scene at that
  // spot. The measured loop starts again from frame 0.
  if (const char* shot = std::getenv("DIRTLINE_BENCH_SHOT")) {
    place_camera(cam, 300);
    engine.frame(1.0f / 60);
    r->screenshot(shot);
  }
  std::vector<double> ms;
  int frame = 0;
  for (auto _ : state) {
    // Placed before t0, so moving the camera is left out of the samples behind the median and
    // percentile.
    place_camera(cam, frame++);
    auto t0 = std::chrono::steady_clock::now();
    engine.frame(1.0f / 60);  // windowed: builds, draws and presents
    if (!windowed) benchmark::DoNotOptimize(r->render_offscreen());
    auto t1 = std::chrono::steady_clock::now();
    ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
  }
  report(state, ms);
  engine.shutdown();
}

void BM_RaceFrameOffscreen(benchmark::State& state) { run_race_frames(state, false); }
void BM_RaceFrameWindowed(benchmark::State& state) { run_race_frames(state, true); }

// The fixed count makes each run cover the same stretch of track, x from 0 to 71.88, and gives the
// percentiles 600 samples.
BENCHMARK(BM_RaceFrameOffscreen)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RaceFrameWindowed)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
