#include "audio/clip_library.h"

#include <engine/log.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <string>

#include "audio/clip_makers.h"

namespace audio {

namespace {

using Maker = makers::ClipPtr (*)();

// The length of a looping song of `bars` bars of 4/4 at `bpm`.
constexpr float bars(int n, float bpm) { return static_cast<float>(n) * 240.0f / bpm; }

struct Entry {
  ClipInfo info;
  Maker make;
  // An effect's or a loop's format, known before it is made (0 for a song, which says its
  // own): the library's test checks each against the made clip.
  int channels = 0;
  size_t frames = 0;
};

makers::ClipPtr shout0() { return makers::stunt_shout(0); }
makers::ClipPtr shout1() { return makers::stunt_shout(1); }
makers::ClipPtr shout2() { return makers::stunt_shout(2); }
makers::ClipPtr shout3() { return makers::stunt_shout(3); }
makers::ClipPtr shout4() { return makers::stunt_shout(4); }
makers::ClipPtr shout5() { return makers::stunt_shout(5); }

// Every clip in ClipId order: its promises and its maker.
const std::vector<Entry>& entries() {
  using enum ClipId;
  using enum ClipUse;
  namespace m = makers;
  static const std::vector<Entry> table = {
      {{menu_music, "menu music", music, bars(16, 128), bars(16, 128)}, m::menu_music},
      {{connecting_music, "connecting music", music, bars(12, 104), bars(12, 104)},
       m::connecting_music},
      {{win_music, "win music", music, bars(10, 112), bars(10, 112)}, m::win_music},
      {{fail_music, "fail music", music, bars(10, 84), bars(10, 84)}, m::fail_music},
      {{desert_music, "desert music", music, bars(12, 96), bars(12, 96)}, m::desert_music},
      {{jungle_music, "jungle music", music, bars(16, 118), bars(16, 118)}, m::jungle_music},
      {{snow_music, "snow music", music, bars(12, 84), bars(12, 84)}, m::snow_music},
      {{level_reward_music, "level reward music", music, bars(12, 124), bars(12, 124)},
       m::level_reward_music},
      {{card_music, "card music", music, bars(12, 112), bars(12, 112)}, m::card_music},
      {{lottery_music, "lottery music", music, bars(12, 126), bars(12, 126)}, m::lottery_music},
      {{race_ambience, "race ambience", music, 24.0f, 24.0f}, m::race_ambience},
      {{button_click, "button click", effect, 0.05f, 0.15f}, m::button_click, 1, 3528},
      {{back_click, "back click", effect, 0.05f, 0.2f}, m::back_click, 1, 4851},
      {{home_button, "home button", effect, 0.3f, 0.8f}, m::home_button, 1, 24696},
      {{next_button, "next button", effect, 0.3f, 0.8f}, m::next_button, 1, 25137},
      {{restart_button, "restart button", effect, 0.2f, 0.5f}, m::restart_button, 1, 12789},
      {{resume_button, "resume button", effect, 0.2f, 0.6f}, m::resume_button, 1, 18963},
      {{card_spinning, "card spinning", effect, 1.2f, 2.0f}, m::card_spinning, 2, 70560},
      {{card_open, "card open", effect, 0.6f, 1.8f}, m::card_open, 2, 74088},
      {{card_flip, "card flip", effect, 0.3f, 0.7f}, m::card_flip, 1, 22050},
      {{tap_on_cards, "tap on cards", effect, 0.4f, 1.2f}, m::tap_on_cards, 1, 48510},
      {{card_spin, "card spin", effect, 0.9f, 1.5f}, m::card_spin, 1, 52920},
      {{get_coin, "get coin", effect, 0.7f, 1.5f}, m::get_coin, 2, 44541},
      {{coin_collect, "coin collect", effect, 0.2f, 0.5f}, m::coin_collect, 1, 13671},
      {{coin_count, "coin count", loop, 0.3f, 0.6f}, m::coin_count, 1, 21168},
      {{selected_bike, "selected bike", effect, 1.0f, 2.0f}, m::selected_bike, 1, 66150},
      {{bike_up, "bike up", effect, 0.2f, 0.5f}, m::bike_up, 1, 15435},
      {{bike_down, "bike down", effect, 0.2f, 0.6f}, m::bike_down, 1, 15435},
      {{bike_in_air, "bike in air", effect, 0.6f, 1.2f}, m::bike_in_air, 1, 39690},
      {{engine_note, "engine note", loop, 0.8f, 1.2f}, m::engine_note, 1, 44100},
      {{player_connected, "player connected", effect, 0.3f, 0.9f}, m::player_connected, 1, 26460},
      {{bike_blast, "bike blast", effect, 1.2f, 2.5f}, m::bike_blast, 2, 79380},
      {{wooden_box, "wooden box", effect, 0.4f, 1.0f}, m::wooden_box, 1, 30870},
      {{stunt_0, "stunt hup", effect, 0.15f, 0.5f}, shout0, 1, 9702},
      {{stunt_1, "stunt yeah", effect, 0.4f, 1.0f}, shout1, 1, 26460},
      {{stunt_2, "stunt woo-hoo", effect, 0.6f, 1.2f}, shout2, 1, 39249},
      {{stunt_3, "stunt hey", effect, 0.3f, 0.8f}, shout3, 1, 19845},
      {{stunt_4, "stunt whoa", effect, 0.5f, 1.0f}, shout4, 1, 30870},
      {{stunt_5, "stunt yahoo", effect, 0.6f, 1.2f}, shout5, 1, 37485},
  };
  return table;
}

constexpr size_t kClips = static_cast<size_t>(ClipId::count_);

// One slot per clip, filled once (by whichever thread asks first).
struct Slot {
  std::once_flag once;
  std::shared_ptr<eng::AudioClip> clip;
};

std::array<Slot, kClips>& slots() {
  static std::array<Slot, kClips> s;
  return s;
}

// Clips made so far (each once).
std::atomic<int> made_count{0};

// Where made clips are kept between runs ("" while off), and the key of the code making them.
std::string& cache_folder() {
  static std::string folder;
  return folder;
}
#ifndef DIRTLINE_SYNTH_HASH
#define DIRTLINE_SYNTH_HASH "unversioned"
#endif

void make(size_t i) {
  Slot& slot = slots()[i];
  std::call_once(slot.once, [&] {
    const Entry& e = entries()[i];
    // A song knows its length before it is rendered; an effect's is in the table, so its
    // samples are made only when something reads them (a run without a sound device times
    // the effects it plays by their length and never makes one).
    if (e.info.use == ClipUse::music)
      slot.clip = e.make();
    else
      slot.clip = std::make_shared<eng::AudioClip>(e.info.name, e.channels, e.frames,
                                                   [make = e.make] { return make()->samples(); });
    if (!cache_folder().empty() && !slot.clip->rendered()) {
      slot.clip->set_cache(cache_folder(), std::string(DIRTLINE_SYNTH_HASH) + " " + e.info.name);
      // A song loop is megabytes: once kept, it plays from its file a piece at a time.
      slot.clip->set_streamed(e.info.use == ClipUse::music);
    }
    ++made_count;
  });
}

}  // namespace

const std::vector<ClipInfo>& clip_catalogue() {
  static const std::vector<ClipInfo> infos = [] {
    std::vector<ClipInfo> out;
    for (const Entry& e : entries()) out.push_back(e.info);
    return out;
  }();
  return infos;
}

std::shared_ptr<eng::AudioClip> clip(ClipId id) {
  const auto i = static_cast<size_t>(id);
  if (i >= kClips) return nullptr;
  make(i);
  return slots()[i].clip;
}

void prepare_all_clips() {
  const bool all_ready = std::all_of(slots().begin(), slots().end(),
                                     [](const Slot& s) { return s.clip && s.clip->rendered(); });
  if (all_ready) return;
  const auto start = std::chrono::steady_clock::now();
  const int before = made_count.load();
  // One job per clip; the music comes first in the table, so the longest jobs start first.
  std::vector<std::future<void>> jobs;
  jobs.reserve(kClips);
  for (size_t i = 0; i < kClips; ++i)
    jobs.push_back(std::async(std::launch::async, [i] {
      make(i);
      if (slots()[i].clip) slots()[i].clip->render();
    }));
  for (auto& j : jobs) j.get();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - start)
                      .count();
  eng::debug_log("sound: " + std::to_string(made_count.load() - before) + " clips made in " +
                 std::to_string(ms) + " ms");
}

void keep_clips_in(const std::string& folder) { cache_folder() = folder; }

void make_clips_after_start(eng::AudioSystem& system) {
  // Effects are small and any of them may be asked for on the first screen; songs are long
  // and only the one that plays is wanted, so each waits until a channel starts it.
  for (size_t i = 0; i < kClips; ++i) {
    if (entries()[i].info.use == ClipUse::music) continue;
    make(i);
    system.request(slots()[i].clip, false);
  }
}

std::shared_ptr<eng::AudioClip> synthesize(ClipId id) {
  const auto i = static_cast<size_t>(id);
  return i < kClips ? entries()[i].make() : nullptr;
}

std::shared_ptr<eng::AudioClip> engine_note_clip() { return clip(ClipId::engine_note); }

std::shared_ptr<eng::AudioClip> race_ambience_clip() { return clip(ClipId::race_ambience); }

}  // namespace audio
