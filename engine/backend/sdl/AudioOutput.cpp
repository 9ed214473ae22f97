#include "engine/backend/sdl/AudioOutput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/SoundSynth.h"

namespace ls {

AudioOutput::AudioOutput() {
  SDL_AudioSpec want{}, have{};
  want.freq = 44100;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = &AudioOutput::Fill;
  want.userdata = this;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    // No sound card: keep the clocks of sound going on the dummy driver.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (SDL_AudioInit("dummy") == 0) device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    silent_ = true;
    Log::Write("No sound device found: the game runs silent");
  }
  if (device_ == 0) return;
  rate_ = have.freq;
  SDL_PauseAudioDevice(device_, 0);
}

AudioOutput::~AudioOutput() {
  if (device_) SDL_CloseAudioDevice(device_);
}

const AudioOutput::Samples& AudioOutput::SoundOf(const AudioClip& clip) {
  Samples& sound = sounds_[&clip];
  if (!sound)
    sound = std::make_shared<const std::vector<float>>(
        Synthesize(clip.name, clip.length, clip.frequency, rate_));
  return sound;
}

void AudioOutput::Update() {
  scratch_.clear();
  for (AudioSource* source : AudioSource::All()) {
    // A source's own clip (music, weather) is made as soon as the source
    // exists, while its scene loads, not in the middle of play.
    if (const AudioClip* own = source->clip.get()) SoundOf(*own);
    source->CollectVoices(scratch_);
  }
  std::vector<Playing> next;
  next.reserve(scratch_.size());
  for (const Voice& v : scratch_) {
    if (!v.clip) continue;
    const Samples& sound = SoundOf(*v.clip);
    if (sound->empty()) continue;
    double at = double(v.time) * double(rate_);
    if (v.loop) at = std::fmod(at, double(sound->size()));
    next.push_back({sound, v.clip, at, double(std::max(v.speed, 0.0f)), v.volume, v.loop});
  }
  std::lock_guard lock(mutex_);
  // A sound already playing goes on from where the device has got to, so it
  // neither clicks nor stutters; the engine's clock only starts and ends it.
  std::vector<bool> kept(playing_.size(), false);
  for (Playing& p : next)
    for (size_t i = 0; i < playing_.size(); ++i) {
      const Playing& old = playing_[i];
      if (kept[i] || old.clip != p.clip) continue;
      const double apart = std::fabs(old.cursor - p.cursor);
      if (apart < 0.15 * rate_ || (p.loop && apart > double(p.samples->size()) - 0.15 * rate_)) {
        p.cursor = old.cursor;
        kept[i] = true;
        break;
      }
    }
  playing_.swap(next);
}

void AudioOutput::Fill(void* self, unsigned char* stream, int bytes) {
  auto* out = static_cast<AudioOutput*>(self);
  float* samples = reinterpret_cast<float*>(stream);
  const int count = bytes / int(sizeof(float));
  std::fill(samples, samples + count, 0.0f);
  std::lock_guard lock(out->mutex_);
  for (Playing& p : out->playing_) {
    const std::vector<float>& sound = *p.samples;
    const double size = double(sound.size());
    for (int i = 0; i < count; ++i) {
      if (p.cursor >= size) {
        if (!p.loop) break;
        p.cursor = std::fmod(p.cursor, size);
      }
      const size_t at = size_t(p.cursor);
      const float frac = float(p.cursor - double(at));
      const float next = at + 1 < sound.size() ? sound[at + 1] : (p.loop ? sound[0] : 0.0f);
      samples[i] += (sound[at] * (1.0f - frac) + next * frac) * p.volume;
      p.cursor += p.step;
    }
  }
  // Many sounds at once are squeezed rather than clipped.
  for (int i = 0; i < count; ++i) {
    const float x = samples[i] * 0.45f;
    samples[i] = x / (1.0f + std::fabs(x));
  }
}

}  // namespace ls
