#pragma once
// RaceHud: the race screen (the canvas "Canvas"), built inside the race scene build:
//
//   RankBoard          rows RankRow0…5 (background), each with txtRanks<i> and RankIcon<i>;
//                      carries the race screen's SlotsHolder (its slots are the rows)
//   RouteMap           the progress bar: Bar_Start, Bar_Finish, Player_Car_Map and the
//                      riders' markers Bar_AI_car_1_0…4 (RouteMap)
//   LevelBadge         "LEVEL" and levelText
//   DistancePanel      DistanceBack: one panel with DistanceIcon0…5, playerDistanceTxt and
//                      distanceTxt0…4, laid out in the board's order by the rank manager
//   Objective          a line typed in at the start (ObjectiveText)
//   raceCountDownPopup raceCountDownTxt (what the start sequence counts down in)
//   helpImg            the help panel and its helpContinueBtn (hidden)
//   SpeedoMeter        the speed dial (SpeedometerDial)
//   FPSCS              the frame counter (hidden unless shown on the command line)
//   topBarUI, stuntBtn, coinScore, boosterSlider, skipBtn — the in-race controls' parts,
//                      named and hidden, filled by the in-race controls
//
// The canvas carries a CanvasGroup, so a full-screen video can cover it.
#include <engine/ui_image.h>

#include <vector>

namespace eng {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace eng

class GameManager;
class RankManager;

struct RaceHud {
  static constexpr int kRows = 6;
  static constexpr int kRiders = 5;
  static constexpr int kSortingOrder = 10;

  eng::GameObject* canvas = nullptr;
  eng::CanvasGroup* group = nullptr;
  std::vector<eng::Text*> txtRanks;
  std::vector<eng::GameObject*> rows;
  std::vector<eng::Text*> distanceTxt;
  eng::Text* playerDistanceTxt = nullptr;
  eng::Text* levelText = nullptr;
  eng::GameObject* raceCountDownPopup = nullptr;
  eng::Text* raceCountDownTxt = nullptr;
  eng::GameObject* helpImg = nullptr;
  eng::GameObject* helpContinueBtn = nullptr;
  eng::GameObject* routeMap = nullptr;
  eng::GameObject* fps = nullptr;
  // The in-race controls' parts (named, hidden).
  eng::GameObject* topBarUI = nullptr;
  eng::Button* stuntBtn = nullptr;
  eng::Text* coinScore = nullptr;
  eng::Image* boosterSlider = nullptr;
  eng::GameObject* skipBtn = nullptr;

  /// Builds the race screen; `show_fps` shows the frame counter.
  static RaceHud build(bool show_fps);
  /// Hands the screen's parts to the race controller (and its buttons to its operations).
  void wire(GameManager& gm) const;

 private:
  void build_rank_board(eng::GameObject* parent);
  void build_route_map(eng::GameObject* parent);
  void build_side_panels(eng::GameObject* parent);
  void build_help(eng::GameObject* parent);
  void build_control_parts(eng::GameObject* parent, bool show_fps);

  RankManager* board_ = nullptr;
};
