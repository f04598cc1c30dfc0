#pragma once
// The showroom page (Upgrade) and its world: the page over the garage, its controls bound to
// Upgrade, the hand pointer, the SHOWROOM button on the garage page that opens it, and the
// side-on stage with its thirty vehicles, fitted to the screen's shape by a UIResolutionSet.
#include <engine/object.h>

class Menu;

namespace upgrade_page {

/// Builds the page under `canvas` (after the garage page, so it draws over it) and the
/// showroom's world; adds the button that opens it to the garage page. Returns the page.
eng::GameObject* build(eng::GameObject* canvas, Menu& menu);

}  // namespace upgrade_page
