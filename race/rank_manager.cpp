/*
 * Keeps the standings of the race and writes them to the ranking board and the distance panel.
 * SetRank takes one racer's entry at a time, sorts all entries again and rewrites their rows; each
 * written row also remembers its racer in row_racers_. Icons, highlight and distance list are
 * worked out from that memory, so they follow the order of the last write and must be applied
 * again after it changes.
 */
#include "race/rank_manager.h"

#include <engine/object.h>
#include <engine/ui_builders.h>
#include <engine/ui_rect_transform.h>
#include <engine/ui_text.h>

#include <algorithm>
#include <limits>

#include "race/biker_details.h"
#include "race/race_manager.h"
#include "race/race_names.h"

namespace {

const eng::Color kPlayerRowText(0, 0, 0, 1);
const eng::Color kOtherRowText(1, 1, 1, 1);
const eng::Color kPlayerDistanceText = eng::Color::hex(0xffc93c);

// The row's background image (on the row text's parent) and icon image (its second child).
eng::Image* row_background(eng::Text* row) {
  eng::GameObject* parent = row && row->game_object() ? row->game_object()->parent() : nullptr;
  return parent ? parent->get_component<eng::Image>() : nullptr;
}

eng::Image* row_icon(eng::Text* row) {
  eng::GameObject* parent = row && row->game_object() ? row->game_object()->parent() : nullptr;
  if (!parent) return nullptr;
  auto kids = parent->children();
  return kids.size() > 1 ? kids[1]->get_component<eng::Image>() : nullptr;
}

// The row's "you" tag (the parent's third child), when the row has one.
eng::GameObject* row_tag(eng::Text* row) {
  eng::GameObject* parent = row && row->game_object() ? row->game_object()->parent() : nullptr;
  if (!parent) return nullptr;
  auto kids = parent->children();
  return kids.size() > 2 ? kids[2] : nullptr;
}

}  // namespace

void RankManager::on_create() { instance = this; }

void RankManager::on_start() { players.clear(); }

std::string RankManager::row_text(size_t row, const std::string& name) {
  return std::to_string(row + 1) + std::string(race_names::RankSeparator) + name;
}

const BikerDetails* RankManager::racer_in_row(size_t row) const {
  return row < row_racers_.size() ? row_racers_[row] : nullptr;
}

// The racer is remembered even when the board has no text for the row, so row_racers_ may grow
// longer than txtRanks and the distance list can still show that racer. Writing row 3 into an
// empty list makes four entries, the first three null.
void RankManager::write_row(size_t row, const std::string& name, const BikerDetails* racer) {
  if (row < txtRanks.size() && txtRanks[row]) txtRanks[row]->text = row_text(row, name);
  if (row_racers_.size() <= row) row_racers_.resize(row + 1, nullptr);
  row_racers_[row] = racer;
}

// Fills the rows in racer list order, without any ranking. A null racer, or one without a record,
// still takes its row, with the number, an empty name and no racer behind it.
void RankManager::InsertNamesInTextField() {
  if (!RaceManager::_instance) return;
  const auto& racers = RaceManager::_instance->allRacers;
  for (size_t i = 0; i < racers.size(); ++i) {
    const BikerDetails* record = racers[i] ? racers[i]->get_component<BikerDetails>() : nullptr;
    write_row(i, record ? record->name : std::string(), record);
  }
}

void RankManager::SetRank(const Player& player) {
  // An entry with a racer is matched by pointer, so two racers who share a name keep separate
  // entries; the name decides only between entries that both lack a racer.
  auto same = [&](const Player& p) {
    return player.racer ? p.racer == player.racer : (!p.racer && p.name == player.name);
  };
  auto it = std::find_if(players.begin(), players.end(), same);
  if (it != players.end())
    *it = player;
  else
    players.push_back(player);

  // Two stable sorts: by targetDistance, then by distance. Equal distances keep the
  // targetDistance order, then the order the entries first came in.
  std::vector<const Player*> order;
  // Pointers are sorted instead of the entries, so players stays in the order of first arrival
  // that settles full ties. They hold only while players is not changed.
  for (const Player& p : players) order.push_back(&p);
  std::stable_sort(order.begin(), order.end(), [](const Player* a, const Player* b) {
    return a->targetDistance < b->targetDistance;
  });
  // The smaller distance ranks ahead: 25 stands above 40.
  std::stable_sort(order.begin(), order.end(),
                   [](const Player* a, const Player* b) { return a->distance < b->distance; });
  // A racer that has crossed the finish keeps the place it crossed in, wherever it rolls
  // afterwards; only the racers still riding are ranked by distance, behind all who finished.
  if (RaceManager::_instance) {
    const RaceManager& race = *RaceManager::_instance;
    auto key = [&](const Player* p) {
      const int place = race.finish_place(p->racer);
      // All unfinished racers share the largest key, so the stable sort leaves their distance
      // order alone. If A, B and C arrive here in that order with places 0, 2 and 1, they leave as
      // C, B, A.
      return place > 0 ? place : std::numeric_limits<int>::max();
    };
    std::stable_sort(order.begin(), order.end(),
                     [&](const Player* a, const Player* b) { return key(a) < key(b); });
  }
  for (size_t i = 0; i < order.size(); ++i) write_row(i, order[i]->name, order[i]->racer);
}

