// The content the game ships: it loads, and its levels are rideable and grow harder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "state/game_content.h"
#include "state/track_tags.h"

namespace {

constexpr float kGravity = 9.81f;
constexpr float kRad2Deg = 57.29578f;

// The content is loaded once for the whole suite and shared through static pointers, so tests must
// only read it.
class ShippedContentTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    auto loaded = GameContent::load(DIRTLINE_CONTENT_DIR);
    if (!loaded.ok()) {
      // On failure content_ stays null and the message is kept, so SetUp stops each test with the
      // loader's reason instead of dereferencing null.
      error_ = new std::string(loaded.error());
      return;
    }
    content_ = new GameContent(std::move(loaded).value());
  }
  static void TearDownTestSuite() {
    delete content_;
    delete error_;
    content_ = nullptr;
    error_ = nullptr;
  }
  // The message is evaluated only when the assertion fails, so the null error_ of a successful
  // load is never dereferenced.
  void SetUp() override { ASSERT_NE(content_, nullptr) << *error_; }

  template <class Fn>
  static void each_level(Fn fn) {
    // Race sizes count from 0 but level() takes numbers from 1. Tests that index levels[s]
    // directly count from 0, so levels[14] is level 15.
    for (int s = 0; s < GameContent::kRaceSizes; ++s)
      for (int l = 1; l <= LevelFile::kLevelsPerRaceSize; ++l) {
        SCOPED_TRACE(std::string(race_size_name(static_cast<RaceSize>(s))) + " level " +
                     std::to_string(l));
        fn(content_->level(static_cast<RaceSize>(s), l));
      }
  }

  static GameContent* content_;
  static std::string* error_;
};
GameContent* ShippedContentTest::content_ = nullptr;
std::string* ShippedContentTest::error_ = nullptr;

int count(const LevelFile& lf, std::string_view tag) {
  return static_cast<int>(std::count_if(lf.objects.begin(), lf.objects.end(),
                                        [&](const TrackObject& o) { return o.tag == tag; }));
}

// Where a bike leaving the lip of `gap` at `speed` along the lip's slope first meets ground.
float touchdown_x(const LevelFile& lf, const TerrainGap& gap, float speed) {
  const TerrainPoint& before = lf.terrain[gap.lip - 1];
  float angle = std::atan2(gap.from.y - before.y, gap.from.x - before.x);
  float vx = speed * std::cos(angle), vy = speed * std::sin(angle);
  // Time starts one step after take-off, so the lip itself is not taken for the landing. Where
  // ground_y has no value the flight goes on.
  for (float t = 0.01f; t < 10; t += 0.01f) {
    float x = gap.from.x + vx * t, y = gap.from.y + vy * t - kGravity * t * t / 2;
    auto g = lf.ground_y(x);
    if (g && y <= *g) return x;
    if (x > lf.terrain.back().x) break;
  }
  return lf.terrain.back().x;
}

TEST_F(ShippedContentTest, EveryRaceSizeVisitsAllThreeThemes) {
  for (int s = 0; s < GameContent::kRaceSizes; ++s) {
    std::set<LevelTheme> themes;
    for (const LevelFile& lf : content_->levels[s]) themes.insert(lf.theme);
    EXPECT_EQ(themes.size(), 3u) << race_size_name(static_cast<RaceSize>(s));
  }
}

TEST_F(ShippedContentTest, GroundIsRideable) {
  each_level([](const LevelFile& lf) {
    EXPECT_GE(lf.length(), 600);
    EXPECT_LE(lf.length(), 2100);
    // Adds up the horizontal width of consecutive steep segments; a gentler one resets it. Two
    // 0.6-wide faces at 40 degrees in a row make 1.2 and fail, though each alone would pass.
    float steep_run = 0;
    for (std::size_t i = 0; i + 1 < lf.terrain.size(); ++i) {
      const TerrainPoint &a = lf.terrain[i], &b = lf.terrain[i + 1];
      if (a.gap) continue;
      // The absolute height difference holds descents to the same limits as climbs.
      float deg = std::atan2(std::fabs(b.y - a.y), b.x - a.x) * kRad2Deg;
      // Climbs stay under 35 degrees; only the short faces of step-ups are steeper.
      steep_run = deg > 35.5f ? steep_run + (b.x - a.x) : 0;
      EXPECT_LE(steep_run, 1.0f) << "at terrain[" << i + 1 << "]";
      EXPECT_LE(deg, 55.0f) << "at terrain[" << i + 1 << "]";
    }
  });
}

