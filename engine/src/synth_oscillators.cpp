// Pitch helpers and the oscillators.
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "engine/synth.h"

namespace eng::synth {

namespace {

constexpr int kSineTable = 2048;

const std::array<float, kSineTable + 1>& sine_table() {
  static const std::array<float, kSineTable + 1> table = [] {
    std::array<float, kSineTable + 1> t{};
    for (int i = 0; i <= kSineTable; ++i)
      t[i] = static_cast<float>(std::sin(2.0 * M_PI * i / kSineTable));
    return t;
  }();
  return table;
}

// sin(2π·phase) for phase in [0, 1), from the table with linear interpolation.
inline float table_sin(const std::array<float, kSineTable + 1>& t, float phase) {
  const float x = phase * kSineTable;
  const int i = std::min(static_cast<int>(x), kSineTable - 1);
  const float f = x - static_cast<float>(i);
  return t[i] + (t[i + 1] - t[i]) * f;
}

inline float wrap01(float p) { return p - std::floor(p); }
// wrap01 for a phase already in [0, 2): the per-sample case, without a floor call.
inline float wrap_once(float p) { return p >= 1.0f ? p - 1.0f : p; }

inline uint32_t xorshift(uint32_t& s) {
  s ^= s << 13;
  s ^= s >> 17;
  s ^= s << 5;
  return s;
}

// One sample of a periodic wave at `phase` (cycles, 0..1), advancing `dt` cycles a sample.
// Every wave starts at 0 on phase 0 except the square, so a tone begins without a jump.
inline float wave_sample(const std::array<float, kSineTable + 1>& table, Wave w, float phase,
                         float dt, float duty) {
  switch (w) {
    case Wave::sine:
      return table_sin(table, phase);
    case Wave::square: {
      float v = phase < duty ? 1.0f : -1.0f;
      v += blep(phase, dt) - blep(wrap_once(phase + 1.0f - duty), dt);
      const float dc = 2.0f * duty - 1.0f;  // a narrow pulse sits off centre: re-centre it
      return (v - dc) / (1.0f + std::fabs(dc));
    }
    case Wave::saw: {
      const float t = wrap_once(phase + 0.5f);
      return 2.0f * t - 1.0f - blep(t, dt);
    }
    case Wave::triangle:
      return phase < 0.25f   ? 4.0f * phase
             : phase < 0.75f ? 2.0f - 4.0f * phase
                             : 4.0f * phase - 4.0f;
    case Wave::noise:
      break;
  }
  return 0.0f;
}

}  // namespace

size_t samples_for(float seconds) {
  if (!(seconds > 0)) return 0;
  return static_cast<size_t>(std::llround(static_cast<double>(seconds) * rate));
}

float seconds_of(const Buffer& b) { return static_cast<float>(b.size()) / rate; }

float midi_hz(float midi_note) { return 440.0f * std::exp2((midi_note - 69.0f) / 12.0f); }

float transpose(float hz, float semitones) { return hz * std::exp2(semitones / 12.0f); }

float note_hz(std::string_view note) {
  while (!note.empty() && std::isspace(static_cast<unsigned char>(note.front())))
    note.remove_prefix(1);
  while (!note.empty() && std::isspace(static_cast<unsigned char>(note.back())))
    note.remove_suffix(1);
  if (note.empty()) return 0.0f;
  if (std::all_of(note.begin(), note.end(),
                  [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
    if (note.size() > 3) return 0.0f;
    return midi_hz(static_cast<float>(std::stoi(std::string(note))));
  }
  static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(note[0])));
  if (letter < 'A' || letter > 'G') return 0.0f;
  int semitone = kSemitone[letter - 'A'];
  size_t i = 1;
  if (i < note.size() && (note[i] == '#' || note[i] == 'b')) {
    semitone += note[i] == '#' ? 1 : -1;
    ++i;
  }
  bool negative = false;
  if (i < note.size() && note[i] == '-') {
    negative = true;
    ++i;
  }
  if (i >= note.size() || note.size() - i > 2) return 0.0f;
  int octave = 0;
  for (; i < note.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(note[i]))) return 0.0f;
    octave = octave * 10 + (note[i] - '0');
  }
  if (negative) octave = -octave;
  return midi_hz(static_cast<float>((octave + 1) * 12 + semitone));
}

float whole_cycles(float hz, float seconds) {
  if (!(hz > 0)) return seconds;
  const float cycles = std::max(1.0f, std::round(seconds * hz));
  return cycles / hz;
}

namespace {

// The oscillator's `n` samples, each handed to put(i, sample) in order.
template <class Put>
void run_osc(const Osc& o, size_t n, Put put) {
  if (o.wave == Wave::noise) {
    uint32_t s = o.seed ? o.seed : 1;
    for (int k = 0; k < 4; ++k) xorshift(s);  // small seeds start far apart too
    for (size_t i = 0; i < n; ++i)
      put(i, o.amp * (static_cast<float>(xorshift(s) >> 8) * (2.0f / 16777215.0f) - 1.0f));
    return;
  }
  const auto& table = sine_table();
  const double start_hz = std::max(0.0f, o.hz);
  const bool sweeping = o.hz_end > 0 && o.hz_end != o.hz;
  const size_t sweep_n =
      sweeping ? (o.sweep_seconds > 0 ? std::min(n, samples_for(o.sweep_seconds)) : n) : 0;
  double hz = start_hz, mul = 1.0, add = 0.0;
  if (sweep_n > 0) {
    if (o.linear_sweep || start_hz <= 0) {
      add = (o.hz_end - start_hz) / static_cast<double>(sweep_n);
    } else {
      mul = std::pow(o.hz_end / start_hz, 1.0 / static_cast<double>(sweep_n));
    }
  }
  const bool vibrato = o.vibrato_hz > 0 && o.vibrato_semitones != 0;
  const float vib_step = o.vibrato_hz / rate;
  const float duty = std::clamp(o.duty, 0.01f, 0.99f);
  // Vibrato is slow: its pitch factor is worked out every kVibratoBlock samples and
  // interpolated in between.
  constexpr int kVibratoBlock = 32;
  float vib_phase = 0.0f, vib_factor = 1.0f, vib_delta = 0.0f;
  float phase = wrap01(o.phase);
  for (size_t i = 0; i < n; ++i) {
    float f = static_cast<float>(hz);
    if (vibrato) {
      if (i % kVibratoBlock == 0) {
        vib_phase = wrap01(vib_phase + vib_step * kVibratoBlock);
        const float next = std::exp2(o.vibrato_semitones * table_sin(table, vib_phase) / 12.0f);
        if (i == 0) vib_factor = 1.0f;
        vib_delta = (next - vib_factor) / kVibratoBlock;
      }
      f *= vib_factor;
      vib_factor += vib_delta;
    }
    const float dt = std::clamp(f / rate, 0.0f, 0.5f);
    put(i, o.amp * wave_sample(table, o.wave, phase, std::max(dt, 1e-6f), duty));
    phase += dt;
    if (phase >= 1.0f) phase -= 1.0f;
    if (i < sweep_n) {
      hz = hz * mul + add;
      if (i + 1 == sweep_n) hz = o.hz_end;
    }
  }
}

}  // namespace

Buffer osc(const Osc& o, float seconds) {
  Buffer b(samples_for(seconds));
  run_osc(o, b.size(), [&b](size_t i, float v) { b[i] = v; });
  return b;
}

void add_osc(Buffer& b, const Osc& o, float g) {
  run_osc(o, b.size(), [&b, g](size_t i, float v) { b[i] += g * v; });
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
