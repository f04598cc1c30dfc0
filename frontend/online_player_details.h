#pragma once
// OnlinePlayerDetails: one opponent slot of the opponent search page. The first time it is
// shown it "connects" after a random 2 to 7 s: the spinner stops and a random picture (from
// the picture folder "new") and a random name (from the names text "ainames") appear. The
// drawn `name` becomes a computer rider's name in the race, read after the menu scene is
// gone.
//
// Names and pictures are drawn different from those of the other slots and from the
// player's name while the lists allow. A missing or empty names text or picture folder falls
// back to built-in ones, so a slot never ends up without a name or a picture.
#include <engine/component.h>
#include <engine/object.h>
#include <engine/ui_image.h>

#include <optional>
#include <string>
#include <vector>

namespace eng {
class Image;
}

class OnlinePlayerDetails : public eng::Component {
 public:
  /// The opponent's name once drawn; becomes a computer rider's name in the race.
  std::string name;

  // --- scene-set ---
  eng::Image* profilePic = nullptr;
  eng::GameObject* loadingImg = nullptr;
  eng::GameObject* connectingTxt = nullptr;
  eng::GameObject* nameTxt = nullptr;
  /// The resource name of the names text.
  std::string resourcesNameTxtFile = "ainames";

  /// The slot's spinner turns.
  bool rotate = false;
  /// The picture set, loaded from the folder "new".
  std::vector<eng::Sprite> profilePicArray;
  std::vector<eng::Sprite> profilePicList;
  /// The names text and the names read from it, one per line.
  std::optional<std::string> opponentNames;
  std::vector<std::string> opponentNamesList;
  /// The slot has connected.
  bool isConnected = false;
  /// Game seconds between dot steps.
  float delayToDots = 0.3f;

  /// LoadAllInitially.
  void on_start() override;
  /// Shown again after the search was left before this slot connected: it starts
  /// connecting anew (its sequences ended when it was hidden). A connected slot keeps its
  /// rider.
  void on_enable() override;
  /// Turns the spinner while `rotate` is set.
  void on_update() override;

  /// The slot's start: spinner on, a delay of 2 to 7 s drawn, dots running.
  void LoadAllInitially();
  /// Waits `delay` game seconds, then shows the picture and draws picture and name.
  eng::Sequence LoadLoadingImg(float delay);
  /// The slot's dot texts until it has connected (the argument is not used).
  eng::Sequence ConnectingEffect(float delay);
  /// Draws the picture; the slot is connected.
  void GenerateRandomProfilePics();
  /// Draws the name.
  void GenerateRandomProfileNames();

 private:
  bool started_ = false;  // on_start has run
  /// Appends the names of `text` (one per line, blank lines skipped) that are not read yet.
  void read_names(const std::string& text);
};
