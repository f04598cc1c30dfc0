/*
 * Builds the game-wide player as a small object tree: a root with child channels for music,
 * effects and the coin loop, then the component that points at those channels and holds the clips.
 * Building does not check for an existing player; the ensure function does that and is the entry
 * to use when one may be live. The race helper works apart from this tree: it hands out the
 * background loop's channel and leaves behind an object that stops it when destroyed.
 */
#include "audio/sound_setup.h"

#include <engine/audio.h>
#include <engine/log.h>
#include <engine/object.h>

#include "audio/audio_names.h"
#include "audio/bg_sound_manager.h"
#include "audio/clip_library.h"
#include "audio/scene_loop_stop.h"
#include "audio/sound_manager.h"
#include "state/pref_keys.h"

namespace {

using audio::clip;
using audio::ClipId;

// A child object of `root` named `name` carrying one audio channel.
eng::AudioSource& channel(eng::GameObject* root, const char* name) {
  return eng::GameObject::create(name, root)->add_component<eng::AudioSource>();
}

void assign_clips(soundManager& s) {
  s.buttonClickSound = clip(ClipId::button_click);
  s.backButtonSound = clip(ClipId::back_click);
  s.mainMenu = clip(ClipId::menu_music);
  s.connectingSound = clip(ClipId::connecting_music);
  s.winSound = clip(ClipId::win_music);
  s.failSound = clip(ClipId::fail_music);
  s.desertGameplay = clip(ClipId::desert_music);
  s.greenGameplay = clip(ClipId::jungle_music);
  s.snowGameplay = clip(ClipId::snow_music);
  s.levelFReward = clip(ClipId::level_reward_music);
  s.cardBgSound = clip(ClipId::card_music);
  s.lotterySound = clip(ClipId::lottery_music);
  s.cardSpining = clip(ClipId::card_spinning);
  s.cardOpen = clip(ClipId::card_open);
  s.cardFlip = clip(ClipId::card_flip);
  s.tapOnCards = clip(ClipId::tap_on_cards);
  s.Spin = clip(ClipId::card_spin);
  s.getCoin = clip(ClipId::get_coin);
  s.coinCollect = clip(ClipId::coin_collect);
  s.selectedBike = clip(ClipId::selected_bike);
  s.bikeUp = clip(ClipId::bike_up);
  s.bikeDown = clip(ClipId::bike_down);
  s.bikeInAir = clip(ClipId::bike_in_air);
  s.homeBtn = clip(ClipId::home_button);
  s.nextBtn = clip(ClipId::next_button);
  s.restartBtn = clip(ClipId::restart_button);
  s.resumeBtn = clip(ClipId::resume_button);
  s.playerConnected = clip(ClipId::player_connected);
  s.bikeBlast = clip(ClipId::bike_blast);
  s.woodenBox = clip(ClipId::wooden_box);
  // StuntSound plays nothing with fewer than six entries and draws from indexes 1 to 5, so stunt_0
  // has to stay in front to keep the others in place.
  s.stuntSound = {clip(ClipId::stunt_0), clip(ClipId::stunt_1), clip(ClipId::stunt_2),
                  clip(ClipId::stunt_3), clip(ClipId::stunt_4), clip(ClipId::stunt_5)};
}

}  // namespace

void build_sound_manager() {
  // With a device nothing is made before the first frame: the audio system's workers make
  // the clips after it (kept in the cache folder, so a second start reads them). Without one
  // (headless, tests) a clip is made where it is first read, and nothing is kept.
  eng::AudioSystem* system = eng::AudioSystem::get();
  const bool device = system && system->device_open();
  if (device) audio::keep_clips_in(eng::cache_dir() + "/clips");
  eng::GameObject* root = eng::GameObject::create(audio_names::kSoundManager);

  eng::AudioSource& music = channel(root, audio_names::kSoundSource);
  music.loop = true;
  // The saved volume is read once here; a later change has to be set on the channel itself.
  music.volume = pref_keys::myMusic.get();
  eng::AudioSource& effects = channel(root, audio_names::kRandomSource);
  effects.play_on_awake = false;
  eng::AudioSource& coins = channel(root, audio_names::kCoinCount);
  coins.clip = clip(ClipId::coin_count);
  coins.loop = true;
  coins.volume = 0.6f;
  // The loop is fully set up before its object is switched off, so activating the object through
  // coinCount is enough to use it.
  coins.game_object()->set_active(false);

  // The channel pointers are filled only after the component is added, so code running inside
  // add_component cannot rely on them; music() and effect() check for null.
  soundManager& s = root->add_component<soundManager>();
  s.soundSource = &music;
  s.randomSource = &effects;
  s.coinCount = coins.game_object();
  assign_clips(s);
  if (device) audio::make_clips_after_start(*system);
}

void ensure_sound_manager() {
  // An occupied slot makes this a no-op, so repeated calls do not build a second tree.
  if (!soundManager::instance) build_sound_manager();
}

eng::AudioSource* race_background_channel() {
  BGSoundManager& bg = BGSoundManager::instance();
  eng::GameObject* stop = eng::GameObject::create(audio_names::kRaceLoopStop);
  // The shared pointer goes into a weak field, so the stopper does not keep the channel alive.
  // Each call creates another stopper object.
  stop->add_component<SceneLoopStop>().channel = bg.game_object()->get_shared<eng::AudioSource>();
  return bg.audioSource;
}
