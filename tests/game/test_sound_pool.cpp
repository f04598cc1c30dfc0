// The clip library's players: the pool of one-shot voices, the background and loop players,
// and the table of clips by sound enumeration.
#include <engine/audio.h>
#include <engine/synth.h>
#include <engine/time.h>

#include "audio/audio_clip_manager.h"
#include "audio/audio_names.h"
#include "audio/bg_sound_manager.h"
#include "audio/loop_sound_manager.h"
#include "audio/play_sound.h"
#include "audio/pooled_sound_manager.h"
#include "game_fixture.h"

namespace {

using Clip = std::shared_ptr<eng::AudioClip>;

// The sine is kept quiet at amplitude 0.1 because only the clip's length and identity matter: the
// tests compare the time run with `seconds` to know which voices should have ended.
Clip clip_of(float seconds) {
  return eng::synth::make_clip("test",
                               eng::synth::tone(eng::synth::Wave::sine, 330, seconds, 0.1f));
}

// The scene is registered with an empty builder, so a player appears only when a test asks for it
// or adds it. Tests that check what gets created, or that start from an empty pool, depend on
// this.
class SoundPoolTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    eng::SceneManager::register_scene(kScene, 901, [] {});
    load_scene(kScene);
  }
  static constexpr const char* kScene = "SoundPoolScene";
};

// Clips of 0.3 s, 1 s and 1 s overlap, so each needs its own voice. After 0.5 s only voice 0 is
// idle, and the fourth clip must land there instead of adding a voice.
TEST_F(SoundPoolTest, OverlappingPlaysGrowThePoolAndAnIdleVoiceIsReused) {
  SoundManager& pool = SoundManager::instance();
  EXPECT_TRUE(pool.AudioSources.empty());
  pool.PlayAudioClip(clip_of(0.3f), 1.0f);
  pool.PlayAudioClip(clip_of(1.0f), 0.5f);
  pool.PlayAudioClip(clip_of(1.0f), 1.0f);
  ASSERT_EQ(pool.AudioSources.size(), 3u);
  // Voices are numbered from 1 in their names but from 0 in the list, so AudioSources[0] carries
  // the suffix "1".
  for (size_t i = 0; i < 3; ++i) {
    PlaySound* v = pool.AudioSources[i];
    EXPECT_TRUE(v->isPlayingClip);
    EXPECT_TRUE(v->audioSource->is_playing());
    EXPECT_EQ(v->game_object()->name,
              std::string(audio_names::kVoicePrefix) + std::to_string(i + 1));
    EXPECT_EQ(v->game_object()->parent(), pool.game_object());
  }
  EXPECT_FLOAT_EQ(pool.AudioSources[1]->audioSource->volume, 0.5f);

  run_real(0.5);  // the first clip has ended, the others play on
  EXPECT_FALSE(pool.AudioSources[0]->isPlayingClip);
  // Kept in a variable so the check below can compare pointers and prove that voice 0 now holds
  // this very clip.
  const Clip fourth = clip_of(0.2f);
  pool.PlayAudioClip(fourth, 1.0f);
  EXPECT_EQ(pool.AudioSources.size(), 3u);
  EXPECT_EQ(pool.AudioSources[0]->audioSource->clip, fourth);
  EXPECT_TRUE(pool.AudioSources[0]->isPlayingClip);

  // 1.5 s have now run in total: the two long clips ended at 1.0 s and the fourth, started at 0.5
  // s, ended at 0.7 s.
  run_real(1.0);  // every voice idle again: the pool keeps its size
  for (PlaySound* v : pool.AudioSources) EXPECT_FALSE(v->isPlayingClip);
  EXPECT_EQ(pool.AudioSources.size(), 3u);
  pool.PlayAudioClip(nullptr, 1.0f);
  for (PlaySound* v : pool.AudioSources) EXPECT_FALSE(v->isPlayingClip);
}

TEST_F(SoundPoolTest, AVoiceIsFreeAfterItsClipEvenWhileTheGameIsPaused) {
  SoundManager& pool = SoundManager::instance();
  // Game time stands still from here while run_real still advances, so a voice that waited in game
  // time for its clip to end would stay busy and the second play would add another.
  eng::time().time_scale = 0;
  pool.PlayAudioClip(clip_of(0.3f), 1.0f);
  run_real(0.4);
  EXPECT_FALSE(pool.AudioSources[0]->isPlayingClip);
  pool.PlayAudioClip(clip_of(0.3f), 1.0f);
  EXPECT_EQ(pool.AudioSources.size(), 1u);
}

