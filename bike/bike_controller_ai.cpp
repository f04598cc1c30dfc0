#include "bike/bike_controller.h"
#include "bike/stunt_controller.h"
#include "engine/sequence.h"

// The computer rider's branch of the physics step.

void BikeController::ai_step() {
  // The computer rider's throttle ramp, stuck recovery and air steering come here.
}

eng::Sequence BikeController::UnFreezAi(float delay) {
  co_await eng::wait(delay);
  aiStruckedCount = 0;
  isAiStrucked = false;
}

void BikeController::PerFormAiStunts() {
  if (stuntController) stuntController->PerformRandomStunt();
}
