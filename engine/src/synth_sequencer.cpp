// The step sequencer: tracks of text patterns played by instruments or the drum kit, mixed to
// stereo. A looping song wraps every tail (notes, drum rings, echoes) round to its start, so
// the clip loops without a seam.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <sstream>

#include "engine/log.h"
#include "engine/synth.h"
#include "synth_voice.h"

namespace eng::synth {

namespace {

constexpr float kAccent = 1.4f;  // "!" after a step
constexpr float kGhost = 0.5f;   // "?" after a step
constexpr float kSafe = 1.0f - 1e-6f;

struct Step {
  enum class Kind { rest, tie, hit };
  Kind kind = Kind::rest;
  std::vector<float> hz;    // melodic track: the notes of the step
  std::vector<Drum> drums;  // drum track: the hits of the step
  float velocity = 1.0f;
};

bool drum_letter(char c, Drum& d) {
  switch (c) {
    case 'k':
      d = Drum::kick;
      return true;
    case 's':
      d = Drum::snare;
      return true;
    case 'h':
      d = Drum::closed_hat;
      return true;
    case 'o':
      d = Drum::open_hat;
      return true;
    case 'c':
      d = Drum::clap;
      return true;
    case 't':
      d = Drum::low_tom;
      return true;
    case 'm':
      d = Drum::high_tom;
      return true;
    case 'x':
      d = Drum::crash;
      return true;
    default:
      return false;
  }
}

// Parses one token into `st`; false when some part of it is neither a note nor a drum.
bool parse_hit(const Track& t, std::string tok, Step& st) {
  while (!tok.empty() && (tok.back() == '!' || tok.back() == '?')) {
    st.velocity *= tok.back() == '!' ? kAccent : kGhost;
    tok.pop_back();
  }
  st.kind = Step::Kind::hit;
  size_t from = 0;
  while (from <= tok.size()) {
    size_t plus = tok.find('+', from);
    if (plus == std::string::npos) plus = tok.size();
    const std::string part = tok.substr(from, plus - from);
    Drum d;
    if (t.drums) {
      if (part.size() != 1 || !drum_letter(part[0], d)) return false;
      st.drums.push_back(d);
    } else {
      const float hz = note_hz(part);
      if (hz <= 0) return false;
      st.hz.push_back(hz);
    }
    from = plus + 1;
  }
  return true;
}

std::vector<Step> parse_track(const Track& t) {
  std::vector<Step> steps;
  for (const std::string& pattern : t.patterns) {
    std::istringstream in(pattern);
    std::string tok;
    while (in >> tok) {
      if (tok == "|") continue;
      Step st;
      if (tok == "-") {
        st.kind = Step::Kind::tie;
      } else if (tok != "." && !parse_hit(t, tok, st)) {
        warning_log("synth: track '" + t.name + "': \"" + tok + "\" is not a " +
                    (t.drums ? "drum" : "note") + "; played as a rest");
        st = Step{};
      }
      steps.push_back(std::move(st));
    }
  }
  return steps;
}

int count_steps(const Track& t) {
  int n = 0;
  for (const std::string& pattern : t.patterns) {
    std::istringstream in(pattern);
    std::string tok;
    while (in >> tok)
      if (tok != "|") ++n;
  }
  return n;
}

// d[i] += g × x[i]. Unrolled by hand so the compiler packs it into vector instructions
// (the hot loop of a song: every note and hit lands here).
void add_scaled(float* __restrict d, const float* __restrict x, size_t n, float g) {
  size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    d[i] += g * x[i];
    d[i + 1] += g * x[i + 1];
    d[i + 2] += g * x[i + 2];
    d[i + 3] += g * x[i + 3];
  }
  for (; i < n; ++i) d[i] += g * x[i];
}

// Adds `src` × `g` into `dst` from sample `at`, wrapping round the end (loops).
void add_wrapped(Buffer& dst, const Buffer& src, size_t at, float g) {
  const size_t n = dst.size();
  if (n == 0) return;
  size_t p = at % n, from = 0;
  while (from < src.size()) {
    const size_t run = std::min(n - p, src.size() - from);
    add_scaled(dst.data() + p, src.data() + from, run, g);
    from += run;
    p = 0;
  }
}

// Adds `src` × `g` into `dst` from sample `at`, growing `dst` (one-shot songs).
void add_growing(Buffer& dst, const Buffer& src, size_t at, float g) {
  if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
  add_scaled(dst.data() + at, src.data(), src.size(), g);
}

// Echo on a loop: repeats that run past the end come back in at the start.
// `e` is scratch space, reused between tracks: a delay's worth of echo, not the loop's.
void echo_wrapped(Buffer& b, Buffer& e, float delay_seconds, float feedback, float wet) {
  const size_t n = b.size();
  const size_t d = samples_for(delay_seconds);
  if (d == 0 || n == 0) return;
  feedback = std::clamp(feedback, 0.0f, 0.95f);
  int repeats = 1;
  if (feedback > 0)
    repeats = std::clamp(static_cast<int>(std::ceil(std::log(0.001f) / std::log(feedback))), 1, 20);
  const size_t end = n + d * static_cast<size_t>(repeats);
  // The echo at time t is x(t - d) + feedback × echo(t - d), on a timeline long enough for
  // the tail of the previous lap to come round; its last lap, [end - n, end), is what is
  // added onto the loop. Only the last d echoes are held (e[t mod d]), and each one of the
  // last lap is added at t + d, once the sample under it has been read for the last time
  // (those of the final d samples at the end).
  if (d >= n) {  // a delay longer than the loop: the plain way, a whole lap of echoes
    e.assign(n, 0.0f);
    size_t i = d % n, j = 0;  // i = t mod n, j = (t - d) mod n
    for (size_t t = d; t < end; ++t) {
      e[i] = b[j] + feedback * e[j];
      if (++i == n) i = 0;
      if (++j == n) j = 0;
    }
    add_scaled(b.data(), e.data(), n, wet);
    return;
  }
  e.assign(d, 0.0f);
  float* ring = e.data();
  float* x = b.data();
  const size_t last_lap = end - n;
  size_t j = 0, slot = 0;  // j = (t - d) mod n, slot = t mod d
  for (size_t t = d; t < last_lap + d; ++t) {
    ring[slot] = x[j] + feedback * ring[slot];  // the echo at t - d (0 before the first)
    if (++j == n) j = 0;
    if (++slot == d) slot = 0;
  }
  for (size_t t = last_lap + d; t < end; ++t) {
    const float before = ring[slot];
    ring[slot] = x[j] + feedback * before;
    x[j] += wet * before;
    if (++j == n) j = 0;
    if (++slot == d) slot = 0;
  }
  // The echoes of the final d samples, t in [end - d, end), at t mod n.
  for (size_t t = end - d; t < end; ++t) b[t % n] += wet * e[t % d];
}

// A note at least this long that sounds once is played into its track a piece at a time
// (a drone under the whole song is a song-long buffer otherwise).
constexpr size_t kStreamedNote = 2 * static_cast<size_t>(rate);
constexpr size_t kNotePiece = 4096;

// An instrument's main oscillator at hz (its slide, vibrato and duty).
Osc oscillator(const Instrument& ins, float hz) {
  Osc o;
  o.wave = ins.wave;
  o.duty = ins.duty;
  o.hz = hz;
  o.vibrato_hz = ins.vibrato_hz;
  o.vibrato_semitones = ins.vibrato_semitones;
  if (ins.slide_semitones != 0) {
    o.hz = transpose(hz, ins.slide_semitones);
    o.hz_end = hz;
    o.sweep_seconds = ins.slide_seconds;
  }
  return o;
}

// The samples of note(ins, hz, hold, velocity) a piece at a time, sample for sample the same:
// the oscillators, the envelope, the instrument's filters and its level, each one sample on.
// Drive scales by the whole note's peak, so a driven note is made whole (note()).
class NoteStream {
 public:
  NoteStream(const Instrument& ins, float hz, float hold, float velocity);
  size_t size() const { return n_; }
  // The next `count` samples into `out`.
  void next(float* out, size_t count);

