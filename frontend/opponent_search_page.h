#pragma once
// The opponent search page's builder: the player's card with its spinner, the "VS" badge, the
// panel of five opponent slots and the row of seats for the race size, wired to
// Multiplayerpage, OnlinePlayerDetails and SlotsHolder.
#include <engine/object.h>

namespace opponent_search_page {

/// Fills the opponent search page `page` (a child of the level page). Call inside the menu
/// scene's build; the page is left hidden.
void build(eng::GameObject* page);

}  // namespace opponent_search_page
