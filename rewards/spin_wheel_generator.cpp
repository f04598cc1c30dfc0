// The wheel generator of SpinWheelManager: builds the wheel's pictures from `items`.
#include <engine/log.h>
#include <engine/random.h>
#include <engine/ui_builders.h>
#include <engine/ui_rect_transform.h>
#include <engine/ui_text.h>

#include <string>

#include "rewards/reward_names.h"
#include "rewards/spin_wheel_manager.h"

namespace {

namespace rn = reward_names;
namespace ui = eng::ui;
using eng::GameObject;

// Opaque, with three draws from the same engine generator that Spin uses for its draw.
eng::Color random_colour() {
  eng::Random& r = eng::random();
  return {r.value(), r.value(), r.value(), 1};
}

// An element centred on its parent's centre, its pivot at `pivot`, turned by `deg`.
GameObject* turned(GameObject* parent, const std::string& name, eng::Vec2 size, eng::Vec2 pivot,
                   float deg) {
  ui::Box box = ui::centered(size);
  // The turn is made about the pivot: {0.5, 0.5} spins the element in place, {0.5, 0} swings it
  // round its bottom edge like a clock hand.
  box.pivot = pivot;
  GameObject* o = ui::make_rect(parent, name, box);
  o->transform().set_local_euler({0, 0, deg});
  return o;
}

}  // namespace

// Validates and repairs `items` first, then replaces everything under `autoGenerateParent`. The
// checks come before any destruction, so a refused list leaves the present pictures standing.
void SpinWheelManager::AutoGenerateSpin() {
  if (items.size() < 3) {
    eng::error_log(rn::MinimumItems);
    return;
  }
  for (const SpinItem& s : items) {
    if (s.chance < 0) {
      eng::error_log(rn::NegativeChance);
      return;
    }
  }
  bool all_zero = true;
  for (SpinItem& s : items) {
    // A fixed colour with zero alpha would leave the slice invisible, so it is made opaque in
    // `items` itself.
    if (!randomColor && s.color.a == 0) s.color.a = 1;
    all_zero = all_zero && s.chance == 0;
  }
  // A wheel with no chances set becomes an even draw. Without this SpinRefusal would turn down
  // every spin.
  if (all_zero)
    for (SpinItem& s : items) s.chance = 1;
  if (!autoGenerateParent) return;

  // Last child first, so the remaining ones keep their places while they go.
  auto kids = autoGenerateParent->children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) eng::destroy(*it);
  // Destroyed objects leave at the end of the frame; their names must not be found meanwhile.
  for (GameObject* k : kids) k->name += " (old)";

  const int n = static_cast<int>(items.size());
  // Twelve slices give 30 degrees each. Angles below are counted from the top of the wheel.
  itemDegree = 360.0f / static_cast<float>(n);
  GameObject* slices = ui::make_rect(autoGenerateParent, "slices", ui::fill());
  for (int k = 0; k < n; ++k) {
    // Slice k takes the sector from k to k + 1 steps, so with twelve slices slice 1 is turned by
    // 60 and lies between 30 and 60. Spin's finalRotation relies on this layout.
    GameObject* slice = turned(slices, "slice " + std::to_string(k), {470, 470}, {0.5f, 0.5f},
                               itemDegree * static_cast<float>(k + 1));
    eng::Image& img = slice->add_component<eng::Image>();
    img.shape = eng::ImageShape::circle;
    img.fill_method = eng::FillMethod::radial_360;
    img.fill_origin = eng::FillOrigin::top;
    img.set_fill_amount(1.0f / static_cast<float>(n));
    img.color = randomColor ? random_colour() : items[k].color;
    img.raycast_target = false;
  }
  if (hasItemSpace) {
    GameObject* spaces = ui::make_rect(autoGenerateParent, "spaces", ui::fill());
    for (int k = 0; k < n; ++k) {
      // Separators stand on the borders between slices, at whole steps. The bottom pivot keeps one
      // end at the hub while the other reaches 234 units out.
      GameObject* space = turned(spaces, "space " + std::to_string(k), {spaceSize, 234},
                                 {0.5f, 0.0f}, itemDegree * static_cast<float>(k));
      eng::Image& img = space->add_component<eng::Image>();
      img.color = spaceColor;
      img.raycast_target = false;
    }
  }
  GameObject* pins = ui::make_rect(autoGenerateParent, "pins", ui::fill());
  for (int k = 0; k < n; ++k) {
    GameObject* pin = turned(pins, "pin " + std::to_string(k), {10, 10}, {0.5f, 0.5f},
                             itemDegree * static_cast<float>(k));
    // The holder is turned, so a fixed offset of 255 upwards puts each pin on the rim at its
    // border.
    GameObject* image = ui::make_sprite(pin, "image", ui::centered({30, 30}, {0, 255}), pinSprite);
    (void)image;
  }
  if (!generateItemsContent) return;
  GameObject* labels = ui::make_rect(autoGenerateParent, "items", ui::fill());
  for (int k = 0; k < n; ++k) {
    // The half step centres the label in its slice, and the extra 90 makes the holder's x axis
    // point outwards, so text and icon positions are distances from the hub. Slice 0 of twelve
    // gets 90 + 15 = 105.
    GameObject* item = turned(labels, "item " + std::to_string(k), {10, 10}, {0.5f, 0.5f},
                              90 + itemDegree * (static_cast<float>(k) + 0.5f));
    if (generateItemsText) {
      const std::string label = items[k].text.empty() ? "item " + std::to_string(k) : items[k].text;
      GameObject* t = ui::make_text(item, "item text " + std::to_string(k), label,
                                    static_cast<float>(itemsTextSize),
                                    ui::centered({200, 60}, {itemsTextPosition, 0}), itemsTextColor,
                                    itemsTextAlignment, true);
      if (itemsHasOutline) {
        ui::text_of(t)->shadow_color = itemsOutlineColor;
        ui::text_of(t)->shadow_offset = {2, -2};
      }
    }
    if (generateItemsIcon) {
      ui::make_sprite(item, "item icon " + std::to_string(k),
                      ui::centered({itemsIconSize, itemsIconSize}, {itemsIconPosition, 0}),
                      items[k].icon ? items[k].icon : circleSprite);
    }
  }
}

