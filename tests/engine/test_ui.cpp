// The UI toolkit through the real engine loop: taps from the input system's synthetic
// touches, hit order, fills, scroll positions, canvas fitting, layout groups, text fields.
#include <engine/input.h>
#include <engine/object.h>
#include <engine/ui.h>
#include <engine/utf8.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine_fixture.h"

namespace {

using eng::Align;
using eng::GameObject;
using eng::Input;
using eng::Rect;
using eng::RectTransform;
using eng::Vec2;
namespace ui = eng::ui;

// Fixes the window at 1280x720, the size at which the canvas has scale 1 and no offset, so canvas
// units equal pixels and (640, 360) is the centre. Tests build their elements under `canvas`, run
// a frame, then send touches through input().
class UiTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    eng::Canvas::override_screen_size({1280, 720});
    canvas = ui::make_canvas("Canvas");
  }
  void TearDown() override {
    // The override is static and outlives the fixture, so it is set back here to keep this window
    // size out of other tests.
    eng::Canvas::override_screen_size({0, 0});
    EngineTest::TearDown();
  }
  Input& input() { return *Input::get(); }
  /// Taps a pixel and runs the frames the tap takes (down, up, one more).
  void tap_at(Vec2 px) {
    input().tap_at(px);
    frames(3);
  }
  static Rect screen(GameObject* o) { return ui::rect_of(o)->screen_rect(); }
  // In window pixels, the same space that the touch calls take, so the result can be passed
  // straight to them.
  static Vec2 centre(GameObject* o) { return ui::rect_of(o)->screen_center(); }

  GameObject* canvas = nullptr;
};

// Counts the three events of one button. The listeners capture `this`, so a Clicks must stay in
// place, neither copied nor destroyed, for as long as its button can still raise events.
struct Clicks {
  int click = 0, pressed = 0, released = 0;
  void watch(GameObject* b) {
    ui::button_of(b)->on_click.add_listener([this] { ++click; });
    ui::button_of(b)->on_pressed.add_listener([this] { ++pressed; });
    ui::button_of(b)->on_released.add_listener([this] { ++released; });
  }
};

// A button lying on top of another one, in several states.
struct StackCase {
  const char* name;
  bool top_active;
  bool top_interactable;
  // Clicks expected on each button from one tap at the shared centre. Both are 0 when the top
  // button is shown but not interactable, because it still blocks the tap.
  int top_clicks;
  int below_clicks;
};
const StackCase kStackCases[] = {
    {"visible and interactable: only the top one clicks", true, true, 1, 0},
    {"not interactable: takes nothing, blocks the one below", true, false, 0, 0},
    {"hidden: takes nothing, the one below clicks", false, true, 0, 1},
};

TEST_F(UiTest, TapsReachTheTopmostShownButtonOnly) {
  for (const StackCase& c : kStackCases) {
    SCOPED_TRACE(c.name);
    // Made before the top one: among siblings the later one is drawn over the earlier and is hit
    // first.
    GameObject* below = ui::make_button(canvas, "Below", "Below", ui::centered({300, 100}));
    GameObject* top = ui::make_button(canvas, "Top", "Top", ui::centered({300, 100}));
    Clicks b, t;
    b.watch(below);
    t.watch(top);
    ui::button_of(top)->interactable = c.top_interactable;
    top->set_active(c.top_active);
    frames(1);
    tap_at({640, 360});
    EXPECT_EQ(t.click, c.top_clicks);
    EXPECT_EQ(b.click, c.below_clicks);
    // Presses and releases pair up with the clicks of a plain tap.
    EXPECT_EQ(t.pressed, c.top_clicks);
    EXPECT_EQ(t.released, c.top_clicks);
    // Both buttons go before the next case; left in place, they would lie under the same tap point
    // and change its result.
    eng::destroy(below);
    eng::destroy(top);
    frames(1);
  }
}

