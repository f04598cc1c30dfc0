/*
 * Draws the finish afresh each frame from the object's x and the level's ground, and keeps no
 * state between frames. The chequered band follows the ground's slope, while the whole gantry
 * stands on the single height found at x.
 */
#include "race/finish_line_drawing.h"

#include <engine/object.h>

#include <cmath>

#include "race/terrain_drawing.h"

namespace {
const eng::Color kDark = eng::Color::hex(0x1d1f24);
const eng::Color kLight = eng::Color::hex(0xf7f7f2);
const eng::Color kPost = eng::Color::hex(0xd8412f);
const eng::Color kBanner = eng::Color::hex(0xffc93c);
constexpr float kGantryHeight = 6.2f;
}  // namespace

void FinishLineDrawing::draw(eng::DrawList& list) {
  const eng::Camera* cam = list.camera();
  if (!cam || !level) return;
  const float x = transform().position().x;
  auto [x0, x1] = TerrainDrawing::visible_x(*cam, farZ);
  // The 4 units of margin keep the line drawn while parts beside x, such as the lettering, may
  // still be in view.
  if (x < x0 - 4 || x > x1 + 4) return;
  const float g = level->ground_y(x).value_or(transform().position().y);
  // Raises the band just clear of the ground so the two surfaces don't coincide.
  const float lift = 0.01f;
  // Chequered band on the ground, two squares wide, cut on the ground's slices so that bikes
  // sort against it as they do against the ground.
  const auto& s = TerrainDrawing::slices();
  const float sq = 0.6f;
  for (size_t k = 0; k + 1 < s.size() && s[k] < farZ; ++k) {
    // Clips the slice to the line's span; one wholly nearer than nearZ ends up with zb <= za and
    // is skipped.
    const float za = std::max(s[k], nearZ), zb = std::min(s[k + 1], farZ);
    if (zb <= za) continue;
    // floor keeps rows even across depth 0: -1.4 / 0.6 is -2.33 and gives row -3, where a plain
    // cast would give -2.
    const int row = static_cast<int>(std::floor(za / sq));
    for (int col = 0; col < 2; ++col) {
      const float xa = x - sq + col * sq, xb = xa + sq;
      // Each edge takes its own ground height, so the squares tilt with a slope.
      const float ya = level->ground_y(xa).value_or(g) + lift;
      const float yb = level->ground_y(xb).value_or(g) + lift;
      list.quad({xa, ya, za}, {xb, yb, za}, {xb, yb, zb}, {xa, ya, zb},
                (row + col) % 2 ? kDark : kLight);
    }
  }
  // Gantry: a post at each side and a banner between them.
  for (float z : {nearZ - 0.3f, farZ + 0.3f}) {
    list.quad({x - 0.18f, g + kGantryHeight, z}, {x + 0.18f, g + kGantryHeight, z},
              {x + 0.18f, g, z}, {x - 0.18f, g, z}, kPost);
  }
  const float top = g + kGantryHeight, band = 1.1f;
  const int cells = 14;
  for (int i = 0; i < cells; ++i) {
    // The float product comes first, so i / cells is never an integer division; each cell is 13 /
    // 14, about 0.93 deep.
    const float za = nearZ + (farZ - nearZ) * i / cells;
    const float zb = nearZ + (farZ - nearZ) * (i + 1) / cells;
    for (int r = 0; r < 2; ++r) {
      const float ya = top - band * r / 2, yb = top - band * (r + 1) / 2;
      list.quad({x, ya, za}, {x, ya, zb}, {x, yb, zb}, {x, yb, za}, (i + r) % 2 ? kDark : kLight);
    }
  }
  list.quad({x, top + 0.25f, nearZ}, {x, top + 0.25f, farZ}, {x, top, farZ}, {x, top, nearZ},
            kBanner);
  list.text({x, top + 1.0f, nearZ - 0.3f}, "FINISH", 0.9f, kBanner, eng::TextAlign::center, true);
}
