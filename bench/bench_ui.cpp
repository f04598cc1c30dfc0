// The UI work of one menu frame at 1280 x 720: a page of about 330 elements (a top bar, a
// card, five buttons and a scroll list of 40 rows, each a rounded panel with a shadow, an
// avatar circle, two texts and a button) is laid out, its tap order rebuilt, and drawn into
// a screen list. Text is measured with the real fonts; nothing is rasterised.
//
//   dirtline_bench --benchmark_filter=UiMenuFrame
#include <benchmark/benchmark.h>
#include <engine/engine.h>
#include <engine/log.h>
#include <engine/object.h>
#include <engine/render.h>
#include <engine/ui.h>

#include <string>

namespace {

namespace ui = eng::ui;
using eng::Align;
using eng::GameObject;

GameObject* build_page() {
  const ui::Theme& th = ui::theme();
  GameObject* canvas = ui::make_canvas("Canvas", 0, eng::CanvasFit::expand);
  ui::make_panel(canvas, "Backdrop", ui::fill(), th.background, 0, false);
  GameObject* bar = ui::make_panel(canvas, "TopBar", ui::top_strip(90), th.panel, 0, true);
  ui::make_text(bar, "Title", "GARAGE", 48, ui::at(Align::left, {40, 0}, {400, 80}), th.text,
                Align::left, true);
  GameObject* side = ui::make_layout(canvas, "Side", ui::at(Align::right, {-40, 0}, {360, 480}), 1,
                                     16, {}, Align::top);
  for (int i = 0; i < 5; ++i)
    ui::make_button(side, "Side" + std::to_string(i), "Button " + std::to_string(i),
                    ui::sized({360, 80}));
  GameObject* list =
      ui::make_scroll_view(canvas, "List", ui::at(Align::left, {40, -40}, {700, 560}), 1, 12,
                           {12, 12, 12, 12}, eng::Color(0, 0, 0, 0.3f));
  for (int i = 0; i < 40; ++i) {
    GameObject* row = ui::make_panel(ui::scroll_content(list), "Row" + std::to_string(i),
                                     ui::sized({676, 96}), th.panel_light);
    ui::make_image(row, "Avatar", ui::at(Align::left, {16, 0}, {64, 64}), th.gold,
                   eng::ImageShape::circle);
    ui::make_text(row, "Name", "Rider " + std::to_string(i), 30,
                  ui::at(Align::top_left, {96, -10}, {360, 40}), th.text, Align::left, true);
    ui::make_text(row, "Time", "01:2" + std::to_string(i % 10) + ".45", 24,
                  ui::at(Align::bottom_left, {96, 10}, {360, 34}), th.text_dim, Align::left);
    ui::make_button(row, "Go", "RACE", ui::at(Align::right, {-16, 0}, {150, 64}));
  }
  return canvas;
}

void UiMenuFrame(benchmark::State& state) {
  eng::log_set_quiet(true);
  eng::EngineOptions o;
  o.headless = true;
  eng::Engine::get().init(o);
  GameObject* canvas = build_page();
  eng::Engine::get().frame(1.0f / 60);
  auto* c = canvas->get_component<eng::Canvas>();
  eng::DrawList list;
  eng::RenderSettings settings;
  for (auto _ : state) {
    c->refresh();
    list.reset_for(nullptr, {1280, 720}, &settings);
    c->draw_screen(list);
    benchmark::ClobberMemory();
  }
  state.counters["elements"] = static_cast<double>(c->nodes().size());
  eng::Engine::get().shutdown();
}
BENCHMARK(UiMenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
