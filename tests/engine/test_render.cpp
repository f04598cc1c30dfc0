// Rendering: camera projection and pick rays, painter's order, layers, fog, headless
// screenshots, viewports and the even-odd polygon fill. Pixels are read back from the
// off-screen software target (or from a written PNG). The pixel tests run twice: with flat
// shapes drawn as spans (the off-screen way) and as triangles cut at the horizon (the
// window's way).
#include <SDL.h>
#include <SDL_image.h>
#include <engine/render.h>
#include <engine/time.h>
#include <engine/transform.h>
#include <engine/ui_builders.h>
#include <engine/ui_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;

/// A drawable whose shapes are a lambda (world or screen).
class Shapes : public eng::Drawable {
 public:
  explicit Shapes(std::function<void(eng::DrawList&)> fn) : fn_(std::move(fn)) {}
  void draw(eng::DrawList& list) override { fn_(list); }

 private:
  std::function<void(eng::DrawList&)> fn_;
};

class Overlay : public eng::ScreenDrawable {
 public:
  Overlay(int order, std::function<void(eng::DrawList&)> fn) : fn_(std::move(fn)) {
    sorting_order = order;
  }
  void draw_screen(eng::DrawList& list) override { fn_(list); }

 private:
  std::function<void(eng::DrawList&)> fn_;
};

struct Rgb {
  int r, g, b;
};

/// A pixel of an RGB888 surface (the off-screen target's format).
Rgb pixel(SDL_Surface* s, int x, int y) {
  EXPECT_EQ(s->format->format, SDL_PIXELFORMAT_RGB888);
  Uint32 p = *reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4);
  return {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255),
          static_cast<int>(p & 255)};
}

bool near_rgb(Rgb a, Rgb b, int tol = 3) {
  return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

std::string str(Rgb c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

const Color kRed = Color::hex(0xff0000);
const Color kBlue = Color::hex(0x0000ff);
const Color kGreen = Color::hex(0x00ff00);

/// A square of half size h in the xy plane at depth z.
void square(eng::DrawList& l, float cx, float cy, float z, float h, Color c) {
  l.quad({cx - h, cy + h, z}, {cx + h, cy + h, z}, {cx + h, cy - h, z}, {cx - h, cy - h, z}, c);
}

class RenderTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    renderer = eng::Renderer::get();
    ASSERT_NE(renderer, nullptr);
  }

  eng::Camera& camera(Vec3 pos = {0, 0, -10}, eng::Projection p = eng::Projection::perspective) {
    auto* o = eng::GameObject::create("cam");
    o->transform().set_position(pos);
    auto& c = o->add_component<eng::Camera>();
    c.projection = p;
    c.clear = true;
    c.background = Color::hex(0x000000);
    return c;
  }

  eng::GameObject* shapes(std::function<void(eng::DrawList&)> fn, int layer = 0) {
    auto* o = eng::GameObject::create("shapes");
    o->layer = layer;
    o->add_component<Shapes>(std::move(fn));
    return o;
  }

  SDL_Surface* draw() {
    frames(1);
    SDL_Surface* s = renderer->render_offscreen();
    EXPECT_NE(s, nullptr);
    return s;
  }

  Rgb centre() {
    SDL_Surface* s = draw();
    return s ? pixel(s, s->w / 2, s->h / 2) : Rgb{-1, -1, -1};
  }

  eng::Renderer* renderer = nullptr;
};

/// Pixel tests, once per way of drawing flat shapes (true: spans).
class RenderPixels : public RenderTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    if (renderer) renderer->set_offscreen_spans(GetParam());
  }
};

INSTANTIATE_TEST_SUITE_P(Both, RenderPixels, ::testing::Values(true, false),
                         [](const auto& p) { return p.param ? "spans" : "triangles"; });

// --- projection ---------------------------------------------------------------------------

struct ProjectionCase {
  const char* name;
  eng::Projection projection;
  Vec3 position;
  Vec3 euler;
  eng::Rect viewport;
  Vec3 point;
};

