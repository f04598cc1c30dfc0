// Every clip the game synthesizes: it sounds, it stays below full scale, it has its length
// (known before it is made), music runs at least 20 s before it repeats and short loops join
// without a click.
#include <gtest/gtest.h>

#include <engine/synth.h>

#include <cmath>

#include "audio/clip_library.h"

namespace {

class SoundClipsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { audio::prepare_all_clips(); }
};

// Root mean square over every sample.
double rms(const eng::AudioClip& c) {
  double sum = 0;
  for (float s : c.samples()) sum += static_cast<double>(s) * s;
  return c.samples().empty() ? 0.0 : std::sqrt(sum / static_cast<double>(c.samples().size()));
}

// The largest jump from the last frame back to the first, over the channels.
float wrap_jump(const eng::AudioClip& c) {
  float jump = 0;
  for (int ch = 0; ch < c.channels(); ++ch)
    jump = std::max(jump, std::fabs(c.sample(0, ch) - c.sample(c.frames() - 1, ch)));
  return jump;
}

TEST_F(SoundClipsTest, EveryClipSoundsStaysBelowFullScaleAndHasItsLength) {
  const auto& catalogue = audio::clip_catalogue();
  ASSERT_EQ(catalogue.size(), static_cast<size_t>(audio::ClipId::count_));
  for (size_t i = 0; i < catalogue.size(); ++i) {
    const audio::ClipInfo& info = catalogue[i];
    SCOPED_TRACE(info.name);
    EXPECT_EQ(static_cast<size_t>(info.id), i);
    const auto c = audio::clip(info.id);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->name(), info.name);
    EXPECT_GT(c->peak(), 0.1f);
    EXPECT_LE(c->peak(), eng::synth::max_peak);
    EXPECT_GT(rms(*c), 0.01);
    EXPECT_GE(c->length(), info.min_seconds - 0.001);
    EXPECT_LE(c->length(), info.max_seconds + 0.001);
    if (info.use == audio::ClipUse::music) {
      EXPECT_GE(c->length(), 20.0);
      EXPECT_EQ(c->channels(), 2);
    }
    if (info.use == audio::ClipUse::loop) {
      EXPECT_LT(wrap_jump(*c), 0.05f);
    }
  }
}

// A run without a sound device never plays the songs' samples, so they are made only when
// read, and then exactly as long as the clip said beforehand.
TEST(SoundSongs, WaitUntilReadAndComeOutAsLongAsTheySaid) {
  for (const audio::ClipInfo& info : audio::clip_catalogue()) {
    if (info.use != audio::ClipUse::music) continue;
    SCOPED_TRACE(info.name);
    const auto c = audio::synthesize(info.id);
    EXPECT_FALSE(c->rendered());
    const size_t frames = c->frames();
    testing::internal::CaptureStderr();
    c->render();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(c->samples().size(), frames * 2);
  }
}

// The same for the effects and the short loops: the format the library gives before a clip is
// made is the one its maker makes (a run without a sound device times the effects it plays by
// it and never makes them).
TEST(SoundEffects, SayTheFormatTheirMakerMakes) {
  for (const audio::ClipInfo& info : audio::clip_catalogue()) {
    if (info.use == audio::ClipUse::music) continue;
    SCOPED_TRACE(info.name);
    const auto shared = audio::clip(info.id);
    EXPECT_TRUE(shared->format_known());
    const auto made = audio::synthesize(info.id);
    ASSERT_TRUE(made->rendered());
    EXPECT_EQ(shared->channels(), made->channels());
    EXPECT_EQ(shared->frames(), made->frames());
    EXPECT_EQ(shared->sample_rate(), made->sample_rate());
    testing::internal::CaptureStderr();
    EXPECT_EQ(shared->pcm(), made->pcm());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "made as long as it said";
  }
}

TEST_F(SoundClipsTest, AClipIsMadeOnceAndSharedAfterwards) {
  EXPECT_EQ(audio::clip(audio::ClipId::snow_music), audio::clip(audio::ClipId::snow_music));
  EXPECT_EQ(audio::engine_note_clip(), audio::clip(audio::ClipId::engine_note));
  EXPECT_EQ(audio::race_ambience_clip(), audio::clip(audio::ClipId::race_ambience));
  EXPECT_EQ(audio::clip(audio::ClipId::count_), nullptr);
}

TEST_F(SoundClipsTest, TheStuntShoutsAreSixDifferentClips) {
  const audio::ClipId shouts[] = {audio::ClipId::stunt_0, audio::ClipId::stunt_1,
                                  audio::ClipId::stunt_2, audio::ClipId::stunt_3,
                                  audio::ClipId::stunt_4, audio::ClipId::stunt_5};
  for (size_t a = 0; a < 6; ++a)
    for (size_t b = a + 1; b < 6; ++b)
      EXPECT_NE(audio::clip(shouts[a])->samples(), audio::clip(shouts[b])->samples());
}

}  // namespace
