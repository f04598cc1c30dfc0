/*
 * Builds a small scene in code: a tilted crate falls onto hills while a button counts taps. The
 * collision chain and the drawn ground both take their points from demo_ground, so the crate lands
 * on the line that is seen. A tap goes through the button's callback to DemoCounter, which changes
 * the text and plays a clip synthesised while the scene is built.
 */
#include "scenes/demo_scene.h"

#include <engine/audio.h>
#include <engine/box_collider2d.h>
#include <engine/chain_collider2d.h>
#include <engine/object.h>
#include <engine/render.h>
#include <engine/rigidbody2d.h>
#include <engine/synth.h>
#include <engine/ui_builders.h>
#include <engine/ui_text.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// The ground line of the demo: gentle hills from x = -20 to 20.
std::vector<eng::Vec2> demo_ground() {
  std::vector<eng::Vec2> pts;
  for (int i = 0; i <= 80; ++i) {
    // 81 points half a unit apart: i = 0 gives x = -20 and i = 80 gives x = 20. The squared term
    // pulls the ends down, to about -11.5 at x = -20, still above the -12 where GroundArt's fill
    // stops.
    float x = -20.0f + i * 0.5f;
    pts.push_back({x, -3.0f + 0.8f * std::sin(x * 0.35f) - 0.02f * x * x});
  }
  return pts;
}

class GroundArt : public eng::Drawable {
 public:
  std::vector<eng::Vec2> points;
  void draw(eng::DrawList& dl) override {
    // Written as i + 1 < size because size() - 1 would wrap round to a huge number for an empty
    // list.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      eng::Vec2 a = points[i], b = points[i + 1];
      dl.quad({a.x, a.y, 0}, {b.x, b.y, 0}, {b.x, -12, 0}, {a.x, -12, 0},
              eng::Color::hex(0x8a5a34));
      // Drawn slightly nearer the camera, which stands at z = -22, so the grass line does not
      // share its depth with the fill.
      dl.line({a.x, a.y, -0.01f}, {b.x, b.y, -0.01f}, 0.25f, eng::Color::hex(0x6dbb45));
    }
  }
};

class CrateArt : public eng::Drawable {
 public:
  void draw(eng::DrawList& dl) override {
    eng::Transform& t = transform();
    // Corners go through the transform, so the drawing moves and turns with the body. Half a unit
    // each way matches the 1 by 1 collider.
    auto corner = [&](float x, float y) { return t.transform_point({x, y, 0}); };
    dl.quad(corner(-0.5f, 0.5f), corner(0.5f, 0.5f), corner(0.5f, -0.5f), corner(-0.5f, -0.5f),
            eng::Color::hex(0xc98b3a));
    dl.line(corner(-0.5f, 0.5f), corner(0.5f, -0.5f), 0.08f, eng::Color::hex(0x7a4f1c));
    dl.line(corner(-0.5f, -0.5f), corner(0.5f, 0.5f), 0.08f, eng::Color::hex(0x7a4f1c));
  }
};

// Counts taps on the demo button and shows the count.
class DemoCounter : public eng::Component {
 public:
  eng::GameObject* label = nullptr;
  eng::AudioSource* click = nullptr;
  int taps = 0;
  void tapped() {
    ++taps;
    eng::ui::set_text(label, "Tapped " + std::to_string(taps) + (taps == 1 ? " time" : " times"));
    if (click) click->play();
  }
};

std::shared_ptr<eng::AudioClip> click_clip() {
  using namespace eng::synth;
  Buffer b = mix(envelope(sweep(Wave::square, 1800, 900, 0.05f), {0.001f, 0.04f, 0, 0}, 0.05f),
                 decay(high_pass(noise(0.01f, 3), 3000), 0.01f), 0.5f);
  return make_clip("demo_click", b);
}

}  // namespace

void build_demo_scene() {
  auto* cam = eng::GameObject::create("Main Camera");
  cam->tag = "MainCamera";
  cam->transform().set_position({0, 1, -22});
  auto& c = cam->add_component<eng::Camera>();
  c.clear = true;
  c.background = eng::Color::hex(0x8ec5ec);
  c.field_of_view = 45;

  auto* ground = eng::GameObject::create("Ground");
  auto& chain = ground->add_component<eng::ChainCollider2D>();
  chain.set_points(demo_ground());
  ground->add_component<GroundArt>().points = demo_ground();

  auto* crate = eng::GameObject::create("Crate");
  crate->transform().set_position({-2, 6, 0});
  crate->transform().set_euler({0, 0, 20});
  crate->add_component<eng::Rigidbody2D>();
  crate->add_component<eng::BoxCollider2D>().set_size({1, 1});
  crate->add_component<CrateArt>();

  eng::GameObject* canvas = eng::ui::make_canvas("Canvas");
  eng::GameObject* label = eng::ui::make_text(canvas, "DemoText", "Tap the button", 40,
                                              eng::ui::at(eng::Align::top, {0, -40}, {700, 60}));
  auto& counter = canvas->add_component<DemoCounter>();
  counter.label = label;
  auto& src = canvas->add_component<eng::AudioSource>();
  src.play_on_awake = false;
  src.clip = click_clip();
  counter.click = &src;
  // The callback holds a reference to the counter, which lives on the same canvas as the button.
  eng::ui::make_button(canvas, "DemoButton", "TAP",
                       eng::ui::at(eng::Align::bottom, {0, 40}, {260, 90}),
                       eng::ui::ButtonStyle::primary, [&counter] { counter.tapped(); });
}
