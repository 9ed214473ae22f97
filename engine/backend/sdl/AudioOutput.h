#pragma once
// Plays what the engine's audio sources sound, as generated tones, through
// SDL audio. Without a sound device the game runs silent and says so once.
#include <mutex>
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
  static void Fill(void* self, unsigned char* stream, int bytes);
  struct Tone {
    float frequency = 0.0f;
    float volume = 0.0f;
    float phase = 0.0f;
  };
  std::mutex mutex_;
  std::vector<Tone> tones_;
  std::vector<Voice> scratch_;
  unsigned device_ = 0;
  int rate_ = 44100;
  bool silent_ = false;
};

}  // namespace ls
