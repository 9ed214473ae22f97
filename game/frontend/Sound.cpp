#include "game/frontend/Sound.h"

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Register.h"

void Sound::Start() {
  ls::Engine::Get().DontDestroyOnLoad(*object());
  // The music starts with its object (the engine leaves playing on awake to
  // its owner).
  if (auto* music = object()->GetComponent<ls::AudioSource>())
    if (music->playOnAwake && !music->isPlaying()) music->Play();
}

void Sound::Describe(ls::ClassBuilder<Sound>&) {}
LS_REGISTER_CLASS(Sound);
