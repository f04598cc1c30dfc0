#pragma once
// soundManager: the game-wide sound player. Every screen and every race plays its music and
// effects through its named operations, so callers never handle clips:
//
//   if (soundManager::instance) soundManager::instance->ButtonClickSound();
//
// It owns two channels: `soundSource`, the music channel (one clip at a time, looping; a
// music operation replaces its clip and starts it from the beginning, restarting a clip that
// is already playing), and `randomSource`, the effects channel (one-shot clips that overlap).
// Made once with the first scene (audio/sound_setup.h) and kept across every scene load; a
// second copy destroys its own object when created, so the music that plays goes on.
//
// The operations that no game code calls (`LevelFRewardSound`, `StopBGSound`,
// `SelectedBikeSound`, `BikeInAIR`, `RestartBtnSound`) are there for screen bindings.
#include <engine/audio.h>
#include <engine/component.h>
#include <engine/sequence.h>
#include <engine/world.h>

#include <memory>
#include <vector>

namespace eng {
class GameObject;
}

class soundManager : public eng::Component {
 public:
  using Clip = std::shared_ptr<eng::AudioClip>;

  /// The live player (empty before the first is made; never a destroyed duplicate).
  static inline eng::InstanceSlot<soundManager> instance;

  // --- channels and objects (scene settings) ---
  /// The music channel (on its own child object): one clip at a time. Its volume is the
  /// saved music volume.
  eng::AudioSource* soundSource = nullptr;
  /// The effects channel: one-shot clips that overlap.
  eng::AudioSource* randomSource = nullptr;
  /// The coin-counting loop's object; the coin counter switches it on while a balance counts
  /// up and off afterwards.
  eng::GameObject* coinCount = nullptr;

  // --- clips (scene settings) ---
  Clip buttonClickSound, backButtonSound;
  /// Music-channel clips: menu, opponent search, win, fail, the three themes, level reward,
  /// card lottery, slot lottery.
  Clip mainMenu, connectingSound, winSound, failSound, desertGameplay, greenGameplay, snowGameplay,
      levelFReward, cardBgSound, lotterySound;
  /// Card-lottery effects: cards spinning, a card opened, cards flipped, the call to tap a
  /// card, the spin.
  Clip cardSpining, cardOpen, cardFlip, tapOnCards, Spin;
  /// Coins paid out by a reward; a coin picked up on the track.
  Clip getCoin, coinCollect;
  /// Bike selected; leans up; leans down; in the air.
  Clip selectedBike, bikeUp, bikeDown, bikeInAir;
  /// The race panels' Home, Next, Restart and Resume buttons.
  Clip homeBtn, nextBtn, restartBtn, resumeBtn;
  /// An opponent "connects" on the opponent-search screen.
  Clip playerConnected;
  /// A bike blows up; a wooden box breaks.
  Clip bikeBlast, woodenBox;
  /// Stunt shouts. Only elements 1 to 5 are played; holds at least 6 clips.
  std::vector<Clip> stuntSound;

  // --- music channel: set the clip and start it from the beginning ---
  void MenuSound();
  void DesertGameplaySound();
  void GreenGameplaySound();
  void SnowGameplaySound();
  void ConnectingGameplaySound();
  void WinSound();
  void FailedSound();
  void LevelFRewardSound();
  void CardSound();
  void LotterySound();
  /// Stops the music channel.
  void StopBGSound();

  // --- effects channel: the clip once, over whatever plays ---
  void ButtonClickSound();
  void BackClickSound();
  void SelectedBikeSound();
  void BikeupSound();
  void BikeDownSound();
  void BikeInAIR();
  /// One of `stuntSound[1]` … `stuntSound[5]`, drawn uniformly (nothing when the list is
  /// shorter than 6).
  void StuntSound();
  void HomeBtnSound();
  void NextBtnSound();
  void RestartBtnSound();
  void ResumeBtnSound();
  void Tap_On_Card();
  /// Plays `Spin` 1.3 s of game time after the call; every call starts its own wait.
  void Spin_Card();
  void Bike_Blast();
  void Wooden_Blast();
  void Coin_Collect();
  /// Plays `clip` (one of the player's own clips) as an effect; nothing for an empty clip.
  void playRandomSound(const Clip& clip);

 protected:
  void on_create() override;
  void on_start() override;

 private:
  eng::Sequence SpinNow();
  void music(const Clip& clip);
  void effect(const Clip& clip);
};

/// Applies the saved master volume through the settings panel (its `setVolume`) when a
/// settings panel exists; returns whether one did. The sound player calls it before its first
/// frame and applies the volume itself (audio/master_volume.h) when it answers false. The
/// settings panel's code defines it; until that is linked in, a stand-in answers false.
bool apply_settings_master_volume();
