#pragma once
// The game's instrument sounds for the sequencer (engine/synth.h): a starting point for each
// voice of the music. Songs adjust level, pan and echo to their own tempo.
#include <engine/synth.h>

namespace audio::instruments {

using eng::synth::Adsr;
using eng::synth::Instrument;
using eng::synth::Wave;

/// A plucked string (oud, guitar, pizzicato): a saw that dies away through a low-pass.
inline Instrument pluck(float brightness_hz = 2200.0f, float ring_seconds = 0.3f) {
  Instrument i;
  i.wave = Wave::saw;
  i.env = Adsr{0.002f, ring_seconds, 0.0f, 0.1f};
  i.low_pass_hz = brightness_hz;
  i.high_pass_hz = 110.0f;
  i.volume = 0.3f;
  return i;
}

/// A mallet (marimba, xylophone): a sine with a fast fall. Layer `mallet_click` over it.
inline Instrument mallet(float ring_seconds = 0.35f) {
  Instrument i;
  i.wave = Wave::sine;
  i.env = Adsr{0.001f, ring_seconds, 0.0f, 0.05f};
  i.volume = 0.3f;
  return i;
}

/// The bright knock of a mallet two octaves up, very short: plays the mallet's notes.
inline Instrument mallet_click() {
  Instrument i;
  i.wave = Wave::triangle;
  i.octave = 2;
  i.env = Adsr{0.0005f, 0.04f, 0.0f, 0.02f};
  i.volume = 0.05f;
  return i;
}

/// A bell or celesta: a sine that rings long.
inline Instrument bell(float ring_seconds = 1.2f) {
  Instrument i;
  i.wave = Wave::sine;
  i.env = Adsr{0.001f, ring_seconds, 0.0f, 0.4f};
  i.volume = 0.15f;
  return i;
}

/// A round bass: a triangle with a sine below, closed down.
inline Instrument round_bass() {
  Instrument i;
  i.wave = Wave::triangle;
  i.sub = 0.45f;
  i.env = Adsr{0.004f, 0.2f, 0.55f, 0.08f};
  i.low_pass_hz = 650.0f;
  i.volume = 0.34f;
  return i;
}

/// A driving synth bass: a saw with weight below, a little grit.
inline Instrument drive_bass() {
  Instrument i;
  i.wave = Wave::saw;
  i.sub = 0.5f;
  i.env = Adsr{0.003f, 0.12f, 0.6f, 0.05f};
  i.low_pass_hz = 620.0f;
  i.drive = 0.6f;
  i.gate = 0.85f;
  i.volume = 0.3f;
  return i;
}

/// A soft pad: two detuned saws, slow to swell, closed down.
inline Instrument pad(float cutoff_hz = 1200.0f) {
  Instrument i;
  i.wave = Wave::saw;
  i.detune_cents = 11.0f;
  i.env = Adsr{0.5f, 0.6f, 0.8f, 1.2f};
  i.low_pass_hz = cutoff_hz;
  i.volume = 0.09f;
  return i;
}

/// A singing square lead with vibrato.
inline Instrument square_lead(float duty = 0.3f) {
  Instrument i;
  i.wave = Wave::square;
  i.duty = duty;
  i.env = Adsr{0.01f, 0.15f, 0.7f, 0.12f};
  i.vibrato_hz = 5.5f;
  i.vibrato_semitones = 0.12f;
  i.low_pass_hz = 3200.0f;
  i.volume = 0.2f;
  return i;
}

/// A breathy flute: a triangle that slides into each note and wavers.
inline Instrument flute() {
  Instrument i;
  i.wave = Wave::triangle;
  i.env = Adsr{0.04f, 0.2f, 0.8f, 0.15f};
  i.vibrato_hz = 5.0f;
  i.vibrato_semitones = 0.15f;
  i.slide_semitones = -0.6f;
  i.slide_seconds = 0.05f;
  i.volume = 0.24f;
  return i;
}

/// A reed (zurna, shawm): a narrow square, nasal, sliding in from below.
inline Instrument reed() {
  Instrument i;
  i.wave = Wave::square;
  i.duty = 0.22f;
  i.env = Adsr{0.03f, 0.2f, 0.75f, 0.14f};
  i.vibrato_hz = 5.5f;
  i.vibrato_semitones = 0.2f;
  i.slide_semitones = -1.0f;
  i.slide_seconds = 0.06f;
  i.low_pass_hz = 2400.0f;
  i.high_pass_hz = 250.0f;
  i.volume = 0.17f;
  return i;
}

/// A brass section: a saw that opens as it swells, fat.
inline Instrument brass() {
  Instrument i;
  i.wave = Wave::saw;
  i.detune_cents = 8.0f;
  i.env = Adsr{0.03f, 0.2f, 0.75f, 0.15f};
  i.slide_semitones = -0.4f;
  i.slide_seconds = 0.04f;
  i.low_pass_hz = 2600.0f;
  i.volume = 0.18f;
  return i;
}

/// A chugging rhythm guitar: a driven saw chord, short.
inline Instrument power_chord() {
  Instrument i;
  i.wave = Wave::saw;
  i.detune_cents = 7.0f;
  i.env = Adsr{0.003f, 0.12f, 0.55f, 0.06f};
  i.drive = 1.6f;
  i.low_pass_hz = 2300.0f;
  i.high_pass_hz = 90.0f;
  i.gate = 0.8f;
  i.volume = 0.09f;
  return i;
}

/// A short electric-piano stab for chords.
inline Instrument keys() {
  Instrument i;
  i.wave = Wave::triangle;
  i.detune_cents = 5.0f;
  i.env = Adsr{0.003f, 0.35f, 0.25f, 0.15f};
  i.low_pass_hz = 2800.0f;
  i.volume = 0.1f;
  return i;
}

/// A dry, woody click (claves, wood block) on a high note.
inline Instrument claves() {
  Instrument i;
  i.wave = Wave::sine;
  i.env = Adsr{0.0005f, 0.045f, 0.0f, 0.02f};
  i.volume = 0.16f;
  return i;
}

}  // namespace audio::instruments