TEST_F(RenderTest, RayThroughProjectedPointPassesThroughIt) {
  using P = eng::Projection;
  const ProjectionCase cases[] = {
      {"perspective", P::perspective, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}, {3, -2, 8}},
      {"perspective turned", P::perspective, {4, 3, -6}, {15, -20, 10}, {0, 0, 1, 1}, {-1, 1, 12}},
      {"perspective in a viewport",
       P::perspective,
       {0, 2, -8},
       {5, 0, 0},
       {0.5f, 0.25f, 0.5f, 0.5f},
       {2, 1, 30}},
      {"orthographic", P::orthographic, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}, {3, -2, 8}},
      {"orthographic turned", P::orthographic, {1, 1, -5}, {-10, 25, -30}, {0, 0, 1, 1}, {2, 2, 4}},
  };
  for (const ProjectionCase& c : cases) {
    SCOPED_TRACE(c.name);
    eng::Camera& cam = camera(c.position, c.projection);
    cam.transform().set_euler(c.euler);
    cam.viewport = c.viewport;
    Vec3 s = cam.world_to_screen(c.point);
    EXPECT_GT(s.z, cam.near_clip);
    eng::Ray ray = cam.screen_point_to_ray(s.xy());
    EXPECT_NEAR(ray.direction.length(), 1.0f, 1e-5f);
    Vec3 to_point = c.point - ray.origin;
    float along = Vec3::dot(to_point, ray.direction);
    EXPECT_GT(along, 0) << "the point is ahead of the ray";
    float miss = (to_point - ray.direction * along).length();
    EXPECT_LT(miss, 1e-3f * to_point.length());
    // The ray starts on the near plane: its depth there is near_clip.
    EXPECT_NEAR(cam.world_to_screen(ray.origin).z, cam.near_clip, 1e-3f);
    eng::destroy(cam.game_object());
    frames(1);
  }
}

TEST_F(RenderTest, CameraAxesAndAngles) {
  eng::Camera& cam = camera({0, 0, -10});
  const Vec2 size = renderer->screen_size();
  EXPECT_EQ(size.x, 1280);
  EXPECT_EQ(size.y, 720);
  EXPECT_NEAR(cam.aspect(), 1280.0f / 720.0f, 1e-5f);
  Vec3 ahead = cam.world_to_screen({0, 0, 0});
  EXPECT_NEAR(ahead.x, 640, 1e-3f);
  EXPECT_NEAR(ahead.y, 360, 1e-3f);
  EXPECT_NEAR(ahead.z, 10, 1e-4f);
  Vec3 up_right = cam.world_to_screen({1, 1, 0});
  EXPECT_GT(up_right.x, 640) << "+x is right";
  EXPECT_LT(up_right.y, 360) << "+y is up (pixels grow down)";
  // A 60 degree vertical view: a point at 30 degrees up sits on the top edge.
  Vec3 top = cam.world_to_screen({0, 10 * std::tan(30 * eng::kDeg2Rad), 0});
  EXPECT_NEAR(top.y, 0, 1e-2f);

  cam.transform().set_euler({10, 0, 0});  // pitched down: what is level appears higher
  EXPECT_LT(cam.world_to_screen({0, 0, 0}).y, 360);
  cam.transform().set_euler({0, 10, 0});  // turned right: what is ahead appears to the left
  EXPECT_LT(cam.world_to_screen({0, 0, 0}).x, 640);

  cam.transform().set_euler({});
  cam.projection = eng::Projection::orthographic;
  cam.orthographic_size = 5;
  EXPECT_NEAR(cam.world_to_screen({0, 5, 50}).y, 0, 1e-3f) << "size is half the view height";
}

// --- drawing order ------------------------------------------------------------------------

struct OrderCase {
  const char* name;
  float red_z, blue_z;
  bool red_first;
  bool layer_between;  // next_layer() between the two squares
  Rgb expect;
};

TEST_P(RenderPixels, PainterOrderAndLayers) {
  const OrderCase cases[] = {
      {"near red drawn first", 5, 10, true, false, {255, 0, 0}},
      {"near red drawn last", 5, 10, false, false, {255, 0, 0}},
      {"equal depth: the later call is on top", 5, 5, false, false, {255, 0, 0}},
      {"equal depth, other order", 5, 5, true, false, {0, 0, 255}},
      {"a later layer beats depth", 10, 5, false, true, {255, 0, 0}},
  };
  camera();
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto* o = shapes([c](eng::DrawList& l) {
      if (c.red_first) {
        square(l, 0, 0, c.red_z, 1, kRed);
        if (c.layer_between) l.next_layer();
        square(l, 0, 0, c.blue_z, 1, kBlue);
      } else {
        square(l, 0, 0, c.blue_z, 1, kBlue);
        if (c.layer_between) l.next_layer();
        square(l, 0, 0, c.red_z, 1, kRed);
      }
    });
    Rgb got = centre();
    EXPECT_TRUE(near_rgb(got, c.expect)) << str(got);
    eng::destroy(o);
  }
}

