#pragma once
// Exitbtn: opens and closes an exit panel of its own (bound to buttons in the scene).
#include <engine/component.h>
#include <engine/object.h>

class Exitbtn : public eng::Component {
 public:
  /// The panel (scene-set).
  eng::GameObject* exitPannel = nullptr;

  /// Shows `exitPannel`.
  void exitopen();
  /// Hides `exitPannel`.
  void exitclose();
};
