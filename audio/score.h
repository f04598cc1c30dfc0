#pragma once
// Score writing for the game's music: short-hand that expands into the step patterns of the
// engine's sequencer (engine/synth.h), so a tune reads like a lead sheet.
//
//   line("E5/4 D5/2 C5/2 ./4 B4!/4")   a melody: a note or rest "." held for /n steps
//                                      (default 1); "!" and "?" accent or soften a note
//   over("0/2 2 1' 0+1+2/4", chord)    chord tones by number: 0 is the chord's lowest note,
//                                      numbers past the top go on an octave up; "'" raises a
//                                      tone an octave, "," lowers it; "+" plays tones together
//   over_each(tmpl, {c1, c2 ...})      the same template over every chord, one pattern each
//   chord("E3 G#3 B3")                 a chord from note names, low to high
//   rests(bars)                        silent bars
//
// Every pattern names its notes as MIDI numbers, which the sequencer reads like note names.
#include <string>
#include <string_view>
#include <vector>

namespace audio::score {

/// Steps in one bar of 4/4 at four steps a beat.
inline constexpr int kBar = 16;

/// Notes of a chord as MIDI numbers, low to high.
using Chord = std::vector<int>;

/// MIDI number of a note name ("C4" = 60, "A4" = 69, "F#2", "Bb3"); -1 when not a note.
int midi_of(std::string_view name);
/// A chord from note names separated by spaces.
Chord chord(std::string_view notes);
/// Chords from a list of chord texts separated by "|" ("E2 B2 E3 | F2 C3 F3").
std::vector<Chord> chords(std::string_view bars);
/// A melody in short-hand (see the top of this file) as one sequencer pattern.
std::string line(std::string_view melody);
/// Chord tones by number (see the top of this file) as one sequencer pattern.
std::string over(std::string_view tmpl, const Chord& c);
/// The template over each chord in turn: one pattern per chord.
std::vector<std::string> over_each(std::string_view tmpl, const std::vector<Chord>& cs);
/// `bars` bars of rests.
std::string rests(int bars);
/// A pattern moved by `semitones` (drum tokens, rests and holds are kept).
std::string shifted(std::string_view pattern, int semitones);
/// Steps in a pattern (the sequencer's count: every token but "|").
int steps_in(std::string_view pattern);
/// Joins patterns into one list (for tracks whose sections are written separately).
std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts);

}  // namespace audio::score