TEST_P(RenderPixels, PartsOfOneDrawingKeepTheirOrderUnderAPitchedCamera) {
  // Flat parts of one drawing at one depth must not reorder by height when the camera looks
  // down on them (a bike doing a flip keeps its layering).
  eng::Camera& cam = camera({0, 3, -10});
  cam.transform().set_euler({20, 0, 0});
  shapes([](eng::DrawList& l) {
    square(l, 0, 0, 0, 3, kBlue);    // big and low
    square(l, 0, 0.5f, 0, 1, kRed);  // small and higher, drawn after: on top
  });
  SDL_Surface* s = draw();
  Vec3 at = cam.world_to_screen({0, 0.5f, 0});
  EXPECT_TRUE(near_rgb(pixel(s, int(at.x), int(at.y)), {255, 0, 0}));
}

TEST_P(RenderPixels, CullingMaskSkipsLayers) {
  eng::Camera& cam = camera();
  cam.culling_mask = ~(1u << 3);
  auto* hidden = shapes([](eng::DrawList& l) { square(l, 0, 0, 5, 1, kRed); }, 3);
  shapes([](eng::DrawList& l) { square(l, 0, 0, 8, 1, kBlue); }, 0);
  EXPECT_TRUE(near_rgb(centre(), {0, 0, 255})) << "layer 3 is not drawn";
  cam.culling_mask = 0xffffffffu;
  EXPECT_TRUE(near_rgb(centre(), {255, 0, 0}));
  hidden->set_active(false);
  EXPECT_TRUE(near_rgb(centre(), {0, 0, 255})) << "inactive objects are not drawn";
}

TEST_P(RenderPixels, FogPullsFarColoursTowardTheFogColour) {
  camera();
  auto& st = renderer->settings();
  st.fog = true;
  st.fog_color = Color::hex(0xffffff);
  st.fog_density = 0.02f;
  float z = 0;
  shapes([&z](eng::DrawList& l) { square(l, 0, 0, z, 0.02f * (z + 10), kRed); });
  z = -9;  // 1 unit from the camera: hardly any fog
  Rgb near_c = centre();
  z = 90;  // 100 units: exp(-(0.02 * 100)^2) = 1.8 % of the colour is left
  Rgb far_c = centre();
  EXPECT_GE(near_c.r, 250);
  EXPECT_LT(near_c.g, 10);
  EXPECT_GE(far_c.g, 240) << str(far_c);
  EXPECT_GE(far_c.b, 240) << str(far_c);

  st.fog = false;
  st.ambient = Color(0.5f, 0.5f, 0.5f);
  Rgb dim = centre();
  EXPECT_NEAR(dim.r, 128, 2) << "ambient multiplies world colours";
}

TEST_P(RenderPixels, ShapeCrossingTheNearPlaneIsClippedNotLost) {
  camera({0, 2, 0});
  // A ground strip from behind the camera far into the view.
  shapes([](eng::DrawList& l) {
    l.quad({-50, 0, -20}, {-50, 0, 200}, {50, 0, 200}, {50, 0, -20}, kGreen);
  });
  SDL_Surface* s = draw();
  EXPECT_TRUE(near_rgb(pixel(s, 640, 700), {0, 255, 0})) << "the ground below the centre";
  EXPECT_TRUE(near_rgb(pixel(s, 640, 300), {0, 0, 0})) << "nothing above the horizon";
}

// --- cameras, screen lists, polygons ----------------------------------------------------------

TEST_P(RenderPixels, CamerasDrawInDepthOrderInTheirViewports) {
  // Made first but deeper: it must still draw after the full-screen camera.
  eng::Camera& right = camera();
  right.depth = 1;
  right.viewport = {0.5f, 0, 0.5f, 1};
  right.background = kGreen;
  eng::Camera& full = camera();
  full.depth = 0;
  full.background = kBlue;
  SDL_Surface* s = draw();
  EXPECT_TRUE(near_rgb(pixel(s, 100, 360), {0, 0, 255}));
  EXPECT_TRUE(near_rgb(pixel(s, 1000, 360), {0, 255, 0}));
  full.depth = 2;  // now the full-screen camera draws last and covers everything
  EXPECT_TRUE(near_rgb(pixel(draw(), 1000, 360), {0, 0, 255}));
}

TEST_P(RenderPixels, SkyFillsTheFirstClearingCamera) {
  eng::Camera& cam = camera();
  auto& st = renderer->settings();
  st.sky = true;
  st.sky_top = Color::hex(0x000080);
  st.sky_middle = Color::hex(0x808080);
  st.sky_bottom = Color::hex(0xffffff);
  cam.background = kRed;
  SDL_Surface* s = draw();
  EXPECT_TRUE(near_rgb(pixel(s, 10, 0), {0, 0, 128}, 4));
  EXPECT_TRUE(near_rgb(pixel(s, 10, 360), {128, 128, 128}, 4));
  EXPECT_TRUE(near_rgb(pixel(s, 10, 719), {255, 255, 255}, 4));
  Rgb mid_top = pixel(s, 10, 180);
  EXPECT_NEAR(mid_top.r, 64, 4) << "a smooth gradient, not two flat halves";
}

