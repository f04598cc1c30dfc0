// Balance of the computer riders' strengths: a lone rider of each strength races each of the
// 15 two-racer levels, headless, on the real level (ground, gaps, track objects). Every
// strength must finish every level; on every level each strength must be faster than the one
// below it, and extrahard at least 12 % faster than easy.
#include <engine/object.h>
#include <engine/time.h>

#include <array>
#include <memory>
#include <numeric>
#include <string>

#include "bike/track_objects.h"
#include "bike_world_fixture.h"
#include "race/level_builder.h"
#include "race/race_content.h"

namespace {
using D = BikeController::Difficulty;

constexpr double kTimeLimit = 400;  // game seconds a rider gets to finish one level
constexpr std::array<D, 4> kStrengths{D::easy, D::medium, D::hard, D::extrahard};

class AiBalanceTest : public BikeWorldTest {
 protected:
  // Game seconds a lone rider of `strength` needs from the start to the finish line of `level`
  // (negative when it did not finish within the limit).
  double race(const std::shared_ptr<const LevelFile>& level, D strength) {
    eng::World::get().clear();
    RaceLink::set_bare_race_started(false);
    eng::GameObject* root = nullptr;
    {
      eng::BuildScope build;
      root = LevelBuilder::build("Level", level);
    }
    root->set_active(true);
    BikeController* rider = ai_bike(strength, level->start);
    start_race({rider});
    const double start = eng::time().time;
    const int limit = static_cast<int>(kTimeLimit / eng::Time::fixed_delta_time);
    for (int i = 0; i < limit; ++i) {
      steps(1);
      if (rider->chassis()->position().x >= level->finishTrigger.xMin)
        return eng::time().time - start;
    }
    last_stuck_x_ = rider->chassis()->position().x;
    return -1;
  }
  float last_stuck_x_ = 0;
};

TEST_F(AiBalanceTest, EachStrengthFinishesEveryTwoRacerLevelFasterThanTheOneBelow) {
  LevelBuilder::set_track_object_hook(fill_track_objects);
  std::array<double, 4> total{};
  for (int l = 1; l <= LevelFile::kLevelsPerRaceSize; ++l) {
    const auto level = RaceContent::get().level(RaceSize::two, l);
    std::array<double, 4> t{};
    for (size_t s = 0; s < kStrengths.size(); ++s) {
      t[s] = race(level, kStrengths[s]);
      EXPECT_GT(t[s], 0) << "strength " << s << " did not finish level " << l << " (stuck at x "
                         << last_stuck_x_ << " of " << level->finishTrigger.xMin << ")";
      if (t[s] <= 0) t[s] = kTimeLimit;
      total[s] += t[s];
      if (s == 0) continue;
      EXPECT_LT(t[s], t[s - 1]) << "level " << l << ": strength " << s << " is not faster than "
                                << s - 1;
    }
    EXPECT_LE(t[3], 0.88 * t[0]) << "level " << l << ": extrahard is not 12 % faster than easy";
    std::printf("level %2d: easy %.1f s, medium %.1f s, hard %.1f s, extrahard %.1f s\n", l, t[0],
                t[1], t[2], t[3]);
  }
  std::printf("mean finishing time: easy %.2f s, medium %.2f s, hard %.2f s, extrahard %.2f s\n",
              total[0] / 15, total[1] / 15, total[2] / 15, total[3] / 15);
  for (size_t s = 1; s < kStrengths.size(); ++s)
    EXPECT_LT(total[s], total[s - 1]) << "strength " << s << " is not faster than " << s - 1;
  LevelBuilder::set_track_object_hook(nullptr);
}

}  // namespace
