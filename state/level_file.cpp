/*
 * Turns a level's JSON into a LevelFile and refuses one whose track breaks the riding limits
 * below. The load() overloads read the text, parse() makes JSON of it and from_json() runs
 * read_level() through ContentReader, which carries a failed check back as the result's error.
 * Inside read_level() the terrain comes first, because the start, the finish and the objects are
 * measured against it with ground_y(). The geometry queries at the end rely on the point order and
 * gap rules that reading enforces.
 */
#include "state/level_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "state/content_loader.h"
#include "state/content_reader.h"
#include "state/track_tags.h"

namespace {

// How far from the origin anything of a level may lie, in world units.
constexpr double kWorldLimit = 100000.0;
// Two points make the shortest possible piece of ground; the shape check also calls front() and
// back() on the list.
constexpr std::size_t kMinTerrainPoints = 2;
constexpr std::size_t kMaxTerrainPoints = 20000;
// Consecutive ground points closer than this in x make degenerate collider edges.
constexpr float kMinPointSpacing = 0.05f;
constexpr float kMinLevelLength = 100.0f;
// A bike climbs anything up to this steepness at full throttle...
constexpr float kMaxRideSlopeDeg = 36.0f;
// ...and rolls over steeper lips only while they stay this short (horizontal units)...
constexpr float kMaxSteepRun = 3.0f;
// ...and never meets ground steeper than this.
constexpr float kMaxLipSlopeDeg = 60.0f;
// The widest gap a bike at full speed clears, and how much higher its landing edge may be.
constexpr float kMaxGapWidth = 10.0f;
constexpr float kMaxGapRise = 1.0f;
// Where the start bike may be placed above the ground, and how high a grounded object may
// stand on something else (a box on a box).
constexpr float kMaxStartHeight = 5.0f;
// Used for the start stand only, and in both directions: above or below the ground.
constexpr float kMaxStandOffset = 2.0f;
constexpr float kMaxObjectHeight = 10.0f;
// A coin's centre must be clear of the ground and low enough for a jump to reach.
constexpr float kMinCoinHeight = 0.2f;
constexpr float kMaxCoinHeight = 20.0f;
// Rounding slack for positions written with two decimals.
constexpr float kSlack = 0.05f;

// Writes a number for error lines with at most two decimals: 3.00 becomes "3", 2.50 becomes "2.5".
// The zeros of 100 survive because stripping stops at the decimal point, which is then removed by
// itself.
std::string fmt(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

std::string point_name(std::size_t i) { return "terrain[" + std::to_string(i) + "]"; }

std::vector<TerrainPoint> read_terrain_points(const ContentReader& list) {
  std::size_t n = list.list(kMinTerrainPoints, kMaxTerrainPoints);
  std::vector<TerrainPoint> points;
  points.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    ContentReader p = list.item(i);
    p.allow_only({"x", "y", "gap"});
    TerrainPoint tp;
    tp.x = p.field("x").number_f(-kWorldLimit, kWorldLimit);
    tp.y = p.field("y").number_f(-kWorldLimit, kWorldLimit);
    if (auto g = p.optional_field("gap")) tp.gap = g->boolean();
    // After a point at x = 10 the next must lie at 10.05 or beyond. This strict rise is what the
    // binary search in ground_y() needs, and it keeps the slope and interpolation widths above
    // zero.
    if (i > 0 && tp.x < points.back().x + kMinPointSpacing)
      p.field("x").fail("must be at least " + fmt(kMinPointSpacing) + " more than " +
                        point_name(i - 1) + ".x (" + fmt(points.back().x) +
                        "); the ground runs left to right");
    // This rule and the next two leave at least two points in each solid run and a landing point
    // after each gap. Without them check_gap() could read past the last point, and solid_runs()
    // could return a run of a single point.
    if (tp.gap && i == 0) p.field("gap").fail("the first point cannot open a gap");
    if (tp.gap && i + 1 == n) p.field("gap").fail("the last point cannot open a gap");
    if (tp.gap && i > 0 && points.back().gap)
      p.field("gap").fail("two gaps in a row leave " + point_name(i) + " floating in the air");
    points.push_back(tp);
  }
  return points;
}

// Needs a point after i. Width is measured from lip to landing edge, so 10.04 passes within the
// slack and 10.1 fails. A landing below the lip gives a negative rise, which passes at any depth.
void check_gap(const ContentReader& list, const std::vector<TerrainPoint>& t, std::size_t i) {
  float width = t[i + 1].x - t[i].x;
  float rise = t[i + 1].y - t[i].y;
  if (width > kMaxGapWidth + kSlack)
    list.item(i).fail("gap of " + fmt(width) + " units to " + point_name(i + 1) +
                      " is wider than the " + fmt(kMaxGapWidth) + " a bike can jump");
  if (rise > kMaxGapRise + kSlack)
    list.item(i).fail("gap lands " + fmt(rise) + " units higher at " + point_name(i + 1) +
                      "; the landing edge may be at most " + fmt(kMaxGapRise) + " above the lip");
}

// Slopes: nothing steeper than the lip limit, and steep stretches (either way) kept short.
void check_terrain_shape(const ContentReader& list, const std::vector<TerrainPoint>& t) {
  // The points are already in rising x order, so the first and last give the full span, gaps
  // included.
  float length = t.back().x - t.front().x;
  if (length < kMinLevelLength)
    list.fail("the ground spans only " + fmt(length) + " units; a level needs at least " +
              fmt(kMinLevelLength));
  float steep_run = 0;
  int steep_sign = 0;
  std::size_t steep_from = 0;
  for (std::size_t i = 0; i + 1 < t.size(); ++i) {
    if (t[i].gap) {
      check_gap(list, t, i);
      // A gap has no ground to climb, so it gets no slope check and ends the steep stretch before
      // it.
      steep_run = 0;
      continue;
    }
    float dx = t[i + 1].x - t[i].x, dy = t[i + 1].y - t[i].y;
    // The height difference is taken without its sign, so climbs and drops share the same limits.
    // With dx = 2 and dy = 2 the angle is 45 degrees: under the lip limit of 60, but over 36, so
    // it counts as steep.
    float deg = std::atan2(std::fabs(dy), dx) * eng::kRad2Deg;
    const char* way = dy > 0 ? "rises" : "falls";
    if (deg > kMaxLipSlopeDeg)
      list.item(i + 1).fail(std::string(way) + " at " + fmt(deg) + " degrees from " +
                            point_name(i) + "; no ground may be steeper than " +
                            fmt(kMaxLipSlopeDeg));
    int sign = dy > 0 ? 1 : -1;
    if (deg > kMaxRideSlopeDeg) {
      // A steep stretch starts anew when the direction flips. Two units up followed by two units
      // down pass, while two steep climbs of two units in a row add up to 4 and fail against 3.05.
      if (steep_run == 0 || sign != steep_sign) {
        steep_run = 0;
        steep_sign = sign;
        // Remembered so that the error names the point where the stretch began, not just the
        // segment that went over the limit.
        steep_from = i;
      }
      steep_run += dx;
      if (steep_run > kMaxSteepRun + kSlack)
        list.item(i + 1).fail(std::string(way) + " steeper than " + fmt(kMaxRideSlopeDeg) +
                              " degrees for " + fmt(steep_run) + " units from " +
                              point_name(steep_from) + "; such lips may last at most " +
                              fmt(kMaxSteepRun));
    } else {
      steep_run = 0;
    }
  }
}

// The ground under `x`, or a Problem at `where` saying why there is none.
float ground_under(const LevelFile& lf, float x, const ContentReader& where) {
  // ground_y() gives nothing both outside the terrain and over a gap; the range test below tells
  // the two apart for the error line. The code counts on fail() not returning, as the last line
  // reads the optional unchecked.
  auto g = lf.ground_y(x);
  if (!g) {
    if (x < lf.terrain.front().x || x > lf.terrain.back().x)
      where.fail("x = " + fmt(x) + " lies outside the ground (" + fmt(lf.terrain.front().x) +
                 " to " + fmt(lf.terrain.back().x) + ")");
    where.fail("x = " + fmt(x) + " lies over a gap");
  }
  return *g;
}

// Needs lf.terrain filled in. read_finish() later compares against the start stored here.
void read_start(LevelFile& lf, const ContentReader& doc) {
  ContentReader start = doc.field("start");
  lf.start = start.vec2(kWorldLimit);
  float g = ground_under(lf, lf.start.x, start);
  // With the ground at 2 the bike may start anywhere from 1.95 to 7.
  if (lf.start.y < g - kSlack || lf.start.y > g + kMaxStartHeight)
    start.field("y").fail("must be 0 to " + fmt(kMaxStartHeight) + " above the ground (" + fmt(g) +
                          " at x = " + fmt(lf.start.x) + "), is " + fmt(lf.start.y));
  ContentReader stand = doc.field("startStand");
  lf.startStand = stand.vec2(kWorldLimit);
  g = ground_under(lf, lf.startStand.x, stand);
  // The stand may be off by two units either way: with the ground at 2, from 0 to 4.
  if (std::fabs(lf.startStand.y - g) > kMaxStandOffset)
    stand.field("y").fail("must stand on the ground (" + fmt(g) +
                          " at x = " + fmt(lf.startStand.x) + "), is " + fmt(lf.startStand.y));
}

void read_finish(LevelFile& lf, const ContentReader& doc) {
  ContentReader box = doc.field("finishTrigger");
  box.allow_only({"xMin", "xMax", "yMin", "yMax"});
  FinishBox& f = lf.finishTrigger;
  f.xMin = box.field("xMin").number_f(-kWorldLimit, kWorldLimit);
  f.xMax = box.field("xMax").number_f(-kWorldLimit, kWorldLimit);
  f.yMin = box.field("yMin").number_f(-kWorldLimit, kWorldLimit);
  f.yMax = box.field("yMax").number_f(-kWorldLimit, kWorldLimit);
  // Both pairs must differ, so the box has a real width and height.
  if (f.xMax <= f.xMin) box.field("xMax").fail("must be greater than xMin (" + fmt(f.xMin) + ")");
  if (f.yMax <= f.yMin) box.field("yMax").fail("must be greater than yMin (" + fmt(f.yMin) + ")");
  if (f.xMin <= lf.start.x)
    box.field("xMin").fail("must lie after the start (x = " + fmt(lf.start.x) + ")");
  // Only the middle of the box is tested against the ground: a box from 100 to 104 is measured at
  // 102. If that spot lies over a gap or past the terrain, ground_under() rejects the level.
  float mid = (f.xMin + f.xMax) / 2;
  float g = ground_under(lf, mid, box);
  if (g < f.yMin || g > f.yMax)
    box.fail("must reach down to the ground (" + fmt(g) + " at x = " + fmt(mid) +
             ") so that riders pass through it");
  ContentReader point = doc.field("finishPoint");
  lf.finishPoint = point.vec2(kWorldLimit);
  // No test against the left end of the terrain is needed, since the start already lies on the
  // ground and the finish must come after it. Only x is limited here; y merely has to be within
  // the world limit.
  if (lf.finishPoint.x <= lf.start.x || lf.finishPoint.x > lf.terrain.back().x)
    point.field("x").fail("must lie after the start and over the ground (" + fmt(lf.start.x) +
                          " to " + fmt(lf.terrain.back().x) + ")");
  lf.finishCamPos = doc.field("finishCamPos").vec3(kWorldLimit);
}

void check_object_height(const LevelFile& lf, const TrackObject& o, const ContentReader& item) {
  eng::Vec2 p = o.position;
  // Balls, hurdles and boxes need ground beneath them, so ground_under() rejects one over a gap.
  // Coins may hang there and are handled below.
  if (o.tag != track_tags::Coin) {
    float g = ground_under(lf, p.x, item);
    if (p.y < g - kSlack || p.y > g + kMaxObjectHeight)
      item.field("y").fail("must stand on the ground (" + fmt(g) + " at x = " + fmt(p.x) +
                           ") or at most " + fmt(kMaxObjectHeight) + " above it, is " + fmt(p.y));
    return;
  }
  if (p.x < lf.terrain.front().x || p.x > lf.terrain.back().x)
    item.field("x").fail("x = " + fmt(p.x) + " lies outside the ground");
  // Over a gap the coin is measured from the lower edge of the gap.
  auto g = lf.ground_y(p.x);
  float base = 0;
  if (g) {
    base = *g;
  } else {
    // The strict comparisons are enough, because ground_y() still answers exactly on the lip and
    // on the landing edge. With edges at 4 and 3 the base is 3, so a coin may hang as high as 23.
    for (const TerrainGap& gap : lf.gaps())
      if (p.x > gap.from.x && p.x < gap.to.x) base = std::min(gap.from.y, gap.to.y);
  }
  // Applies only where there is ground; over a gap a coin has no lowest height.
  if (g && p.y < base + kMinCoinHeight)
    item.field("y").fail("must be at least " + fmt(kMinCoinHeight) + " above the ground (" +
                         fmt(base) + " at x = " + fmt(p.x) + "), is " + fmt(p.y));
  if (p.y > base + kMaxCoinHeight)
    item.field("y").fail("is " + fmt(p.y - base) + " above the ground; a coin higher than " +
                         fmt(kMaxCoinHeight) + " cannot be reached");
}

void read_objects(LevelFile& lf, const ContentReader& doc) {
  ContentReader list = doc.field("objects");
  std::size_t n = list.list(0, 5000);
  for (std::size_t i = 0; i < n; ++i) {
    ContentReader item = list.item(i);
    item.allow_only({"tag", "x", "y"});
    TrackObject o;
    static constexpr std::string_view kTags[] = {track_tags::Ball, track_tags::Hurdle,
                                                 track_tags::Wooden, track_tags::Coin};
    // choice() gives the position of the matching word, which then indexes kTags, so both lists
    // must keep the same order.
    o.tag = kTags[item.field("tag").choice(
        {track_tags::Ball, track_tags::Hurdle, track_tags::Wooden, track_tags::Coin})];
    o.position = {item.field("x").number_f(-kWorldLimit, kWorldLimit),
                  item.field("y").number_f(-kWorldLimit, kWorldLimit)};
    check_object_height(lf, o, item);
    lf.objects.push_back(std::move(o));
  }
}

void read_decor(LevelFile& lf, const ContentReader& doc) {
  auto list = doc.optional_field("decor");
  // Decor may be left out; the list then stays empty.
  if (!list) return;
  std::size_t n = list->list(0, 5000);
  static constexpr std::string_view kKinds[] = {"tree", "bush", "rock", "sign"};
  for (std::size_t i = 0; i < n; ++i) {
    ContentReader item = list->item(i);
    item.allow_only({"kind", "x", "y", "z", "scale"});
    DecorHint d;
    // The same pairing as for the object tags: a kind added to one list must be added to the other
    // at the same place.
    d.kind = kKinds[item.field("kind").choice({"tree", "bush", "rock", "sign"})];
    // Unlike track objects, decor is not measured against the ground; only the number ranges are
    // checked.
    d.position = {item.field("x").number_f(-kWorldLimit, kWorldLimit),
                  item.field("y").number_f(-kWorldLimit, kWorldLimit),
                  item.field("z").number_f(-200, 500)};
    if (auto s = item.optional_field("scale")) d.scale = s->number_f(0.1, 10);
    lf.decor.push_back(std::move(d));
  }
}

// The order of the calls matters: read_start() looks up the terrain, and read_finish() needs both
// the terrain and the start.
LevelFile read_level(const ContentReader& doc) {
  doc.allow_only({"raceSize", "level", "theme", "seed", "start", "startStand", "finishTrigger",
                  "finishPoint", "finishCamPos", "terrain", "objects", "decor"});
  LevelFile lf;
  // The position of the word is cast straight to the enum, so the words must follow the enum's
  // numbers: "six" is 2. The theme below works the same way.
  lf.raceSize = static_cast<RaceSize>(doc.field("raceSize").choice({"two", "four", "six"}));
  lf.level = static_cast<int>(doc.field("level").integer(1, LevelFile::kLevelsPerRaceSize));
  lf.theme = static_cast<LevelTheme>(doc.field("theme").choice({"desert", "jungle", "snow"}));
  if (auto s = doc.optional_field("seed"))
    lf.seed = static_cast<uint32_t>(s->integer(0, 0xffffffffLL));
  ContentReader terrain = doc.field("terrain");
  lf.terrain = read_terrain_points(terrain);
  check_terrain_shape(terrain, lf.terrain);
  read_start(lf, doc);
  read_finish(lf, doc);
  read_objects(lf, doc);
  read_decor(lf, doc);
  return lf;
}

}  // namespace

