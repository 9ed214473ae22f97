#pragma once
// Audio sources and clips. The engine keeps their state (what plays, for how
// long); the desktop front end turns it into sound.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace ls {

// A sound: the game's clips are short generated tones.
class AudioClip final : public Object {
 public:
  AudioClip(std::string clip_name, float seconds, float hertz)
      : name(std::move(clip_name)), length(seconds), frequency(hertz) {}
  std::string name;
  float length = 0.0f;       // seconds
  float frequency = 440.0f;  // pitch of the generated tone

  std::string DisplayName() const override { return name; }

  // Clips live for the whole run; Create returns the existing clip of a name.
  static AudioClip* Create(const std::string& clip_name, float seconds, float hertz = 440.0f);
  static AudioClip* Find(const std::string& clip_name);
};

struct AudioListener {
  // Pauses every source that does not ignore the pause.
  static inline bool pause = false;
  static inline float volume = 1.0f;  // every source
  // Sources marked as music, and all the others.
  static inline float musicVolume = 1.0f;
  static inline float effectsVolume = 1.0f;
};

// A clip sounding now: what an audio output plays. The output makes the
// clip's sound from its name, length and pitch (AudioOutput).
struct Voice {
  float frequency = 440.0f;  // the clip's pitch, times the source's
  float volume = 1.0f;
  const AudioClip* clip = nullptr;
  float time = 0.0f;   // seconds into the clip
  float speed = 1.0f;  // the source's pitch: how fast the clip plays
  bool loop = false;
};

class AudioSource : public Component {
 public:
  AudioSource();
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  Ref<AudioClip> clip;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool playOnAwake = false;
  bool ignoreListenerPause = false;
  bool mute = false;
  bool music = false;  // heard at the listener's music volume, else its effects volume

  void Play();
  void PlayOneShot(AudioClip* one_shot, float volume_scale = 1.0f);
  void Stop();
  void Pause() { paused_ = true; }
  void UnPause() { paused_ = false; }
  bool isPlaying() const;
  // Times Play or PlayOneShot was called since the scene loaded.
  int plays = 0;
  float playbackTime() const { return elapsed_; }

  // What this source makes heard now (nothing while muted or paused by the
  // listener).
  void CollectVoices(std::vector<Voice>& out) const;

  // Advances every playing source by real seconds; called once per frame.
  static void AdvanceAll(float real_seconds);
  static const std::vector<AudioSource*>& All();

  static void Describe(ClassBuilder<AudioSource>& c);

 private:
  struct OneShot {
    Ref<AudioClip> clip;
    float elapsed = 0.0f;
  };
  void Advance(float real_seconds);
  bool playing_ = false;
  bool paused_ = false;
  float elapsed_ = 0.0f;
  std::vector<OneShot> oneShots_;
};

}  // namespace ls