void SpinWheelManager::AddSlice(const std::string& text, eng::Sprite icon, int chance,
                                eng::Color color) {
  // Starting from an empty list, the first two additions only log the minimum error; the third
  // builds the wheel.
  items.push_back({text, std::move(icon), chance, color});
  rotationSpin = 0;
  if (wheel) wheel->transform().set_local_euler({0, 0, 0});
  AutoGenerateSpin();
}

// Ignores an index out of range. Prizes go by position in kPrizes, so later slices move down one
// prize: after removing slice 4, the old slice 5 stands for 7500 instead of 500.
void SpinWheelManager::RemoveSlice(int index) {
  if (index < 0 || index >= static_cast<int>(items.size())) return;
  items.erase(items.begin() + index);
  rotationSpin = 0;
  if (wheel) wheel->transform().set_local_euler({0, 0, 0});
  AutoGenerateSpin();
}

void SpinWheelManager::TestAddRandomSlice() {
  eng::Sprite icon;
  // Borrows the picture of a random existing slice; with none, the empty sprite makes the
  // generator use circleSprite.
  if (!items.empty())
    icon = items[static_cast<size_t>(eng::random().range(0, static_cast<int>(items.size())))].icon;
  AddSlice("test" + std::to_string(eng::random().range(0, 1000)), icon, 1, random_colour());
}

void SpinWheelManager::TestRemoveLastSlice() {
  if (!items.empty()) RemoveSlice(static_cast<int>(items.size()) - 1);
}
