/*
 * A payout runs in a fixed order: add to a stored total, create the effect object, refresh the
 * read-out, play the clip. The fixed-amount operations all go through Pay, while Reward names its
 * own effect and adds to a different total.
 */
#include "game/actors/ZombieDied.h"

#include "engine/Engine.h"
#include "engine/PrefStore.h"
#include "engine/Register.h"
#include "engine/Time.h"
#include "game/profile/ProfileKeys.h"
#include "game/profile/Progression.h"

using ls::PrefStore;

void ZombieDied::Start() {
  audios = object()->GetComponent<ls::AudioSource>();
  ShowCash();
}

void ZombieDied::Pay(int amount) {
  // The cash is stored before anything else, so it is kept whatever follows.
  progression::AddToKey(keys::kCash, amount);
  // The amount is also the resource name: Pay(50) loads the resource called "50".
  ShowEffect(std::to_string(amount));
  ShowCash();
  if (audios) audios->PlayOneShot(Clip.get());
}

void ZombieDied::Reward(std::string path, int rewardAmount) {
  // Goes to the head-shot total and leaves the cash alone.
  progression::AddToKey(keys::kHeadShots, rewardAmount);
  ShowEffect(path);
  ShowCash();
  if (audios) audios->PlayOneShot(Clip.get());
}

void ZombieDied::ShowEffect(const std::string& name) {
  // Created as stored: its own placement, no parent.
  if (ls::SceneObject* templ = ls::Engine::Get().LoadResource(name))
    ls::Instantiate(*templ, templ->transform().position(), templ->transform().rotation());
}

void ZombieDied::ShowCash() {
  // Reads the stored value back instead of keeping a count, so the label also picks up cash added
  // elsewhere.
  if (Cash) Cash->text = std::to_string(PrefStore::GetInt(keys::kCash));
}

void ZombieDied::Describe(ls::ClassBuilder<ZombieDied>& c) {
  c("Cash", &ZombieDied::Cash)("audios", &ZombieDied::audios)("Clip", &ZombieDied::Clip)
      .op("Reward_50", &ZombieDied::Reward_50)
      .op("Reward_100", &ZombieDied::Reward_100)
      .op("Reward_150", &ZombieDied::Reward_150)
      .op("Reward_200", &ZombieDied::Reward_200)
      .op("Reward_250", &ZombieDied::Reward_250)
      .op("Reward_300", &ZombieDied::Reward_300)
      .op("Reward", &ZombieDied::Reward);
}
LS_REGISTER_CLASS(ZombieDied);
