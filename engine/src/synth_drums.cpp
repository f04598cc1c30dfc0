// The drum kit: every hit from sine sweeps and filtered noise.
#include <algorithm>
#include <cmath>

#include "engine/synth.h"

namespace eng::synth {

namespace {

Buffer falling_sine(float from_hz, float to_hz, float sweep_s, float seconds) {
  Osc o;
  o.hz = from_hz;
  o.hz_end = to_hz;
  o.sweep_seconds = sweep_s;
  return osc(o, seconds);
}

Buffer kick(const DrumKit& k) {
  // The body alone goes through drive(), and the click is added afterwards at a quarter of its
  // level, so the 8 ms of noise is not distorted along with it.
  Buffer body = decay(falling_sine(k.kick_hz, k.kick_end_hz, 0.07f, k.kick_decay), k.kick_decay);
  Buffer click = decay(high_pass(noise(0.008f, k.seed), 2500.0f), 0.006f);
  return mix(drive(std::move(body), 0.4f), click, 0.25f);
}

Buffer snare(const DrumKit& k) {
  Osc body;
  body.wave = Wave::triangle;
  // The tone starts at one and a half times its resting pitch and drops within 30 ms: for snare_hz
  // 180 it goes from 270 Hz to 180 Hz.
  body.hz = k.snare_hz * 1.5f;
  body.hz_end = k.snare_hz;
  body.sweep_seconds = 0.03f;
  Buffer tone_part = decay(osc(body, k.snare_decay), k.snare_decay * 0.6f);
  Buffer noise_part =
      decay(band_pass(high_pass(noise(k.snare_decay, k.seed + 1), 1200.0f), 4000.0f, 0.7f),
            k.snare_decay);
  // A crossfade between tone and noise: 0.3 gives 0.7 of the tone and 0.3 of the noise. The noise
  // is normalized first, since the filters and the decay change its level and n would otherwise
  // not set a predictable share.
  const float n = std::clamp(k.snare_noise, 0.0f, 1.0f);
  return mix(gain(std::move(tone_part), 1.0f - n), normalize(std::move(noise_part), 1.0f), n);
}

Buffer hat(const DrumKit& k, float seconds, uint32_t seed) {
  return fade_out(decay(high_pass(noise(seconds, seed), k.hat_hz, 2), seconds), 0.005f);
}

Buffer clap(const DrumKit& k) {
  // Three hands a few milliseconds apart, then the room.
  const float len = k.clap_decay + 0.03f;
  Buffer src = band_pass(noise(len, k.seed + 4), 1200.0f, 1.2f);
  const float inv_rate = 1.0f / rate;
  for (size_t i = 0; i < src.size(); ++i) {
    const float t = static_cast<float>(i) * inv_rate;
    float level;
    // The level jumps back to 1 at 0, 10 and 20 ms, one burst for each hand. At t = 0.012 the
    // burst is 2 ms old, so the level is exp(-0.002 / 0.003), about 0.51.
    if (t < 0.03f) {
      const float in_burst = std::fmod(t, 0.01f);
      level = std::exp(-in_burst / 0.003f);
    } else {
      // The room starts again from 1 at 30 ms. Since exp(-6.9) is about 0.001, it has dropped by
      // some 60 dB after clap_decay, which is where the buffer ends. The floor of 0.01 keeps a
      // zero decay from dividing by zero.
      level = std::exp(-(t - 0.03f) * 6.9f / std::max(k.clap_decay, 0.01f));
    }
    src[i] *= level;
  }
  return fade_out(std::move(src), 0.005f);
}

Buffer tom(const DrumKit& k, float hz) {
  Buffer body = decay(falling_sine(hz * 1.6f, hz, 0.12f, k.tom_decay), k.tom_decay);
  Buffer skin = decay(band_pass(noise(0.03f, k.seed + 5), hz * 4.0f, 1.0f), 0.03f);
  return mix(std::move(body), skin, 0.3f);
}

Buffer crash(const DrumKit& k) {
  Buffer wash = high_pass(noise(k.crash_decay, k.seed + 6), 3500.0f, 2);
  // A different seed from the first layer's, so the two are not the same noise filtered twice.
  wash = mix(std::move(wash), band_pass(noise(k.crash_decay, k.seed + 7), 6000.0f, 2.0f), 0.6f);
  return fade_out(decay(std::move(wash), k.crash_decay), 0.02f);
}

}  // namespace

Buffer drum(Drum d, const DrumKit& kit) {
  Buffer b;
  switch (d) {
    case Drum::kick:
      b = kick(kit);
      break;
    case Drum::snare:
      b = snare(kit);
      break;
    case Drum::closed_hat:
      // The floor of 5 ms matters because a decay of zero would make an empty buffer and so no
      // hit.
      b = hat(kit, std::max(kit.hat_decay, 0.005f), kit.seed + 2);
      break;
    case Drum::open_hat:
      b = hat(kit, std::max(kit.open_hat_decay, 0.005f), kit.seed + 3);
      break;
    case Drum::clap:
      b = clap(kit);
      break;
    case Drum::low_tom:
      b = tom(kit, kit.low_tom_hz);
      break;
    case Drum::high_tom:
      b = tom(kit, kit.high_tom_hz);
      break;
    case Drum::crash:
      b = crash(kit);
      break;
  }
  // The levels inside each drum only set the balance of its parts; this step brings the peak to
  // the kit's volume.
  return normalize(std::move(b), std::clamp(kit.volume, 0.0f, max_peak));
}

}  // namespace eng::synth
