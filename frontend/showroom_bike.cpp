#include "frontend/showroom_bike.h"

#include <engine/transform.h>

#include <cmath>
#include <vector>

#include "ui/bike_art.h"

void ShowroomBike::draw(eng::DrawList& list) {
  const eng::Vec3 at = transform().position();
  list.next_layer();  // over the showroom floor (the stage's first layer)
  // Shadow on the floor, a little behind the bike's plane so the bike is drawn over it.
  std::vector<eng::Vec3> shadow;
  for (int k = 0; k < 28; ++k) {
    float a = k * (2 * eng::kPi / 28);
    shadow.push_back(
        {at.x + std::cos(a) * 1.35f, at.y + 0.004f, at.z + 0.1f + std::sin(a) * 0.45f});
  }
  list.polygon(shadow, eng::Color(0, 0, 0, 0.45f));
  draw_bike_art(art::Pen::world(list, at, 1), look, model, 0);
}
