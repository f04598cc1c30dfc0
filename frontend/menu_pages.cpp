/*
 * Passes each page object straight to the builder of the screen that fills it, so callers need
 * only this interface and not the three screens' own headers.
 */
#include "frontend/menu_pages.h"

#include "frontend/garage_page.h"
#include "frontend/opponent_search_page.h"
#include "frontend/profile_page.h"

namespace menu_pages {

void build_garage_page(eng::GameObject* page, eng::GameObject* showroom,
                       eng::GameObject* garage_cam) {
  garage_page::build(page, showroom, garage_cam);
}

void build_profile_page(eng::GameObject* page) { profile_page::build(page); }

void build_opponent_search_page(eng::GameObject* page) { opponent_search_page::build(page); }

}  // namespace menu_pages