 private:
  size_t n_, at_ = 0;
  voice::OscRun main_, second_, sub_;
  bool detuned_, with_sub_;
  float sub_level_;
  voice::EnvelopeShape shape_;
  bool high_pass_, low_pass_;
  voice::OnePole high_, low_;
  float level_;
};

// Built as note() builds its buffers (see there), the note's length first.
NoteStream::NoteStream(const Instrument& ins, float hz, float hold, float velocity)
    : n_(samples_for(std::max(hold, 0.0f) + std::max(ins.env.release, 0.0f))),
      main_(oscillator(ins, hz * std::exp2(static_cast<float>(ins.octave))), n_),
      second_(
          [&] {
            Osc o2 = oscillator(ins, hz * std::exp2(static_cast<float>(ins.octave)));
            const float up = std::exp2(ins.detune_cents / 1200.0f);
            o2.hz *= up;
            o2.hz_end *= up;
            o2.phase = 0.25f;
            return o2;
          }(),
          n_),
      sub_(
          [&] {
            Osc sub = oscillator(ins, hz * std::exp2(static_cast<float>(ins.octave)));
            sub.wave = Wave::sine;
            sub.hz *= 0.5f;
            sub.hz_end *= 0.5f;
            return sub;
          }(),
          n_),
      detuned_(ins.detune_cents > 0),
      with_sub_(ins.sub > 0),
      sub_level_(std::clamp(ins.sub, 0.0f, 1.0f)),
      shape_(ins.env, std::max(hold, 0.0f)),
      high_pass_(ins.high_pass_hz > 0),
      low_pass_(ins.low_pass_hz > 0),
      high_{high_pass_ ? voice::one_pole_gain(ins.high_pass_hz) : 0.0f, true},
      low_{low_pass_ ? voice::one_pole_gain(ins.low_pass_hz) : 0.0f, false},
      level_(ins.volume * velocity) {}

void NoteStream::next(float* out, size_t count) {
  for (size_t k = 0; k < count; ++k, ++at_) {
    float x = main_.next();
    if (detuned_) {
      x *= 0.6f;
      x += 0.6f * second_.next();
    }
    if (with_sub_) x += sub_level_ * sub_.next();
    x *= shape_.level(at_);
    if (high_pass_) x = high_.step(x);
    if (low_pass_) x = low_.step(x);
    x *= level_;
    out[k] = x;
  }
}

// The instrument's filters and drive on a finished sound.
Buffer colour(Buffer b, const Instrument& ins) {
  if (ins.high_pass_hz > 0) b = high_pass(std::move(b), ins.high_pass_hz);
  if (ins.low_pass_hz > 0) b = low_pass(std::move(b), ins.low_pass_hz);
  if (ins.drive > 0) b = drive(std::move(b), ins.drive);
  return b;
}

// How many steps the note starting at step i sounds: itself and the ties after it.
int steps_held(const std::vector<Step>& seq, int steps, int i) {
  int held = 1;
  while (i + held < steps &&
         seq[static_cast<size_t>(i + held) % seq.size()].kind == Step::Kind::tie)
    ++held;
  return held;
}

// One track rendered to mono into `tb` (before echo and pan).
void render_track(const Song& s, const Track& t, const std::vector<Step>& seq, int steps,
                  size_t loop_n, Buffer& tb) {
  const double step = step_seconds(s);
  const float swing = std::clamp(s.swing, 0.0f, 0.5f);
  tb.assign(s.loop ? loop_n : 0, 0.0f);
  std::map<std::pair<float, int>, Buffer> notes;  // (Hz, steps held) → the note at velocity 1
  std::map<Drum, Buffer> hits;
  const Instrument& ins = t.instrument;
  auto held_at = [&](int i) { return steps_held(seq, steps, i); };
  // The step where each note sounds for the last time: it is let go there, so a song with
  // many long notes holds only those still to come.
  std::map<std::pair<float, int>, int> last_use;
  if (!t.drums) {
    for (int i = 0; i < steps; ++i) {
      const Step& st = seq[static_cast<size_t>(i) % seq.size()];
      if (st.kind != Step::Kind::hit) continue;
      const int held = held_at(i);
      for (float hz : st.hz) last_use[{hz, held}] = i;
    }
  }
  for (int i = 0; i < steps; ++i) {
    const Step& st = seq[static_cast<size_t>(i) % seq.size()];
    if (st.kind != Step::Kind::hit) continue;
    const int held = held_at(i);
    const double start = (i + (i % 2 == 1 ? swing : 0.0f)) * step;
    const size_t at = static_cast<size_t>(std::llround(start * rate));
    auto add = [&](const Buffer& b, float g) {
      if (s.loop)
        add_wrapped(tb, b, at, g);
      else
        add_growing(tb, b, at, g);
    };
    // A long note added as it is made, piece by piece, where add() would put it whole.
    auto add_streamed = [&](NoteStream&& ns, float g) {
      if (!s.loop && tb.size() < at + ns.size()) tb.resize(at + ns.size(), 0.0f);
      const size_t n = tb.size();
      if (n == 0) return;
      float piece[kNotePiece];
      size_t p = s.loop ? at % n : at;
      for (size_t from = 0; from < ns.size();) {
        const size_t len = std::min(kNotePiece, ns.size() - from);
        ns.next(piece, len);
        for (size_t done = 0; done < len;) {  // a piece may cross the loop's end
          const size_t run = std::min(len - done, n - p);
          add_scaled(tb.data() + p, piece + done, run, g);
          done += run;
          p += run;
          if (p == n) p = 0;
        }
        from += len;
      }
    };
    if (t.drums) {
      for (Drum d : st.drums) {
        auto it = hits.find(d);
        if (it == hits.end()) it = hits.emplace(d, colour(drum(d, s.kit), ins)).first;
        add(it->second, ins.volume * st.velocity);
      }
    } else {
      const float hold = static_cast<float>(held * step) * std::clamp(ins.gate, 0.01f, 1.0f);
      for (float hz : st.hz) {
        auto it = notes.find({hz, held});
        if (it == notes.end() && last_use[{hz, held}] == i && !(ins.drive > 0) &&
            samples_for(hold + std::max(ins.env.release, 0.0f)) >= kStreamedNote) {
          add_streamed(NoteStream(ins, hz, hold, 1.0f), st.velocity);
          continue;
        }
        if (it == notes.end()) it = notes.emplace(std::pair{hz, held}, note(ins, hz, hold)).first;
        add(it->second, st.velocity);
        if (last_use[{hz, held}] == i) notes.erase(it);
      }
    }
  }
}

}  // namespace

