#pragma once
// CrossFade: a hint that fades in, and with `loop` keeps fading out and in again. Each time
// it is enabled its text (or, without a text, its image) turns transparent at once and
// "FadeIn" is called `delayTime` game seconds later. FadeIn brings the alpha to 1 over
// `duration` real seconds and, with `loop`, calls "FadeOut" `waitTime` seconds later, which
// brings it to 0 and calls FadeIn again `duration` seconds later: with the initial values one
// cycle is 1.5 s (0.5 s fading in, 0.5 s shown, 0.5 s fading out). The timed calls follow the
// game's time scale; the fades themselves run in real time. Disabling it ends the pending
// calls and brings the alpha back to 1.
#include <engine/component.h>
#include <engine/tween.h>

namespace eng {
class Image;
class Text;
}  // namespace eng

class CrossFade : public eng::Component {
 public:
  float duration = 0.5f;   ///< seconds of one fade (real time)
  float delayTime = 0.5f;  ///< game seconds from the enable to the first fade-in
  float waitTime = 1;      ///< game seconds from a fade-in's start to the fade-out (loop)
  bool loop = false;
  eng::Image* thisImg = nullptr;  ///< found on the object when created
  eng::Text* thisText = nullptr;  ///< found on the object when created; wins over the image

  void FadeIn();
  void FadeOut();
  /// The faded graphic's alpha now (1 without one).
  float alpha() const;

  void on_create() override;
  void on_enable() override;
  void on_disable() override;

 private:
  void set_alpha(float a);
  void fade_to(float a);
  eng::TweenId fade_ = 0;
};
