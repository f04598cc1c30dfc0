/*
 * Expands shorthand music text into patterns of space-separated step tokens. Melodies and chord
 * templates are split into tokens, lose their "/n" length, and pass through one helper that writes
 * a hit with its holds or a run of rests. Chord templates also turn tone numbers into MIDI numbers
 * on the way. Transposing and step counting take patterns that are already expanded, so they do
 * not interpret lengths. No state is kept between calls.
 */
#include "audio/score.h"

#include <engine/synth.h>

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace audio::score {

namespace {

// Splits on spaces.
std::vector<std::string> tokens(std::string_view text) {
  std::vector<std::string> out;
  std::istringstream in{std::string(text)};
  std::string t;
  while (in >> t) out.push_back(t);
  return out;
}

// Splits "X/n" into X and n (n = 1 without a slash).
int split_length(std::string& tok) {
  const size_t slash = tok.find('/');
  if (slash == std::string::npos) return 1;
  // "E5/4" returns 4 and leaves "E5" in the token; a zero, negative or non-numeric length counts
  // as 1.
  const int n = std::atoi(tok.c_str() + slash + 1);
  tok.resize(slash);
  return n > 0 ? n : 1;
}

// Takes the accent marks off the end of a token and returns them.
std::string take_marks(std::string& tok) {
  std::string marks;
  while (!tok.empty() && (tok.back() == '!' || tok.back() == '?')) {
    // Marks come off back to front, so inserting at the front keeps their written order.
    marks.insert(marks.begin(), tok.back());
    tok.pop_back();
  }
  return marks;
}

// Appends a hit followed by its holds, or `n` rests.
void emit(std::string& out, const std::string& hit, int n) {
  // Rests are repeated rather than held: "./3" gives ". . . ", while "E5/3" gives "E5 - - ".
  if (hit == ".") {
    for (int i = 0; i < n; ++i) out += ". ";
    return;
  }
  out += hit + " ";
  for (int i = 1; i < n; ++i) out += "- ";
}

// One chord tone by number with its octave marks ("2", "1'", "0,,").
int tone_of(std::string_view t, const Chord& c) {
  int octave = 0;
  while (!t.empty() && (t.back() == '\'' || t.back() == ',')) {
    octave += t.back() == '\'' ? 1 : -1;
    t.remove_suffix(1);
  }
  // The -1 tells over() to leave this tone out of the hit.
  if (c.empty() || t.empty()) return -1;
  const int n = std::atoi(std::string(t).c_str());
  const int size = static_cast<int>(c.size());
  // The remainder picks the tone and the quotient adds octaves. With chord 40 47 52, "4'" takes
  // index 1 (47), one octave for passing the top and one for the mark: 47 + 24 = 71.
  return c[static_cast<size_t>(n % size)] + 12 * (n / size + octave);
}

}  // namespace

int midi_of(std::string_view name) {
  const float hz = eng::synth::note_hz(name);
  if (hz <= 0) return -1;
  // Rounding absorbs the float error of the frequency, which truncation could turn into the
  // semitone below; 440 Hz gives exactly 69.
  return static_cast<int>(std::lround(69.0 + 12.0 * std::log2(hz / 440.0)));
}

Chord chord(std::string_view notes) {
  Chord c;
  for (const std::string& t : tokens(notes))
    if (const int m = midi_of(t); m >= 0) c.push_back(m);
  return c;
}

std::vector<Chord> chords(std::string_view bars) {
  std::vector<Chord> out;
  size_t from = 0;
  while (from <= bars.size()) {
    size_t bar = bars.find('|', from);
    if (bar == std::string_view::npos) bar = bars.size();
    // Segments without a single valid note are dropped, so the result can hold fewer chords than
    // the text has segments.
    if (Chord c = chord(bars.substr(from, bar - from)); !c.empty()) out.push_back(std::move(c));
    from = bar + 1;
  }
  return out;
}

std::string line(std::string_view melody) {
  std::string out;
  for (std::string tok : tokens(melody)) {
    if (tok == "|") continue;
    const int n = split_length(tok);
    emit(out, tok, n);
  }
  return out;
}

std::string over(std::string_view tmpl, const Chord& c) {
  std::string out;
  for (std::string tok : tokens(tmpl)) {
    if (tok == "|") continue;
    const int n = split_length(tok);
    if (tok == "." || tok == "-") {
      emit(out, tok == "." ? "." : "-", n);
      continue;
    }
    // The length must be split off first: in "0+2!/4" the mark is at the end only once "/4" is
    // gone.
    const std::string marks = take_marks(tok);
    std::string hit;
    size_t from = 0;
    while (from <= tok.size()) {
      size_t plus = tok.find('+', from);
      if (plus == std::string::npos) plus = tok.size();
      const int m = tone_of(std::string_view(tok).substr(from, plus - from), c);
      if (m >= 0) hit += (hit.empty() ? "" : "+") + std::to_string(m);
      from = plus + 1;
    }
    // If no tone could be resolved, rests of the same length stand in, so the pattern keeps its
    // step count.
    emit(out, hit.empty() ? "." : hit + marks, n);
  }
  return out;
}

std::vector<std::string> over_each(std::string_view tmpl, const std::vector<Chord>& cs) {
  std::vector<std::string> out;
  out.reserve(cs.size());
  for (const Chord& c : cs) out.push_back(over(tmpl, c));
  return out;
}

std::string rests(int bars) {
  std::string out;
  for (int i = 0; i < bars * kBar; ++i) out += ". ";
  return out;
}

std::string shifted(std::string_view pattern, int semitones) {
  std::string out;
  for (std::string tok : tokens(pattern)) {
    const std::string marks = take_marks(tok);
    std::string moved;
    size_t from = 0;
    // One part that is not a note leaves the whole token unmoved, including parts already shifted.
    // "E4+G4!" moved by 2 becomes "66+69!", with the mark put back after the numbers.
    bool all_notes = true;
    while (from <= tok.size()) {
      size_t plus = tok.find('+', from);
      if (plus == std::string::npos) plus = tok.size();
      const std::string part = tok.substr(from, plus - from);
      const int m = midi_of(part);
      if (m < 0) {
        all_notes = false;
        break;
      }
      moved += (moved.empty() ? "" : "+") + std::to_string(m + semitones);
      from = plus + 1;
    }
    out += (all_notes ? moved : tok) + marks + " ";
  }
  return out;
}

int steps_in(std::string_view pattern) {
  int n = 0;
  // Holds and rests count as steps of their own, so "E5 - - ." is 4.
  for (const std::string& t : tokens(pattern))
    if (t != "|") ++n;
  return n;
}

std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

}  // namespace audio::score
