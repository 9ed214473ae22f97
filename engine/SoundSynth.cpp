/*
 * Builds a clip's samples from its name, length and pitch. RecipeOf maps the name to a recipe, and
 * Synthesize sizes the buffer, hashes the name into a seed and hands both to the generator for
 * that recipe. The generators overwrite the buffer sample by sample, mixing filtered noise and
 * oscillators under Decay and Attack envelopes. Synthesize then scales the result to a common
 * peak, so the gains inside a generator only set the balance between its layers.
 */
#include "engine/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ls {
namespace {

constexpr float kTau = 6.28318530718f;

// White noise from -1 to 1, the same for the same seed.
class Noise {
 public:
  // A xorshift state of zero would stay zero, so the + 1 keeps a seed of 0 from starting there.
  explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
  float Next() {
    state_ ^= state_ << 13, state_ ^= state_ >> 17, state_ ^= state_ << 5;
    // The low 24 bits, 0 to 0xffffff, are divided by about half their range, giving 0 to 2, and
    // then shifted down by 1.
    return float(state_ & 0xffffff) / float(0x7fffff) - 1.0f;
  }

 private:
  uint32_t state_;
};

// A one-pole low-pass filter at `hertz`.
class LowPass {
 public:
  LowPass(float hertz, int rate) { Tune(hertz, rate); }
  // Gives the share of the gap to the input that is closed per sample: 900 Hz at a rate of 44100
  // gives about 0.12. The output y_ is kept, so a filter can be retuned between samples without a
  // jump.
  void Tune(float hertz, int rate) { k_ = 1.0f - std::exp(-kTau * hertz / float(rate)); }
  // Each call advances the filter by one sample, so call it once per sample and in order.
  float operator()(float x) { return y_ += k_ * (x - y_); }

 private:
  float k_ = 1.0f, y_ = 0.0f;
};

uint32_t SeedOf(const std::string& name) {
  uint32_t h = 2166136261u;
  // The cast makes the hash the same whether char is signed or not; overflow simply wraps.
  for (char c : name) h = (h ^ uint8_t(c)) * 16777619u;
  return h;
}

bool Has(const std::string& name, const char* part) {
  return name.find(part) != std::string::npos;
}

// Whether `word` is the first or the last of the name's parts ("rain" is in
// "rain" and "night-rain", not in "training").
bool Word(const std::string& name, const std::string& word) {
  return name.starts_with(word + "-") || name == word || name.ends_with("-" + word);
}

// Falls from 1 at t = 0 to about 0.37 after tau seconds and 0.05 after three times tau.
float Decay(float t, float tau) {
  return std::exp(-t / tau);
}

// A straight ramp from 0 to 1 that stays at 1 afterwards; `seconds` must not be zero.
float Attack(float t, float seconds) {
  return std::min(1.0f, t / seconds);
}

void Shot(std::vector<float>& out, int rate, float hertz, uint32_t seed) {
  Noise noise(seed);
  LowPass body(hertz * 9.0f, rate), tail(900.0f, rate), crack(6000.0f, rate);
  // Deeper shots ring longer, since weight stretches the decay times: 100 Hz gives 2.0, clamped to
  // 1.8, 200 Hz gives 1.0, and 400 Hz gives 0.5, raised to 0.6. The inner max keeps a pitch of 0
  // from dividing by zero.
  const float weight = std::clamp(200.0f / std::max(hertz, 60.0f), 0.6f, 1.8f);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = float(i) / float(rate);
    // One noise value feeds all three filters, so the layers sound like a single event rather than
    // three.
    const float n = noise.Next();
    // Slides from the full pitch towards half of it within the first tenth of a second or so.
    const float sweep = hertz * (0.5f + 0.5f * Decay(t, 0.03f));
    out[i] = crack(n) * Decay(t, 0.012f) * 1.2f + body(n) * Decay(t, 0.05f * weight) * 2.2f +
             std::sin(kTau * sweep * t) * Decay(t, 0.06f * weight) * 0.9f +
             tail(n) * Decay(t, 0.22f * weight) * 0.9f * Attack(t, 0.02f);
  }
}

void Silenced(std::vector<float>& out, int rate, uint32_t seed) {
  Noise noise(seed);
  LowPass puff(1100.0f, rate);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = float(i) / float(rate);
    out[i] = puff(noise.Next()) * Decay(t, 0.03f) * 2.5f +
             std::sin(kTau * 140.0f * t) * Decay(t, 0.02f) * 0.4f;
  }
}

