/*
 * Keeps three things in step: the scroll position of the swipe list, the index `i` and the camera.
 * Each frame glides the camera, places or settles the list, reads `i` back from the list position
 * and passes it to the garage through CheckBtnEnable. Code that wants another bike in view
 * therefore has to move the list, by setting `list_target_` for a glide or through place_list for
 * a jump, because a changed `i` alone is overwritten on the next frame.
 */
#include "frontend/cam_manager.h"

#include <engine/time.h>
#include <engine/ui_builders.h>
#include <engine/ui_layout_group.h>
#include <engine/ui_rect_transform.h>
#include <engine/ui_scroll_view.h>

#include <algorithm>
#include <cmath>

#include "frontend/bike_lock_unlock.h"
#include "frontend/bike_selection_manager.h"

namespace {

void show(eng::GameObject* o, bool on) {
  if (o) o->set_active(on);
}

eng::ScrollView* scroll_of(eng::GameObject* o) {
  return o ? o->get_component<eng::ScrollView>() : nullptr;
}

}  // namespace

// The content moves left, so x is negative for later entries. With width 300 and spacing 20 the
// step is 320: x = -700 gives 2.19 and entry 2, while x = -480 gives 1.5 and also entry 2. A pull
// past the start gives a negative number, limited to 0.
int CamManager::index_for(float x, float entry_width, float spacing, int last) {
  const double step = static_cast<double>(entry_width) + spacing;
  if (step <= 0) return 0;
  // nearbyint rounds halves to the even integer in the default rounding mode.
  const double n = std::nearbyint(-static_cast<double>(x) / step);
  return static_cast<int>(std::clamp(n, 0.0, static_cast<double>(std::max(0, last))));
}

void CamManager::on_create() { Instance = this; }

int CamManager::selected_entry() const {
  const int n = static_cast<int>(Bikes.size());
  const int sel =
      BikeSelectionManager::instance ? BikeSelectionManager::instance->selected_index() : 0;
  // The index comes from the garage's table, so it is checked against this list's own `Bikes` and
  // kLastIndex too.
  return sel >= 0 && sel < n && sel <= kLastIndex ? sel : 0;
}

void CamManager::place_list(int index) {
  i = index;
  // Stays set if the function returns early. on_update then tries again each frame and does not
  // read `i` from the list until the placing has worked.
  opening_ = index;
  eng::RectTransform* rt = eng::ui::rect_of(contentPannel);
  if (!rt) return;
  // Before the list has its layout (no entry width, no content size) the scroll view would pull
  // the content back to its start; the first frame with a layout puts the list on the entry.
  const float step = pitch();
  if (step <= 0 || rt->size().x <= 0) return;
  rt->set_anchored_position({-static_cast<float>(index) * step, 0});
  // Speed left from an earlier drag would carry the content off the entry again.
  if (eng::ScrollView* sv = scroll_of(ScrollRect)) sv->stop_movement();
  opening_.reset();
}

void CamManager::on_start() {
  place_list(selected_entry());
  CheckBtnEnable();
}

void CamManager::on_enable() {
  // The list opens on the bike the player rides, so entering the garage changes nothing.
  list_target_.reset();
  was_dragging_ = false;
  if (eng::ScrollView* sv = scroll_of(ScrollRect)) sv->stop_movement();
  place_list(selected_entry());
}

void CamManager::on_disable() {
  for (eng::GameObject* b : Bikes) show(b, true);
  show(specPanel, false);
  show(disableOnSpec, true);
  openSpec = false;
}

float CamManager::pitch() const {
  float w = 0, s = 0;
  if (eng::RectTransform* rt = eng::ui::rect_of(sampleListenItem)) w = rt->size().x;
  if (HLG)
    if (auto* group = HLG->get_component<eng::LayoutGroup>()) s = group->spacing;
  return w + s;
}

void CamManager::glide_camera(const std::vector<eng::GameObject*>& points, float rate) {
  if (!mainCam || i < 0 || i >= static_cast<int>(points.size()) || !points[i]) return;
  // At rate 5 a 0.02 s frame covers a tenth of the remaining way; the limit of 1 prevents
  // overshooting on long frames.
  const float t = std::clamp(eng::time().delta_time * rate, 0.0f, 1.0f);
  eng::Transform& cam = mainCam->transform();
  const eng::Transform& target = points[i]->transform();
  cam.set_position(cam.position() + (target.position() - cam.position()) * t);
  // The points may also differ in angle (the detail view looks from lower down).
  eng::Vec3 e = cam.euler(), te = target.euler();
  cam.set_euler({e.x + eng::delta_angle(e.x, te.x) * t, e.y + eng::delta_angle(e.y, te.y) * t,
                 e.z + eng::delta_angle(e.z, te.z) * t});
}

