#pragma once
// HideWhileShown: hides some other objects while its own object is shown and shows them
// again when it hides. The garage page uses it to take the menu's painted backdrop away, so
// the showroom seen by the garage camera shows through.
#include <engine/component.h>
#include <engine/object.h>

#include <memory>
#include <vector>

class HideWhileShown : public eng::Component {
 public:
  /// The objects to hide (scene-set).
  std::vector<eng::GameObject*> targets;

  void on_create() override;
  void on_enable() override;
  void on_disable() override;

 private:
  // Held weakly: when the scene unloads, a target may be gone before this object.
  std::vector<std::weak_ptr<eng::GameObject>> held_;
};
