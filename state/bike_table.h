#pragma once
// BikeTable: the ten garage bikes and the five computer-rider templates, as written in
// content/bikes.json. A garage bike carries its garage figures and price (for the garage
// page) and its riding tuning (for the race scene's bike builder); a rider template carries
// its strength and its look, and rides with the tuning of one garage bike.
//
// The drive pushes the chassis with throttle × `speed` along the bike (throttle up to 2.5,
// 22.5 while boosting), so a bike's full-throttle acceleration is about
// 2.5 × speed / (chassis + wheel masses) units/s².
#include <engine/math.h>

#include <array>
#include <cstdint>
#include <string>

#include "state/content_result.h"

/// Computer-rider strength; the same numbers as `BikeController.Difficulty`.
enum class RiderDifficulty { easy = 0, medium = 1, hard = 2, extrahard = 3 };

/// "easy", "medium", "hard", "extrahard".
const char* difficulty_name(RiderDifficulty d);

/// How one bike rides. Masses in mass units, lengths in world units.
struct BikeTuning {
  int speed = 1500;         ///< drive-force multiplier (`BikeController.speed`)
  float BoostSpeed = 1500;  ///< booster force per booster iteration
  float chassisMass = 110;
  float frontWheelMass = 17;
  float backWheelMass = 19;
  float wheelRadius = 0.42f;         ///< both wheels
  float wheelBase = 1.45f;           ///< distance between the wheel centres
  float suspensionFrequency = 4.5f;  ///< wheel-joint spring, Hz
  float dampingRatio = 0.7f;         ///< wheel-joint damping, 0 (none) to 1 (critical)
  eng::Vec2 COM{0, -0.25f};          ///< chassis centre of mass, chassis-local
  float gravityScale = 1;            ///< share of the world's gravity on every body of the bike
};

/// The colours a bike is drawn with.
struct BikeLook {
  eng::Color body, trim;
};

/// One garage bike (index = `bikeID`, 0 to 9).
struct GarageBike {
  int bikeID = 0;
  std::string bikeName;
  int enginePower = 0, vehicleSpeed = 0, vehicleGrip = 0, Weight = 0;  ///< garage bars, 0..100
  int totalPower = 0;               ///< engine power shown on the badge (hp)
  int maxPower = 0;                 ///< peak power with boost shown on the badge (hp)
  bool UnlockThroughCoins = false;  ///< a coin bike: bought with coins (or a video)
  int CoinsPrice = 0;               ///< price in coins; 0 for bikes that are not coin bikes
  BikeTuning tuning;
  BikeLook look;
};

/// A computer-rider template (the race uses templates 0 to 4 in order).
struct RiderTemplate {
  RiderDifficulty difficulty = RiderDifficulty::easy;  ///< kept in four- and six-racer races
  int bike = 0;  ///< garage index whose tuning this rider rides with
  eng::Color helmet, jacket, pants;
  BikeLook bikeLook;
};

struct BikeTable {
  static constexpr int kGarageBikes = 10;
  static constexpr int kRiderTemplates = 5;
  static constexpr const char* kFile = "bikes.json";

  std::array<GarageBike, kGarageBikes> bikes;
  std::array<RiderTemplate, kRiderTemplates> riders;

  /// Loads and checks content/bikes.json from the content folder.
  static ContentResult<BikeTable> load();
  /// The same from the content folder `dir`.
  static ContentResult<BikeTable> load(const std::string& dir);
  /// Checks a table given as text; `file` names it in the error line.
  static ContentResult<BikeTable> parse(const std::string& file, const std::string& text);
};