TEST_F(UiTest, TapOnANamedButtonClicksItOnce) {
  GameObject* play =
      ui::make_button(canvas, "PlayBtn", "PLAY", ui::at(Align::bottom, {0, 80}, {320, 96}));
  Clicks c;
  c.watch(play);
  frames(1);
  // Stops here if the tap was not accepted, since the counts below would then say nothing about
  // the button.
  ASSERT_GE(input().tap(play), 0);
  frames(4);
  EXPECT_EQ(c.click, 1);
  EXPECT_EQ(c.released, 1);
}

TEST_F(UiTest, AClickNeedsDownAndUpOnTheSameButton) {
  // The centres lie 300 units either side of the middle and each button is 200 wide, which leaves
  // a gap of 400 between them.
  GameObject* a = ui::make_button(canvas, "A", "A", ui::centered({200, 100}, {-300, 0}));
  GameObject* b = ui::make_button(canvas, "B", "B", ui::centered({200, 100}, {300, 0}));
  Clicks ca, cb;
  ca.watch(a);
  cb.watch(b);
  frames(1);
  // The returned id names this touch for the later move and release. A frame runs after each step
  // so that the UI sees down, move and up separately.
  int id = input().hold_touch_at(centre(a));
  frames(1);
  EXPECT_TRUE(ui::button_of(a)->pressed());
  input().move_touch(id, centre(b));
  frames(1);
  EXPECT_FALSE(ui::button_of(a)->pressed()) << "held, but the finger is no longer over it";
  input().release_touch(id);
  frames(2);
  EXPECT_EQ(ca.click, 0);
  EXPECT_EQ(ca.released, 1) << "a hold button must hear the release anywhere";
  EXPECT_EQ(cb.click, 0);
  // The finger came up over b but never went down on it, so b hears nothing at all.
  EXPECT_EQ(cb.pressed, 0);
}

TEST_F(UiTest, HitTestFollowsDrawOrder) {
  // First covers x from 440 to 840 and second from 540 to 940, both with y from 160 to 560. So
  // (640, 360) is in both, and (490, 420) only in the first.
  GameObject* first = ui::make_panel(canvas, "First", ui::centered({400, 400}));
  GameObject* second = ui::make_panel(canvas, "Second", ui::centered({400, 400}, {100, 0}));
  // Sits at (490, 260) on screen, 25 pixels to each side, clear of the (490, 420) probe that must
  // find its parent.
  GameObject* child =
      ui::make_image(first, "Child", ui::centered({50, 50}, {-150, 100}), eng::Color(1, 0, 0));
  GameObject* label = ui::make_text(second, "Label", "tap-through", 30, ui::fill());
  frames(1);
  eng::UiSystem& sys = *eng::UiSystem::get();
  EXPECT_EQ(sys.element_at({640, 360}), second) << "the later sibling is drawn over";
  EXPECT_EQ(sys.element_at({490, 420}), first) << "only the first one is there";
  EXPECT_EQ(sys.element_at(centre(child)), child) << "children are over their parent";
  EXPECT_NE(sys.element_at(centre(label)), label) << "texts let taps through";
  EXPECT_FALSE(sys.pointer_over_ui({20, 20}));

  // A canvas with a higher sorting order is over an earlier-made one.
  GameObject* popup = ui::make_canvas("Popup", 5);
  GameObject* card = ui::make_panel(popup, "Card", ui::centered({100, 100}));
  // Made last but with the lowest order, so sorting order must win over creation order: the card
  // keeps the middle, and this canvas gets only what nothing else covers, such as (20, 20).
  GameObject* below_canvas = ui::make_canvas("Below", -5);
  ui::make_panel(below_canvas, "Hidden", ui::fill());
  frames(1);
  EXPECT_EQ(sys.element_at({640, 360}), card);
  EXPECT_EQ(sys.element_at({20, 20})->name, "Hidden");
}