TEST_F(ShippedContentTest, EveryGapHasARampAndIsClearedBelowTopSpeed) {
  each_level([](const LevelFile& lf) {
    for (const TerrainGap& gap : lf.gaps()) {
      SCOPED_TRACE("gap at x = " + std::to_string(gap.from.x));
      EXPECT_LE(gap.to.x - gap.from.x, 8.05f);
      const TerrainPoint& before = lf.terrain[gap.lip - 1];
      float lip_deg = std::atan2(gap.from.y - before.y, gap.from.x - before.x) * kRad2Deg;
      EXPECT_GE(lip_deg, 12.0f) << "a take-off ramp leads to the gap";
      // 11 units/s is well below the 18 a bike reaches; its rear wheel must come down past the
      // far edge with room for the bike.
      EXPECT_GE(touchdown_x(lf, gap, 11.0f), gap.to.x + 1.0f);
    }
  });
}

TEST_F(ShippedContentTest, LevelsGrowHarder) {
  for (int s = 0; s < GameContent::kRaceSizes; ++s) {
    SCOPED_TRACE(race_size_name(static_cast<RaceSize>(s)));
    const auto& levels = content_->levels[s];
    auto widest_gap = [](const LevelFile& lf) {
      float w = 0;
      for (const TerrainGap& g : lf.gaps()) w = std::max(w, g.to.x - g.from.x);
      return w;
    };
    auto hazards = [](const LevelFile& lf) {
      return count(lf, track_tags::Ball) + count(lf, track_tags::Hurdle) +
             count(lf, track_tags::Wooden);
    };
    // Sums over levels 1-5 and 11-15 compare the trend, so a single level with a narrow gap or
    // none does not decide the result.
    float early_gaps = 0, late_gaps = 0;
    for (int l = 0; l < 5; ++l) {
      early_gaps += widest_gap(levels[l]);
      late_gaps += widest_gap(levels[l + 10]);
    }
    EXPECT_GT(late_gaps, early_gaps * 1.5f);
    EXPECT_GT(levels[14].length(), levels[0].length() + 500);
    // Every level has at least 1 + 1 + 2 = 4 hazards by the object test below, so the last level
    // needs 9 or more.
    EXPECT_GT(hazards(levels[14]), hazards(levels[0]) * 2);
    // A level may be up to 60 shorter than the one before it; the overall growth is held by the
    // first-to-last check above.
    for (int l = 1; l < 15; ++l) EXPECT_GE(levels[l].length(), levels[l - 1].length() - 60);
  }
}

TEST_F(ShippedContentTest, EveryLevelHasEachKindOfTrackObject) {
  each_level([](const LevelFile& lf) {
    EXPECT_GE(count(lf, track_tags::Ball), 1);
    EXPECT_GE(count(lf, track_tags::Hurdle), 1);
    EXPECT_GE(count(lf, track_tags::Wooden), 2);
    EXPECT_GE(count(lf, track_tags::Coin), 10);
    for (const TrackObject& o : lf.objects) {
      // Nothing stands in the start area or on the finish straight.
      EXPECT_GT(o.position.x, lf.start.x + 15);
      EXPECT_LT(o.position.x, lf.finishTrigger.xMin);
    }
    EXPECT_LT(lf.start.x, lf.finishTrigger.xMin);
    EXPECT_TRUE(lf.finishTrigger.contains(lf.finishPoint));
  });
}

TEST_F(ShippedContentTest, BikesClimbEveryLevelAndRidersSpanAllStrengths) {
  const BikeTable& t = content_->bikes;
  // The slowest rider's throttle (1.0) must beat gravity on a 35-degree climb.
  for (const GarageBike& b : t.bikes) {
    SCOPED_TRACE(b.bikeName);
    // The drive has to move chassis and wheels together, so the whole mass counts. At gravityScale
    // 1 the slope pulls with 9.81 * sin 35, about 5.63, and speed / mass must exceed that.
    float mass = b.tuning.chassisMass + b.tuning.frontWheelMass + b.tuning.backWheelMass;
    EXPECT_GT(1.0f * b.tuning.speed / mass,
              kGravity * b.tuning.gravityScale * std::sin(35.0f / kRad2Deg));
    EXPECT_GE(b.tuning.wheelRadius, 0.35f);
    EXPECT_LE(b.tuning.wheelRadius, 0.5f);
  }
  EXPECT_FALSE(t.bikes[0].UnlockThroughCoins);
  int coin_bikes = 0;
  for (const GarageBike& b : t.bikes) coin_bikes += b.UnlockThroughCoins;
  EXPECT_GE(coin_bikes, 5);
  std::set<RiderDifficulty> strengths;
  for (const RiderTemplate& r : t.riders) strengths.insert(r.difficulty);
  EXPECT_EQ(strengths.size(), 4u);
  EXPECT_EQ(t.riders[0].difficulty, RiderDifficulty::easy);
}

TEST_F(ShippedContentTest, NamesAndRewards) {
  const auto& names = content_->riderNames.names;
  EXPECT_GE(names.size(), 100u);
  // A set drops duplicates, so equal sizes mean that no rider name occurs twice.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
  const auto& reward = content_->race.levelReward;
  // Strictly greater: two neighbouring levels with the same reward fail.
  for (int l = 1; l < RaceDefaults::kLevels; ++l) EXPECT_GT(reward[l], reward[l - 1]);
}

}  // namespace
