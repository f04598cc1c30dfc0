/*
 * Builds four pop-ups under the canvas, gives each page component pointers to the widgets it works
 * with, and adds three buttons to the main menu. The achievements and best-times pages are
 * returned to build_services_pages, which stores them in the controller, while the rating and
 * share pages are reached through their static instances. close_services_popup follows the same
 * two routes to find an open page. Click handlers refer directly to the components, so those must
 * live as long as the buttons.
 */
#include "frontend/services_pages.h"

#include <engine/object.h>
#include <engine/ui_builders.h>
#include <engine/ui_image.h>
#include <engine/ui_text.h>

#include <string>

#include "frontend/menu.h"
#include "frontend/store_links.h"
#include "services/games_service_ids.h"
#include "services/games_service_pages.h"
#include "services/play_services_controller.h"
#include "services/rate_page.h"
#include "services/share_app.h"
#include "services/share_page.h"
#include "ui/house_ad_art.h"
#include "ui/menu_art.h"
#include "ui/menu_widgets.h"

namespace {

using eng::Align;
using eng::Color;
using eng::GameObject;
using eng::ui::ButtonStyle;
namespace ui = eng::ui;

const Color kGold = Color::hex(0xffc93c);

// A pop-up's close button, top right of its card.
GameObject* close_button(GameObject* card, const std::string& name, std::function<void()> fn) {
  // The button is returned because the share page keeps it as CloseBtn; the other callers ignore
  // it.
  return menu_widgets::round_button(card, name, menu_art::close_icon(),
                                    ui::at(Align::top_right, {-18, -18}, {64, 64}),
                                    ButtonStyle::danger, std::move(fn));
}

// Creates the controller on its own object and copies the constant id tables into it. The returned
// reference is good for as long as that object lives.
PlayServicesController& build_controller(GameObject* canvas) {
  GameObject* o = GameObject::create("PlayServicesController", canvas);
  auto& c = o->add_component<PlayServicesController>();
  c.UnlockAchievementsInLvls.assign(GamesServiceIds::UnlockAchievementsInLvls.begin(),
                                    GamesServiceIds::UnlockAchievementsInLvls.end());
  // The bound is the size of the component's array, so GamesServiceIds::achievements needs at
  // least as many entries.
  for (size_t i = 0; i < c.AchievementIds.size(); ++i)
    c.AchievementIds[i] = std::string(GamesServiceIds::achievements[i]);
  return c;
}

// Builds one plate per achievement and stores its parts in p.cards, which is indexed without a
// check and so needs room for kAchievements entries. Summary, titles and hints start empty; the
// component holds the pointers through which they can be filled.
GameObject* build_achievements(GameObject* canvas) {
  GameObject* page = ui::make_overlay(canvas, "AchievementsPage");
  auto& p = page->add_component<AchievementsPage>();
  GameObject* card = menu_widgets::dialog(page, "AchievementsDialog", "ACHIEVEMENTS", {1120, 620});
  p.summary = ui::text_of(ui::make_text(card, "AchievementsSummary", "", 24,
                                        ui::at(Align::top, {0, -56}, {600, 32}), kGold,
                                        Align::center, true));
  const eng::Vec2 size{190, 220};
  for (int i = 0; i < GamesServiceIds::kAchievements; ++i) {
    const int row = i / 5, col = i % 5;
    const std::string n = "Achievement" + std::to_string(i + 1);
    // Columns are 208 apart around the middle one and rows 238 apart, which leaves 18 between
    // plates of 190 by 220. For i = 7, row 1 and column 2 give (0, -168).
    GameObject* plate =
        ui::make_panel(card, n, ui::centered(size, {(col - 2) * 208.0f, 70 - row * 238.0f}),
                       Color::hex(0x1d2330), 18, false);
    ui::image_of(plate)->border_width = 2;
    ui::image_of(plate)->border_color = Color::hex(0xffffff, 0.12f);
    AchievementsPage::Card& c = p.cards[i];
    c.plate = ui::image_of(plate);
    c.trophy = ui::image_of(ui::make_sprite(
        plate, n + "Trophy", ui::at(Align::top, {0, -18}, {96, 96}), house_ad_art::trophy_icon()));
    GameObject* title =
        ui::make_text(plate, n + "Title", "", 22, ui::at(Align::bottom, {0, 56}, {176, 30}),
                      ui::theme().text, Align::center, true);
    ui::text_of(title)->shrink_to_fit = true;
    c.title = ui::text_of(title);
    c.hint = ui::text_of(ui::make_text(plate, n + "Hint", "", 18,
                                       ui::at(Align::bottom, {0, 22}, {176, 26}),
                                       ui::theme().text_dim, Align::center, false));
    // This field takes the object itself, where the card's other fields take an Image or Text, so
    // the lock can be switched on and off as a whole.
    c.lock = ui::make_sprite(plate, n + "Lock", ui::at(Align::top_right, {-8, -8}, {40, 40}),
                             menu_art::lock_icon());
  }
  // Capturing p by reference binds to the component it refers to, not to the local name, so the
  // handler still works after this function returns.
  close_button(card, "AchievementsCloseBtn", [&p] { p.Close(); });
  page->set_active(false);
  return page;
}

// Builds a table with a level column and three columns of times, and keeps the Text of each time
// cell so the component can write to it. Cells show a dash until then.
GameObject* build_best_times(GameObject* canvas) {
  GameObject* page = ui::make_overlay(canvas, "BestTimesPage");
  auto& p = page->add_component<BestTimesPage>();
  GameObject* card = menu_widgets::dialog(page, "BestTimesDialog", "BEST TIMES", {860, 660});
  const float top = 226, step = 29;
  const float cols[] = {-300, -90, 110, 300};
  const char* heads[] = {"LEVEL", "2 RACERS", "4 RACERS", "6 RACERS"};
  for (int c = 0; c < 4; ++c)
    ui::make_text(card, std::string("BestTimesHead") + std::to_string(c), heads[c], 22,
                  ui::centered({180, 30}, {cols[c], top}), kGold, Align::center, true);
  for (int level = 1; level <= BestTimesPage::kLevels; ++level) {
    // The extra 8 sets the rows off from the headings: level 1 sits at 226 - 8 - 29 = 189, level 2
    // at 160.
    const float y = top - 8 - level * step;
    // Odd levels get a faint stripe as tall as the row, so stripes and gaps alternate.
    if (level % 2)
      ui::make_image(card, "BestTimesRow" + std::to_string(level),
                     ui::centered({780, step}, {0, y}), Color::hex(0xffffff, 0.05f));
    ui::make_text(card, "BestTimesLevel" + std::to_string(level), std::to_string(level), 20,
                  ui::centered({180, step}, {cols[0], y}), ui::theme().text_dim, Align::center,
                  true);
    // Column 0 holds the level number, so times are shifted by one. Level 3 with four racers is
    // times[1][2], drawn at x = 110.
    for (int size = 0; size < 3; ++size)
      p.times[size][level - 1] = ui::text_of(ui::make_text(
          card, "BestTime" + std::to_string(size) + "_" + std::to_string(level), "-", 20,
          ui::centered({180, step}, {cols[size + 1], y}), ui::theme().text, Align::center, false));
  }
  close_button(card, "BestTimesCloseBtn", [&p] { p.Close(); });
  page->set_active(false);
  return page;
}

// Builds the five stars and the two action buttons of the rating card. Each star is a grey button
// with a gold copy on it, and FillStars keeps the copies in order, so index 0 belongs to star 1.
void build_rate_page(GameObject* canvas) {
  GameObject* page = ui::make_overlay(canvas, "RatePage");
  auto& r = page->add_component<RatePage>();
  r.storeUrl = StoreLinks::get().rateUs;
  GameObject* card = menu_widgets::dialog(page, "RatePopUp", "RATE DIRTLINE", {680, 430});
  r.PopUp = card;
  GameObject* desc = ui::make_text(card, "RateDesc", "Enjoying the ride? Tell us with a few stars.",
                                   28, ui::at(Align::top, {0, -70}, {600, 40}), ui::theme().text,
                                   Align::center, false);
  r.Desc = ui::text_of(desc);
  for (int i = 0; i < 5; ++i) {
    // A fresh constant per pass, captured by value, so each star reports its own number from 1 to
    // 5.
    const int count = i + 1;
    RatePage* rp = &r;
    GameObject* star =
        ui::make_icon_button(card, "Star" + std::to_string(count), menu_art::star_icon(),
                             ui::centered({96, 96}, {(i - 2) * 106.0f, 20}), ButtonStyle::ghost,
                             [rp, count] { rp->StarClick(count); });
    // The grey tint is applied only if the button has a child named "Icon".
    if (GameObject* icon = star->child("Icon")) ui::image_of(icon)->color = Color::hex(0x4a5468);
    GameObject* fill = ui::make_sprite(star, "FillStar" + std::to_string(count), ui::fill(10),
                                       menu_art::star_icon());
    ui::image_of(fill)->color = kGold;
    r.FillStars.push_back(fill);
  }
  // This button and the next take the same box at the bottom of the card, so which of them is
  // active decides what a click there does.
  r.RateBtn = menu_widgets::big_button(card, "RateBtn", "RATE US", menu_art::star_icon(),
                                       ui::at(Align::bottom, {0, 34}, {300, 84}),
                                       ButtonStyle::success, [&r] { r.RateClick(); });
  r.ThankYouBtn = menu_widgets::big_button(card, "ThankYouBtn", "THANK YOU", menu_art::check_icon(),
                                           ui::at(Align::bottom, {0, 34}, {300, 84}),
                                           ButtonStyle::primary, [&r] { r.ThankYouClick(); });
  close_button(card, "RateCloseBtn", [&r] { r.Close(); });
}

// ShareApp is created before the pop-up because the share button's handler keeps a pointer to it.
void build_share_page(GameObject* canvas) {
  // The share request and its toast live outside the pop-up, which closes on sharing.
  GameObject* app_obj = GameObject::create("ShareApp", canvas);
  auto& app = app_obj->add_component<ShareApp>();
  app.subject = "Dirtline";
  app.body = StoreLinks::get().shareText;
  GameObject* toast =
      ui::make_panel(canvas, "ShareToast", ui::at(Align::bottom, {0, 150}, {520, 64}),
                     Color::hex(0x101722, 0.94f), 32, true);
  ui::image_of(toast)->border_width = 2;
  ui::image_of(toast)->border_color = kGold.with_alpha(0.7f);
  app.toastText = ui::text_of(ui::make_text(toast, "ShareToastText", "", 26, ui::fill(),
                                            ui::theme().text, Align::center, true));
  app.toast = toast;
  // The text is a child of the toast, so switching the panel off hides both.
  toast->set_active(false);

  GameObject* page = ui::make_overlay(canvas, "SharePage");
  auto& sp = page->add_component<SharePage>();
  GameObject* card = menu_widgets::dialog(page, "SharePopUp", "SHARE", {640, 380});
  sp.PopUp = card;
  ui::make_sprite(card, "ShareArt", ui::at(Align::top, {0, -66}, {110, 110}),
                  house_ad_art::share_icon());
  sp.Desc = ui::text_of(ui::make_text(card, "ShareDesc", "Race your friends: send them Dirtline!",
                                      28, ui::at(Align::center, {0, -20}, {580, 40}),
                                      ui::theme().text, Align::center, false));
  ShareApp* ap = &app;
  menu_widgets::big_button(card, "ShareBtn", "SHARE", house_ad_art::share_icon(),
                           ui::at(Align::bottom, {0, 34}, {280, 84}), ButtonStyle::success,
                           [ap, &sp] {
                             // The request goes out first, and only then is the page told of the
                             // click.
                             ap->shareText();
                             sp.ShareClick();
                           });
  sp.CloseBtn = close_button(card, "ShareCloseBtn", [&sp] { sp.Close(); });
}

}  // namespace

