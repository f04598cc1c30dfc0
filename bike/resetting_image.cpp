/*
 * Builds the card under its holder once, then animates the spinner from a phase running from 0 to
 * 2. The first half of the phase fills the ring and the second half empties it. Unscaled time
 * drives the phase, so slow motion does not slow it.
 */
#include "bike/resetting_image.h"

#include <engine/object.h>
#include <engine/time.h>
#include <engine/ui_builders.h>
#include <engine/ui_text.h>

#include <cmath>

namespace {
namespace ui = eng::ui;
using eng::Color;
constexpr int kSortingOrder = 60;  // over the race screen and its pages
const Color kDim = Color(0.04f, 0.05f, 0.08f, 0.72f);
const Color kCard = Color::hex(0x1d2330, 0.94f);
const Color kAccent = Color::hex(0xf2b33d);
const Color kTrack = Color::hex(0xf2b33d, 0.2f);
}  // namespace

void ResettingImage::on_enable() { phase_ = 0; }

void ResettingImage::on_update() {
  if (!spinner) return;
  // The wrap keeps the remainder, so at 1.4 turns per second a cycle of about 1.43 s repeats
  // without a jump.
  phase_ = std::fmod(phase_ + eng::time().unscaled_delta_time * turns_per_second, 2.0f);
  // Fills once round, then empties round: a chasing arc.
  const bool filling = phase_ < 1;
  // Phases 0.25 and 1.75 both show a quarter, on opposite sides of the top. The direction flips
  // when the ring is full or empty, so the switch is not seen.
  spinner->fill_clockwise = filling;
  spinner->set_fill_amount(filling ? phase_ : 2 - phase_);
}

void build_resetting_image(eng::GameObject* holder) {
  eng::GameObject* canvas =
      ui::make_canvas("ResettingCanvas", kSortingOrder, eng::CanvasFit::expand);
  canvas->set_parent(holder, false);
  ui::make_image(canvas, "ResettingDim", ui::fill(), kDim);
  eng::GameObject* card =
      ui::make_panel(canvas, "ResettingCard", ui::centered({620, 200}), kCard, 28, true);
  ui::make_image(card, "SpinnerTrack", ui::at(eng::Align::left, {48, 0}, {104, 104}), kTrack,
                 eng::ImageShape::circle);
  eng::GameObject* spin = ui::make_filled_image(
      card, "Spinner", ui::at(eng::Align::left, {48, 0}, {104, 104}), kAccent,
      eng::FillMethod::radial_360, eng::FillOrigin::top, 0.3f, eng::ImageShape::circle);
  // Covers the middle in the card's colour: 104 less 64 leaves a ring 20 wide.
  ui::make_image(card, "SpinnerHole", ui::at(eng::Align::left, {68, 0}, {64, 64}), kCard,
                 eng::ImageShape::circle);
  ui::make_text(card, "ResettingText", kResettingText, 40,
                ui::at(eng::Align::left, {180, 18}, {420, 60}), Color(1, 1, 1, 1), eng::Align::left,
                true);
  ui::make_text(card, "ResettingHint", kResettingHint, 24,
                ui::at(eng::Align::left, {180, -30}, {420, 40}), Color(1, 1, 1, 0.7f),
                eng::Align::left);
  auto& r = holder->add_component<ResettingImage>();
  r.spinner = ui::image_of(spin);
}