// A drag cancels any glide. After release the list coasts until it is slower than kSettleSpeed,
// then the nearest entry becomes the target and the list glides there. Unscaled time keeps this
// working at time scale 0.
void CamManager::settle_list() {
  eng::ScrollView* sv = scroll_of(ScrollRect);
  eng::RectTransform* content = eng::ui::rect_of(contentPannel);
  if (!sv || !content) return;
  const float step = pitch();
  if (sv->dragging()) {
    was_dragging_ = true;
    list_target_.reset();
    return;
  }
  if (was_dragging_ && std::fabs(sv->velocity().x) < kSettleSpeed && step > 0) {
    // `step` already includes the spacing, so index_for gets 0 for it.
    was_dragging_ = false;
    list_target_ = -static_cast<float>(index_for(content->anchored_position().x, step, 0,
                                                 static_cast<int>(Bikes.size()) - 1)) *
                   step;
  }
  if (!list_target_) return;
  sv->stop_movement();
  eng::Vec2 p = content->anchored_position();
  const float t = std::clamp(eng::time().unscaled_delta_time * kSettleRate, 0.0f, 1.0f);
  p.x += (*list_target_ - p.x) * t;
  // Moving by shares only approaches the target, so the last half unit is closed in one go and the
  // glide ends.
  if (std::fabs(*list_target_ - p.x) < 0.5f) {
    p.x = *list_target_;
    list_target_.reset();
  }
  content->set_anchored_position(p);
}

void CamManager::on_update() {
  if (!openSpec && i >= 0 && i <= kLastIndex) glide_camera(camPos, kListGlide);
  if (openSpec) glide_camera(camPos2, kDetailGlide);
  if (opening_) place_list(*opening_);
  settle_list();
  // Read after the list has moved, so `i` matches this frame's position.
  if (eng::RectTransform* content = eng::ui::rect_of(contentPannel); content && !opening_)
    i = index_for(content->anchored_position().x, pitch(), 0);
  CheckBtnEnable();
}

void CamManager::CheckBtnEnable() {
  BikeSelectionManager* garage =
      BikeSelectionManager::instance ? BikeSelectionManager::instance.get() : nullptr;
  // Comes first because the badges compare themselves with the garage's `current` and
  // GetPlayerInfo draws that bike. GetPlayerInfo also stores it if unlocked, so an owned bike
  // becomes the selection just by scrolling into view.
  if (garage) garage->current = i;
  for (BikeLockUnlock* badge : eng::find_objects_of_type<BikeLockUnlock>())
    badge->Check_LockUnlock();
  show(Next, false);
  show(Pre, false);
  if (garage) garage->GetPlayerInfo();
}

// Only sets the target; settle_list does the moving. Clearing `was_dragging_` stops a drag that is
// still coasting from replacing the target.
void CamManager::ShowEntry(int index) {
  const float step = pitch();
  if (step <= 0 || !contentPannel) return;
  index = std::clamp(index, 0, std::max(0, static_cast<int>(Bikes.size()) - 1));
  list_target_ = -static_cast<float>(index) * step;
  was_dragging_ = false;
}

void CamManager::NextBike() {
  // The refresh shows the new entry at once, but the next frame reads `i` from the list again, so
  // it is the glide that makes the step last.
  i = std::min(i + 1, kLastIndex);
  ShowEntry(i);
  CheckBtnEnable();
}

void CamManager::PreBike() {
  i = std::max(i - 1, 0);
  ShowEntry(i);
  CheckBtnEnable();
}

void CamManager::OnbikeClick() {
  for (size_t k = 0; k < Bikes.size(); ++k) show(Bikes[k], static_cast<int>(k) == i);
  show(specPanel, true);
  show(disableOnSpec, false);
  openSpec = true;
}

void CamManager::OnSpecBack() {
  for (eng::GameObject* b : Bikes) show(b, true);
  if (BikeSelectionManager::instance) BikeSelectionManager::instance->current = i;
  show(specPanel, false);
  show(disableOnSpec, true);
  openSpec = false;
}

void CamManager::MoveScrollView(float normalizedPosition) {
  if (eng::ScrollView* sv = scroll_of(ScrollRect))
    sv->set_vertical_normalized_position(std::clamp(normalizedPosition, 0.0f, 1.0f));
}
