// The settings screen: slider positions and their percentages, the master and music volume
// keys, pausing and resuming the sound, and the sound button.
#include <engine/ui_rect_transform.h>

#include "frontend/settings.h"
#include "frontend/settings_qzr.h"
#include "frontend/ui_slider.h"
#include "state/pref_keys.h"
#include "test_frontend_fixture.h"

namespace {

using namespace pref_keys;

class SettingsTest : public FrontendTest {
 protected:
  void open_settings() {
    open_menu();
    tap("SettingsButton");
    ASSERT_TRUE(active("SettingsPanel"));
    ASSERT_TRUE(settings::instance);
  }
  static UiSlider& slider(const char* name) { return *object(name)->get_component<UiSlider>(); }
};

TEST_F(SettingsTest, FreshStoreStartsBothSlidersInTheMiddle) {
  open_settings();
  EXPECT_FLOAT_EQ(slider("vol").value(), 0.5f);
  EXPECT_FLOAT_EQ(slider("music").value(), 0.5f);
  EXPECT_EQ(text("volPercent"), "50");
  EXPECT_EQ(text("musicPercent"), "50");
  EXPECT_FALSE(vol.present()) << "opening the screen stores nothing";
}

TEST(SettingsPercent, NearestIntegerWithHalvesToEven) {
  const std::pair<float, int> cases[] = {{0.125f, 12}, {0.375f, 38}, {0.625f, 62}, {0.875f, 88},
                                         {0.0f, 0},    {1.0f, 100},  {0.334f, 33}, {0.996f, 100}};
  for (auto [v, pct] : cases) EXPECT_EQ(settings::percent(v), pct) << v;
}

TEST_F(SettingsTest, MovingTheSlidersStoresAndAppliesThem) {
  open_settings();
  slider("vol").set_value(0.125f);
  EXPECT_FLOAT_EQ(vol.get(), 0.125f);
  EXPECT_FLOAT_EQ(volume.get(), 0.125f);
  EXPECT_FLOAT_EQ(eng::AudioListener::volume, 0.125f);
  EXPECT_EQ(text("volPercent"), "12");
  slider("music").set_value(0.375f);
  EXPECT_FLOAT_EQ(myMusic.get(), 0.375f);
  EXPECT_EQ(text("musicPercent"), "38");
  EXPECT_FLOAT_EQ(volume.get(), 0.125f) << "music leaves the master volume alone";
}

TEST_F(SettingsTest, DraggingTheSliderFollowsTheFinger) {
  open_settings();
  eng::GameObject* s = object("vol");
  auto* rt = eng::ui::rect_of(s);
  eng::Rect r = rt->screen_rect();
  int id = eng::Input::get()->hold_touch_at({r.x + r.w * 0.8f, r.y + r.h * 0.5f});
  frames(3);
  eng::Input::get()->move_touch(id, {r.x + r.w * 0.3f, r.y + r.h * 0.5f});
  frames(3);
  eng::Input::get()->release_touch(id);
  frames(2);
  EXPECT_NEAR(slider("vol").value(), 0.3f, 0.01f);
  EXPECT_NEAR(volume.get(), 0.3f, 0.01f);
}

TEST_F(SettingsTest, PauseSilencesAcrossRestartsAndResumeRestoresTheSlider) {
  struct Case {
    bool slider_moved;
    float slider;
    float resumed;
  };
  // Before the slider was ever moved there is no stored position: resuming goes back to the
  // default volume instead of staying silent.
  const Case cases[] = {{false, 0, 0.5f}, {true, 0.3f, 0.3f}};
  for (const Case& c : cases) {
    eng::prefs().open_memory();
    AvatarSelectionComplete.set(1);
    open_settings();
    if (c.slider_moved) slider("vol").set_value(c.slider);
    settings::instance->PauseSound();
    EXPECT_FLOAT_EQ(eng::AudioListener::volume, 0);
    EXPECT_FLOAT_EQ(volume.get(), 0);
    open_settings();  // a restart reads the stored silence
    EXPECT_FLOAT_EQ(slider("vol").value(), 0);
    settings::instance->ResumeSound();
    EXPECT_FLOAT_EQ(volume.get(), c.resumed) << "slider moved " << c.slider_moved;
    EXPECT_FLOAT_EQ(eng::AudioListener::volume, c.resumed);
  }
}

TEST_F(SettingsTest, SoundButtonStartsOnAndTwoPressesComeBackOn) {
  eng::AudioListener::volume = 0.2f;
  open_settings();
  auto picture = [] { return eng::ui::image_of(object("soundBtn")->child("Icon"))->sprite.name; };
  EXPECT_FLOAT_EQ(eng::AudioListener::volume, 1);
  EXPECT_EQ(picture(), "speaker_on");
  tap("soundBtn");
  EXPECT_FLOAT_EQ(eng::AudioListener::volume, 0);
  EXPECT_EQ(picture(), "speaker_off");
  tap("soundBtn");
  EXPECT_FLOAT_EQ(eng::AudioListener::volume, 1);
  EXPECT_EQ(picture(), "speaker_on");
}

TEST_F(SettingsTest, SettingsShowsTheCoinBalanceAndBackReturnsToTheMenu) {
  totalCoins.set(4321);
  open_settings();
  EXPECT_EQ(text("coinsText"), "4321");
  tap("SettingsBackButton");
  EXPECT_FALSE(active("SettingsPanel"));
  EXPECT_TRUE(active("MainMenu"));
}

}  // namespace