TEST_P(RenderPixels, ScreenListsDrawOverCamerasBySortingOrder) {
  camera();
  shapes([](eng::DrawList& l) { square(l, 0, 0, 0, 20, kRed); });
  auto* a = eng::GameObject::create("ui");
  auto pixel_square = [](Color c) {
    return [c](eng::DrawList& l) { l.quad({600, 320}, {680, 320}, {680, 400}, {600, 400}, c); };
  };
  a->add_component<Overlay>(2, pixel_square(kGreen));
  a->add_component<Overlay>(1, pixel_square(kBlue));
  EXPECT_TRUE(near_rgb(centre(), {0, 255, 0}));
}

// Translucent flat shapes that the painter blends into the off-screen surface itself come
// out exactly as SDL's software renderer blends a rectangle of the same colour: bands of
// 72 alphas (0 to 255) over columns holding every value of each channel, the bands' ends
// off the four-pixel grid.
TEST_F(RenderTest, TranslucentFlatShapesBlendExactlyAsSdlBlendsThem) {
  auto byte_color = [](int r, int g, int b, int a) {
    return Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
  };
  auto band = [](int k) {
    return SDL_Color{Uint8(k * 53 % 256), Uint8(255 - k * 3), Uint8(k * 7 % 256),
                     Uint8(k * 255 / 71)};
  };
  bool bands = false;
  auto* ui = eng::GameObject::create("ui");
  ui->add_component<Overlay>(0, [&](eng::DrawList& l) {
    for (int i = 0; i < 256; ++i) {
      const float x0 = 5.0f * i, x1 = x0 + 5;
      l.quad({x0, 0}, {x1, 0}, {x1, 720}, {x0, 720}, byte_color(i, 255 - i, i * 7 % 256, 255));
    }
    for (int k = 0; bands && k < 72; ++k) {
      const SDL_Color c = band(k);
      const float y0 = 10.0f * k, y1 = y0 + 10;
      l.quad({3, y0}, {1277, y0}, {1277, y1}, {3, y1}, byte_color(c.r, c.g, c.b, c.a));
    }
  });
  SDL_Surface* s = draw();
  ASSERT_NE(s, nullptr);
  SDL_Surface* expected = SDL_DuplicateSurface(s);
  bands = true;
  s = draw();
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(expected);
  ASSERT_NE(sdl, nullptr);
  SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
  for (int k = 0; k < 72; ++k) {
    const SDL_Color c = band(k);
    const SDL_Rect r{3, 10 * k, 1274, 10};
    SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(sdl, &r);
  }
  SDL_RenderFlush(sdl);
  int differ = 0;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      const Rgb a = pixel(s, x, y), b = pixel(expected, x, y);
      if (a.r != b.r || a.g != b.g || a.b != b.b) {
        if (differ++ == 0)
          ADD_FAILURE() << "at " << x << "," << y << ": " << str(a) << " against SDL's " << str(b);
      }
    }
  EXPECT_EQ(differ, 0);
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(expected);
}

// Translucent shaded triangles (soft edges and shadows fade out this way) that the painter
// blends into the off-screen surface itself come out exactly as SDL's software renderer
// draws the same triangles: corners off the pixel grid, every corner its own colour and
// alpha (or its own alpha only), the triangles overlapping each other and the backdrop's
// columns.
TEST_F(RenderTest, TranslucentShadedTrianglesBlendExactlyAsSdlDrawsThem) {
  std::vector<SDL_Vertex> tris;
  uint32_t seed = 7;
  auto next = [&seed](int n) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<int>((seed >> 8) % static_cast<uint32_t>(n));
  };
  for (int t = 0; t < 60; ++t) {
    // Every other one fades only its alpha, as soft edges and shadows do.
    const SDL_Color one{Uint8(next(256)), Uint8(next(256)), Uint8(next(256)), 0};
    for (int k = 0; k < 3; ++k) {
      SDL_Color c{Uint8(next(256)), Uint8(next(256)), Uint8(next(256)), Uint8(next(256))};
      if (t % 2) c = {one.r, one.g, one.b, c.a};
      tris.push_back({{next(12700) / 10.0f + 2, next(7100) / 10.0f + 2}, c, {0, 0}});
    }
  }
  bool overlay = false;
  auto* ui = eng::GameObject::create("ui");
  ui->add_component<Overlay>(0, [&](eng::DrawList& l) {
    for (int i = 0; i < 256; ++i) {
      const float x0 = 5.0f * i, x1 = x0 + 5;
      l.quad({x0, 0}, {x1, 0}, {x1, 720}, {x0, 720},
             Color(i / 255.0f, (255 - i) / 255.0f, (i * 7 % 256) / 255.0f));
    }
    if (!overlay) return;
    std::vector<Vec3> points;
    std::vector<Color> colors;
    for (const SDL_Vertex& v : tris) {
      points.push_back({v.position.x, v.position.y, 0});
      colors.push_back(
          Color(v.color.r / 255.0f, v.color.g / 255.0f, v.color.b / 255.0f, v.color.a / 255.0f));
    }
    l.triangles(points, colors);
  });
  SDL_Surface* s = draw();
  ASSERT_NE(s, nullptr);
  SDL_Surface* expected = SDL_DuplicateSurface(s);
  overlay = true;
  s = draw();
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(expected);
  ASSERT_NE(sdl, nullptr);
  SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(sdl, nullptr, tris.data(), static_cast<int>(tris.size()), nullptr, 0);
  SDL_RenderFlush(sdl);
  int differ = 0;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      const Rgb a = pixel(s, x, y), b = pixel(expected, x, y);
      if ((a.r != b.r || a.g != b.g || a.b != b.b) && differ++ == 0)
        ADD_FAILURE() << "at " << x << "," << y << ": " << str(a) << " against SDL's " << str(b);
    }
  EXPECT_EQ(differ, 0);
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(expected);
}

