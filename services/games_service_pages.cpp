/*
 * Redraws the achievement cards and the best-times grid from the local games service whenever a
 * page is enabled. Nothing is cached here, so a result stored while a page is open appears only
 * when it is next enabled. Closing deactivates the page's object, which lets the next activation
 * redraw it.
 */
#include "services/games_service_pages.h"

#include <engine/object.h>
#include <engine/ui_image.h>
#include <engine/ui_text.h>

#include <string>

#include "services/local_games_service.h"

namespace {
const eng::Color kLitPlate = eng::Color::hex(0x3b2f12);
const eng::Color kDarkPlate = eng::Color::hex(0x1d2330);
const eng::Color kGold = eng::Color::hex(0xffc93c);
const eng::Color kGrey = eng::Color::hex(0x5d6675);
}  // namespace

void AchievementsPage::on_enable() {
  int count = 0;
  for (int i = 0; i < GamesServiceIds::kAchievements; ++i) {
    const bool lit = local_games_service::unlocked(i);
    count += lit ? 1 : 0;
    // Each part of a card may be null and is then skipped, but the achievement still counts in the
    // summary.
    Card& c = cards[i];
    if (c.plate) c.plate->color = lit ? kLitPlate : kDarkPlate;
    if (c.trophy) c.trophy->color = lit ? kGold : kGrey;
    if (c.title) {
      c.title->text = std::string(GamesServiceIds::titles[i]);
      c.title->color = lit ? eng::Color::hex(0xffffff) : kGrey;
    }
    if (c.hint)
      c.hint->text = (lit ? "Won level " : "Win level ") +
                     std::to_string(GamesServiceIds::UnlockAchievementsInLvls[i]);
    if (c.lock) c.lock->set_active(!lit);
  }
  if (summary) summary->text = std::to_string(count) + " / 10 UNLOCKED";
}

void AchievementsPage::Close() { game_object()->set_active(false); }

void BestTimesPage::on_enable() {
  for (int size = 0; size < 3; ++size)
    for (int level = 1; level <= kLevels; ++level) {
      // Levels run from 1 to 15 and the columns from 0, so level 15 sits at index 14; the store is
      // asked with the level itself.
      eng::Text* t = times[size][level - 1];
      if (!t) continue;
      auto best = local_games_service::best_time(size, level);
      t->text = best ? local_games_service::format_time(*best) : "-";
      t->color = best ? eng::Color::hex(0xffffff) : kGrey;
    }
}

void BestTimesPage::Close() { game_object()->set_active(false); }
