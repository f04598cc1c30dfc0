// The "coins added" pop-up: a coin, the amount and a close button.
#include <engine/ui_builders.h>
#include <engine/ui_text.h>

#include "rewards/coin_burst.h"
#include "rewards/coins_added_pop_up.h"
#include "rewards/coins_anim.h"
#include "rewards/reward_screens.h"
#include "ui/menu_art.h"
#include "ui/menu_widgets.h"

namespace reward_screens {

using eng::Align;
using eng::Color;
using eng::GameObject;
namespace ui = eng::ui;

// Builds the pop-up under `canvas` and returns its root, which carries the CoinsAddedPopUp
// component that the close button calls.
GameObject* build_coins_added_pop_up(GameObject* canvas) {
  GameObject* pop = ui::make_overlay(canvas, "CoinsAddedPopUp", Color::hex(0x05030d, 0.6f));
  auto& c = pop->add_component<CoinsAddedPopUp>();
  c.PopUp = pop;
  GameObject* box = menu_widgets::dialog(pop, "CoinsAddedDialog", "COINS ADDED", {560, 380});
  ui::make_sprite(box, "CoinsAddedCoin", ui::centered({110, 110}, {0, 56}), menu_art::coin_icon());
  // Starts empty because CoinsAddedPopUp::Show writes the amount, for example "+300".
  c.RewardDesc = ui::make_text(box, "RewardDesc", "", 54, ui::centered({460, 64}, {0, -24}),
                               ui::theme().gold, Align::center, true);
  c.Desc = ui::make_text(box, "Desc", "added to your coins", 24, ui::centered({460, 30}, {0, -66}),
                         ui::theme().text_dim, Align::center, false);
  CoinsAddedPopUp* p = &c;
  c.CloseBtn = menu_widgets::big_button(box, "CoinsAddedClose", "OK", menu_art::check_icon(),
                                        ui::at(Align::bottom, {0, 22}, {220, 76}),
                                        eng::ui::ButtonStyle::success, [p] { p->Close(); });
  // A celebration burst a moment after it opens.
  GameObject* burst = ui::make_rect(pop, "CoinsAddedBurst", ui::centered({10, 10}));
  burst->add_component<CoinBurst>();
  // happyParticle stays unset, so CoinsAnim searches from its own object for the CoinBurst added
  // just above; keep the two together or set the pointer.
  burst->add_component<CoinsAnim>();
  // The root is not switched off here, since the component hides its own object in on_create.
  return pop;
}

}  // namespace reward_screens