void Swish(std::vector<float>& out, int rate, uint32_t seed) {
  Noise noise(seed);
  LowPass band(2000.0f, rate), low(400.0f, rate);
  const float length = float(out.size()) / float(rate);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = float(i) / float(rate);
    // Half a sine wave over the first 70% of the clip: loudest at 35%, then silent from 70% to the
    // end.
    const float rise = std::sin(float(M_PI) * std::min(t / (length * 0.7f), 1.0f));
    const float n = noise.Next();
    // Subtracting the lower low-pass from the higher one leaves the band between roughly 400 and
    // 2000 Hz.
    out[i] = (band(n) - low(n)) * rise * 2.0f;
  }
}

// Flesh gets duller noise, a slower decay and a 110 Hz thump. The hard variant is brighter noise
// alone and also serves the Crack recipe.
void Impact(std::vector<float>& out, int rate, bool flesh, uint32_t seed) {
  Noise noise(seed);
  LowPass thud(flesh ? 350.0f : 2500.0f, rate);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = float(i) / float(rate);
    out[i] = thud(noise.Next()) * Decay(t, flesh ? 0.03f : 0.012f) * (flesh ? 3.0f : 2.0f) +
             (flesh ? std::sin(kTau * 110.0f * t) * Decay(t, 0.04f) * 0.5f : 0.0f);
  }
}

// The low thud swells in over 6 ms, while the quieter grit starts at full strength and dies
// sooner.
void Step(std::vector<float>& out, int rate, uint32_t seed) {
  Noise noise(seed);
  LowPass low(300.0f, rate), grit(3000.0f, rate);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = float(i) / float(rate);
    const float n = noise.Next();
    out[i] =
        low(n) * Attack(t, 0.006f) * Decay(t, 0.035f) * 3.0f + grit(n) * Decay(t, 0.02f) * 0.25f;
  }
}

// Weather: filtered noise swelling and easing on slow waves that fit the
// clip a whole number of times, so the loop has no seam; the noise itself is
// faded across the loop's ends.
void Weather(std::vector<float>& out, int rate, bool rain, uint32_t seed) {
  Noise noise(seed);
  LowPass low(rain ? 5000.0f : 380.0f, rate), lower(rain ? 600.0f : 60.0f, rate);
  const float length = float(out.size()) / float(rate);
  std::vector<float> raw(out.size());
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = float(i) / float(rate);
    const float n = noise.Next();
    const float band = low(n) - lower(n);
    // The two waves make one and three cycles over the raw clip, and the gain stays between 0.3
    // and 1.0.
    const float swell = 0.65f + 0.25f * std::sin(kTau * t / length + 1.0f) +
                        0.1f * std::sin(kTau * 3.0f * t / length);
    raw[i] = band * swell * (rain ? 0.9f : 3.0f);
    // About 0.035% of samples pass this test, some 15 drops a second at a rate of 44100. Wind
    // skips the extra draw altogether.
    if (rain && noise.Next() > 0.9993f) raw[i] += 0.6f * noise.Next();  // a drop close by
  }
  // A quarter of a second, or a quarter of the clip if that is shorter. Four seconds at 44100 have
  // 176400 samples and fold 11025, so 165375 remain.
  const size_t fade = std::min(out.size() / 4, size_t(rate / 4));
  for (size_t i = 0; i < out.size(); ++i) {
    out[i] = raw[i];
    if (i < fade) {
      const float w = float(i) / float(fade);
      // At i = 0 the weight is 0, so the first sample is raw[size - fade], the one that directly
      // follows the last sample kept. That is what hides the seam.
      out[i] = raw[i] * w + raw[out.size() - fade + i] * (1.0f - w);
    }
  }
  // The last `fade` samples now lead into the first ones.
  out.resize(out.size() - fade);
}

void Blast(std::vector<float>& out, int rate, uint32_t seed) {
  Noise noise(seed);
  LowPass roar(2000.0f, rate), rumble(120.0f, rate);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = float(i) / float(rate);
    // The cutoff falls from 3200 Hz towards 200 Hz, so the roar darkens as it fades; this replaces
    // the constructor's tuning before the first sample is filtered.
    roar.Tune(200.0f + 3000.0f * Decay(t, 0.15f), rate);
    const float n = noise.Next();
    out[i] = roar(n) * Decay(t, 0.35f) * 2.0f + rumble(n) * Decay(t, 0.9f) * 4.0f +
             std::sin(kTau * (40.0f + 30.0f * Decay(t, 0.2f)) * t) * Decay(t, 0.5f) * 0.8f;
  }
}

