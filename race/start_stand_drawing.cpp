#include "race/start_stand_drawing.h"

#include <engine/object.h>

#include <cmath>
#include <string>

namespace {
const eng::Color kBase = eng::Color::hex(0x2b2f38);
const eng::Color kLight = eng::Color::hex(0xf2f2ee);
const eng::Color kPole = eng::Color::hex(0x9aa3ad);
}  // namespace

void StartStandDrawing::draw(eng::DrawList& list) {
  const eng::Vec3 p = transform().position();
  // The start box: a dark plinth with chevron stripes, as wide as a bike.
  const float w = 2.4f, h = 0.16f, y = p.y + 0.01f;
  list.quad({p.x - w / 2, y + h, p.z}, {p.x + w / 2, y + h, p.z}, {p.x + w / 2, y, p.z},
            {p.x - w / 2, y, p.z}, kBase);
  for (int i = 0; i < 6; ++i) {
    float x = p.x - w / 2 + 0.2f + i * 0.38f;
    list.quad({x, y + h, p.z}, {x + 0.18f, y + h, p.z}, {x + 0.1f, y, p.z}, {x - 0.08f, y, p.z},
              i % 2 ? stripe : kLight);
  }
  // Pole and flag behind the bike, numbered by lane (depth 0, 2, 4 … → 1, 2, 3 …).
  const float px = p.x - 1.7f;
  list.line({px, y, p.z}, {px, y + 2.6f, p.z}, 0.08f, kPole);
  const eng::Vec3 flag[] = {{px, y + 2.6f, p.z}, {px + 0.9f, y + 2.35f, p.z}, {px, y + 2.1f, p.z}};
  const eng::Color fc[] = {stripe};
  list.triangles(flag, fc);
  const int lane = static_cast<int>(std::lround(p.z / 2.0f)) + 1;
  list.text({px + 0.3f, y + 2.35f, p.z}, std::to_string(lane), 0.3f, kLight, eng::TextAlign::center,
            true);
}