TEST_F(UiTest, FillAmountIsClampedToZeroOne) {
  // NaN needs its own row: every ordered comparison with it is false, so a clamp built from plain
  // comparisons can let it through. It must read back as 0.
  const struct {
    float in, out;
  } cases[] = {{-0.5f, 0}, {0, 0},    {0.3f, 0.3f},
               {1, 1},     {1.7f, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}};
  eng::Image* img = ui::image_of(
      ui::make_filled_image(canvas, "Timer", ui::centered({100, 100}), eng::Color(1, 1, 1),
                            eng::FillMethod::radial_360, eng::FillOrigin::top, 0.5f));
  for (const auto& c : cases) {
    img->set_fill_amount(c.in);
    EXPECT_FLOAT_EQ(img->fill_amount(), c.out) << "input " << c.in;
  }
}

// A vertical list: content 1000 tall in a 300-tall viewport, anchored to the top.
class ScrollTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    view_obj = ui::make_scroll_view(canvas, "List", ui::centered({400, 300}), 1, 0, {});
    // Ten items of 100 with no spacing make the content 1000 tall, which leaves 1000 - 300 = 700
    // units of travel in the viewport.
    for (int i = 0; i < 10; ++i) {
      ui::make_button(ui::scroll_content(view_obj), "Item" + std::to_string(i),
                      "Item " + std::to_string(i), ui::sized({400, 100}));
    }
    view = view_obj->get_component<eng::ScrollView>();
    // Clamped movement without inertia keeps the content from running past its ends or coasting
    // after a release, so the offsets can be checked exactly.
    view->movement = eng::ScrollMovement::clamped;
    view->inertia = false;
    // The frame lays out the items; the content size and the item positions the tests read depend
    // on it.
    frames(1);
  }
  float content_y() const { return view->content->anchored_position().y; }
  GameObject* view_obj = nullptr;
  eng::ScrollView* view = nullptr;
};

TEST_F(ScrollTest, NormalizedPositionMovesTheContentAndIsClamped) {
  ASSERT_FLOAT_EQ(view->content->size().y, 1000);
  // 1 is the top of the list and 0 its end, so the offset is (1 - position) * 700: 0.5 gives 350.
  // Values outside 0 to 1 read back clamped.
  const struct {
    float set, read, offset;  // offset: how far the content is pushed up, canvas units
  } cases[] = {{1, 1, 0}, {0, 0, 700}, {0.5f, 0.5f, 350}, {1.5f, 1, 0}, {-2, 0, 700}};
  for (const auto& c : cases) {
    view->set_vertical_normalized_position(c.set);
    EXPECT_NEAR(view->vertical_normalized_position(), c.read, 1e-4f) << "set " << c.set;
    EXPECT_NEAR(content_y(), c.offset, 1e-3f) << "set " << c.set;
  }
  // A content no larger than its viewport cannot scroll.
  eng::ScrollView* row = ui::make_scroll_view(canvas, "Row", ui::centered({400, 100}), 0)
                             ->get_component<eng::ScrollView>();
  // This view has no items, so there is nothing to scroll and the position reads 0 whatever was
  // set.
  row->set_horizontal_normalized_position(0.7f);
  EXPECT_FLOAT_EQ(row->horizontal_normalized_position(), 0);
}

