/*
 * Turns the sign of each frame's axis reading into a pair of opposite flags, which hold the last
 * direction while it reads 0.
 */
#include "frontend/inputcheck.h"

#include <engine/input.h>

void inputcheck::on_create() { instance = this; }

void inputcheck::on_update() {
  if (eng::Input* in = eng::Input::get()) take_axis(in->get_axis("Mouse X"));
}

void inputcheck::take_axis(float value) {
  if (value > 0) {
    right = true;
    left = false;
  } else if (value < 0) {
    right = false;
    left = true;
  }
}