void RankManager::ApplyRowIcons() {
  for (size_t i = 0; i < txtRanks.size(); ++i) {
    const BikerDetails* racer = racer_in_row(i);
    eng::Image* icon = row_icon(txtRanks[i]);
    if (racer && icon) icon->sprite = racer->icon;
  }
}

void RankManager::HighlightRowOf(const BikerDetails* racer) {
  for (size_t j = 0; j < txtRanks.size(); ++j) {
    if (!txtRanks[j]) continue;
    // Rows without a racer hold null, so a null argument would match them all without the first
    // test; with it, null simply highlights no row.
    const bool mine = racer && racer_in_row(j) == racer;
    if (eng::Image* bg = row_background(txtRanks[j])) bg->sprite = mine ? PlayerSprite : AISprite;
    txtRanks[j]->color = mine ? kPlayerRowText : kOtherRowText;
    eng::GameObject* tag = row_tag(txtRanks[j]);
    if (tag && tag->active_self() != mine) tag->set_active(mine);
    // The name ends before the tag on the player's row, at the row's edge on the others.
    float right = kNameRight;
    // The tag's offset is negative, counted from the right edge: at x -10 and width 40, the name
    // ends 50 plus kTagGap before that edge.
    if (mine && tag)
      if (auto* rt = tag->get_component<eng::RectTransform>())
        right = -rt->anchored_position().x + rt->size().x + kTagGap;
    if (auto* rt = txtRanks[j]->game_object()->get_component<eng::RectTransform>())
      eng::ui::apply_box(*rt, eng::ui::fill({kNameLeft, right, 0, 0}));
  }
}

void RankManager::LayOutDistanceList(const BikerDetails* player) {
  if (!distancePanel) return;
  auto place = [](eng::GameObject* o, eng::Vec2 at, eng::Vec2 size) {
    if (auto* rt = o ? o->get_component<eng::RectTransform>() : nullptr)
      eng::ui::apply_box(*rt, eng::ui::at(eng::Align::top_left, at, size));
  };
  auto* panel_rt = distancePanel->get_component<eng::RectTransform>();
  const float width = panel_rt ? panel_rt->size().x : 0;
  size_t shown = 0;
  for (size_t i = 0; i < row_racers_.size(); ++i) {
    const BikerDetails* r = row_racers_[i];
    eng::Text* t = r ? r->distanceTxt : nullptr;
    // A skipped racer does not advance shown, so the list has no gaps: if only rows 0 and 2 have
    // text, they take slots 0 and 1. Icons go by slot as well, not by board row.
    if (!t || t->text.empty()) continue;
    const float top = distancePadding + static_cast<float>(shown) * distanceRowPitch;
    place(t->game_object(), {kNameLeft, -top}, {width - kNameLeft - kNameRight, distanceRowPitch});
    t->color = r == player ? kPlayerDistanceText : kOtherRowText;
    t->alignment = eng::Align::left;
    t->shrink_to_fit = true;
    t->min_font_size = kMinNameSize;
    if (shown < distanceIcons.size() && distanceIcons[shown]) {
      eng::Image* icon = distanceIcons[shown];
      icon->sprite = r->icon;
      if (!icon->game_object()->active_self()) icon->game_object()->set_active(true);
    }
    ++shown;
  }
  for (size_t i = shown; i < distanceIcons.size(); ++i)
    if (distanceIcons[i] && distanceIcons[i]->game_object()->active_self())
      distanceIcons[i]->game_object()->set_active(false);
  // Before the first ranking pass nothing has a text yet: no empty panel.
  const bool any = shown > 0;
  if (distancePanel->active_self() != any) distancePanel->set_active(any);
  if (panel_rt && any) {
    // Sizes are compared before subtracting because the unsigned difference would wrap when more
    // racers are shown than the board has rows. With 6 board rows and 4 racers shown, the panel
    // moves up by two row pitches.
    const float empty_rows =
        static_cast<float>(txtRanks.size() > shown ? txtRanks.size() - shown : 0);
    const float h = 2 * distancePadding + static_cast<float>(shown) * distanceRowPitch;
    eng::ui::apply_box(
        *panel_rt, eng::ui::at(eng::Align::top_left, {0, empty_rows * boardRowPitch}, {width, h}));
  }
}
