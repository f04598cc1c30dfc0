/*
 * Draws a pointer triangle and then the racer's icon, both sized from the object's world scale, at
 * the object itself or, while the name tag shows, at the tag's anchor.
 */
#include "race/racer_badge.h"

#include <engine/object.h>

#include "race/biker_details.h"
#include "race/name_tag.h"
#include "race/rider_icons.h"

void RacerBadge::draw(eng::DrawList& list) {
  if (!record) return;
  const float s = transform().lossy_scale().x;
  if (s <= 0.01f) return;
  eng::Vec3 p = transform().position();
  if (tag && tag->showing()) {
    NameTag::lay_out_for(list);
    if (tag->opacity() < 0.5f) return;  // its name gave way to the race screen
    p = tag->badge_anchor();
  }
  // A pointer under the badge, toward the rider.
  const float r = radius * s;
  // With radius 2.4 and scale 0.3, r is 0.72: the triangle runs from 0.54 to about 0.97 below the
  // centre.
  const eng::Vec3 tip[] = {{p.x - r * 0.35f, p.y - r * 0.75f, p.z},
                           {p.x + r * 0.35f, p.y - r * 0.75f, p.z},
                           {p.x, p.y - r * 1.35f, p.z}};
  const eng::Color white[] = {eng::Color(1, 1, 1, 0.95f)};
  list.triangles(tip, white);
  RiderIcons::paint(list, p, r, RiderIcons::style_of(record->icon), true);
}
