/*
 * Starts and stops the audio sources on its own object: enabling skips those already playing or
 * not set to play on awake, while disabling stops them all, whatever their settings.
 */
#include "content/world/AmbientSound.h"

#include "engine/Audio.h"
#include "engine/Register.h"
#include "engine/SceneObject.h"

void AmbientSound::OnEnable() {
  for (const auto& component : object()->components())
    if (auto* source = dynamic_cast<ls::AudioSource*>(component.get()))
      if (source->playOnAwake && !source->isPlaying()) source->Play();
}

void AmbientSound::OnDisable() {
  for (const auto& component : object()->components())
    if (auto* source = dynamic_cast<ls::AudioSource*>(component.get())) source->Stop();
}

void AmbientSound::Describe(ls::ClassBuilder<AmbientSound>&) {}
LS_REGISTER_CLASS(AmbientSound);
