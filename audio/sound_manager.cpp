#include "audio/sound_manager.h"

#include <engine/object.h>
#include <engine/random.h>

#include "audio/master_volume.h"

// The settings panel defines the real one; without it the player applies the saved master
// volume itself.
__attribute__((weak)) bool apply_settings_master_volume() { return false; }

namespace {
// The wait between a spin call and the spin sound (game seconds).
constexpr double kSpinDelay = 1.3;
// The stunt shouts that are played: 1 to 5 (element 0 never is).
constexpr int kFirstShout = 1;
constexpr int kLastShout = 5;
}  // namespace

void soundManager::on_create() {
  if (!instance)
    instance = this;
  else
    eng::destroy(game_object());
  game_object()->dont_destroy_on_load();
}

void soundManager::on_start() {
  // The saved master volume is in force from the first frame; a settings screen that exists
  // applies it through its own setVolume so its percentage shows it too.
  if (!apply_settings_master_volume()) master_volume::apply();
}

void soundManager::music(const Clip& clip) {
  if (!soundSource) return;
  soundSource->clip = clip;
  soundSource->play();
}

void soundManager::effect(const Clip& clip) {
  if (randomSource && clip) randomSource->play_one_shot(clip);
}

void soundManager::MenuSound() { music(mainMenu); }
void soundManager::DesertGameplaySound() { music(desertGameplay); }
void soundManager::GreenGameplaySound() { music(greenGameplay); }
void soundManager::SnowGameplaySound() { music(snowGameplay); }
void soundManager::ConnectingGameplaySound() { music(connectingSound); }
void soundManager::WinSound() { music(winSound); }
void soundManager::FailedSound() { music(failSound); }
void soundManager::LevelFRewardSound() { music(levelFReward); }
void soundManager::CardSound() { music(cardBgSound); }
void soundManager::LotterySound() { music(lotterySound); }

void soundManager::StopBGSound() {
  if (soundSource) soundSource->stop();
}

void soundManager::ButtonClickSound() { effect(buttonClickSound); }
void soundManager::BackClickSound() { effect(backButtonSound); }
void soundManager::SelectedBikeSound() { effect(selectedBike); }
void soundManager::BikeupSound() { effect(bikeUp); }
void soundManager::BikeDownSound() { effect(bikeDown); }
void soundManager::BikeInAIR() { effect(bikeInAir); }

void soundManager::StuntSound() {
  if (stuntSound.size() <= static_cast<size_t>(kLastShout)) return;
  const int n = eng::random().range(kFirstShout, kLastShout + 1);
  effect(stuntSound[static_cast<size_t>(n)]);
}

void soundManager::HomeBtnSound() { effect(homeBtn); }
void soundManager::NextBtnSound() { effect(nextBtn); }
void soundManager::RestartBtnSound() { effect(restartBtn); }
void soundManager::ResumeBtnSound() { effect(resumeBtn); }
void soundManager::Tap_On_Card() { effect(tapOnCards); }
void soundManager::Spin_Card() { start_sequence(SpinNow()); }

eng::Sequence soundManager::SpinNow() {
  co_await eng::wait(kSpinDelay);
  effect(Spin);
}

void soundManager::Bike_Blast() { effect(bikeBlast); }
void soundManager::Wooden_Blast() { effect(woodenBox); }
void soundManager::Coin_Collect() { effect(coinCollect); }
void soundManager::playRandomSound(const Clip& clip) { effect(clip); }
