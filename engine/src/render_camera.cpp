// Camera: the projection between world units and screen pixels, the same maths the draw lists
// use, so a pick ray and a drawn shape always agree.
#include <cmath>

#include "engine/object.h"
#include "engine/world.h"
#include "render_view.h"

namespace eng {

namespace {

// Without a renderer the configured window size stands in, so camera maths still gives an answer.
Vec2 current_screen() {
  if (Renderer* r = Renderer::get()) return r->screen_size();
  const EngineOptions& o = Engine::get().options();
  return {static_cast<float>(o.width), static_cast<float>(o.height)};
}

Mat3 multiply(const Mat3& a, const Mat3& b) {
  Mat3 r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
  return r;
}

}  // namespace

// Angles are in degrees. The product applies roll first, then pitch, then yaw to a vector;
// changing the order changes every rotation that has more than one non-zero angle.
Mat3 euler_to_matrix(Vec3 e) {
  float cx = std::cos(e.x * kDeg2Rad), sx = std::sin(e.x * kDeg2Rad);
  float cy = std::cos(e.y * kDeg2Rad), sy = std::sin(e.y * kDeg2Rad);
  float cz = std::cos(e.z * kDeg2Rad), sz = std::sin(e.z * kDeg2Rad);
  // Pitch turns +z toward -y (looking down), yaw turns +z toward +x, roll turns +x toward +y
  // (counter-clockwise on screen, like Transform's z turn).
  Mat3 rx{{{1, 0, 0}, {0, cx, -sx}, {0, sx, cx}}};
  Mat3 ry{{{cy, 0, sy}, {0, 1, 0}, {-sy, 0, cy}}};
  Mat3 rz{{{cz, -sz, 0}, {sz, cz, 0}, {0, 0, 1}}};
  return multiply(ry, multiply(rx, rz));
}

CameraView CameraView::pixels(Vec2 screen) {
  CameraView v;
  v.identity = true;
  v.viewport = {0, 0, screen.x, screen.y};
  v.center_x = screen.x * 0.5f;
  v.center_y = screen.y * 0.5f;
  return v;
}

// The camera's viewport is a fraction of the screen and becomes pixels here. The scale is pixels
// per unit, for perspective at depth 1: with a viewport 600 pixels high, an orthographic size of 5
// gives 300 / 5 = 60, and a 90 degree field of view gives 300 / tan(45) = 300.
CameraView CameraView::of(const Camera& cam, Vec2 screen) {
  CameraView v;
  v.identity = false;
  v.perspective = cam.projection == Projection::perspective;
  v.viewport = {cam.viewport.x * screen.x, cam.viewport.y * screen.y, cam.viewport.w * screen.x,
                cam.viewport.h * screen.y};
  v.center_x = v.viewport.x + v.viewport.w * 0.5f;
  v.center_y = v.viewport.y + v.viewport.h * 0.5f;
  float half_h = v.viewport.h * 0.5f;
  if (v.perspective) {
    // Keeps the tangent finite and above zero, since the scale divides by it.
    float fov = std::clamp(cam.field_of_view, 0.01f, 179.99f);
    v.scale = half_h / std::tan(fov * 0.5f * kDeg2Rad);
  } else {
    v.scale = half_h / std::max(cam.orthographic_size, 1e-6f);
  }
  v.near_clip = cam.near_clip;
  v.far_clip = cam.far_clip;
  if (GameObject* o = cam.game_object()) {
    v.position = o->transform().position();
    v.rotation = euler_to_matrix(o->transform().euler());
  }
  return v;
}

// The returned z is the view depth, not a pixel value. It comes from p, so the nudge that avoids a
// division by zero in q never reaches the caller.
Vec3 CameraView::world_to_screen(Vec3 world) const {
  Vec3 p = to_view(world);
  if (identity) return p;
  Vec3 q = p;
  if (perspective && std::fabs(q.z) < 1e-6f) q.z = 1e-6f;
  Vec2 px = to_pixels(q);
  return {px.x, px.y, p.z};
}

// Undoes the projection, flipping y because pixels grow downward: with centre (400, 300) and scale
// 60, pixel (460, 240) gives vx = 1, vy = 1.
Ray CameraView::pixel_ray(Vec2 pixel) const {
  if (identity) return {Vec3{pixel, 0}, Vec3{0, 0, 1}};
  float vx = (pixel.x - center_x) / scale;
  float vy = (center_y - pixel.y) / scale;
  if (perspective) {
    Vec3 dir = Vec3{vx, vy, 1};
    // The origin uses the direction before normalizing, while its z is still 1, so it lands
    // exactly on the near plane.
    return {position + rotation * (dir * near_clip), (rotation * dir).normalized()};
  }
  return {position + rotation * Vec3{vx, vy, near_clip}, forward()};
}

float Camera::aspect() const {
  Vec2 s = current_screen();
  float h = viewport.h * s.y;
  return h > 0 ? viewport.w * s.x / h : 1.0f;
}

Vec3 Camera::world_to_screen(Vec3 world) const {
  return CameraView::of(*this, current_screen()).world_to_screen(world);
}

Ray Camera::screen_point_to_ray(Vec2 pixel) const {
  return CameraView::of(*this, current_screen()).pixel_ray(pixel);
}

Rect Camera::pixel_rect() const {
  Vec2 s = current_screen();
  return {viewport.x * s.x, viewport.y * s.y, viewport.w * s.x, viewport.h * s.y};
}

namespace {
std::vector<Camera*>& camera_registry() {
  static std::vector<Camera*> cams;
  return cams;
}
}  // namespace

// This is the live list, not a copy: enabling or disabling a camera while looping over it changes
// the vector and can invalidate iterators.
const std::vector<Camera*>& Camera::enabled_cameras() { return camera_registry(); }

void Camera::on_enable() { camera_registry().push_back(this); }

// Removes every entry for this camera, so a repeated registration would not leave a dangling
// pointer behind.
void Camera::on_disable() { std::erase(camera_registry(), this); }

// Takes the first active camera in tag search order; null when no tagged object has one, so
// callers must check.
Camera* Camera::main() {
  for (GameObject* o : find_objects_with_tag("MainCamera"))
    for (Camera* c : o->get_components<Camera>())
      if (c->is_active_and_enabled()) return c;
  return nullptr;
}

}  // namespace eng