// Takes the phase in cycles, not radians: 1 at whole numbers, -1 halfway between them.
float Triangle(float phase) {
  const float f = phase - std::floor(phase);
  return 4.0f * std::fabs(f - 0.5f) - 1.0f;
}

// A tune in two-beat steps at 120 beats a minute: chords in turn, an
// arpeggio over them and a bass, all ending as the clip does.
void Music(std::vector<float>& out, int rate, float root, bool minor) {
  const float beat = 0.5f;
  // Semitone offsets from the root, one row per bar. The first number of a row also gives the bass
  // note.
  const int major_chords[4][3] = {{0, 4, 7}, {-3, 0, 4}, {-7, -3, 0}, {-5, -1, 2}};
  const int minor_chords[4][3] = {{0, 3, 7}, {-4, 0, 3}, {-9, -5, -2}, {-2, 2, 5}};
  const auto& chords = minor ? minor_chords : major_chords;
  const float length = float(out.size()) / float(rate);
  // Bars are nominally 2 seconds, but are stretched so that a whole number fills the clip: 9
  // seconds give 4.5, rounded to 5 bars of 1.8 seconds.
  const int bars = std::max(1, int(std::round(length / (beat * 4.0f))));
  const float bar = length / float(bars);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = float(i) / float(rate);
    // The remainder keeps the index in range should rounding push t / bar up to the bar count at
    // the very end.
    const int b = int(t / bar) % bars;
    const auto& chord = chords[b % 4];
    const float in_bar = t - float(int(t / bar)) * bar;
    const float eighth = bar / 8.0f;
    const int step = int(in_bar / eighth);
    const float in_note = in_bar - float(step) * eighth;
    const int pattern[8] = {0, 1, 2, 1, 0, 2, 1, 2};
    // The lead plays an octave above the root: with a root of 220 Hz, an offset of 7 gives 440 ×
    // 2^(7/12), about 659 Hz. The bass sits an octave below the root.
    const float note = root * 2.0f * std::pow(2.0f, float(chord[pattern[step]]) / 12.0f);
    const float lead = Triangle(note * t) * Decay(in_note, minor ? 0.09f : 0.14f) * 0.35f;
    const float bass_note = root * 0.5f * std::pow(2.0f, float(chord[0]) / 12.0f);
    const float quarter = bar / 4.0f;
    // Time since the last quarter of the bar, so the bass is struck four times per bar while the
    // lead is struck eight times.
    const float in_quarter = in_bar - std::floor(in_bar / quarter) * quarter;
    const float bass = std::sin(kTau * bass_note * t) * Decay(in_quarter, 0.25f) * 0.45f;
    float pad = 0.0f;
    for (int k = 0; k < 3; ++k)
      pad += std::sin(kTau * root * std::pow(2.0f, float(chord[k]) / 12.0f) * t);
    // Notes close before the loop comes round.
    const float edge = std::min(1.0f, std::min(t, length - t) / 0.01f);
    out[i] = (lead + bass + pad * (minor ? 0.05f : 0.07f)) * edge;
  }
}

void Notes(std::vector<float>& out, int rate, float root, const std::vector<int>& steps) {
  const float length = float(out.size()) / float(rate);
  // One slot more than there are notes leaves the last one room to ring: four notes in 2.5 seconds
  // start 0.5 seconds apart, and the last has a full second.
  const float each = length / float(steps.size() + 1);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = float(i) / float(rate);
    float sum = 0.0f;
    for (size_t n = 0; n < steps.size(); ++n) {
      const float start = each * float(n);
      // Starts only increase, so no later note can have begun either. Earlier notes stay in the
      // sum and overlap while they fade.
      if (t < start) break;
      const float f = root * std::pow(2.0f, float(steps[n]) / 12.0f);
      const float last = n + 1 == steps.size() ? 3.0f : 1.0f;
      sum += (std::sin(kTau * f * (t - start)) + 0.3f * Triangle(2.0f * f * (t - start))) *
             Decay(t - start, each * 0.8f * last) * Attack(t - start, 0.01f);
    }
    out[i] = sum * 0.5f;
  }
}

// The upper partial, at 2.76 times the pitch, is not a whole multiple, which gives a metallic
// strike, and it dies sooner than the base tone. Decay scales with the clip, so about 6% of the
// base tone is left at its end.
void Bell(std::vector<float>& out, int rate, float hertz) {
  const float length = float(out.size()) / float(rate);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = float(i) / float(rate);
    out[i] = (std::sin(kTau * hertz * t) +
              0.4f * std::sin(kTau * hertz * 2.76f * t) * Decay(t, length * 0.15f)) *
             Decay(t, length * 0.35f) * Attack(t, 0.004f);
  }
}

