// The game-wide sound player: every named operation on its channel, the stunt draw, the
// delayed spin, and the one player that outlives scene loads.
#include <engine/audio.h>
#include <engine/synth.h>

#include <functional>
#include <set>

#include "audio/audio_names.h"
#include "audio/sound_manager.h"
#include "audio/sound_setup.h"
#include "game_fixture.h"
#include "state/pref_keys.h"

namespace {

using Clip = soundManager::Clip;

// A quiet clip of `seconds` (its length is what the tests look at).
Clip clip_of(float seconds) {
  return eng::synth::make_clip("test",
                               eng::synth::tone(eng::synth::Wave::sine, 440, seconds, 0.1f));
}

class SoundPlayerTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // A scene that brings its own copy of the player, as every scene of the game does.
    eng::SceneManager::register_scene(kScene, 900, [] { build_sound_manager(); });
    load_scene(kScene);
    frames(1);
    ASSERT_TRUE(soundManager::instance);
    player = soundManager::instance.get();
  }
  static int players() {
    int n = 0;
    for (auto& o : eng::World::get().objects())
      if (o->name == audio_names::kSoundManager && !o->destroyed()) ++n;
    return n;
  }
  eng::AudioSource& fx() { return *player->randomSource; }
  eng::AudioSource& music() { return *player->soundSource; }

  static constexpr const char* kScene = "SoundPlayerScene";
  soundManager* player = nullptr;
};

struct MusicCase {
  const char* name;
  void (soundManager::*op)();
  Clip soundManager::*clip;
};

TEST_F(SoundPlayerTest, EachMusicOperationStartsItsOwnClipFromTheBeginning) {
  const MusicCase cases[] = {
      {"MenuSound", &soundManager::MenuSound, &soundManager::mainMenu},
      {"DesertGameplaySound", &soundManager::DesertGameplaySound, &soundManager::desertGameplay},
      {"GreenGameplaySound", &soundManager::GreenGameplaySound, &soundManager::greenGameplay},
      {"SnowGameplaySound", &soundManager::SnowGameplaySound, &soundManager::snowGameplay},
      {"ConnectingGameplaySound", &soundManager::ConnectingGameplaySound,
       &soundManager::connectingSound},
      {"WinSound", &soundManager::WinSound, &soundManager::winSound},
      {"FailedSound", &soundManager::FailedSound, &soundManager::failSound},
      {"LevelFRewardSound", &soundManager::LevelFRewardSound, &soundManager::levelFReward},
      {"CardSound", &soundManager::CardSound, &soundManager::cardBgSound},
      {"LotterySound", &soundManager::LotterySound, &soundManager::lotterySound},
  };
  std::set<eng::AudioClip*> distinct;
  for (const MusicCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(player->*c.clip, nullptr);
    distinct.insert((player->*c.clip).get());
    std::invoke(c.op, *player);
    run_real(0.5);
    std::invoke(c.op, *player);  // already playing: starts over
    EXPECT_EQ(music().clip, player->*c.clip);
    EXPECT_TRUE(music().is_playing());
    EXPECT_LT(music().time(), 0.05);
  }
  EXPECT_EQ(distinct.size(), std::size(cases));
  player->StopBGSound();
  EXPECT_FALSE(music().is_playing());
}

struct EffectCase {
  const char* name;
  void (soundManager::*op)();
  Clip soundManager::*clip;
};

TEST_F(SoundPlayerTest, EachEffectOperationPlaysItsClipOverTheOthers) {
  const EffectCase cases[] = {
      {"ButtonClickSound", &soundManager::ButtonClickSound, &soundManager::buttonClickSound},
      {"BackClickSound", &soundManager::BackClickSound, &soundManager::backButtonSound},
      {"SelectedBikeSound", &soundManager::SelectedBikeSound, &soundManager::selectedBike},
      {"BikeupSound", &soundManager::BikeupSound, &soundManager::bikeUp},
      {"BikeDownSound", &soundManager::BikeDownSound, &soundManager::bikeDown},
      {"BikeInAIR", &soundManager::BikeInAIR, &soundManager::bikeInAir},
      {"HomeBtnSound", &soundManager::HomeBtnSound, &soundManager::homeBtn},
      {"NextBtnSound", &soundManager::NextBtnSound, &soundManager::nextBtn},
      {"RestartBtnSound", &soundManager::RestartBtnSound, &soundManager::restartBtn},
      {"ResumeBtnSound", &soundManager::ResumeBtnSound, &soundManager::resumeBtn},
      {"Tap_On_Card", &soundManager::Tap_On_Card, &soundManager::tapOnCards},
      {"Bike_Blast", &soundManager::Bike_Blast, &soundManager::bikeBlast},
      {"Wooden_Blast", &soundManager::Wooden_Blast, &soundManager::woodenBox},
      {"Coin_Collect", &soundManager::Coin_Collect, &soundManager::coinCollect},
  };
  player->MenuSound();
  int expected = 0;
  for (const EffectCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(player->*c.clip, nullptr);
    std::invoke(c.op, *player);
    EXPECT_EQ(fx().one_shots_playing(), ++expected);
  }
  for (Clip soundManager::*c :
       {&soundManager::cardFlip, &soundManager::cardSpining, &soundManager::cardOpen,
        &soundManager::getCoin, &soundManager::playerConnected}) {
    player->playRandomSound(player->*c);
    EXPECT_EQ(fx().one_shots_playing(), ++expected);
  }
  player->playRandomSound(nullptr);
  EXPECT_EQ(fx().one_shots_playing(), expected);
  // the effects never touch the music
  EXPECT_EQ(music().clip, player->mainMenu);
  EXPECT_TRUE(music().is_playing());
}

