#pragma once
// BikerDetails: the racer record on every bike, the player's and each computer rider's. While
// the race runs it adds up the racer's time and measures the straight-line distance (all three
// axes) from the bike to the level's finish point every frame, and shows the name and the
// rounded distance in its distance text. Above the bike an icon pops up for 2 s every 5 to 15 s
// and, 5 s after the start, the name label shows the racer's name.
#include <engine/component.h>
#include <engine/ui_image.h>

#include <string>

namespace eng {
class GameObject;
class Text;
class TextLabel3D;
}  // namespace eng

class BikerDetails : public eng::Component {
 public:
  /// Icon holder's scale while shown and hidden.
  static constexpr float kIconShownScale = 0.3f;
  static constexpr float kIconTweenSeconds = 0.2f;
  static constexpr float kIconShownSeconds = 2.0f;
  static constexpr float kIconHiddenMin = 5.0f, kIconHiddenMax = 15.0f;
  static constexpr float kNameDelay = 5.0f;

  eng::Sprite icon;                       ///< the racer's icon (race setup)
  std::string name;                       ///< the racer's display name (race setup)
  eng::GameObject* iconHolder = nullptr;  ///< holder of the icon above the bike (scene-set)
  float distance = 0;                     ///< world units to the finish point
  eng::Text* distanceTxt = nullptr;       ///< shows name and distance
  bool canShowIcon = false;               ///< set the first time the icon pops up
  eng::TextLabel3D* meshText = nullptr;   ///< name label above the bike (scene-set)
  float currentTime = 0;                  ///< race time, seconds of game time
  bool stopCurrentTime = false;           ///< set at the finish; stops currentTime

  /// Shows `name` on the name label.
  void ShowNamesIcon();
  /// Shrinks the icon away (0.2 s) and schedules it back in 5 to 15 s.
  void TweenIconZero();
  /// Grows the icon in (0.2 s) and schedules it away after 2 s.
  void TweenIconOne();

  /// "name : 57" — the name, " : " and the distance to the nearest whole number.
  static std::string distance_text(const std::string& name, float distance);

  void on_create() override;
  void on_start() override;
  void on_update() override;

 private:
  // The distance text last made, and what it was made from: it is made again only when the
  // whole number or the name changes.
  std::string shown_text_, shown_name_;
  long shown_distance_ = 0;
};