std::string_view race_size_name(RaceSize size) {
  switch (size) {
    case RaceSize::two:
      return "two";
    case RaceSize::four:
      return "four";
    case RaceSize::six:
      return "six";
  }
  // Reached only by a number cast to the enum that matches none of its values.
  return "?";
}

std::string_view theme_name(LevelTheme theme) {
  switch (theme) {
    case LevelTheme::desert:
      return "desert";
    case LevelTheme::jungle:
      return "jungle";
    case LevelTheme::snow:
      return "snow";
  }
  return "?";
}

std::optional<float> LevelFile::ground_y(float x) const {
  // The empty test must come first, as front() and back() need a point.
  if (terrain.empty() || x < terrain.front().x || x > terrain.back().x) return std::nullopt;
  // First point whose x is not below `x`.
  auto it = std::lower_bound(terrain.begin(), terrain.end(), x,
                             [](const TerrainPoint& p, float v) { return p.x < v; });
  // An exact hit is answered before looking back, since at the first point there is nothing before
  // it. It also means that a gap's lip and landing edge both count as ground.
  if (it->x == x) return it->y;
  const TerrainPoint& a = *(it - 1);
  const TerrainPoint& b = *it;
  if (a.gap) return std::nullopt;
  // Between (10, 2) and (20, 4), x = 15 gives t = 0.5 and a height of 3.
  float t = (x - a.x) / (b.x - a.x);
  return a.y + (b.y - a.y) * t;
}