// Without a sound device (these tests have none) an effect lasts as long as its clip says and
// its samples are never made: nobody hears them.
TEST_F(SoundPlayerTest, WithoutASoundDeviceAnEffectEndsOnTimeAndIsNeverMade) {
  const Clip blast = player->bikeBlast;
  ASSERT_NE(blast, nullptr);
  const bool made_before = blast->rendered();  // another test of this process may have read it
  player->Bike_Blast();
  EXPECT_EQ(fx().one_shots_playing(), 1);
  run_real(blast->length() - 0.05);
  EXPECT_EQ(fx().one_shots_playing(), 1);
  run_real(0.1);
  EXPECT_EQ(fx().one_shots_playing(), 0);
  EXPECT_EQ(blast->rendered(), made_before);
}

TEST_F(SoundPlayerTest, StuntShoutsAreDrawnFromOneToFiveAndNeverZero) {
  // Element 0 is empty, so a draw of it would play nothing; shout k lasts k tenths of a second,
  // so the number still sounding after each tenth tells how often each was drawn.
  player->stuntSound = {nullptr};
  for (int k = 1; k <= 5; ++k) player->stuntSound.push_back(clip_of(0.1f * k));
  for (int i = 0; i < 100; ++i) player->StuntSound();
  EXPECT_EQ(fx().one_shots_playing(), 100);
  int before = 100;
  for (int k = 1; k <= 5; ++k) {
    run_real(k == 1 ? 0.15 : 0.1);  // half a tenth past shout k's end
    const int now = fx().one_shots_playing();
    EXPECT_GT(before - now, 0) << "shout " << k << " was never drawn";
    before = now;
  }
  EXPECT_EQ(before, 0);
}

TEST_F(SoundPlayerTest, EverySpinCallPlaysTheSpinOnceAfterItsOwnWait) {
  player->Spin = clip_of(2.0f);
  player->Spin_Card();
  run_game(0.5);
  player->Spin_Card();
  const struct {
    double at;  // game seconds after the first call
    int playing;
  } checks[] = {{1.25, 0}, {1.35, 1}, {1.75, 1}, {1.85, 2}, {3.0, 2}};
  double now = 0.5;
  for (const auto& c : checks) {
    run_game(c.at - now);
    now = c.at;
    EXPECT_EQ(fx().one_shots_playing(), c.playing) << "at " << c.at << " s";
  }
}

TEST_F(SoundPlayerTest, TheFirstPlayerOutlivesLoadsAndEachNewCopyDestroysItself) {
  player->MenuSound();
  run_real(1.0);
  for (int load = 0; load < 2; ++load) {
    load_scene(kScene);  // the scene brings another copy
    frames(2);
    EXPECT_EQ(players(), 1);
    EXPECT_EQ(soundManager::instance.get(), player);
  }
  // the menu music went on through both loads
  EXPECT_TRUE(music().is_playing());
  EXPECT_EQ(music().clip, player->mainMenu);
  EXPECT_GT(music().time(), 1.0);
}

TEST_F(SoundPlayerTest, EnsuringAPlayerWhenOneLivesMakesNothing) {
  ensure_sound_manager();
  frames(1);
  EXPECT_EQ(players(), 1);
}

// No settings screen is needed for the saved master volume to be in force from the start.
TEST_F(SoundPlayerTest, WithoutASettingsPanelTheSavedMasterVolumeIsInForce) {
  struct Case {
    int sound_status;
    float expected;
  };
  for (const Case c : {Case{0, 0.3f}, Case{1, 0.0f}}) {
    pref_keys::volume.set(0.3f);
    pref_keys::SoundStatus.set(c.sound_status);
    eng::AudioListener::volume = 1;
    eng::destroy(soundManager::instance->game_object());  // a fresh start of the game
    frames(1);
    load_scene(kScene);  // brings a player that starts in this scene
    frames(2);
    ASSERT_TRUE(soundManager::instance);
    EXPECT_FLOAT_EQ(eng::AudioListener::volume, c.expected) << "status " << c.sound_status;
  }
}

TEST_F(SoundPlayerTest, TheCoinCounterLoopWaitsSwitchedOff) {
  ASSERT_NE(player->coinCount, nullptr);
  EXPECT_FALSE(player->coinCount->active_self());
  player->coinCount->set_active(true);
  auto* tick = player->coinCount->get_component<eng::AudioSource>();
  ASSERT_NE(tick, nullptr);
  EXPECT_TRUE(tick->is_playing());
  EXPECT_TRUE(tick->loop);
}

}  // namespace
