#pragma once
// RectMask: cuts what its element's children draw to the element's rect (scroll view
// viewports, clipped panels), and stops taps outside it from reaching them.
#include "engine/component.h"

namespace eng {

class RectMask : public Component {};

}  // namespace eng
