#pragma once
// ObjectiveText: types a text onto the screen letter by letter, one letter per `letterPause`
// seconds of real time (so it also types while the game is paused).
#include <engine/component.h>
#include <engine/sequence.h>

#include <string>

namespace eng {
class Text;
}

class ObjectiveText : public eng::Component {
 public:
  eng::Text* textComp = nullptr;  ///< the text being typed into
  std::string message;            ///< the full text to type
  eng::Text* objText = nullptr;   ///< scene-set: the text object whose text is the message
  float letterPause = 0.05f;      ///< scene-set: real seconds after each letter
  int k = 0;                      ///< letters typed so far

  /// Types the message again, appended to what is shown (bound to a scene event).
  void ShowObjective();
  /// The typing sequence: each letter at once, then a pause of `letterPause`.
  eng::Sequence TypeText();
  /// Does nothing.
  void DisableInstrution();

  void on_start() override;
};