// A camera's text (names above riders) is painted with its camera's pass, under every screen
// item: a screen square over world text hides it whole, the text shows beside the square.
TEST_P(RenderPixels, WorldTextStaysUnderTheScreenList) {
  camera();
  shapes([](eng::DrawList& l) {
    square(l, 0, 0, 0, 20, kRed);
    l.text({0, 0, 0}, "WWWWWW", 2, Color(1, 1, 1), eng::TextAlign::center, true);
  });
  auto* ui = eng::GameObject::create("ui");
  ui->add_component<Overlay>(0, [](eng::DrawList& l) {
    l.quad({600, 320}, {680, 320}, {680, 400}, {600, 400}, kGreen);
  });
  SDL_Surface* s = draw();
  ASSERT_NE(s, nullptr);
  int white_beside = 0, not_green_under = 0;
  for (int x = 380; x < 590; ++x) white_beside += pixel(s, x, 360).g > 200;
  for (int y = 322; y < 398; y += 4)
    for (int x = 602; x < 678; ++x) not_green_under += !near_rgb(pixel(s, x, y), {0, 255, 0});
  EXPECT_GT(white_beside, 10) << "the world text is drawn";
  EXPECT_EQ(not_green_under, 0) << "the world text shows over the screen square";
}

TEST_P(RenderPixels, ConcaveOutlineFillsByEvenOdd) {
  // A "U" in pixels: the notch between the arms stays empty.
  auto* o = eng::GameObject::create("u");
  o->add_component<Overlay>(0, [](eng::DrawList& l) {
    const Vec3 u[] = {{100, 100}, {200, 100}, {200, 400}, {500, 400},
                      {500, 100}, {600, 100}, {600, 500}, {100, 500}};
    l.polygon(u, kRed);
  });
  SDL_Surface* s = draw();
  EXPECT_TRUE(near_rgb(pixel(s, 150, 200), {255, 0, 0})) << "left arm";
  EXPECT_TRUE(near_rgb(pixel(s, 550, 200), {255, 0, 0})) << "right arm";
  EXPECT_TRUE(near_rgb(pixel(s, 350, 200), {0, 0, 0})) << "the notch";
  EXPECT_TRUE(near_rgb(pixel(s, 350, 450), {255, 0, 0})) << "the base";
  EXPECT_TRUE(near_rgb(pixel(s, 650, 450), {0, 0, 0})) << "outside";
}

