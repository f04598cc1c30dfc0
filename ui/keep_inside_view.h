#pragma once
// KeepInsideView: a scroll view's mask cuts shapes at its edges, but a painted picture or a
// text line cannot be cut and would draw past them. This fades every picture and text below
// the view's content out as it crosses the view's edge (gone once a fifth of it is out), so
// nothing spills past the panel while the frames slide under its edge.
#include <engine/component.h>
#include <engine/object.h>

#include <vector>

namespace eng {
class CanvasGroup;
}

class KeepInsideView : public eng::Component {
 public:
  /// The content whose pictures and texts are kept inside this object's rect (scene-set).
  eng::GameObject* content = nullptr;
  /// Share of an element's width that may cross the edge before it is gone.
  float fade_share = 0.2f;

  /// Finds the pictures and texts below `content` (each gets a CanvasGroup to fade).
  void on_start() override;
  /// Fades them by how far they cross the edge (after the frame's scrolling and layout).
  void on_late_update() override;

  /// The faded elements, in tree order.
  const std::vector<eng::CanvasGroup*>& faded() const { return faded_; }

 private:
  std::vector<eng::CanvasGroup*> faded_;
};
