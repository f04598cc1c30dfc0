#pragma once
// Every sound of the game, synthesized by our own code (see audio/music_*.cpp and
// audio/effect_*.cpp). A clip is made the first time it is asked for and kept for the rest
// of the process, so later scene loads and tests get the same clip at no cost.
//
//   auto c = audio::clip(audio::ClipId::desert_music);
//   source->clip = audio::engine_note_clip();
#include <engine/audio.h>

#include <memory>
#include <string>
#include <vector>

namespace audio {

/// The game's clips. Music clips loop (the music channel loops); stings and effects play once.
enum class ClipId {
  // music
  menu_music,
  connecting_music,
  win_music,
  fail_music,
  desert_music,
  jungle_music,
  snow_music,
  level_reward_music,
  card_music,
  lottery_music,
  race_ambience,
  // interface
  button_click,
  back_click,
  home_button,
  next_button,
  restart_button,
  resume_button,
  // card lottery
  card_spinning,
  card_open,
  card_flip,
  tap_on_cards,
  card_spin,
  // coins
  get_coin,
  coin_collect,
  coin_count,
  // bike
  selected_bike,
  bike_up,
  bike_down,
  bike_in_air,
  engine_note,
  // opponent search
  player_connected,
  // track
  bike_blast,
  wooden_box,
  // stunt shouts: 0 is kept in the list but never played
  stunt_0,
  stunt_1,
  stunt_2,
  stunt_3,
  stunt_4,
  stunt_5,
  count_
};

/// How a clip is meant to be played.
enum class ClipUse {
  music,   ///< on a looping channel; at least 20 s before it repeats
  loop,    ///< a short seamless loop (engine note, coin counting)
  effect,  ///< once, over whatever plays
};

/// What the library promises about one clip.
struct ClipInfo {
  ClipId id;
  const char* name;  ///< the clip's name (shown in debug lines)
  ClipUse use;
  float min_seconds;  ///< its length lies in [min_seconds, max_seconds]
  float max_seconds;
};

/// Every clip with its promises, in ClipId order.
const std::vector<ClipInfo>& clip_catalogue();
/// The clip, made on the first request and shared afterwards. Its channels, rate and length
/// are known at once; its samples (a few milliseconds for an effect, about a tenth of a
/// second for a song) are made when they are first read, so a run without a sound device
/// makes none of them.
std::shared_ptr<eng::AudioClip> clip(ClipId id);
/// Makes every clip and its samples not made yet, spread over the machine's cores; returns
/// when all are made (tests and measurements; the game makes them in the background).
void prepare_all_clips();
/// Clips made from now on keep their samples in `folder` between runs ("" turns it off),
/// under a key of the synthesis code's version and the clip's name.
void keep_clips_in(const std::string& folder);
/// With a sound device: queues every effect for the audio system's workers (which start
/// after the first frame), the ones a first screen needs first. Songs are made when a channel
/// first plays them.
void make_clips_after_start(eng::AudioSystem& system);
/// A fresh copy of a clip, made now and not kept, its samples as clip() leaves them
/// (measurements and tests; the game uses clip()).
std::shared_ptr<eng::AudioClip> synthesize(ClipId id);

/// The bike's engine note: a seamless loop for the bike's engine-sound source. At pitch 1
/// it is the engine near full revs; the bike code lowers the pitch with its speed.
std::shared_ptr<eng::AudioClip> engine_note_clip();
/// The race's background loop for the "BGSoundManager" channel: wind over the track and a
/// far-off crowd, quiet enough to sit under the theme music and the engine.
std::shared_ptr<eng::AudioClip> race_ambience_clip();

}  // namespace audio
