#pragma once
// The menu pages built by the garage, profile and opponent-search screens. The menu scene
// makes each page object (named as the menu controller names it, hidden) and hands it to its
// builder here, which fills it with that screen's elements and components.
//
// The defaults in menu_pages.cpp leave the pages empty. The screen that owns a page replaces
// its default there with the real builder and turns its switch below on; the switches are
// the single point where the menu's page flow changes.
#include <engine/object.h>

namespace menu_pages {

/// Garage built: the race-size buttons open the garage and the level page's back button
/// returns to it. Off: the race-size buttons go straight to the level page and its back
/// button returns to the race-size page.
inline constexpr bool kGaragePageReady = true;
/// Profile built: a menu whose profile was never confirmed opens on the profile page. Off:
/// the menu always opens on the main menu.
inline constexpr bool kProfilePageReady = true;
/// Opponent search built: Play on the level page opens the search page, which asks the level
/// page to load the race. Off: Play fills the opponents with names from the names list and
/// asks for the race itself.
inline constexpr bool kOpponentSearchReady = true;

/// Fills the garage page `page` ("BikeSelection"); `showroom` is "All_Bikes", the world
/// object for the showroom bikes, and `garage_cam` the garage camera ("garrageCam").
void build_garage_page(eng::GameObject* page, eng::GameObject* showroom,
                       eng::GameObject* garage_cam);
/// Fills the profile page `page` ("avatarSelectionPage").
void build_profile_page(eng::GameObject* page);
/// Fills the opponent search page `page` ("multiPlayerConnectingPage", a child of the level
/// page).
void build_opponent_search_page(eng::GameObject* page);

}  // namespace menu_pages