TEST_P(RenderPixels, FarOutlinesShowThroughGapsInNearOnes) {
  // Orthographic, one unit a pixel: world (x, -y) is pixel (x, y). A near "U" (red) stands in
  // front of a far hill (blue) that reaches the bottom; the hill must show in the notch,
  // above the arms and below a floating ledge.
  eng::Camera& cam = camera({640, -360, -10}, eng::Projection::orthographic);
  cam.orthographic_size = 360;
  shapes([](eng::DrawList& l) {
    const Vec3 hill[] = {{0, -150, 20},   {300, -50, 20},   {640, -120, 20},
                         {1280, -60, 20}, {1280, -720, 20}, {0, -720, 20}};
    l.polygon(hill, kBlue);
    const Vec3 u[] = {{100, -300, 5}, {200, -300, 5}, {200, -500, 5}, {500, -500, 5},
                      {500, -300, 5}, {600, -300, 5}, {600, -730, 5}, {100, -730, 5}};
    l.polygon(u, kRed);
    // A floating ledge with a notch underneath: it hides nothing below itself.
    const Vec3 ledge[] = {{800, -200, 5}, {1000, -200, 5}, {1000, -260, 5}, {920, -260, 5},
                          {900, -240, 5}, {880, -260, 5},  {800, -260, 5}};
    l.polygon(ledge, kRed);
  });
  SDL_Surface* s = draw();
  EXPECT_TRUE(near_rgb(pixel(s, 850, 230), {255, 0, 0})) << "the ledge";
  EXPECT_TRUE(near_rgb(pixel(s, 850, 400), {0, 0, 255})) << "below the ledge";
  EXPECT_TRUE(near_rgb(pixel(s, 350, 400), {0, 0, 255})) << "the notch";
  EXPECT_TRUE(near_rgb(pixel(s, 150, 200), {0, 0, 255})) << "above an arm";
  EXPECT_TRUE(near_rgb(pixel(s, 150, 400), {255, 0, 0})) << "an arm";
  EXPECT_TRUE(near_rgb(pixel(s, 350, 650), {255, 0, 0})) << "the base";
  EXPECT_TRUE(near_rgb(pixel(s, 900, 650), {0, 0, 255})) << "beside the U";
  EXPECT_TRUE(near_rgb(pixel(s, 900, 20), {0, 0, 0})) << "above the hill";
}

// --- the window's pictures of unchanging screen runs ------------------------------------------

/// A real window (the test is skipped without a display; ctest runs it under Xvfb).
class WindowPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    eng::log_set_quiet(true);
    eng::EngineOptions o;
    o.headless = false;
    o.seed = 7;
    o.seeded = true;
    o.width = 640;
    o.height = 360;
    o.vsync = false;
    o.frame_cap = 0;                        // every frame drawn
    o.renderer = eng::WindowRenderer::gpu;  // pictures are kept in textures (llvmpipe will do)
    eng::Engine::get().init(o);
    renderer = eng::Renderer::get();
    if (!renderer || !renderer->window()) GTEST_SKIP() << "no window";
    auto* cam = eng::GameObject::create("cam");
    cam->transform().set_position({0, 0, -10});
    auto& c = cam->add_component<eng::Camera>();
    c.clear = true;
    c.background = Color::hex(0x30a050);
    // A HUD-like run: a soft translucent panel, overlapping translucent discs, an opaque bar.
    cam->add_component<Overlay>(0, [](eng::DrawList& l) {
      l.quad({40, 40}, {300, 40}, {300, 200}, {40, 200}, Color(0.05f, 0.1f, 0.2f, 0.6f));
      l.circle({120, 120}, 60, Color(1, 0.5f, 0, 0.5f), 40);
      l.circle({180, 140}, 50, Color(0.2f, 0.4f, 1, 0.7f), 40);
      l.ring({240, 100}, 20, 30, Color(1, 1, 1, 0.9f), 32);
      l.quad({60, 170}, {280, 170}, {280, 185}, {60, 185}, Color::hex(0xffd45a));
    });
  }
  void TearDown() override { eng::Engine::get().shutdown(); }

  void frames(int n) {
    for (int i = 0; i < n; ++i) eng::Engine::get().frame(1.0f / 60.0f);
  }
  /// The frame as the window draws it, read back through a screenshot.
  SDL_Surface* shot(const std::string& name) {
    const std::string path = ::testing::TempDir() + name;
    EXPECT_TRUE(renderer->screenshot(path));
    renderer->finish_writes();
    return IMG_Load(path.c_str());
  }
  /// The largest channel difference between the frame with pictures and without them.
  int difference(const std::string& name) {
    SDL_Surface* with = shot(name + "_with.png");
    renderer->set_window_pictures(false);
    SDL_Surface* without = shot(name + "_without.png");
    renderer->set_window_pictures(true);
    int worst = 999;
    if (with && without && with->w == without->w && with->h == without->h) {
      SDL_Surface* a = SDL_ConvertSurfaceFormat(with, SDL_PIXELFORMAT_RGB888, 0);
      SDL_Surface* b = SDL_ConvertSurfaceFormat(without, SDL_PIXELFORMAT_RGB888, 0);
      worst = 0;
      for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
          const Rgb p = pixel(a, x, y), q = pixel(b, x, y);
          worst = std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        }
      SDL_FreeSurface(a);
      SDL_FreeSurface(b);
    }
    if (with) SDL_FreeSurface(with);
    if (without) SDL_FreeSurface(without);
    return worst;
  }

  eng::Renderer* renderer = nullptr;
};

