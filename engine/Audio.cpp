/*
 * Tracks which clips each source is playing and how far into them it is, without producing sound.
 * Sources enter a shared list on construction and leave it on destruction. AdvanceAll walks that
 * list to move the clocks on, and CollectVoices turns a source's current state into voices for an
 * output. Clips sit in a registry keyed by name that owns them, so the raw pointers handed out
 * stay valid as it grows.
 */
#include "engine/Audio.h"

#include <algorithm>
#include <map>

#include "engine/Register.h"
#include "engine/SceneObject.h"

namespace ls {
namespace {

std::map<std::string, std::unique_ptr<AudioClip>>& Clips() {
  static std::map<std::string, std::unique_ptr<AudioClip>> clips;
  return clips;
}

std::vector<AudioSource*>& Sources() {
  static std::vector<AudioSource*> sources;
  return sources;
}

}  // namespace

// The first call for a name fixes its length and pitch; later calls get that clip back and their
// own values are ignored.
AudioClip* AudioClip::Create(const std::string& clip_name, float seconds, float hertz) {
  auto& clips = Clips();
  auto it = clips.find(clip_name);
  if (it != clips.end()) return it->second.get();
  auto clip = std::make_unique<AudioClip>(clip_name, seconds, hertz);
  AudioClip* raw = clip.get();
  clips.emplace(clip_name, std::move(clip));
  return raw;
}

AudioClip* AudioClip::Find(const std::string& clip_name) {
  auto it = Clips().find(clip_name);
  return it == Clips().end() ? nullptr : it->second.get();
}

Wait WaitForClip(const AudioClip* clip) {
  return WaitSeconds(clip ? clip->length : 0.0);
}

AudioSource::AudioSource() {
  Sources().push_back(this);
}

// Copies the settings only: the copy starts silent, with no one-shots and a play count of 0. It
// must also add itself to the list, or AdvanceAll would pass it by.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      ignoreListenerPause(other.ignoreListenerPause),
      mute(other.mute),
      music(other.music) {
  Sources().push_back(this);
}

AudioSource::~AudioSource() {
  std::erase(Sources(), this);
}

void AudioSource::Play() {
  playing_ = true;
  paused_ = false;
  elapsed_ = 0.0f;
  ++plays;
}

void AudioSource::PlayOneShot(AudioClip* one_shot, float /*volume_scale*/) {
  if (!one_shot) return;
  oneShots_.push_back({one_shot, 0.0f});
  ++plays;
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  elapsed_ = 0.0f;
  oneShots_.clear();
}

// One-shots count even after Pause(), which holds back only the main clip.
bool AudioSource::isPlaying() const {
  return (playing_ && !paused_) || !oneShots_.empty();
}

void AudioSource::Advance(float real_seconds) {
  if (AudioListener::pause && !ignoreListenerPause) return;
  // Pitch scales the clock: 0.5 s at pitch 2 plays 1 s of the clip. A negative pitch counts as 0,
  // so time never runs backwards.
  const float step = real_seconds * std::max(0.0f, pitch);
  if (playing_ && !paused_) {
    elapsed_ += step;
    AudioClip* c = clip.get();
    const float length = c ? c->length : 0.0f;
    if (elapsed_ >= length) {
      // The remainder carries over, so a loop keeps its timing: 2.2 s into a 2 s clip becomes 0.2
      // s. A missing or zero-length clip stops instead, as fmod by 0 gives NaN.
      if (loop && length > 0.0f)
        elapsed_ = std::fmod(elapsed_, length);
      else
        playing_ = false;
    }
  }
  for (auto& shot : oneShots_) shot.elapsed += step;
  std::erase_if(oneShots_, [](const OneShot& s) { return !s.clip || s.elapsed >= s.clip->length; });
}

void AudioSource::CollectVoices(std::vector<Voice>& out) const {
  if (mute || !enabled() || !object() || !object()->activeInHierarchy()) return;
  if (AudioListener::pause && !ignoreListenerPause) return;
  // The volumes multiply: a source at 0.5, listener at 0.8 and music at 0.5 give 0.2.
  const float gain = volume * AudioListener::volume *
                     (music ? AudioListener::musicVolume : AudioListener::effectsVolume);
  if (playing_ && !paused_)
    if (AudioClip* c = clip.get())
      out.push_back({c->frequency * pitch, gain, c, elapsed_, pitch, loop});
  for (const auto& shot : oneShots_)
    if (AudioClip* c = shot.clip.get())
      out.push_back({c->frequency * pitch, gain, c, shot.elapsed, pitch, false});
}

void AudioSource::AdvanceAll(float real_seconds) {
  for (AudioSource* source : Sources()) source->Advance(real_seconds);
}

const std::vector<AudioSource*>& AudioSource::All() {
  return Sources();
}

void AudioSource::Describe(ClassBuilder<AudioSource>& c) {
  c("volume", &AudioSource::volume)("pitch", &AudioSource::pitch)("loop", &AudioSource::loop)(
      "music", &AudioSource::music)("plays", &AudioSource::plays)
      .property<bool>("isPlaying", [](AudioSource& s) { return s.isPlaying(); })
      .property<std::string>(
          "clip", [](AudioSource& s) { return s.clip ? s.clip->name : std::string("none"); })
      .op("Play", &AudioSource::Play)
      .op("Stop", &AudioSource::Stop);
}
LS_REGISTER_CLASS(AudioSource);

}  // namespace ls
