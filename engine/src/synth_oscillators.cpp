// Pitch helpers and the oscillators.
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "engine/synth.h"
#include "synth_voice.h"

namespace eng::synth {

size_t samples_for(float seconds) {
  // Written as a negated test so that NaN ends here too, along with zero and negative lengths.
  if (!(seconds > 0)) return 0;
  return static_cast<size_t>(std::llround(static_cast<double>(seconds) * rate));
}

float seconds_of(const Buffer& b) { return static_cast<float>(b.size()) / rate; }

// Note 69 is A4 at 440 Hz and 12 notes double the pitch, so 81 gives 880 Hz.
float midi_hz(float midi_note) { return 440.0f * std::exp2((midi_note - 69.0f) / 12.0f); }

float transpose(float hz, float semitones) { return hz * std::exp2(semitones / 12.0f); }

// Takes a bare MIDI number such as "60", or a letter with an optional # or b and an octave, such
// as "C4" for the same pitch. Text it can't read gives 0, which callers can test for because no
// real note has that frequency.
float note_hz(std::string_view note) {
  while (!note.empty() && std::isspace(static_cast<unsigned char>(note.front())))
    note.remove_prefix(1);
  while (!note.empty() && std::isspace(static_cast<unsigned char>(note.back())))
    note.remove_suffix(1);
  if (note.empty()) return 0.0f;
  if (std::all_of(note.begin(), note.end(),
                  [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
    // Three digits at most, so std::stoi can't overflow.
    if (note.size() > 3) return 0.0f;
    return midi_hz(static_cast<float>(std::stoi(std::string(note))));
  }
  static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(note[0])));
  if (letter < 'A' || letter > 'G') return 0.0f;
  int semitone = kSemitone[letter - 'A'];
  size_t i = 1;
  // The first character has already been taken as the letter, so "bb3" reads as B flat while "b3"
  // is plain B.
  if (i < note.size() && (note[i] == '#' || note[i] == 'b')) {
    semitone += note[i] == '#' ? 1 : -1;
    ++i;
  }
  bool negative = false;
  if (i < note.size() && note[i] == '-') {
    negative = true;
    ++i;
  }
  // The octave is required and has one or two digits: "C#" alone is refused.
  if (i >= note.size() || note.size() - i > 2) return 0.0f;
  int octave = 0;
  for (; i < note.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(note[i]))) return 0.0f;
    octave = octave * 10 + (note[i] - '0');
  }
  if (negative) octave = -octave;
  // The + 1 puts C4 at 60, with octave -1 starting at 0. "Bb3" gives semitone 11 - 1 = 10, then 4
  // * 12 + 10 = 58, about 233 Hz.
  return midi_hz(static_cast<float>((octave + 1) * 12 + semitone));
}

float whole_cycles(float hz, float seconds) {
  if (!(hz > 0)) return seconds;
  // Rounds to the nearest whole cycle but keeps at least one, so a steady wave ends where it
  // began: 0.1 s at 44 Hz is 4.4 cycles, which becomes 4 and so about 0.091 s.
  const float cycles = std::max(1.0f, std::round(seconds * hz));
  return cycles / hz;
}

Buffer osc(const Osc& o, float seconds) {
  Buffer b(samples_for(seconds));
  voice::OscRun run(o, b.size());
  for (float& x : b) x = run.next();
  return b;
}

void add_osc(Buffer& b, const Osc& o, float g) {
  voice::OscRun run(o, b.size());
  // Adds in place, without a second buffer for the oscillator's own samples.
  for (float& x : b) x += g * run.next();
}

Buffer tone(Wave w, float hz, float seconds, float amp) {
  Osc o;
  o.wave = w;
  o.hz = hz;
  o.amp = amp;
  return osc(o, seconds);
}

Buffer sweep(Wave w, float from_hz, float to_hz, float seconds, float amp) {
  Osc o;
  o.wave = w;
  o.hz = from_hz;
  o.hz_end = to_hz;
  o.amp = amp;
  return osc(o, seconds);
}

Buffer noise(float seconds, uint32_t seed, float amp) {
  Osc o;
  o.wave = Wave::noise;
  o.seed = seed;
  o.amp = amp;
  return osc(o, seconds);
}

Buffer silence(float seconds) { return Buffer(samples_for(seconds), 0.0f); }

}  // namespace eng::synth