void Voice(std::vector<float>& out, int rate, float hertz, uint32_t seed) {
  Noise noise(seed);
  LowPass formant(900.0f, rate);
  float phase = 0.0f;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = float(i) / float(rate);
    const float pitch = hertz * (1.0f + 0.06f * std::sin(kTau * 1.7f * t));
    // The phase is accumulated because the pitch wobbles by 6%; multiplying the changing pitch by
    // t would make the swings grow as the clip goes on.
    phase += pitch / float(rate);
    const float saw = 2.0f * (phase - std::floor(phase)) - 1.0f;
    // The negative halves become silent gaps between syllables, and the inner sine makes their
    // spacing uneven.
    const float syllables = std::max(0.0f, std::sin(kTau * 4.3f * t + std::sin(t * 7.0f)));
    out[i] = formant(saw + 0.2f * noise.Next()) * syllables * 1.4f;
  }
}

}  // namespace

// The first match wins, so the order matters: the two exact shot names must come before the
// "shot-" prefix, and "voice-rain" is Rain, not Voice. Matching is case-sensitive.
Recipe RecipeOf(const std::string& name) {
  if (name == "shot-silenced") return Recipe::Silenced;
  if (name == "shot-Knife") return Recipe::Swish;
  if (name.starts_with("shot-")) return Recipe::Shot;
  if (name.starts_with("impact-")) return Recipe::Impact;
  if (name == "typing" || Word(name, "break")) return Recipe::Crack;
  if (name.starts_with("step")) return Recipe::Step;
  if (Word(name, "wind")) return Recipe::Wind;
  if (Word(name, "rain")) return Recipe::Rain;
  if (Word(name, "explosion") || Word(name, "blast")) return Recipe::Blast;
  if (Has(name, "music")) return Recipe::Music;
  if (name == "level-failed") return Recipe::Falling;
  if (name == "level-complete" || name == "victory") return Recipe::Rising;
  if (name.starts_with("voice-")) return Recipe::Voice;
  return Recipe::Bell;
}

std::vector<float> Synthesize(const std::string& name, float seconds, float hertz, int rate) {
  // A negative length counts as 0, and the empty result returns below before any generator divides
  // by the clip's length.
  const size_t count = size_t(std::max(0.0f, seconds) * float(std::max(rate, 1)));
  std::vector<float> out(count, 0.0f);
  if (count == 0) return out;
  const uint32_t seed = SeedOf(name);
  switch (RecipeOf(name)) {
    case Recipe::Silenced:
      Silenced(out, rate, seed);
      break;
    case Recipe::Swish:
      Swish(out, rate, seed);
      break;
    case Recipe::Shot:
      Shot(out, rate, hertz, seed);
      break;
    case Recipe::Impact:
      Impact(out, rate, Has(name, "flesh"), seed);
      break;
    case Recipe::Crack:
      Impact(out, rate, false, seed);
      break;
    case Recipe::Step:
      Step(out, rate, seed);
      break;
    case Recipe::Wind:
      Weather(out, rate, false, seed);
      break;
    case Recipe::Rain:
      Weather(out, rate, true, seed);
      break;
    case Recipe::Blast:
      Blast(out, rate, seed);
      break;
    case Recipe::Music:
      // Any music whose name lacks "menu" is played in minor.
      Music(out, rate, hertz, !Has(name, "menu"));
      break;
    case Recipe::Falling:
      Notes(out, rate, hertz, {7, 3, 0, -5});
      break;
    case Recipe::Rising:
      Notes(out, rate, hertz, {0, 4, 7, 12});
      break;
    case Recipe::Voice:
      Voice(out, rate, hertz, seed);
      break;
    case Recipe::Bell:
      Bell(out, rate, hertz);
      break;
  }
  // Every sound peaks at the same level; the mix sets how loud it is.
  float peak = 0.0f;
  for (float s : out) peak = std::max(peak, std::fabs(s));
  // A near-silent buffer is left alone instead of being divided by almost nothing. Otherwise the
  // loudest sample lands at 0.8: a peak of 2.0 scales everything by 0.4.
  if (peak > 1e-6f)
    for (float& s : out) s *= 0.8f / peak;
  return out;
}

}  // namespace ls
