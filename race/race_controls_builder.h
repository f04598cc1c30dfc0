#pragma once
// The in-race controls on the race screen, built inside the race scene build once the race
// screen exists: the top bar's pause and camera buttons, the boost button over its meter, and
// the stunt and skip buttons' operations. The race screen builds their named parts hidden;
// this fills and shows them. Build it after the intro video.
//
//   topBarUI      pauseBtn (Pausefunc), camBtn (CamChange)
//   boostBtn      held: SpeedBooster, released: SpeedNormal; the meter boosterSlider below it
//   boostEffect1  speed streaks over the race screen, boostEffect2 a glow round the boost
//                 button (hidden; the boost meter shows them while boosting)
//   stuntBtn      PerformStunts (shown by the bike while it may stunt)
//   skipBtn       SkipCutscene (shown by the intro video; moved onto the video's canvas)
class GameManager;
struct RaceHud;

/// Wires and shows the in-race controls of `hud`, and gives GameManager the boost effects.
void build_race_controls(GameManager& gm, const RaceHud& hud);
