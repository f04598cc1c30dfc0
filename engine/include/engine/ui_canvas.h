#pragma once
// Canvas: the root of a screen UI. Its design resolution (1280 x 720 by default) is scaled
// uniformly to the window and centred (letterbox), or, in expand mode, grown in design units
// to cover the whole window so edge-anchored elements stay at the window's edges.
//
// Every active object below the canvas that has a RectTransform is drawn in hierarchy order
// (a parent before its children, siblings in order) and hit-tested in reverse draw order
// (topmost first). Objects without a RectTransform are passed through: their children are laid
// out in the nearest rect above them. A canvas further down the hierarchy draws itself.
#include <optional>
#include <vector>

#include "engine/render.h"
#include "engine/ui_affine.h"

namespace eng {

class RectTransform;
class GameObject;

enum class CanvasFit {
  letterbox,  ///< design rect kept, scaled by min(w/W, h/H), centred
  expand,     ///< same scale, but the canvas rect grows to fill the window
};

/// How the game means a canvas to be shown. Both modes draw on top of every camera; the
/// field is kept so menu logic can switch it as designed.
enum class CanvasRenderMode { screen_overlay, screen_camera };

/// How a design resolution maps onto a screen.
struct CanvasFitResult {
  float scale = 1;  ///< screen pixels per canvas unit
  Vec2 offset{};    ///< screen pixel of the canvas rect's top-left corner
  Vec2 size{};      ///< the canvas rect in canvas units
};

/// One element of a canvas in draw order, as found by the last refresh.
struct UiNode {
  GameObject* object = nullptr;
  RectTransform* rect = nullptr;
  Affine2 to_screen;  ///< element frame (canvas units, y up) to screen pixels
  Rect local;         ///< the element's rect in its own frame (x, y: bottom-left)
  Rect clip;          ///< screen pixel rect that masks it (when clipped)
  bool clipped = false;
  float alpha = 1;           ///< canvas-group alpha multiplied down the hierarchy
  bool interactable = true;  ///< false under a non-interactable canvas group
  bool raycasts = true;      ///< false under a canvas group that lets taps through
};

class Canvas : public ScreenDrawable {
 public:
  Vec2 design_size{1280, 720};  ///< canvas units
  CanvasFit fit = CanvasFit::letterbox;
  CanvasRenderMode render_mode = CanvasRenderMode::screen_overlay;

  /// Scale, offset and rect size for a design resolution on a screen (pixels).
  static CanvasFitResult fit_to(Vec2 design, Vec2 screen, CanvasFit mode);
  /// The fit on the current screen.
  CanvasFitResult current_fit() const;
  /// The canvas rect size in canvas units (the design size, or larger in expand mode).
  Vec2 size() const { return current_fit().size; }
  /// Canvas frame (origin bottom-left of the canvas rect, y up, canvas units) to pixels.
  Affine2 root_matrix() const;

  /// Runs layout groups and size fitters below the canvas (every frame, and before drawing).
  void lay_out();
  /// lay_out() and a rebuilt hit-test order for the current screen. The UI system calls it
  /// on frames where a touch needs it and before answering what is under a pixel; call it
  /// yourself to read positions of a freshly built page.
  void refresh();
  /// The elements found by the last refresh, in draw order.
  const std::vector<UiNode>& nodes() const { return nodes_; }
  /// The topmost element under a screen pixel whose graphic is a raycast target (from the
  /// last refresh), or nullptr.
  const UiNode* hit_test(Vec2 px) const;

  void draw_screen(DrawList& list) override;

  /// Every enabled canvas, in the order they were enabled.
  static const std::vector<Canvas*>& all();
  /// Enabled canvases on active objects, top first (highest sorting order first; equal
  /// orders: the later enabled first).
  static std::vector<Canvas*> top_first();
  /// The screen size the UI lays out for: the renderer's, or 1280 x 720 without one.
  static Vec2 screen_size();
  /// Forces the screen size the UI assumes (tests, screenshots); {0, 0} clears it.
  static void override_screen_size(Vec2 size);

  void on_enable() override;
  void on_disable() override;

 private:
  void collect(GameObject* obj, const Affine2& parent_screen, Rect parent_local,
               const UiNode& inherited, std::vector<UiNode>& out, bool for_draw);
  void build_nodes(bool for_draw);

  std::vector<UiNode> nodes_;       // as taps see them (refresh)
  std::vector<UiNode> draw_nodes_;  // as drawn (held buttons dip)
};

}  // namespace eng