TEST_F(ScrollTest, DraggingScrollsInsteadOfClicking) {
  Clicks c;
  c.watch(view_obj->find_descendant("Item1"));
  // Kept as a fixed screen point. The second drag reuses it after the content has moved, when
  // another item lies under it.
  const Vec2 start = centre(view_obj->find_descendant("Item1"));
  int id = input().hold_touch_at(start);
  frames(1);
  for (int step = 1; step <= 5; ++step) {
    // Each position is counted from the start, not from the last step, so the finger ends 150
    // pixels away. Screen y grows downwards, so a negative value drags up.
    input().move_touch(id, start + Vec2{0, -30.0f * static_cast<float>(step)});
    frames(1);
  }
  input().release_touch(id);
  frames(2);
  EXPECT_EQ(c.click, 0);
  // Dragging takes away the click but not the release, so a button that went down still hears that
  // the finger left.
  EXPECT_EQ(c.released, 1);
  // 150 pixels up at scale 1 moved the content 150 units up; clamped: never past the end.
  EXPECT_NEAR(content_y(), 150, 1.0f);
  // Starts the second drag at the very end of the list: 400 more pixels up would ask for an offset
  // of 1100, and 700 must remain.
  view->set_vertical_normalized_position(0);
  id = input().hold_touch_at(start);
  frames(1);
  input().move_touch(id, start + Vec2{0, -400});
  frames(1);
  input().release_touch(id);
  frames(30);
  EXPECT_NEAR(content_y(), 700, 1e-3f);
}

TEST_F(UiTest, CanvasLetterboxesToTheWindow) {
  // The scale is the smaller of width / 1280 and height / 720. For 1000x1000 that is 0.78125; the
  // canvas is then 562.5 pixels tall, and half of the remaining 437.5 gives the offset of 218.75.
  const struct {
    Vec2 screen;
    float scale;
    Vec2 offset;
  } cases[] = {{{1920, 1080}, 1.5f, {0, 0}},
               {{1000, 1000}, 0.78125f, {0, 218.75f}},
               {{1280, 720}, 1, {0, 0}}};
  GameObject* corner =
      ui::make_panel(canvas, "Corner", ui::at(Align::top_right, {-20, -20}, {200, 100}));
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y));
    eng::Canvas::override_screen_size(c.screen);
    // No frame runs between the change of window size and these reads, so the fit and the rects
    // must follow it at once.
    auto fit = canvas->get_component<eng::Canvas>()->current_fit();
    EXPECT_FLOAT_EQ(fit.scale, c.scale);
    EXPECT_NEAR(fit.offset.x, c.offset.x, 1e-3f);
    EXPECT_NEAR(fit.offset.y, c.offset.y, 1e-3f);
    // The corner panel keeps its 20-unit margin inside the design rect.
    Rect r = screen(corner);
    // The panel is 200 wide with a margin of 20, so its left edge is at 1280 - 220 = 1060 canvas
    // units before scale and offset.
    EXPECT_NEAR(r.x, c.offset.x + (1280 - 220) * c.scale, 1e-2f);
    EXPECT_NEAR(r.y, c.offset.y + 20 * c.scale, 1e-2f);
    EXPECT_NEAR(r.w, 200 * c.scale, 1e-2f);
    // The same panel in canvas units does not depend on the window, so these two numbers hold for
    // all the cases.
    Rect cr = ui::rect_of(corner)->canvas_rect();
    EXPECT_NEAR(cr.x, 1060, 1e-2f);
    EXPECT_NEAR(cr.y, 20, 1e-2f);
  }
  // Expand mode grows the canvas rect instead, so corners reach the window's corners.
  eng::Canvas::override_screen_size({1000, 1000});
  canvas->get_component<eng::Canvas>()->fit = eng::CanvasFit::expand;
  // With no bars the margin counts from the window's own top edge: 15.625 pixels, where
  // letterboxing would give 234.375.
  EXPECT_NEAR(screen(corner).y, 20 * 0.78125f, 1e-2f);
}

TEST_F(UiTest, ScaleAndTurnOfTheTransformApplyAboutThePivot) {
  GameObject* box = ui::make_panel(canvas, "Box", ui::centered({200, 100}));
  // The box spans x from 540 to 740; doubled about its centre at 640 it spans 440 to 840.
  box->transform().set_local_scale({2, 2, 1});
  Rect r = screen(box);
  EXPECT_NEAR(r.w, 400, 1e-3f);
  EXPECT_NEAR(r.x, 440, 1e-3f);
  box->transform().set_local_scale({1, 1, 1});
  // After a quarter turn the screen rect is the upright box around the turned element, so width
  // and height change places.
  box->transform().set_local_euler({0, 0, 90});
  r = screen(box);
  EXPECT_NEAR(r.w, 100, 1e-3f);
  EXPECT_NEAR(r.h, 200, 1e-3f);
  // The position of the transform is not used: anchored_position is.
  box->transform().set_local_position({500, 500, 0});
  EXPECT_NEAR(centre(box).x, 640, 1e-3f);
}

