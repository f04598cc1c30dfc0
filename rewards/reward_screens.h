#pragma once
// The builders of the reward screens of the menu scene. Each makes its panel (named as its
// controller names it), binds the panel's buttons to the controller's operations and sets the
// controller's references.
#include <engine/object.h>

namespace reward_screens {

/// The daily calendar under the main menu page `page` (it opens by itself over the page when
/// a reward is waiting); returns the calendar panel.
eng::GameObject* build_daily_reward(eng::GameObject* page, eng::GameObject* menu_button);

/// The prize wheel's page (hidden) under `canvas`; `menus` is the page it replaces while shown.
eng::GameObject* build_spin_wheel(eng::GameObject* canvas, eng::GameObject* menus);

/// The card lottery's panel (hidden) over `canvas`.
eng::GameObject* build_card_lottery(eng::GameObject* canvas);

/// The slot lottery's panel (hidden) over `canvas`.
eng::GameObject* build_slot_lottery(eng::GameObject* canvas);

/// The "coins added" pop-up over `canvas` (it hides itself when created).
eng::GameObject* build_coins_added_pop_up(eng::GameObject* canvas);

}  // namespace reward_screens