TEST_F(SoundPoolTest, VoicesCopyTheTemplateAndFollowVolumeAndMuteAnnouncements) {
  SoundManager& pool = SoundManager::instance();
  pool.Clips = {clip_of(0.5f), clip_of(0.5f)};
  // Muting comes before any voice exists, so the pool has to remember the state and apply it to
  // voices made later, including one built from a template.
  pool.IsMute(true);
  pool.PlayAudioClip(0);
  // This overload takes a function that builds the voice object, then an index into Clips. The
  // pitch of 0.5 marks the template's own source, so finding it on voice 1 shows that the source
  // was kept; the object's name is replaced by the pool's.
  pool.PlayAudioClip(
      [] {
        auto* o = eng::GameObject::create("voice template");
        o->add_component<eng::AudioSource>().pitch = 0.5f;
        return o;
      },
      1);
  ASSERT_EQ(pool.AudioSources.size(), 2u);
  EXPECT_TRUE(pool.AudioSources[0]->audioSource->mute);
  EXPECT_TRUE(pool.AudioSources[1]->audioSource->mute);
  EXPECT_FLOAT_EQ(pool.AudioSources[1]->audioSource->pitch, 0.5f);  // the template's channel
  EXPECT_EQ(pool.AudioSources[1]->game_object()->name,
            std::string(audio_names::kVoicePrefix) + "2");

  // Volume is given in percent here, so 40 becomes 0.4 on the source, and it reaches voices that
  // are already playing.
  pool.SetVolume(40);
  pool.IsMute(false);
  for (PlaySound* v : pool.AudioSources) {
    EXPECT_FLOAT_EQ(v->audioSource->volume, 0.4f);
    EXPECT_FALSE(v->audioSource->mute);
  }
  EXPECT_FALSE(pool.IsMute());
  // No time has run, so both voices are still busy. If either bad index did play something, it
  // would need a third voice and the size check would catch it.
  pool.PlayAudioClip(2);  // past the end of Clips: nothing
  pool.PlayAudioClip(-1);
  EXPECT_EQ(pool.AudioSources.size(), 2u);
}

// The clips last 2 s and only 0.2 s run before the load, so silence afterwards comes from the load
// and not from the clips ending.
TEST_F(SoundPoolTest, ASceneLoadStopsEveryVoiceAndKeepsThePool) {
  SoundManager& pool = SoundManager::instance();
  pool.PlayAudioClip(clip_of(2.0f), 1.0f);
  pool.PlayAudioClip(clip_of(2.0f), 1.0f);
  run_real(0.2);
  load_scene(kScene);
  EXPECT_EQ(&SoundManager::instance(), &pool);
  ASSERT_EQ(pool.AudioSources.size(), 2u);
  for (PlaySound* v : pool.AudioSources) EXPECT_FALSE(v->audioSource->is_playing());
}

TEST_F(SoundPoolTest, ThePlayersAreFoundOrMadeUnderTheirOwnNames) {
  // Returns a pointer that is null when the scene has no table, whereas the three players return
  // references and are created on first request.
  EXPECT_EQ(AudioClipManager::instance(), nullptr);  // only ever found
  EXPECT_EQ(SoundManager::instance().game_object()->name, audio_names::kPooledPlayer);
  EXPECT_EQ(BGSoundManager::instance().game_object()->name, audio_names::kBGSoundManager);
  EXPECT_EQ(LoopSoundManager::instance().game_object()->name, audio_names::kLoopSoundManager);
  BGSoundManager& bg = BGSoundManager::instance();
  ASSERT_NE(bg.audioSource, nullptr);
  EXPECT_FLOAT_EQ(bg.audioSource->volume, 1.0f);
  // Held only to compare addresses after the load; it must not be dereferenced then, since its
  // object went with the scene.
  LoopSoundManager* loop = &LoopSoundManager::instance();
  load_scene(kScene);
  // the background player lives on; the loop player went with its scene
  EXPECT_EQ(&BGSoundManager::instance(), &bg);
  EXPECT_NE(&LoopSoundManager::instance(), loop);
}

TEST_F(SoundPoolTest, TheBackgroundPlayerLoopsPausesAndResumesWhereItWas) {
  BGSoundManager& bg = BGSoundManager::instance();
  const Clip a = clip_of(3.0f);
  bg.PlayAudioClip(a);
  EXPECT_TRUE(bg.audioSource->loop);
  run_real(1.0);
  bg.PauseSound();
  // Half a second passes while paused, so a position near 1.0 rather than 1.5 shows that the pause
  // held the clip in place.
  run_real(0.5);
  bg.ResumeSound();
  EXPECT_TRUE(bg.audioSource->is_playing());
  EXPECT_NEAR(bg.audioSource->time(), 1.0, 0.05);
  bg.SetVolume(25);
  EXPECT_FLOAT_EQ(bg.audioSource->volume, 0.25f);
  bg.IsMute(true);
  EXPECT_TRUE(bg.IsMute());
  bg.StopPlaying();
  EXPECT_FALSE(bg.audioSource->is_playing());
}

