#pragma once
// ShareApp: the share request of the share button. A desktop has no share sheet, so the
// subject and the text go to the clipboard and a toast says so for a moment.
#include <engine/component.h>

#include <string>

namespace eng {
class GameObject;
class Text;
}  // namespace eng

class ShareApp : public eng::Component {
 public:
  /// Real seconds the toast stays.
  static constexpr float kToastSeconds = 2.5f;

  std::string subject;
  std::string body;
  /// The toast and its text (set by the builder).
  eng::GameObject* toast = nullptr;
  eng::Text* toastText = nullptr;

  /// Bound to the share button.
  void shareText();
  /// Hides the toast when its time is up (real time).
  void on_update() override;

 private:
  float toast_left_ = 0;
};
