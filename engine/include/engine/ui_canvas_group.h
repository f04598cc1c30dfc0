#pragma once
// CanvasGroup: fades, locks or lets taps through a whole branch of the UI (page fades,
// pop-ups).
#include "engine/component.h"

namespace eng {

class CanvasGroup : public Component {
 public:
  float alpha = 1;              ///< multiplies every colour below, 0..1
  bool interactable = true;     ///< false: buttons and fields below take no taps
  bool blocks_raycasts = true;  ///< false: taps pass through everything below
};

}  // namespace eng