TEST_F(SoundPoolTest, PlayclipAfterAPauseResumesThePausedClipNotTheNewOne) {
  LoopSoundManager& loop = LoopSoundManager::instance();
  const Clip a = clip_of(3.0f), b = clip_of(3.0f);
  loop.Playclip(a);
  run_real(1.0);
  loop.Pause();
  EXPECT_TRUE(loop.isPauseCalled);
  // With a pause pending, Playclip only resumes: `b` is dropped, `a` goes on from about 1 s and
  // the flag is cleared, which lets the next call start `b`.
  loop.Playclip(b);
  EXPECT_FALSE(loop.isPauseCalled);
  EXPECT_EQ(loop.audioSource->clip, a);
  EXPECT_TRUE(loop.audioSource->is_playing());
  EXPECT_NEAR(loop.audioSource->time(), 1.0, 0.05);

  loop.Playclip(b);  // no pause pending: the new clip starts
  EXPECT_EQ(loop.audioSource->clip, b);
  EXPECT_TRUE(loop.audioSource->is_playing());
  loop.Stop();
  EXPECT_FALSE(loop.audioSource->is_playing());
  loop.SetVolume(50);
  EXPECT_FLOAT_EQ(loop.audioSource->volume, 0.5f);
}

// One call of Play with `value`: whether the background player should then sound, and how many
// pool voices should be busy.
struct ClipTableCase {
  const char* name;
  int value;
  bool background_plays;
  size_t voices;
};

TEST_F(SoundPoolTest, TheClipTableSendsTheBackgroundToTheLoopAndTheRestToThePool) {
  const ClipTableCase cases[] = {
      {"background with a clip", 0, true, 0},
      {"a one-shot", 1, false, 1},
      {"an empty place", 2, false, 0},
      {"past the end", 3, false, 0},
      {"negative", -1, false, 0},
  };
  for (const ClipTableCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Reloading drops the previous row's table, so the lookup below finds the one made for this
    // row.
    load_scene(kScene);
    auto* holder = eng::GameObject::create("AudioClipManager");
    AudioClipManager& table = holder->add_component<AudioClipManager>();
    table.Sounds = {clip_of(1.0f), clip_of(1.0f), nullptr};
    ASSERT_EQ(AudioClipManager::instance(), &table);
    // The background player outlives the load. Without this stop, the loop started by the first
    // row would still be playing and fail the later rows.
    BGSoundManager::instance().StopPlaying();
    // The pool also keeps its voices across rows, so growth is measured against this size instead
    // of zero.
    const size_t before = SoundManager::instance().AudioSources.size();
    table.Play(c.value);
    EXPECT_EQ(BGSoundManager::instance().audioSource->is_playing(), c.background_plays);
    size_t busy = 0;
    for (PlaySound* v : SoundManager::instance().AudioSources) busy += v->isPlayingClip;
    EXPECT_EQ(busy, c.voices);
    EXPECT_LE(SoundManager::instance().AudioSources.size(), before + 1);
    // Outlasts the 1 s clips, so a voice used by this row is idle before the next row counts busy
    // ones.
    run_real(1.2);
  }
}

TEST_F(SoundPoolTest, AnEmptyBackgroundPlaceOfTheMenuTablePlaysNothing) {
  auto* holder = eng::GameObject::create("AudioClipManager");
  AudioClipManager& table = holder->add_component<AudioClipManager>();
  table.Sounds = {nullptr, clip_of(1.0f)};
  table.Play(MenuSounds::BG);
  // Looked up by name because instance() would create the player and hide whether Play had done
  // so.
  EXPECT_EQ(object(audio_names::kBGSoundManager), nullptr);
  EXPECT_EQ(object(audio_names::kPooledPlayer), nullptr);
  table.Play(InGameSounds::Button);
  ASSERT_NE(object(audio_names::kPooledPlayer), nullptr);
  EXPECT_EQ(SoundManager::instance().AudioSources.size(), 1u);
}

TEST_F(SoundPoolTest, TheBackgroundVolumeReturnsToFullAfterTheWait) {
  auto* holder = eng::GameObject::create("AudioClipManager");
  AudioClipManager& table = holder->add_component<AudioClipManager>();
  BGSoundManager::instance().SetVolume(10);
  // The wait runs in game time: at 0.9 s the volume is still the 0.1 set above, and at 1.1 s the 1
  // s wait is over and it is back to 1.
  table.start_sequence(table.BGvolumeChanger(1.0f));
  run_game(0.9);
  EXPECT_FLOAT_EQ(BGSoundManager::instance().audioSource->volume, 0.1f);
  run_game(0.2);
  EXPECT_FLOAT_EQ(BGSoundManager::instance().audioSource->volume, 1.0f);
}

}  // namespace