Buffer echo_loop(Buffer loop, float delay_seconds, float feedback, float wet) {
  Buffer scratch;
  echo_wrapped(loop, scratch, delay_seconds, feedback, wet);
  return loop;
}

double step_seconds(const Song& s) {
  const double bpm = s.bpm > 0 ? s.bpm : 120.0;
  const int per_beat = s.steps_per_beat > 0 ? s.steps_per_beat : 4;
  return 60.0 / (bpm * per_beat);
}

int song_steps(const Song& s) {
  int longest = 0;
  for (const Track& t : s.tracks) longest = std::max(longest, count_steps(t));
  return longest * std::max(s.repeats, 1);
}

double song_length(const Song& s) { return song_steps(s) * step_seconds(s); }

Buffer note(const Instrument& ins, float hz, float hold, float velocity) {
  hz *= std::exp2(static_cast<float>(ins.octave));
  hold = std::max(hold, 0.0f);
  const float len = hold + std::max(ins.env.release, 0.0f);
  const Osc o = oscillator(ins, hz);
  // The other oscillators are added straight into the first: a held note may be seconds long.
  Buffer b = osc(o, len);
  if (ins.detune_cents > 0) {
    Osc o2 = o;
    const float up = std::exp2(ins.detune_cents / 1200.0f);
    o2.hz *= up;
    o2.hz_end *= up;
    o2.phase = 0.25f;
    b = gain(std::move(b), 0.6f);
    add_osc(b, o2, 0.6f);
  }
  if (ins.sub > 0) {
    Osc sub = o;
    sub.wave = Wave::sine;
    sub.hz *= 0.5f;
    sub.hz_end *= 0.5f;
    add_osc(b, sub, std::clamp(ins.sub, 0.0f, 1.0f));
  }
  b = colour(envelope(std::move(b), ins.env, hold), ins);
  return gain(std::move(b), ins.volume * velocity);
}

