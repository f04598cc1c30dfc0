// Sound in the real race scene: the theme music of the level, the background loop on the
// background player's channel (and its end with the race), the music channel around the
// level-1 intro video, and the engine note on the player's bike.
#include <engine/audio.h>

#include <set>

#include "audio/audio_names.h"
#include "audio/bg_sound_manager.h"
#include "audio/clip_library.h"
#include "audio/sound_manager.h"
#include "race/level_data.h"
#include "race_finish_fixture.h"

namespace {

class SoundRaceTest : public RaceFinishTest {
 protected:
  static eng::AudioSource& music() { return *soundManager::instance->soundSource; }
  static eng::AudioSource& background() { return *BGSoundManager::instance().audioSource; }

  // The theme clip the player holds for the level that is being raced.
  static soundManager::Clip theme_clip() {
    soundManager& s = *soundManager::instance;
    switch (LevelData::_instance->theme) {
      case LevelData::Theme::desert:
        return s.desertGameplay;
      case LevelData::Theme::jungle:
        return s.greenGameplay;
      case LevelData::Theme::snow:
        return s.snowGameplay;
    }
    return nullptr;
  }
};

TEST_F(SoundRaceTest, EachLevelPlaysTheMusicOfItsThemeOverTheBackgroundLoop) {
  std::set<eng::AudioClip*> themes;
  for (int level : {2, 6, 11}) {
    SCOPED_TRACE("level " + std::to_string(level));
    start_race(2, level);
    ASSERT_TRUE(soundManager::instance);
    ASSERT_TRUE(LevelData::_instance);
    EXPECT_EQ(music().clip, theme_clip());
    EXPECT_TRUE(music().is_playing());
    themes.insert(music().clip.get());
    EXPECT_EQ(background().clip, audio::race_ambience_clip());
    EXPECT_TRUE(background().is_playing());
    EXPECT_TRUE(background().loop);
  }
  EXPECT_EQ(themes.size(), 3u);
}

TEST_F(SoundRaceTest, TheBackgroundLoopEndsWithTheRaceAndTheMusicPlayerStays) {
  start_race(2, 2);
  soundManager* player = soundManager::instance.get();
  ASSERT_TRUE(background().is_playing());
  load_scene("MainMenu");
  frames(3);
  EXPECT_FALSE(background().is_playing());
  EXPECT_EQ(soundManager::instance.get(), player);
  // a retry brings the loop back
  start_race(2, 2);
  EXPECT_TRUE(background().is_playing());
  EXPECT_EQ(soundManager::instance.get(), player);
}

TEST_F(SoundRaceTest, TheIntroVideoHoldsTheMusicUntilItEnds) {
  LaunchOptions::get().device_memory_mb = kHighEndMemory;
  start_race(2, 1, /*seen_help=*/true, /*run_countdown=*/false);
  ASSERT_TRUE(soundManager::instance);
  eng::GameObject* channel = music().game_object();
  EXPECT_FALSE(channel->active_self());
  EXPECT_EQ(music().clip, theme_clip());  // set, waiting for the channel
  run_game(10.4);                         // the video's 5 s + 5.2 s
  EXPECT_TRUE(channel->active_self());
  EXPECT_TRUE(music().is_playing());
  EXPECT_LT(music().time(), 0.5);
}

TEST_F(SoundRaceTest, ThePlayersBikeRunsOnTheEngineNote) {
  start_race(2, 2);
  auto* bike = player()->get_component<BikeController>();
  ASSERT_NE(bike, nullptr);
  ASSERT_NE(bike->groundedSource, nullptr);
  EXPECT_EQ(bike->groundedSource->clip, audio::engine_note_clip());
  EXPECT_TRUE(bike->groundedSource->loop);
  EXPECT_TRUE(bike->groundedSource->is_playing());
}

}  // namespace
