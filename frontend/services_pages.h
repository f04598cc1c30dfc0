#pragma once
// The menu's games-service, rating and sharing pop-ups: the achievements page, the best-times
// page, the five-star rating pop-up and the share pop-up, with the games-service controller
// and three round buttons on the main menu (share, achievements, best times; the Rate button
// opens the rating pop-up).
namespace eng {
class GameObject;
}
class Menu;

/// Builds them under `canvas`; the buttons go on `menu.MainMenu`.
void build_services_pages(eng::GameObject* canvas, Menu& menu);
/// Escape / B: closes whichever of these pop-ups is open; false when none was.
bool close_services_popup();
