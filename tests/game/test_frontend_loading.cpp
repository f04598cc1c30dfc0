// The loading indicator: the text steps and the spinner, both on game time.
#include <engine/time.h>

#include <vector>

#include "test_frontend_fixture.h"

namespace {

TEST_F(FrontendTest, LoadingTextStepsAtTwoFourSixTenthsAndOneSecond) {
  open_menu();
  eng::GameObject* overlay = object("menuLoading");
  overlay->set_active(true);
  eng::GameObject* label = overlay->find_descendant("LoadingText");
  struct Change {
    std::string text;
    double at;
  };
  std::vector<Change> changes;
  std::string last = eng::ui::text_of(label)->text;
  // Blanking the label makes the first text the indicator writes count as a change, even if the
  // scene already held "Loading". That change is the zero point for the offsets below.
  eng::ui::text_of(label)->text = "";
  last = "";
  // 150 frames of 1/60 s are 2.5 s, enough for the sixth change at about 1.2 s.
  for (int i = 0; i < 150; ++i) {
    frames(1);
    const std::string& now = eng::ui::text_of(label)->text;
    if (now != last) changes.push_back({now, eng::time().time});
    last = now;
  }
  ASSERT_GE(changes.size(), 6u);
  const char* texts[] = {"Loading", "Loading.", "Loading..", "Loading...", "Loading", "Loading."};
  const double offsets[] = {0, 0.2, 0.4, 0.6, 1.0, 1.2};
  const double frame = 1.0 / 60;
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(changes[k].text, texts[k]) << k;
    // A new cycle starts one frame after the last step (its "wait zero seconds").
    double expected = changes[0].at + offsets[k] + (k >= 4 ? frame : 0);
    // The label is read once per frame, so a step may show up to one frame late; the factor 1.01
    // leaves room for rounding. For k = 5 the expected time is 1.2 + 1/60, about 1.217 s after the
    // first text.
    EXPECT_NEAR(changes[k].at, expected, frame * 1.01) << k;
  }
}

// An overlay shown a second time in one visit starts its text over instead of standing still.
TEST_F(FrontendTest, LoadingTextStartsOverEachTimeTheOverlayShows) {
  open_menu();
  eng::GameObject* overlay = object("menuLoading");
  eng::Text* label = eng::ui::text_of(overlay->find_descendant("LoadingText"));
  for (int showing = 0; showing < 3; ++showing) {
    overlay->set_active(true);
    frames(2);
    EXPECT_EQ(label->text, "Loading") << "showing " << showing;
    // Two frames and 0.3 s make about 0.33 s, between the steps at 0.2 and 0.4; 0.4 s more gives
    // about 0.73 s, between 0.6 and 1.0.
    run_game(0.3);
    EXPECT_EQ(label->text, "Loading.") << "showing " << showing;
    run_game(0.4);
    EXPECT_EQ(label->text, "Loading...") << "showing " << showing;
    overlay->set_active(false);
    frames(5);
  }
}

TEST_F(FrontendTest, LoadingIndicatorStopsWithGameTime) {
  open_menu();
  eng::GameObject* overlay = object("menuLoading");
  overlay->set_active(true);
  frames(20);
  eng::GameObject* spinner = overlay->find_descendant("rotator");
  float before = spinner->transform().rotation_z();
  frames(6);
  EXPECT_NE(spinner->transform().rotation_z(), before);
  eng::time().time_scale = 0;
  const std::string text = eng::ui::text_of(overlay->find_descendant("LoadingText"))->text;
  before = spinner->transform().rotation_z();
  // At normal speed 90 frames would be 1.5 s, longer than a whole text cycle, so an indicator on
  // real time or on a frame count would show here.
  frames(90);
  EXPECT_EQ(spinner->transform().rotation_z(), before);
  EXPECT_EQ(eng::ui::text_of(overlay->find_descendant("LoadingText"))->text, text);
  eng::time().time_scale = 1;
}

}  // namespace
