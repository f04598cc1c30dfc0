#pragma once
// The reward screens' pictures, drawn by our code: the menu buttons' icons (gift, wheel,
// cards, slot strip), the final day's trophy, the playing cards' back and the slot strip's
// prize cards.
#include <engine/math.h>
#include <engine/ui_image.h>

#include <string>

namespace reward_art {

eng::Sprite gift_icon();
eng::Sprite wheel_icon();
eng::Sprite cards_icon();
eng::Sprite slot_icon();
/// The last day's grant: a trophy with every bike and level.
eng::Sprite trophy_icon();
/// The back of a lottery card (aspect 0.7).
eng::Sprite card_back();
/// The back of a card while it shuffles (brighter, aspect 0.7).
eng::Sprite card_back_bright();
/// The face of a lottery card showing `caption` under a coin pile or a star (aspect 0.7).
eng::Sprite card_face(const std::string& caption, bool coins, eng::Color band);
/// A prize card of the slot strip: `caption` (an amount) on a coloured card (aspect 0.8).
eng::Sprite strip_card(const std::string& caption, eng::Color band);
/// The strip's pointer: a gold arrow pointing down (aspect 0.8).
eng::Sprite pointer_arrow();

}  // namespace reward_art