TEST_F(WindowPictures, APictureLooksLikeItsShapesAndIsMadeAgainAfterAResize) {
  frames(3);  // seen, kept, copied
  EXPECT_GT(renderer->window_pictures(), 0u);
  // Premultiplied colour rounds a level or two where shapes are translucent.
  EXPECT_LE(difference("pictures"), 3);
  renderer->set_window_size(500, 300);
  frames(1);
  EXPECT_EQ(renderer->window_pictures(), 0u) << "the resize dropped the old pictures";
  frames(3);
  EXPECT_GT(renderer->window_pictures(), 0u);
  EXPECT_LE(difference("resized"), 3);
}

// --- the window's renderer ------------------------------------------------------------------

TEST(WindowRendererChoice, TheGpuWhereThereIsOneTheCpuWhereNotOrWhereAskedFor) {
  using eng::WindowRenderer;
  struct Case {
    WindowRenderer choice;
    bool device, forced;
    bool software;
  } const cases[] = {
      {WindowRenderer::automatic, true, false, false},  // a GPU
      {WindowRenderer::automatic, false, false, true},  // no render node: llvmpipe at best
      {WindowRenderer::automatic, true, true, true},    // Mesa told to use the CPU anyway
      {WindowRenderer::automatic, false, true, true},
      {WindowRenderer::gpu, false, true, false},  // asked for by name, whatever the machine
      {WindowRenderer::gpu, true, false, false},
      {WindowRenderer::software, true, false, true},
      {WindowRenderer::software, false, false, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(eng::draws_in_software(c.choice, {c.device, c.forced}), c.software)
        << static_cast<int>(c.choice) << " device " << c.device << " forced " << c.forced;

  struct Env {
    const char* always_software;
    const char* gallium;
    bool forced;
  } const envs[] = {
      {nullptr, nullptr, false}, {"1", nullptr, true},        {"TRUE", nullptr, true},
      {"yes", nullptr, true},    {"0", nullptr, false},       {"false", nullptr, false},
      {"", nullptr, false},      {nullptr, "llvmpipe", true}, {nullptr, "softpipe", true},
      {nullptr, "iris", false},  {"0", "radeonsi", false},    {"0", "llvmpipe", true},
  };
  for (const Env& e : envs)
    EXPECT_EQ(eng::mesa_forces_software(e.always_software, e.gallium), e.forced)
        << (e.always_software ? e.always_software : "(unset)") << " / "
        << (e.gallium ? e.gallium : "(unset)");

  WindowRenderer r = WindowRenderer::gpu;
  EXPECT_TRUE(eng::parse_window_renderer("Software", r));
  EXPECT_EQ(r, WindowRenderer::software);
  EXPECT_TRUE(eng::parse_window_renderer("auto", r));
  EXPECT_EQ(r, WindowRenderer::automatic);
  EXPECT_FALSE(eng::parse_window_renderer("vulkan", r));
  EXPECT_EQ(r, WindowRenderer::automatic) << "a word it does not know leaves the choice";
}

// --- screenshots and text --------------------------------------------------------------------

TEST_F(RenderTest, HeadlessScreenshotIsAFullSizePng) {
  camera();
  renderer->settings().sky = true;
  shapes([](eng::DrawList& l) {
    const Vec3 hill[] = {{-20, -8, 10}, {-10, -2, 10}, {0, -4, 10}, {10, 0, 10}, {20, -8, 10}};
    l.polygon(hill, Color::hex(0x6b4f2a));
    l.circle({0, 2, 5}, 1.5f, Color::hex(0x202020));
    l.text({0, 4, 5}, "Dirtline", 1, Color::hex(0xffffff));
  });
  frames(2);
  const std::filesystem::path folder =
      std::filesystem::path(testing::TempDir()) / "dirtline_render_test";
  std::filesystem::remove_all(folder);
  // Two shots of one frame: the second is encoded in the storage the first leaves behind.
  const std::string paths[2] = {(folder / "shot.png").string(), (folder / "again.png").string()};
  for (const std::string& path : paths) ASSERT_TRUE(renderer->screenshot(path));
  renderer->finish_writes();
  SDL_Surface* drawn = SDL_DuplicateSurface(renderer->render_offscreen());
  ASSERT_NE(drawn, nullptr);
  for (const std::string& path : paths) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* img = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(img->w, 1280);
    ASSERT_EQ(img->h, 720);
    std::set<int> colours;
    for (int y = 0; y < img->h; y += 16)
      for (int x = 0; x < img->w; x += 16) {
        Rgb c = pixel(img, x, y);
        colours.insert(c.r << 16 | c.g << 8 | c.b);
      }
    EXPECT_GT(colours.size(), 10u) << "sky gradient, hill and wheel";
    int wrong = 0;  // the file holds the drawn frame, every pixel
    for (int y = 0; y < img->h; ++y)
      for (int x = 0; x < img->w; ++x) {
        const Rgb a = pixel(img, x, y), b = pixel(drawn, x, y);
        wrong += a.r != b.r || a.g != b.g || a.b != b.b;
      }
    EXPECT_EQ(wrong, 0) << path;
    SDL_FreeSurface(img);
  }
  SDL_FreeSurface(drawn);
  std::filesystem::remove_all(folder);
}

TEST_F(RenderTest, TextIsDrawnAndMeasured) {
  Vec2 one = renderer->measure_text("Coins", 32);
  Vec2 two = renderer->measure_text("Coins\nCoins", 32);
  EXPECT_GT(one.x, 32);
  EXPECT_GT(one.y, 30);
  EXPECT_NEAR(two.x, one.x, 1);
  EXPECT_GT(two.y, 1.8f * one.y);
  EXPECT_NEAR(renderer->measure_text("Coins", 64).x, 2 * one.x, 4);

  auto* o = eng::GameObject::create("hud");
  o->add_component<Overlay>(0, [](eng::DrawList& l) {
    l.text({640, 360}, "WWWW", 64, kGreen, eng::TextAlign::center, true);
  });
  SDL_Surface* s = draw();
  int green = 0;
  for (int x = 540; x < 740; ++x) green += pixel(s, x, 360).g > 200;
  EXPECT_GT(green, 20) << "glyphs cross the anchor's row";
}

TEST_F(RenderTest, MissingFontSkipsTextWithoutFailing) {
  renderer->set_font_paths("/nonexistent/font.ttf", "/nonexistent/bold.ttf");
  auto* o = eng::GameObject::create("hud");
  o->add_component<Overlay>(0, [](eng::DrawList& l) {
    l.text({640, 360}, "WWWW", 64, kGreen);
    l.quad({0, 0}, {10, 0}, {10, 10}, {0, 10}, kRed);
  });
  SDL_Surface* s = draw();
  EXPECT_TRUE(near_rgb(pixel(s, 640, 360), {0, 0, 0}));
  EXPECT_TRUE(near_rgb(pixel(s, 5, 5), {255, 0, 0})) << "the rest still draws";
  EXPECT_GT(renderer->measure_text("WWWW", 64).x, 0) << "an estimate keeps layouts sane";
}

}  // namespace