namespace {

// A looping track's sound a block at a time, sample for sample what render_track() makes
// whole: each sample gets its hits in the same order (steps in order, each note's laps round
// the loop in order). Notes are made when a block first needs them and let go after the
// last. A long note that sounds once is read in pieces as the blocks come: the blocks start
// after the stretch at the loop's start that such notes' tails wrap onto, which comes last,
// so each note is read from its start to its end once (the part of it that lies in that
// stretch is kept aside until then). With `in_order` false blocks may come in any order (an
// echo reads the track round and round): every note is made whole and kept.
class LoopTrack {
 public:
  LoopTrack(const Song& s, const Track& t, const std::vector<Step>& seq, int steps, size_t n,
            bool in_order);
  // The block to make `k`-th (in order: the blocks after the wrapped tails, then those).
  size_t block_at(size_t k) const { return (k + first_block_) % blocks_; }
  size_t blocks() const { return blocks_; }
  // The track over [from, from + len) into `out`; `from` is a multiple of kLoopBlock.
  void block(size_t from, size_t len, float* out);

 private:
  struct Run {  // a stretch of one hit on the loop: [at, at + len) from sample `src` on
    size_t at, len, src;
  };
  struct Hit {
    float gain;
    int sound;  // index into sounds_
    std::vector<Run> runs;
    std::unique_ptr<NoteStream> reader;  // a long note read in pieces; made when first needed
    size_t read = 0;                     // samples the reader has given
    Buffer aside;                        // samples [0, aside.size()) kept for the last blocks
  };
  // A block's place in the order the blocks are made.
  size_t rank(size_t block) const { return (block + blocks_ - first_block_) % blocks_; }
  struct Sound {  // a drum or a note at velocity 1
    bool drum = false;
    Drum d{};
    float hz = 0, hold = 0;
    bool streamed = false;
    size_t last_rank = 0;  // the last block it sounds in, by rank (notes let go after it)
    Buffer made;
    bool ready = false;
  };
  const Buffer& sound(int i);

