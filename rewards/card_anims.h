#pragma once
// The card lottery's two card animations, each driving the scale of every card while it is
// enabled: CardIdleAnim breathes slowly while the cards wait, CardShuffleScale pulses them
// quickly while they shuffle. Disabling either puts the cards back at scale 1.
#include <engine/component.h>
#include <engine/object.h>

#include <vector>

class CardScaleAnim : public eng::Component {
 public:
  std::vector<eng::GameObject*> cards;
  float amount = 0.04f;     ///< scale swing either side of 1
  float rate = 1.2f;        ///< swings per second
  float phase_step = 0.6f;  ///< radians between neighbouring cards

  void on_enable() override;
  void on_update() override;
  void on_disable() override;

 private:
  float t_ = 0;
};
