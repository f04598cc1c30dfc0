// The settings screen: slider positions and their percentages, the master and music volume
// keys, pausing and resuming the sound, and the sound button.
#include <engine/audio.h>
#include <engine/ui_rect_transform.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "audio/sound_manager.h"

#include "frontend/ghost_setting.h"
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
  /// A fresh start of the game at the menu on the store as it is, then the level (RMS) of the
  /// first second of what the real mixer sends to the device.
  float menu_mix_level() {
    if (soundManager::instance) {
      eng::destroy(soundManager::instance->game_object());
      frames(1);
    }
    eng::AudioListener::volume = 1;  // as the engine starts
    open_menu();
    std::vector<float> out(2 * eng::AudioClip::default_rate);
    eng::AudioSystem::get()->render(out.data(), eng::AudioClip::default_rate);
    double sum = 0;
    for (float v : out) sum += double(v) * v;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(out.size())));
  }
};

// What the player hears: the menu music through the real mixer, at the saved master volume
// from the first frame (no settings screen opened), silent while sound is switched off.
TEST_F(SettingsTest, TheSavedMasterVolumeIsInForceInTheMixFromTheStart) {
  const float empty_store = menu_mix_level();  // "volume" absent: 0.5
  ASSERT_GT(empty_store, 0.01f) << "the menu music plays";
  struct Case {
    float stored;
    int sound_status;
    float share;  // of the empty store's level
  };
  for (const Case c : {Case{0.1f, 0, 0.2f}, Case{1.0f, 0, 2.0f}, Case{1.0f, 1, 0.0f}}) {
    SCOPED_TRACE(testing::Message() << "volume " << c.stored << ", status " << c.sound_status);
    fresh_store();
    volume.set(c.stored);
    vol.set(c.stored);
    SoundStatus.set(c.sound_status);
    EXPECT_NEAR(menu_mix_level() / empty_store, c.share, 0.03f);
    EXPECT_FALSE(settings::instance) << "no settings screen was needed";
  }
}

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
    fresh_store();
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

// The settings screen's sound button and the main menu's toggle are one switch: opening the
// screen changes nothing, a press flips "SoundStatus", and the menu shows it on the way back.
TEST_F(SettingsTest, SoundButtonIsTheMenuToggleAndOpeningItChangesNothing) {
  struct Case {
    int status;
    float on_open;
    const char* picture;
    float after_press;
  };
  const Case cases[] = {{0, 0.4f, "speaker_on", 0}, {1, 0, "speaker_off", 0.4f}};
  auto picture = [](const char* button) {
    return eng::ui::image_of(object(button)->child("Icon"))->sprite.name;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    SoundStatus.set(c.status);
    volume.set(0.4f);
    open_settings();
    EXPECT_FLOAT_EQ(eng::AudioListener::volume, c.on_open);
    EXPECT_EQ(picture("soundBtn"), c.picture);
    tap("soundBtn");
    EXPECT_EQ(SoundStatus.get(), 1 - c.status);
    EXPECT_FLOAT_EQ(eng::AudioListener::volume, c.after_press);
    tap("SettingsBackButton");
    EXPECT_EQ(picture("SoundToggleButton"), c.status == 0 ? "speaker_off" : "speaker_on");
    EXPECT_FLOAT_EQ(eng::AudioListener::volume, c.after_press);
    tap("SettingsButton");
    tap("soundBtn");
    EXPECT_EQ(SoundStatus.get(), c.status) << "two presses come back";
    EXPECT_FLOAT_EQ(eng::AudioListener::volume, c.on_open);
    EXPECT_EQ(picture("soundBtn"), c.picture);
  }
}

// The main menu's speaker and the settings screen's switch look alike whichever flipped the
// switch last: the same picture and the same face, at once on the other screen (the settings
// panel already opened once on this visit of the menu) and after the game starts again.
TEST_F(SettingsTest, MenuSpeakerAndSettingsSwitchShowTheSameStateWhicheverFlippedIt) {
  struct Look {
    std::string picture;
    eng::Color face;
    float ring;
  };
  auto look = [](const char* button) {
    eng::Image* face = eng::ui::image_of(object(button));
    return Look{eng::ui::image_of(object(button)->child("Icon"))->sprite.name, face->color,
                face->border_width};
  };
  auto expect_alike = [&](bool on) {
    const Look menu = look("SoundToggleButton"), panel = look("soundBtn");
    EXPECT_EQ(menu.picture, on ? "speaker_on" : "speaker_off");
    EXPECT_EQ(panel.picture, menu.picture);
    EXPECT_EQ(panel.face.r, menu.face.r);
    EXPECT_EQ(panel.face.g, menu.face.g);
    EXPECT_EQ(panel.face.b, menu.face.b);
    EXPECT_EQ(panel.ring, menu.ring);
    EXPECT_EQ(text("soundLabel"), on ? "SOUND ON" : "SOUND OFF");
  };
  open_settings();
  expect_alike(true);
  tap("SettingsBackButton");

  tap("SoundToggleButton");  // off on the main menu
  EXPECT_EQ(SoundStatus.get(), 1);
  tap("SettingsButton");
  expect_alike(false);
  tap("soundBtn");  // on in the settings
  tap("SettingsBackButton");
  expect_alike(true);
  tap("SoundToggleButton");  // off again, and the game starts anew
  open_settings();
  expect_alike(false);
  EXPECT_FLOAT_EQ(eng::AudioListener::volume, 0);
}

// The ghost button: on in an empty store; a tap, G on the keyboard and Y on a controller each
// flip the stored "Ghost" and the button's label.
TEST_F(SettingsTest, GhostButtonKeyAndControllerTurnTheGhostOffAndOn) {
  open_settings();
  EXPECT_EQ(text("GhostButton"), "GHOST: ON");
  EXPECT_FALSE(Ghost.present());
  auto key = [this] {
    eng::Input::get()->inject_key("G", true);
    frames(1);
    eng::Input::get()->inject_key("G", false);
    frames(1);
  };
  auto pad = [this] {
    eng::Input::get()->inject_controller_button("y", true);
    frames(1);
    eng::Input::get()->inject_controller_button("y", false);
    frames(1);
  };
  const std::function<void()> presses[] = {[this] { tap("GhostButton"); }, key, pad};
  int stored = 1;
  for (const auto& press : presses) {
    press();
    stored = 1 - stored;
    EXPECT_EQ(Ghost.get(), stored);
    EXPECT_EQ(text("GhostButton"), GhostSetting::label(stored == 1));
  }
  // Away from the settings the key does nothing.
  tap("SettingsBackButton");
  key();
  EXPECT_EQ(Ghost.get(), stored);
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
