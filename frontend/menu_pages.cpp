#include "frontend/menu_pages.h"

// Empty pages until their screens land (see the switches in menu_pages.h).

namespace menu_pages {

void build_garage_page(eng::GameObject* /*page*/, eng::GameObject* /*showroom*/,
                       eng::GameObject* /*garage_cam*/) {}

void build_profile_page(eng::GameObject* /*page*/) {}

void build_opponent_search_page(eng::GameObject* /*page*/) {}

}  // namespace menu_pages
