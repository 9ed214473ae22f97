#pragma once
// Plays what the engine's audio sources sound through SDL audio: each clip's
// sound is made once from its name (SoundSynth.h) and mixed from where the
// source has got to in it. Without a sound device the game runs silent and
// says so once.
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/Audio.h"

namespace ls {

class AudioOutput {
 public:
  AudioOutput();
  ~AudioOutput();
  // Takes the voices of this frame (main thread).
  void Update();
  bool audible() const { return device_ != 0 && !silent_; }

 private:
  using Samples = std::shared_ptr<const std::vector<float>>;
  struct Playing {
    Samples samples;
    const AudioClip* clip = nullptr;
    double cursor = 0.0;  // in samples
    double step = 1.0;    // samples a sample: the source's pitch
    float volume = 1.0f;
    bool loop = false;
  };
  static void Fill(void* self, unsigned char* stream, int bytes);
  const Samples& SoundOf(const AudioClip& clip);

  std::mutex mutex_;
  std::vector<Playing> playing_;  // shared with the device's thread
  std::vector<Voice> scratch_;
  std::unordered_map<const AudioClip*, Samples> sounds_;  // clips live for the whole run
  unsigned device_ = 0;
  int rate_ = 44100;
  bool silent_ = false;
};

}  // namespace ls
