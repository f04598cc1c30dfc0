/*
 * Keeps the wheel panel's texts and back button in step with the saved spin count, the prize
 * history and SpinWheelManager. Opening the panel runs on_enable, which claims Instance and calls
 * Refresh. Back swaps the panel for the menu, but does nothing beyond its click sound while the
 * wheel turns.
 */
#include "rewards/spinner.h"

#include <engine/ui_builders.h>

#include <cstdio>
#include <string>

#include "rewards/reward_history.h"
#include "rewards/reward_sounds.h"
#include "rewards/spin_wheel_manager.h"
#include "state/pref_keys.h"

namespace {

void show(eng::GameObject* o, bool on) {
  if (o) o->set_active(on);
}

// "25000  0.8%" lines, one per slice, from the slices' weights.
std::string odds_lines(const std::vector<SpinItem>& items) {
  long long sum = 0;
  // Negative weights count as 0 here and in the shares below, so the two agree. If no weight is
  // positive the sum is 0, and the lines show 0.0% instead of dividing by zero.
  for (const SpinItem& s : items) sum += s.chance > 0 ? s.chance : 0;
  std::string out;
  for (const SpinItem& s : items) {
    const double pct =
        sum > 0 ? 100.0 * (s.chance > 0 ? s.chance : 0) / static_cast<double>(sum) : 0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s  %.1f%%", s.text.c_str(), pct);
    out += (out.empty() ? "" : "\n") + std::string(buf);
  }
  return out;
}

}  // namespace

void Spinner::on_create() { Instance = this; }

void Spinner::on_start() { Instance = this; }

void Spinner::on_enable() {
  Instance = this;
  Refresh();
}

void Spinner::Refresh() {
  const int spins = pref_keys::spinavailabe.get();
  const bool turning = SpinWheelManager::Instance && SpinWheelManager::Instance->IsWheelSpinning();
  // The first spin is the tutorial; with no spin to take there is nothing to wait for.
  show(backbtn, !turning && (pref_keys::SpinTutorial.get() != 0 || spins < 1));
  eng::ui::set_text(spinAvailableText, std::to_string(spins));
  if (SpinWheelManager::Instance)
    eng::ui::set_text(oddsText, odds_lines(SpinWheelManager::Instance->items));
  eng::ui::set_text(historyText, reward_history::line(pref_keys::WheelHistory));
}

void Spinner::Back() {
  reward_sounds::button_click();
  if (SpinWheelManager::Instance && SpinWheelManager::Instance->IsWheelSpinning()) return;
  show(Menus, true);
  show(spin12Wheel, false);
}
