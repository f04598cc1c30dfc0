#pragma once
// LiveScript: keeps its object alive across scene loads (marked before its first frame).
#include <engine/component.h>

class LiveScript : public eng::Component {
 public:
  void on_start() override;
};
