/*
 * Takes a bike from the bike builder and hangs the race's parts on it. Both entry points go
 * through add_racer_parts, which makes one child object for the badge and one for the name, then
 * links the record, badge, tag and label by pointer. The player's bike is built at once, a rider's
 * each time its template runs.
 */
#include "race/race_bikes.h"

#include <engine/object.h>
#include <engine/ui_text_label_3d.h>

#include <string>

#include "bike/bike_builder.h"
#include "bike/destroy_player.h"
#include "race/biker_details.h"
#include "race/name_tag.h"
#include "race/race_names.h"
#include "race/racer_badge.h"
#include "race/upright_marker.h"

namespace {
constexpr float kBadgeHeight = 2.9f;  // above the chassis, world units
constexpr float kNameHeight = 1.85f;
constexpr float kNameSize = 0.34f;
// A rider one lane (2 units) further back has its name 0.5 units higher.
constexpr float kNameRisePerDepth = 0.25f;
}  // namespace

void RaceBikes::add_racer_parts(eng::GameObject* bike) {
  auto& record = bike->add_component<BikerDetails>();

  eng::GameObject* holder = eng::GameObject::create(std::string(race_names::iconHolder), bike);
  holder->layer = bike->layer;
  // Zero width and height keep the badge unseen until the holder is scaled up; the name tag
  // reserves room for it only above an x scale of 0.01.
  holder->transform().set_local_scale({0, 0, 1});
  holder->add_component<UprightMarker>().offset = {0, kBadgeHeight, 0};
  auto& badge = holder->add_component<RacerBadge>();
  badge.record = &record;
  record.iconHolder = holder;

  eng::GameObject* label = eng::GameObject::create(std::string(race_names::meshText), bike);
  label->layer = bike->layer;
  auto& marker = label->add_component<UprightMarker>();
  marker.offset = {0, kNameHeight, 0};
  marker.risePerDepth = kNameRisePerDepth;
  // The tag first, so it is drawn under the name.
  auto& tag = label->add_component<NameTag>();
  auto& text = label->add_component<eng::TextLabel3D>();
  text.size = kNameSize;
  tag.label = &text;
  tag.badge = &holder->transform();
  // The holder's scale starts at zero, so the tag is given the radius at full shown scale instead.
  tag.badgeRadius = badge.radius * BikerDetails::kIconShownScale;
  badge.tag = &tag;
  record.meshText = &text;
}

eng::GameObject* RaceBikes::player_bike(int garage_index) {
  eng::GameObject* bike = build_player_bike(garage_index);
  bike->add_component<DestroyPlayer>();
  add_racer_parts(bike);
  return bike;
}

eng::Prefab RaceBikes::rider_template(int i) {
  // `i` is captured by value, so the template can outlive this call.
  return [i] {
    eng::GameObject* bike = build_ai_bike(i);
    bike->tag = std::string(race_names::OpponentTag);
    add_racer_parts(bike);
    return bike;
  };
}
