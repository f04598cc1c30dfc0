#pragma once
// SpeedoMeter: takes one speed sample of its object. Before its first frame it notes where
// the object is, waits for the next physics step and stores the distance moved divided by
// the physics step time, rounded to a whole number (units per second). The sample is taken
// once; nothing in the game reads it.
#include <engine/component.h>
#include <engine/sequence.h>

class SpeedoMeter : public eng::Component {
 public:
  /// Units per second over one physics step, whole number.
  float speed = 0;

  void on_start() override;

 private:
  eng::Sequence sample();
};