// The dim behind a pop-up, a translucent rect over the whole screen, is not filled again when
// an opaque backdrop covers the screen beneath it: the colours between are mixed toward it,
// and the picture is the one the dim would have made. Over a backdrop that leaves part of the
// screen to the camera, the dim is drawn (the camera's square beside the backdrop is dimmed).
TEST_P(RenderPixels, AFullScreenDimOverAnOpaqueBackdropIsFoldedIntoItsColours) {
  camera();
  shapes([](eng::DrawList& l) { square(l, 0, 0, 0, 40, kGreen); });
  const eng::Sprite red_sheet{"red", [](eng::DrawList& l, eng::Rect px, Color) {
                                l.quad({px.x, px.y, 0}, {px.x + px.w, px.y, 0},
                                       {px.x + px.w, px.y + px.h, 0}, {px.x, px.y + px.h, 0}, kRed);
                              }};
  struct Case {
    const char* what;
    bool opaque;
    eng::ui::Box backdrop;
    Rgb corner;  // at (40, 40): the backdrop, or the camera's square beside it, dimmed
  };
  const Case cases[] = {
      {"dim drawn", false, eng::ui::fill(), {128, 0, 0}},
      {"dim folded", true, eng::ui::fill(), {128, 0, 0}},
      {"backdrop not covering", true, eng::ui::centered({400, 400}), {0, 128, 0}},
  };
  for (const Case& c : cases) {
    eng::GameObject* canvas = eng::ui::make_canvas("Canvas");
    eng::GameObject* back = eng::ui::make_sprite(canvas, "Backdrop", c.backdrop, red_sheet, false);
    eng::ui::image_of(back)->opaque_sprite = c.opaque;
    eng::ui::make_image(canvas, "Card", eng::ui::centered({200, 200}), kBlue);
    eng::ui::make_image(canvas, "Dim", eng::ui::fill(), Color(0, 0, 0, 0.5f));
    SDL_Surface* s = draw();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(near_rgb(pixel(s, s->w / 2, s->h / 2), {0, 0, 128}, 2))
        << c.what << ": " << str(pixel(s, s->w / 2, s->h / 2));
    EXPECT_TRUE(near_rgb(pixel(s, 40, 40), c.corner, 2)) << c.what << ": " << str(pixel(s, 40, 40));
    eng::destroy(canvas);
    frames(1);
  }
}