TEST_F(UiTest, LayoutGroupsPlaceTheirChildren) {
  // Cells start after the left padding and step by width plus spacing: 20, 130, 240. Vertically,
  // the 140 units left between the paddings centre a height of 40 at y = 30 + 50 = 80.
  GameObject* row = ui::make_layout(canvas, "Row", ui::at(Align::top_left, {0, 0}, {600, 200}), 0,
                                    10, {20, 20, 30, 30}, Align::left);
  for (int i = 0; i < 3; ++i) ui::make_panel(row, "Cell" + std::to_string(i), ui::sized({100, 40}));
  GameObject* column =
      ui::make_layout(canvas, "Column", ui::at(Align::top_right, {0, 0}, {300, 600}), 1, 20,
                      {10, 10, 10, 10}, Align::top);
  auto* group = column->get_component<eng::LayoutGroup>();
  // Together the two flags stretch the lines from their own 50 units to the column's inner width:
  // 300 less 10 on each side is 280, starting at x = 990.
  group->control_child_width = true;
  group->child_force_expand_width = true;
  for (int i = 0; i < 2; ++i)
    ui::make_panel(column, "Line" + std::to_string(i), ui::sized({50, 60}));
  // Placed between Line1 and Line2 to show that an inactive child takes no slot: Line2 follows at
  // y = 170, where a counted slot would push it to 250.
  GameObject* hidden = ui::make_panel(column, "Hidden", ui::sized({50, 60}));
  hidden->set_active(false);
  ui::make_panel(column, "Line2", ui::sized({50, 60}));
  frames(1);

  const struct {
    const char* name;
    Rect expected;  // canvas units, top-left origin
  } cases[] = {
      {"Cell0", {20, 80, 100, 40}},  {"Cell1", {130, 80, 100, 40}}, {"Cell2", {240, 80, 100, 40}},
      {"Line0", {990, 10, 280, 60}}, {"Line1", {990, 90, 280, 60}}, {"Line2", {990, 170, 280, 60}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rect r = ui::rect_of(canvas->find_descendant(c.name))->canvas_rect();
    EXPECT_NEAR(r.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(r.y, c.expected.y, 1e-3f);
    EXPECT_NEAR(r.w, c.expected.w, 1e-3f);
    EXPECT_NEAR(r.h, c.expected.h, 1e-3f);
  }
}

TEST_F(UiTest, TextWrapsAndShrinksToItsRect) {
  eng::Text* t = ui::text_of(
      ui::make_text(canvas, "Label", "one two three four five", 40, ui::centered({200, 200})));
  t->wrap = true;
  // layout_for takes the size to fit, so the rect given at creation does not limit the cases
  // below.
  eng::Text::Layout wrapped = t->layout_for({200, 200});
  EXPECT_GT(wrapped.lines.size(), 1u);
  // Each line is measured at the size the layout chose, which need not be the font size asked for.
  for (const std::string& line : wrapped.lines)
    EXPECT_LE(eng::Text::measure_width(line, wrapped.size, false), 200.0f) << line;

  t->wrap = false;
  t->shrink_to_fit = true;
  // With wrapping off the text must stay one line, so only a smaller font can bring it within 200
  // units. The check below allows half a unit over.
  eng::Text::Layout shrunk = t->layout_for({200, 50});
  ASSERT_EQ(shrunk.lines.size(), 1u);
  EXPECT_LT(shrunk.size, 40);
  EXPECT_LE(eng::Text::measure_width(shrunk.lines[0], shrunk.size, false), 200.5f);
  // It never goes below its floor, even when nothing fits.
  t->min_font_size = 20;
  // The text cannot fit a 10x10 box at size 20, so the floor wins over fitting.
  EXPECT_FLOAT_EQ(t->layout_for({10, 10}).size, 20);
}

TEST_F(UiTest, InputFieldTakesTypedTextWhileFocused) {
  GameObject* name_box =
      ui::make_input_field(canvas, "NameField", ui::centered({400, 80}), "Your name", 30, 6);
  GameObject* elsewhere =
      ui::make_panel(canvas, "Elsewhere", ui::at(Align::bottom, {0, 20}, {200, 60}));
  auto* field = name_box->get_component<eng::InputField>();
  std::string ended;
  int changes = 0;
  field->on_end_edit.add_listener([&](const std::string& s) { ended = s; });
  field->on_value_changed.add_listener([&](const std::string&) { ++changes; });
  frames(1);
  // Sent before any tap, so the field has no focus and must neither take the text nor report a
  // change.
  input().inject_text("ignored");
  frames(1);
  EXPECT_EQ(field->text, "") << "unfocused fields take no text";

  input().tap(name_box);
  frames(3);
  ASSERT_TRUE(field->focused());
  input().inject_text("Rider");
  frames(1);
  input().inject_text("Ünits");  // over the 6-character limit: only "Ü" fits
  frames(1);
  EXPECT_EQ(field->text, "RiderÜ");
  // Held for a single frame, then released, so it erases once. Ü is two bytes in UTF-8 and must go
  // as one character.
  input().inject_key("Backspace", true);
  frames(1);
  input().inject_key("Backspace", false);
  frames(1);
  EXPECT_EQ(field->text, "Rider");
  // The child that draws the text must follow the field, and the placeholder must be off while
  // there is text.
  EXPECT_EQ(ui::text_of(name_box->child("Text"))->text, "Rider");
  EXPECT_FALSE(name_box->child("Placeholder")->get_component<eng::Text>()->enabled());

  input().tap(elsewhere);
  frames(3);
  EXPECT_FALSE(field->focused());
  // Losing the focus ends the edit and hands over the final text.
  EXPECT_EQ(ended, "Rider");
  // One change each for "Rider", "Ü" and the Backspace; the text sent without focus adds none.
  EXPECT_EQ(changes, 3);
}

// A field that selects all on focus starts an edit of its stored text over: the first typed
// character replaces it ("Tester", not "YouTester"), Backspace clears it, and a field without
// the flag appends as before.
TEST_F(UiTest, SelectAllOnFocusReplacesTheStoredText) {
  struct Case {
    bool select_all;
    const char* key;  // typed text, or "Backspace"
    const char* after;
  };
  const Case cases[] = {{true, "Tester", "Tester"},
                        {true, "Backspace", ""},
                        {false, "Tester", "YouTester"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + (c.select_all ? " selecting" : " appending"));
    GameObject* box =
        ui::make_input_field(canvas, "NameField", ui::centered({400, 80}), "Your name", 30, 14);
    auto* field = box->get_component<eng::InputField>();
    field->select_all_on_focus = c.select_all;
    // Stored before the tap, because the selection is made at the moment the field gains focus.
    field->set_text("You");
    frames(1);
    input().tap(box);
    frames(3);
    ASSERT_TRUE(field->focused());
    EXPECT_EQ(field->all_selected(), c.select_all);
    // Compared as a std::string, since == on two const char pointers would compare addresses.
    // Backspace is a key event, so it goes through inject_key instead of as text.
    if (std::string(c.key) == "Backspace") {
      input().inject_key("Backspace", true);
      frames(1);
      input().inject_key("Backspace", false);
    } else {
      input().inject_text(c.key);
    }
    frames(2);
    EXPECT_EQ(field->text, c.after);
    // The first edit ends the selection; otherwise the next character typed would replace the text
    // again.
    EXPECT_FALSE(field->all_selected());
    // Gives up the focus and removes the field, so the next case starts with its own box as the
    // only one to tap and type into.
    field->unfocus();
    eng::destroy(box);
    frames(1);
  }
}

TEST(Utf8, ChecksRepairsAndCountsCharacters) {
  struct Case {
    std::string text;
    bool valid;
    std::string repaired;  // with "?" for each bad run
  };
  const Case cases[] = {
      {"Rider", true, "Rider"},
      {"Zo\xC3\xAB", true, "Zo\xC3\xAB"},
      {"\xF0\x9F\x8F\x8D", true, "\xF0\x9F\x8F\x8D"},  // four bytes
      {"a\x80\x80\x80"
       "b",
       false, "a?b"},                    // stray continuation bytes: one run
      {"\xC0\xAF", false, "?"},          // overlong "/"
      {"\xED\xA0\x80", false, "?"},      // a surrogate
      {"\xF4\x90\x80\x80", false, "?"},  // past U+10FFFF
      {"ok\xE2\x82", false, "ok?"},      // cut off at the end
      {"\xFF", false, "?"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(eng::utf8_valid(c.text), c.valid) << c.repaired;
    EXPECT_EQ(eng::utf8_repaired(c.text, "?"), c.repaired);
    // Uses the default replacement, unlike the line above; its output must be valid too, whatever
    // bytes went in.
    EXPECT_TRUE(eng::utf8_valid(eng::utf8_repaired(c.text)));
  }
  // Z, o, a two-byte character and a four-byte one: eight bytes, but four characters.
  EXPECT_EQ(eng::utf8_length("Zo\xC3\xAB\xF0\x9F\x8F\x8D"), 4u);
  // Cuts by characters, so two of the three survive as four bytes. A cut after two bytes would
  // keep only one.
  EXPECT_EQ(eng::utf8_prefix("\xC3\xA9\xC3\xA9\xC3\xA9", 2), "\xC3\xA9\xC3\xA9");
  EXPECT_EQ(eng::utf8_prefix("abc", 10), "abc");
}

// Typed text that is not UTF-8 is dropped before the limit counts, and the limit counts
// characters: 10,000 stray bytes once filled a 14-character name with 10,000 bytes.
TEST_F(UiTest, InputFieldKeepsOnlyUtf8AndCountsCharacters) {
  GameObject* box = ui::make_input_field(canvas, "NameField", ui::centered({400, 80}), "", 30, 14);
  auto* field = box->get_component<eng::InputField>();
  struct Case {
    std::string typed;
    std::string kept;
  };
  const Case cases[] = {
      {std::string(10000, '\x80'), ""},
      {"Zo\xC3\xAB\xFF\xFEy",
       "Zo\xC3\xAB"
       "y"},         // stray bytes dropped
      {"\xC3", ""},  // a cut-off character
      {std::string(20, 'a'), std::string(14, 'a')},
      {[] {
         // Twenty two-byte characters go in and fourteen must remain, which is 28 bytes. A limit
         // that counted bytes would keep just seven.
         std::string e;
         for (int k = 0; k < 20; ++k) e += "\xC3\xA9";
         return e;
       }(),
       [] {
         std::string e;
         for (int k = 0; k < 14; ++k) e += "\xC3\xA9";
         return e;
       }()},
  };
  for (const Case& c : cases) {
    // set_text replaces what the field holds, so the cases can share one field without affecting
    // each other.
    field->set_text(c.typed);
    // Reports only the byte count, because the typed text itself may not be printable.
    EXPECT_EQ(field->text, c.kept) << c.typed.size() << " bytes typed";
    EXPECT_TRUE(eng::utf8_valid(field->text));
    EXPECT_LE(eng::utf8_length(field->text), 14u);
  }
}

}  // namespace