// The controller comes first because it receives the two pages built next. Without a main menu the
// pop-ups still exist, and only the buttons are skipped.
void build_services_pages(GameObject* canvas, Menu& menu) {
  PlayServicesController& games = build_controller(canvas);
  games.achievementsPage = build_achievements(canvas);
  games.leaderboardPage = build_best_times(canvas);
  build_rate_page(canvas);
  build_share_page(canvas);
  if (!menu.MainMenu) return;
  // Three round buttons down the main menu's right edge.
  struct Entry {
    const char* name;
    eng::Sprite icon;
    const char* caption;
    std::function<void()> fn;
  };
  // The handlers copy this pointer, which stays good for as long as the controller's object does.
  PlayServicesController* g = &games;
  const Entry column[] = {
      {"ShareButton", house_ad_art::share_icon(), "SHARE",
       [] {
         // The page is looked up at click time, so the button does nothing while no share page is
         // live.
         if (SharePage::instance) SharePage::instance->Open();
       }},
      {"AchievementsButton", house_ad_art::trophy_icon(), "AWARDS", [g] { g->ShowAchievements(); }},
      {"BestTimesButton", house_ad_art::stopwatch_icon(), "TIMES", [g] { g->ShowLeaderBoards(); }},
  };
  // The buttons sit at y = 150, 22 and -106. A step of 128 with a height of 78 leaves 50 between
  // them for the captions.
  for (int i = 0; i < 3; ++i)
    menu_widgets::round_button(menu.MainMenu, column[i].name, column[i].icon,
                               ui::at(Align::right, {-34, 150 - i * 128.0f}, {78, 78}),
                               ButtonStyle::dark, column[i].fn, column[i].caption);
}

// Tries rating, share, achievements and best times in that order and closes at most one per call,
// so with two open a second call is needed for the other.
bool close_services_popup() {
  // Tests the object's own active flag and treats a null component or object as closed.
  auto open = [](eng::Component* c) {
    return c && c->game_object() && c->game_object()->active_self();
  };
  if (RatePage::instance && open(RatePage::instance.get())) {
    RatePage::instance->Close();
    return true;
  }
  if (SharePage::instance && open(SharePage::instance.get())) {
    SharePage::instance->Close();
    return true;
  }
  if (PlayServicesController::instance) {
    for (eng::GameObject* page : {PlayServicesController::instance->achievementsPage,
                                  PlayServicesController::instance->leaderboardPage})
      if (page && page->active_self()) {
        // These two pages are switched off directly through the controller's pointers, without
        // going through their Close().
        page->set_active(false);
        return true;
      }
  }
  return false;
}
