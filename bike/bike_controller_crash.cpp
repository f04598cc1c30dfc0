#include "bike/bike_controller.h"

// The crash sequence (break apart, wreck push, resetting image, reset) and the hazard hold.
// The sequence itself comes with the hazard handler; until then its operations do nothing
// but keep their documented flags.

void BikeController::DestroyBikeOnce() {}

void BikeController::RemoveBlastEff() { blastEff = false; }

void BikeController::EnableResettingImg() {}

void BikeController::ResetBike() { isDestroy = false; }

void BikeController::DestroyOnce() { isDestroy = true; }

void BikeController::DestroyBike() {}

// Every frame while `blastEff` is raised the loose pieces are pushed.
void BikeController::crash_frame() {}

// After every frame: while a hazard handler's `BikeDestroy` is raised, every bike is held at
// full reverse throttle (-2). Wired to DestroyPlayer's class-wide Instance once it exists.
void BikeController::hazard_hold() {}
