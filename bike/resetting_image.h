#pragma once
// ResettingImage: the full-screen "resetting" card the player sees for the last second of a
// crash (GameManager's `resettingImg`, shown and hidden by the bike's crash sequence). A dimmed
// screen, a card with the title and a spinner that keeps turning on real time, so it reads as
// "hold on, putting you back" even in slow motion.
#include <engine/component.h>

namespace eng {
class GameObject;
class Image;
}  // namespace eng

class ResettingImage : public eng::Component {
 public:
  /// The radial fill that turns (scene-set).
  eng::Image* spinner = nullptr;
  /// Turns of the spinner per real second.
  float turns_per_second = 1.4f;

 protected:
  void on_enable() override;
  void on_update() override;

 private:
  float phase_ = 0;
};

/// The texts on the card.
inline constexpr const char* kResettingText = "RESETTING BIKE";
inline constexpr const char* kResettingHint = "back where you fell";

/// Fills the race scene's hidden `resettingImg` holder with the card (its own canvas, drawn over
/// the race screen). The holder stays hidden.
void build_resetting_image(eng::GameObject* holder);
