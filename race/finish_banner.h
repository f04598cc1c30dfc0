#pragma once
// FinishBanner: the first finish camera's framing — black bars slide in at the top and bottom
// of the screen and a "FINISH!" title with the player's place drops in, while the race camera
// flies to the finish view. It sits on `finalCam1` (a canvas) and plays each time it is shown,
// on real time.
#include <engine/component.h>

#include <string>

namespace eng {
class GameObject;
class Text;
}  // namespace eng

class FinishBanner : public eng::Component {
 public:
  eng::GameObject* topBar = nullptr;
  eng::GameObject* bottomBar = nullptr;
  eng::GameObject* title = nullptr;  ///< "FINISH!" and the place below it
  eng::Text* placeText = nullptr;
  float barHeight = 84;  ///< canvas units
  float slideSeconds = 0.35f;

  /// "1ST PLACE", "2ND PLACE", "3RD PLACE", "4TH PLACE" … ("" for 0).
  static std::string place_text(int position);

  void on_enable() override;
  void on_update() override;

 private:
  void pose(float t);
  float clock_ = 0;
};
