/*
 * Rescales chosen transform components by how far the camera's shape is from the design shape.
 * on_create records every entry's starting values in base_ before Measure can write to the
 * objects, and on_update runs Measure again once the camera's aspect differs from the last one
 * measured. Measure either writes the recorded values back as they were or hands them to correct.
 * base_ and UIObjects are matched by index, so the list must keep its order after creation.
 */
#include "ui/ui_resolution_set.h"

#include <engine/log.h>
#include <engine/object.h>
#include <engine/render.h>

#include <algorithm>
#include <cmath>

#include "ui/ui_names.h"

namespace {

bool approximately(float a, float b) {
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-6f);
}

// Which components a direction names (x, y, z in that order).
struct Axes {
  bool x, y, z;
};
Axes axes_of(Direction d) {
  switch (d) {
    case Direction::X:
      return {true, false, false};
    case Direction::Y:
      return {false, true, false};
    case Direction::Z:
      return {false, false, true};
    case Direction::XY:
      return {true, true, false};
    case Direction::YZ:
      return {false, true, true};
    case Direction::XZ:
      return {true, false, true};
    case Direction::XYZ:
      return {true, true, true};
  }
  // A value outside the enum names no axis, so correct would only put the base values back.
  return {false, false, false};
}

}  // namespace

float UIResolutionSet::round3(float x) { return std::nearbyint(x * 1000.0f) / 1000.0f; }

float UIResolutionSet::corrected(float v, float m, float k) {
  // With v = 2, m = 1.5 and k = 0.5, scaled is 3 and the result is 3 - (1 / 1.5) × 1.5 = 2. m must
  // not be 0; Measure calls correct only when Multiplier is nonzero.
  const float scaled = v * m;
  return scaled - (1.0f / m) * (k * scaled);
}

void UIResolutionSet::on_create() {
  base_.clear();
  for (const ObjectCustom& e : UIObjects) base_.push_back(read(e));
  Measure();
}

void UIResolutionSet::on_destroy() {
  // The published ratio belongs to this screen; a later scene without one reads 1.
  Multiplier = 0;
  isDefaultResolution = false;
}

eng::Vec3 UIResolutionSet::read(const ObjectCustom& e) const {
  // A missing or destroyed object reads as zero, and write skips such an object by the same test.
  if (!e.MainObject || e.MainObject->destroyed()) return {};
  const eng::Transform& t = e.MainObject->transform();
  switch (e.transformPropery) {
    case TransformProperty::POSITION:
      return t.position();
    case TransformProperty::ROTATION:
      return t.local_euler();
    case TransformProperty::SCALE:
      return t.local_scale();
  }
  return {};
}

void UIResolutionSet::write(const ObjectCustom& e, eng::Vec3 v) const {
  if (!e.MainObject || e.MainObject->destroyed()) return;
  eng::Transform& t = e.MainObject->transform();
  switch (e.transformPropery) {
    case TransformProperty::POSITION:
      t.set_position(v);
      break;
    case TransformProperty::ROTATION:
      t.set_local_euler(v);
      break;
    case TransformProperty::SCALE:
      t.set_local_scale(v);
      break;
  }
}

void UIResolutionSet::correct(const ObjectCustom& e, eng::Vec3 base) {
  if (!e.MainObject || e.MainObject->destroyed()) return;
  // Starting again from the base also resets the components that the direction doesn't name.
  write(e, base);
  const Axes a = axes_of(e.direction);
  const float m = Multiplier, k = e.Multiply;
  // Each named component is its own read, change and write, in x, y, z order.
  if (a.x) {
    eng::Vec3 v = read(e);
    v.x = corrected(v.x, m, k);
    write(e, v);
  }
  if (a.y) {
    eng::Vec3 v = read(e);
    v.y = corrected(v.y, m, k);
    write(e, v);
  }
  if (a.z) {
    eng::Vec3 v = read(e);
    v.z = corrected(v.z, m, k);
    write(e, v);
  }
}

bool UIResolutionSet::Measure() {
  defaultAspectRatio = DefaultRes.y != 0 ? round3(DefaultRes.x / DefaultRes.y) : 0;
  eng::Camera* cam = UICamera;
  if (!cam) {
    eng::GameObject* tagged = eng::find_object_with_tag(std::string(ui_names::MainCameraTag));
    cam = tagged ? tagged->get_component<eng::Camera>() : nullptr;
  }
  if (!cam) {
    eng::debug_log(std::string(ui_names::NoMainCamera));
    return false;
  }
  if (cam->projection != eng::Projection::orthographic) {
    eng::debug_log(std::string(ui_names::OnlyOrthographic));
    return false;
  }
  // The unrounded aspect is kept because on_update compares it exactly with the camera's; the
  // early returns above leave it and the published ratio unchanged.
  measured_aspect_ = cam->aspect();
  currentAspectRatio = round3(measured_aspect_);
  screenHeight = 2 * cam->orthographic_size;
  screenWidth = screenHeight * currentAspectRatio;
  isDefaultResolution = approximately(currentAspectRatio, defaultAspectRatio);
  // A 4:3 camera against 1280 × 720 gives 1.333 / 1.778, about 0.75. A zero design height or width
  // makes this 0, and the loop then writes the base values.
  Multiplier = defaultAspectRatio != 0 ? currentAspectRatio / defaultAspectRatio : 0;
  // Entries added after on_create have no recorded base and are left alone.
  for (size_t i = 0; i < UIObjects.size() && i < base_.size(); ++i) {
    if (isDefaultResolution || Multiplier == 0)
      write(UIObjects[i], base_[i]);
    else
      correct(UIObjects[i], base_[i]);
  }
  return true;
}

void UIResolutionSet::on_update() {
  // Only a camera that was measured once is watched; its shape changes with the window.
  if (measured_aspect_ < 0) return;
  eng::Camera* cam = UICamera;
  if (!cam) {
    eng::GameObject* tagged = eng::find_object_with_tag(std::string(ui_names::MainCameraTag));
    cam = tagged ? tagged->get_component<eng::Camera>() : nullptr;
  }
  if (cam && cam->projection == eng::Projection::orthographic && cam->aspect() != measured_aspect_)
    Measure();
}
