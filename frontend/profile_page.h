#pragma once
// The player profile page's builder: the avatar grid, the large preview, the name field and
// Continue, wired to AvatarSelection (which sits on its own object beside the page, so it
// lives while the page is hidden), and the profile badge on the main menu that opens the
// page again later.
#include <engine/object.h>

namespace profile_page {

/// Fills the profile page `page` (a child of the menu's canvas). Call inside the menu
/// scene's build.
void build(eng::GameObject* page);

/// Hands the opponent search page's player picture to the profile, once both pages exist
/// under the canvas that holds `any_page` (either builder calls it; the second one links).
void link_search_picture(eng::GameObject* any_page);

}  // namespace profile_page
