#include "engine/backend/sdl/AudioOutput.h"

#include <SDL.h>

#include <cmath>

#include "engine/Log.h"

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

void AudioOutput::Update() {
  scratch_.clear();
  for (AudioSource* source : AudioSource::All()) source->CollectVoices(scratch_);
  std::lock_guard lock(mutex_);
  // Tones that go on keep their phase, so they do not click.
  std::vector<Tone> next;
  for (const Voice& v : scratch_) {
    Tone t{v.frequency, v.volume, 0.0f};
    for (const Tone& old : tones_)
      if (old.frequency == v.frequency) t.phase = old.phase;
    next.push_back(t);
  }
  tones_.swap(next);
}

void AudioOutput::Fill(void* self, unsigned char* stream, int bytes) {
  auto* out = static_cast<AudioOutput*>(self);
  float* samples = reinterpret_cast<float*>(stream);
  const int count = bytes / int(sizeof(float));
  std::lock_guard lock(out->mutex_);
  const float step = 2.0f * float(M_PI) / float(out->rate_);
  const float gain = out->tones_.empty() ? 0.0f : 0.2f / std::sqrt(float(out->tones_.size()));
  for (int i = 0; i < count; ++i) {
    float sum = 0.0f;
    for (Tone& t : out->tones_) {
      sum += std::sin(t.phase) * t.volume;
      t.phase = std::fmod(t.phase + step * t.frequency, 2.0f * float(M_PI));
    }
    samples[i] = sum * gain;
  }
}

}  // namespace ls
