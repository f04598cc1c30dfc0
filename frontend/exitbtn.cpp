/*
 * Shows or hides the assigned panel; without one, both calls do nothing.
 */
#include "frontend/exitbtn.h"

void Exitbtn::exitopen() {
  if (exitPannel) exitPannel->set_active(true);
}

void Exitbtn::exitclose() {
  if (exitPannel) exitPannel->set_active(false);
}
