#pragma once
// The race's screens over the race UI, built inside the race scene build on a canvas of their
// own ("RacePagesCanvas", drawn over the race UI canvas and the touch controls): the pause
// panel, the results page, the first-race reward page and the three loading views. Each is
// built hidden and named after the GameManager field that holds it: the race scene's named
// placeholders are taken over (moved onto the canvas and filled), missing ones are made.
//
//   PausePannel       dimmer, card with "PAUSED", resumeBtn, restartBtn, pauseHomeBtn
//   homeLoading       loading view for the way to the menu (animated)
//   loading           animated loading view (high-end devices)
//   staticLoading     still loading view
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

/// Fills `page` as the pause panel; its buttons call Resume, Reset and Pause_Home.
void build_pause_panel(eng::GameObject* page);
/// Fills `view` as a full-screen loading view; `animated` adds a spinner turning on real time.
void build_loading_view(eng::GameObject* view, bool animated);
/// Every page on a new canvas, in draw order (loading views over the pages), set into
/// GameManager's page fields.
RacePages build_race_pages(GameManager& gm);
