/*
 * Turns the bike file into a full BikeTable or one error line. load finds and reads the text,
 * parse makes JSON of it, and ContentReader::read runs read_table, whose helpers walk down through
 * the bikes and then the riders. A failed check throws, so the first problem ends the walk and no
 * half-filled table gets out. The helpers that read an object call allow_only before any member,
 * so a misspelt optional field is reported instead of silently keeping its default.
 */
#include "state/bike_table.h"

#include <set>

#include "state/content_loader.h"
#include "state/content_reader.h"

namespace {

constexpr int kMaxPrice = 10000000;
constexpr std::size_t kMaxNameLength = 24;

// BoostSpeed and gravityScale may be left out and then keep the BikeTuning defaults, 1500 and 1;
// the other members are required.
BikeTuning read_tuning(const ContentReader& t) {
  t.allow_only({"speed", "BoostSpeed", "chassisMass", "frontWheelMass", "backWheelMass",
                "wheelRadius", "wheelBase", "suspensionFrequency", "dampingRatio", "COM",
                "gravityScale"});
  BikeTuning tuning;
  tuning.speed = static_cast<int>(t.field("speed").integer(100, 100000));
  if (auto b = t.optional_field("BoostSpeed")) tuning.BoostSpeed = b->number_f(0, 100000);
  tuning.chassisMass = t.field("chassisMass").number_f(1, 10000);
  tuning.frontWheelMass = t.field("frontWheelMass").number_f(0.1, 10000);
  tuning.backWheelMass = t.field("backWheelMass").number_f(0.1, 10000);
  tuning.wheelRadius = t.field("wheelRadius").number_f(0.2, 1.0);
  tuning.wheelBase = t.field("wheelBase").number_f(0.8, 3.0);
  tuning.suspensionFrequency = t.field("suspensionFrequency").number_f(0.5, 30);
  tuning.dampingRatio = t.field("dampingRatio").number_f(0, 2);
  tuning.COM = t.field("COM").vec2(1.5);
  if (auto g = t.optional_field("gravityScale")) tuning.gravityScale = g->number_f(0.05f, 5);
  // The separate ranges alone would accept a radius of 1.0 with a base of 0.8, where the wheels
  // overlap. With radius 0.42 the base must be at least 0.94, so 1.45 passes.
  if (tuning.wheelBase < 2 * tuning.wheelRadius + 0.1f)
    t.field("wheelBase").fail("must leave room for both wheels (at least 2 × wheelRadius + 0.1)");
  return tuning;
}

BikeLook read_bike_look(const ContentReader& l) {
  l.allow_only({"body", "trim"});
  return {l.field("body").color(), l.field("trim").color()};
}

int bar(const ContentReader& b, const char* name) {
  return static_cast<int>(b.field(name).integer(0, 100));
}

GarageBike read_bike(const ContentReader& b, int index) {
  b.allow_only({"bikeID", "bikeName", "enginePower", "vehicleSpeed", "vehicleGrip", "Weight",
                "totalPower", "maxPower", "UnlockThroughCoins", "CoinsPrice", "tuning", "look"});
  GarageBike bike;
  bike.bikeID = static_cast<int>(b.field("bikeID").integer(0, BikeTable::kGarageBikes - 1));
  // The table is indexed by bikeID, so an entry out of order would hand out another bike's
  // figures.
  if (bike.bikeID != index)
    b.field("bikeID").fail("must be " + std::to_string(index) + ", the bike's place in the list");
  bike.bikeName = b.field("bikeName").text(1);
  // size() counts bytes, so a letter that takes two bytes in UTF-8 uses up two of the 24.
  if (bike.bikeName.size() > kMaxNameLength)
    b.field("bikeName").fail("must be at most " + std::to_string(kMaxNameLength) + " characters");
  bike.enginePower = bar(b, "enginePower");
  bike.vehicleSpeed = bar(b, "vehicleSpeed");
  bike.vehicleGrip = bar(b, "vehicleGrip");
  bike.Weight = bar(b, "Weight");
  bike.totalPower = static_cast<int>(b.field("totalPower").integer(0, 100000));
  bike.maxPower = static_cast<int>(b.field("maxPower").integer(0, 100000));
  bike.UnlockThroughCoins = b.field("UnlockThroughCoins").boolean();
  bike.CoinsPrice = static_cast<int>(b.field("CoinsPrice").integer(0, kMaxPrice));
  if (bike.UnlockThroughCoins && bike.CoinsPrice <= 0)
    b.field("CoinsPrice").fail("must be above 0 for a coin bike");
  if (index == 0 && (bike.UnlockThroughCoins || bike.CoinsPrice != 0))
    b.fail(
        "bike 0 is everyone's first bike and must be free (UnlockThroughCoins false, "
        "CoinsPrice 0)");
  bike.tuning = read_tuning(b.field("tuning"));
  bike.look = read_bike_look(b.field("look"));
  return bike;
}

RiderTemplate read_rider(const ContentReader& r) {
  r.allow_only({"difficulty", "bike", "helmet", "jacket", "pants", "bikeLook"});
  RiderTemplate rider;
  // choice returns the position in this list, which is cast straight to the enum: "hard" gives 2,
  // RiderDifficulty::hard. The order here must follow the enumerators' numbers.
  rider.difficulty = static_cast<RiderDifficulty>(
      r.field("difficulty").choice({"easy", "medium", "hard", "extrahard"}));
  // The range check is enough for a later lookup, since read_table accepts only a list of exactly
  // kGarageBikes bikes.
  rider.bike = static_cast<int>(r.field("bike").integer(0, BikeTable::kGarageBikes - 1));
  rider.helmet = r.field("helmet").color();
  rider.jacket = r.field("jacket").color();
  rider.pants = r.field("pants").color();
  rider.bikeLook = read_bike_look(r.field("bikeLook"));
  return rider;
}

BikeTable read_table(const ContentReader& doc) {
  doc.allow_only({"playerBikes", "riders"});
  BikeTable table;
  ContentReader bikes = doc.field("playerBikes");
  // Equal bounds demand the exact count, so the item(i) calls below stay inside the list.
  bikes.list(BikeTable::kGarageBikes, BikeTable::kGarageBikes);
  std::set<std::string> names;
  for (int i = 0; i < BikeTable::kGarageBikes; ++i) {
    table.bikes[i] = read_bike(bikes.item(i), i);
    // insert reports false in second when the name is already in the set. The comparison is exact,
    // so names differing only in case both pass.
    if (!names.insert(table.bikes[i].bikeName).second)
      bikes.item(i)
          .field("bikeName")
          .fail("\"" + table.bikes[i].bikeName + "\" is already the name of another bike");
  }
  ContentReader riders = doc.field("riders");
  riders.list(BikeTable::kRiderTemplates, BikeTable::kRiderTemplates);
  for (int i = 0; i < BikeTable::kRiderTemplates; ++i) table.riders[i] = read_rider(riders.item(i));
  return table;
}

}  // namespace

const char* difficulty_name(RiderDifficulty d) {
  switch (d) {
    case RiderDifficulty::easy:
      return "easy";
    case RiderDifficulty::medium:
      return "medium";
    case RiderDifficulty::hard:
      return "hard";
    case RiderDifficulty::extrahard:
      return "extrahard";
  }
  // Reached only by a value cast from a number that has no enumerator.
  return "?";
}

ContentResult<BikeTable> BikeTable::load() { return load(ContentLoader::content_dir()); }

ContentResult<BikeTable> BikeTable::load(const std::string& dir) {
  std::string file = ContentLoader::path_in(dir, kFile);
  auto text = ContentLoader::read_text(file);
  if (!text) return ContentResult<BikeTable>::failure(text.error());
  return parse(file, text.value());
}

ContentResult<BikeTable> BikeTable::parse(const std::string& file, const std::string& text) {
  auto doc = ContentLoader::parse_json(file, text);
  if (!doc) return ContentResult<BikeTable>::failure(doc.error());
  return ContentReader::read<BikeTable>(file, doc.value(), read_table);
}