  const Instrument& ins_;
  const DrumKit& kit_;
  size_t n_;
  bool in_order_;
  size_t blocks_ = 1, first_block_ = 0;
  std::vector<Sound> sounds_;
  std::vector<Hit> hits_;
  std::vector<std::vector<uint32_t>> in_block_;  // the hits sounding in each block, in order
  Buffer piece_;
};

constexpr size_t kLoopBlock = 4096;

LoopTrack::LoopTrack(const Song& s, const Track& t, const std::vector<Step>& seq, int steps,
                     size_t n, bool in_order)
    : ins_(t.instrument), kit_(s.kit), n_(n), in_order_(in_order) {
  const double step = step_seconds(s);
  const float swing = std::clamp(s.swing, 0.0f, 0.5f);
  auto held_at = [&](int i) { return steps_held(seq, steps, i); };
  std::map<std::pair<float, int>, int> note_index;
  std::map<Drum, int> drum_index;
  std::map<std::pair<float, int>, std::pair<int, int>> uses;  // first and last step
  if (!t.drums) {
    for (int i = 0; i < steps; ++i) {
      const Step& st = seq[static_cast<size_t>(i) % seq.size()];
      if (st.kind != Step::Kind::hit) continue;
      const int held = held_at(i);
      for (float hz : st.hz) {
        auto [it, fresh] = uses.try_emplace({hz, held}, i, i);
        if (!fresh) it->second.second = i;
      }
    }
  }
  auto add_hit = [&](size_t at, size_t len, float g, int sound) {
    Hit h{g, sound, {}, nullptr, 0, {}};
    size_t p = at % n_, from = 0;
    while (from < len) {
      const size_t run = std::min(n_ - p, len - from);
      h.runs.push_back(Run{p, run, from});
      from += run;
      p = 0;
    }
    hits_.push_back(std::move(h));
  };
  // Whether a long note at `at` may be read in pieces: its tail comes round at most once,
  // onto no more than a quarter of the loop.
  auto may_read_in_pieces = [&](size_t at, size_t len) {
    const size_t wrapped = at % n_ + len > n_ ? at % n_ + len - n_ : 0;
    return wrapped <= n_ / 4;
  };
  for (int i = 0; i < steps; ++i) {
    const Step& st = seq[static_cast<size_t>(i) % seq.size()];
    if (st.kind != Step::Kind::hit) continue;
    const int held = held_at(i);
    const double start = (i + (i % 2 == 1 ? swing : 0.0f)) * step;
    const size_t at = static_cast<size_t>(std::llround(start * rate));
    if (t.drums) {
      for (Drum d : st.drums) {
        auto [it, fresh] = drum_index.try_emplace(d, static_cast<int>(sounds_.size()));
        if (fresh) {
          Sound so;
          so.drum = true;
          so.d = d;
          sounds_.push_back(std::move(so));
        }
        add_hit(at, sound(it->second).size(), ins_.volume * st.velocity, it->second);
      }
      continue;
    }
    const float hold = static_cast<float>(held * step) * std::clamp(ins_.gate, 0.01f, 1.0f);
    const size_t len = samples_for(std::max(hold, 0.0f) + std::max(ins_.env.release, 0.0f));
    for (float hz : st.hz) {
      const auto [first, last] = uses[{hz, held}];
      const bool once = first == i && last == i;
      int index;
      if (once && in_order_ && !(ins_.drive > 0) && len >= kStreamedNote &&
          may_read_in_pieces(at, len)) {
        index = static_cast<int>(sounds_.size());
        Sound so;
        so.hz = hz;
        so.hold = hold;
        so.streamed = true;
        sounds_.push_back(std::move(so));
      } else {
        auto [it, fresh] = note_index.try_emplace({hz, held}, static_cast<int>(sounds_.size()));
        if (fresh) {
          Sound so;
          so.hz = hz;
          so.hold = hold;
          sounds_.push_back(std::move(so));
        }
        index = it->second;
      }
      add_hit(at, len, st.velocity, index);
    }
  }
  // The blocks start after the stretch the notes read in pieces wrap onto.
  blocks_ = std::max<size_t>(1, (n_ + kLoopBlock - 1) / kLoopBlock);
  size_t wrapped = 0;
  for (const Hit& h : hits_)
    if (sounds_[static_cast<size_t>(h.sound)].streamed && h.runs.size() > 1)
      wrapped = std::max(wrapped, h.runs[1].at + h.runs[1].len);
  first_block_ = std::min(blocks_ - 1, (wrapped + kLoopBlock - 1) / kLoopBlock);
  in_block_.resize(blocks_);
  for (size_t i = 0; i < hits_.size(); ++i) {
    const Hit& h = hits_[i];
    Sound& so = sounds_[static_cast<size_t>(h.sound)];
    for (const Run& r : h.runs)
      for (size_t b = r.at / kLoopBlock; b <= (r.at + r.len - 1) / kLoopBlock; ++b) {
        so.last_rank = std::max(so.last_rank, rank(b));
        if (in_block_[b].empty() || in_block_[b].back() != i)
          in_block_[b].push_back(static_cast<uint32_t>(i));
      }
  }
  // Drums are short and every block may want them: they stay.
  for (Sound& so : sounds_)
    if (so.drum) so.last_rank = SIZE_MAX;
}

const Buffer& LoopTrack::sound(int i) {
  Sound& so = sounds_[static_cast<size_t>(i)];
  if (!so.ready) {
    so.made = so.drum ? colour(drum(so.d, kit_), ins_) : note(ins_, so.hz, so.hold);
    so.ready = true;
  }
  return so.made;
}

void LoopTrack::block(size_t from, size_t len, float* out) {
  std::fill(out, out + len, 0.0f);
  const size_t to = from + len;
  for (uint32_t i : in_block_[from / kLoopBlock]) {  // blocks start on a kLoopBlock boundary
    Hit& h = hits_[i];
    Sound& so = sounds_[static_cast<size_t>(h.sound)];
    for (const Run& r : h.runs) {
      const size_t lo = std::max(from, r.at), hi = std::min(to, r.at + r.len);
      if (lo >= hi) continue;
      const size_t src = r.src + (lo - r.at), count = hi - lo;
      if (!so.streamed) {
        add_scaled(out + (lo - from), sound(h.sound).data() + src, count, h.gain);
        continue;
      }
      if (src + count <= h.aside.size()) {  // kept aside for this block
        add_scaled(out + (lo - from), h.aside.data() + src, count, h.gain);
        continue;
      }
      if (!h.reader) h.reader = std::make_unique<NoteStream>(ins_, so.hz, so.hold, 1.0f);
      if (h.read < src) {  // the note's start lies in the last blocks: kept aside for them
        h.aside.resize(src);
        h.reader->next(h.aside.data() + h.read, src - h.read);
        h.read = src;
      }
      piece_.resize(std::max(piece_.size(), count));
      h.reader->next(piece_.data(), count);
      h.read += count;
      add_scaled(out + (lo - from), piece_.data(), count, h.gain);
    }
  }
  if (!in_order_) return;
  // Notes whose last block this was are let go, and so are pieces kept aside once used.
  const size_t k = rank((to - 1) / kLoopBlock);
  for (Sound& so : sounds_)
    if (so.ready && so.last_rank <= k) {
      so.made = Buffer();
      so.ready = false;
      so.last_rank = SIZE_MAX;  // never asked for again; made anew if it were
    }
  if (k + 1 == blocks_)
    for (Hit& h : hits_) h.aside = Buffer();
}

// Adds a looping track onto the mix a block at a time, never holding the whole track:
// `l` and `r` are its balance, as mix_song() adds them. With an echo the track is read round
// the loop as echo_wrapped() reads it, and each sample is added with its echo.
void add_loop_track(Stereo& out, LoopTrack& track, const Instrument& ins, float l, float r) {
  const size_t n = out.left.size();
  Buffer buf(kLoopBlock);
  const size_t d = ins.echo_seconds > 0 ? samples_for(ins.echo_seconds) : 0;
  if (d == 0) {
    for (size_t k = 0; k < track.blocks(); ++k) {
      const size_t from = track.block_at(k) * kLoopBlock;
      const size_t len = std::min(kLoopBlock, n - from);
      track.block(from, len, buf.data());
      add_scaled(out.left.data() + from, buf.data(), len, l);
      add_scaled(out.right.data() + from, buf.data(), len, r);
    }
    return;
  }
  // The track's sample at `j`, a block at a time.
  size_t held_from = SIZE_MAX, held_len = 0;
  auto at = [&](size_t j) {
    if (j < held_from || j >= held_from + held_len) {
      held_from = j / kLoopBlock * kLoopBlock;
      held_len = std::min(kLoopBlock, n - held_from);
      track.block(held_from, held_len, buf.data());
    }
    return buf[j - held_from];
  };
  auto add = [&](size_t j, float v) {
    out.left[j] += l * v;
    out.right[j] += r * v;
  };
  const float feedback = std::clamp(ins.echo_feedback, 0.0f, 0.95f);
  const float wet = ins.echo_wet;
  int repeats = 1;
  if (feedback > 0)
    repeats = std::clamp(static_cast<int>(std::ceil(std::log(0.001f) / std::log(feedback))), 1, 20);
  const size_t end = n + d * static_cast<size_t>(repeats);
  if (d >= n) {  // a delay longer than the loop: the whole track, as render_track() gives it
    Buffer whole(n), scratch;
    for (size_t j = 0; j < n; ++j) whole[j] = at(j);
    echo_wrapped(whole, scratch, ins.echo_seconds, ins.echo_feedback, ins.echo_wet);
    for (size_t j = 0; j < n; ++j) add(j, whole[j]);
    return;
  }
  // As echo_wrapped(): a delay's worth of echoes, each of the last lap added with the sample
  // under it once that sample has been read for the last time.
  Buffer ring(d, 0.0f);
  const size_t last_lap = end - n;
  size_t j = 0, slot = 0;
  for (size_t t = d; t < last_lap + d; ++t) {
    ring[slot] = at(j) + feedback * ring[slot];
    if (++j == n) j = 0;
    if (++slot == d) slot = 0;
  }
  for (size_t t = last_lap + d; t < end; ++t) {
    const float x = at(j), before = ring[slot];
    ring[slot] = x + feedback * before;
    add(j, x + wet * before);
    if (++j == n) j = 0;
    if (++slot == d) slot = 0;
  }
  for (size_t t = end - d; t < end; ++t) add(t % n, at(t % n) + wet * ring[t % d]);
}

// The song mixed to stereo, before the final level.
Stereo mix_song(const Song& s) {
  if (!(s.bpm > 0)) warning_log("synth: a song with tempo <= 0 plays at 120 beats per minute");
  const int steps = song_steps(s);
  const size_t loop_n = static_cast<size_t>(std::llround(steps * step_seconds(s) * rate));
  Stereo out{Buffer(loop_n, 0.0f), Buffer(loop_n, 0.0f)};
  Buffer tb, scratch;  // reused by every track
  for (const Track& t : s.tracks) {
    const std::vector<Step> seq = parse_track(t);
    if (seq.empty()) continue;
    const Instrument& ins = t.instrument;
    // Balance as pan() does: the centre is full in both channels.
    const float p = std::clamp(ins.pan, -1.0f, 1.0f);
    const float l = std::min(1.0f, 1.0f - p), r = std::min(1.0f, 1.0f + p);
    if (s.loop && loop_n > 0) {  // a loop's track is made a block at a time, added as made
      LoopTrack track(s, t, seq, steps, loop_n, !(ins.echo_seconds > 0));
      add_loop_track(out, track, ins, l, r);
      continue;
    }
    render_track(s, t, seq, steps, loop_n, tb);
    if (ins.echo_seconds > 0 && s.loop) {
      echo_wrapped(tb, scratch, ins.echo_seconds, ins.echo_feedback, ins.echo_wet);
    } else if (ins.echo_seconds > 0) {
      tb = echo(std::move(tb), ins.echo_seconds, ins.echo_feedback, ins.echo_wet);
    }
    if (out.left.size() < tb.size()) {
      out.left.resize(tb.size(), 0.0f);
      out.right.resize(tb.size(), 0.0f);
    }
    add_scaled(out.left.data(), tb.data(), tb.size(), l);
    add_scaled(out.right.data(), tb.data(), tb.size(), r);
  }
  return out;
}

// The gain that brings the mix to the song's peak.
float song_gain(const Song& s, const Stereo& mixed) {
  const float p = std::max(peak(mixed.left), peak(mixed.right));
  return p > 0 ? kSafe * std::clamp(s.peak, 0.0f, max_peak) / p : 1.0f;
}

}  // namespace

Stereo render_song(const Song& s) {
  Stereo out = mix_song(s);
  const float g = song_gain(s, out);
  out.left = gain(std::move(out.left), g);
  out.right = gain(std::move(out.right), g);
  return out;
}

std::shared_ptr<AudioClip> make_song(std::string name, const Song& s) {
  const Stereo mixed = mix_song(s);
  const float g = song_gain(s, mixed);
  const size_t n = mixed.left.size();
  std::vector<float> interleaved(2 * n);
  for (size_t i = 0; i < n; ++i) {
    interleaved[2 * i] = g * mixed.left[i];
    interleaved[2 * i + 1] = g * mixed.right[i];
  }
  return std::make_shared<AudioClip>(std::move(name), 2, std::move(interleaved), rate);
}

}  // namespace eng::synth
