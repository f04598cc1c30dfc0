#pragma once
// The race's screens over the race UI, built inside the race scene build on a canvas of their
// own ("RacePagesCanvas", drawn over the race UI canvas and the touch controls): the pause
// panel, the results page, the first-race reward page and the three loading views. Each is
// built hidden and named after the GameManager field that holds it; wire_race_pages() hands
// them to the race controller.
//
//   PausePannel       dimmer, card with "PAUSED", resumeBtn, restartBtn, pauseHomeBtn
//   homeLoading       loading view for the way to the menu (animated)
//   loading           animated loading view (high-end devices)
//   staticLoading     still loading view
#include <string_view>

namespace eng {
class GameObject;
}
class GameManager;

struct RacePages {
  eng::GameObject* canvas = nullptr;
  eng::GameObject* PausePannel = nullptr;
  eng::GameObject* raceCompletePage = nullptr;
  eng::GameObject* levelFReward = nullptr;
  eng::GameObject* homeLoading = nullptr;
  eng::GameObject* loading = nullptr;
  eng::GameObject* staticLoading = nullptr;
};

/// Draw order of the pages' canvas (over the race UI).
inline constexpr int kRacePagesSortingOrder = 40;

/// The pause panel (hidden); its buttons call Resume, Reset and Pause_Home.
eng::GameObject* build_pause_panel(eng::GameObject* parent);
/// A full-screen loading view (hidden); `animated` adds a spinner turning on real time.
eng::GameObject* build_loading_view(eng::GameObject* parent, std::string_view name, bool animated);
/// Every page on a new canvas, in draw order (loading views over the pages).
RacePages build_race_pages();
/// Sets GameManager's page fields.
void wire_race_pages(GameManager& gm, const RacePages& pages);