std::vector<TerrainGap> LevelFile::gaps() const {
  std::vector<TerrainGap> out;
  // Written as i + 1 < size() because size() - 1 would wrap to a huge number on an empty terrain.
  for (std::size_t i = 0; i + 1 < terrain.size(); ++i)
    if (terrain[i].gap)
      out.push_back({i, {terrain[i].x, terrain[i].y}, {terrain[i + 1].x, terrain[i + 1].y}});
  return out;
}

std::vector<std::vector<eng::Vec2>> LevelFile::solid_runs() const {
  // Starts with one empty run so that back() is valid. A gap point closes its run as the last
  // member, and the landing edge opens the next: A, B with a gap, C, D give {A, B} and {C, D}.
  std::vector<std::vector<eng::Vec2>> runs(1);
  for (const TerrainPoint& p : terrain) {
    runs.back().push_back({p.x, p.y});
    if (p.gap) runs.emplace_back();
  }
  // Drops the empty run left by an empty terrain, or a last run too short for a collider. Earlier
  // runs are not tested here; their length rests on the gap rules applied while reading.
  if (runs.back().size() < 2) runs.pop_back();
  return runs;
}

float LevelFile::length() const {
  return terrain.empty() ? 0.0f : terrain.back().x - terrain.front().x;
}

