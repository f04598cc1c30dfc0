#pragma once
// The builders of the front-end pages. Each makes its page under the canvas (named as the
// controller names it), binds its buttons to the controller's operations and sets the
// controller's references. The scene builders in scenes/ call them in drawing order.
#include <engine/object.h>

class Menu;
class Splash;

namespace menu_page_builders {

/// The main menu page: logo, coin counter, sound toggle, Play, the round buttons, the room
/// for the reward-screen buttons.
void build_main_menu_page(eng::GameObject* canvas, Menu& menu);
/// The race-size page (two, four or six racers) with its ModeSelection.
void build_mode_page(eng::GameObject* canvas, Menu& menu);
/// The level page: the 15-button grid, Play, the free-unlock button and the (hidden) opponent
/// search page, with its LevelSelection.
void build_level_page(eng::GameObject* canvas, Menu& menu);
/// The settings screen: master and music sliders (settings), the sound button and coins
/// (SettingsQZR).
void build_settings_page(eng::GameObject* canvas, Menu& menu);
/// The reward screens (daily calendar, wheel, card and slot lotteries) over the main menu page,
/// opened by the page's reward buttons; after every other part of the page.
void build_reward_screens(eng::GameObject* canvas, Menu& menu);
/// The exit confirmation (with its Exitbtn).
void build_exit_panel(eng::GameObject* canvas, Menu& menu);
/// The splash's privacy consent panel; returns it (shown by Splash when needed).
eng::GameObject* build_privacy_panel(eng::GameObject* canvas, Splash& splash);

}  // namespace menu_page_builders