std::string LevelFile::relative_path(RaceSize size, int level) {
  char name[32];
  // Pads to two digits: level 3 is level_03.json.
  std::snprintf(name, sizeof name, "level_%02d.json", level);
  return "levels/" + std::string(race_size_name(size)) + "/" + name;
}

ContentResult<LevelFile> LevelFile::load(RaceSize size, int level) {
  return load(size, level, ContentLoader::content_dir());
}

ContentResult<LevelFile> LevelFile::load(RaceSize size, int level, const std::string& dir) {
  std::string file = ContentLoader::path_in(dir, relative_path(size, level));
  auto text = ContentLoader::read_text(file);
  if (!text) return ContentResult<LevelFile>::failure(text.error());
  auto result = parse(file, text.value());
  if (!result) return result;
  // The content must agree with the path it came from, so a level 1 file copied to level_02.json
  // without an edit is refused instead of appearing twice.
  if (result->raceSize != size)
    return ContentResult<LevelFile>::failure(ContentReader::error_line(
        file, "raceSize",
        "is \"" + std::string(race_size_name(result->raceSize)) +
            "\" but the file lies in the folder of \"" + std::string(race_size_name(size)) + "\""));
  if (result->level != level)
    return ContentResult<LevelFile>::failure(ContentReader::error_line(
        file, "level",
        "is " + std::to_string(result->level) + " but the file is level " + std::to_string(level)));
  return result;
}

ContentResult<LevelFile> LevelFile::parse(const std::string& file, const std::string& text) {
  auto doc = ContentLoader::parse_json(file, text);
  if (!doc) return ContentResult<LevelFile>::failure(doc.error());
  return from_json(file, doc.value());
}

ContentResult<LevelFile> LevelFile::from_json(const std::string& file, const nlohmann::json& doc) {
  return ContentReader::read<LevelFile>(file, doc, read_level);
}
