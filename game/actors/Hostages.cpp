/*
 * Each frame Update measures the distance to the player, picks a state, animation and speed from
 * it, and then turns the state into a destination through GoTo. GetHit comes from outside that
 * loop and takes health. The loop and the hits meet in two fields: alive, which ends the steering,
 * and barDelay, which Update counts down and hideBar reads.
 */
#include "game/actors/Hostages.h"

#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "engine/Register.h"
#include "engine/Time.h"
#include "engine/Ui.h"
#include "game/profile/Tags.h"

LS_ENUM_NAMES(Hostages::State, {"CHASE", 0}, {"INJURED", 1}, {"IDLE", 2});

void Hostages::Start() {
  if (ls::SceneObject* player = ls::Engine::Get().FindWithTag(tags::kPlayer)) Target = player;
  agent = object()->GetComponent<ls::NavMeshAgent>();
  Anim = object()->GetComponent<ls::Animator>();
}

void Hostages::Update() {
  barDelay -= ls::Time::deltaTime;
  ls::SceneObject* target = Target.get();
  if (!target) return;
  const glm::vec3 player = target->transform().position();
  const glm::vec3 me = transform().position();
  const float d = glm::distance(player, me);
  // Nothing in this class sets rescue back, so one close approach is enough for the following to
  // go on at longer distances.
  if (d < RescueRange) rescue = true;
  ls::NavMeshAgent* nav = agent.get();
  ls::Animator* anim = Anim.get();
  const double stopping = nav ? double(nav->stoppingDistance) : 0.0;
  // Half a metre of slack on the agent's own stopping distance: with 1.5 set there, the hostage
  // counts as arrived at 2.0.
  if (double(d) <= stopping + 0.5) {
    // Aims at the player's position at the hostage's own height, so the body turns without
    // tilting.
    transform().LookAt(glm::vec3(player.x, me.y, player.z));
    if (anim) {
      anim->SetBool("run", false);
      anim->SetBool("walk", false);
    }
    state = IDLE;
    if (nav) nav->speed = 0.0f;
  } else if (d < FollowRange && rescue) {
    state = CHASE;
    if (anim) anim->SetBool("Injured", false);
    // With the default distances, 3 m gives a walk at speed 1.5 and 10 m a run at 4.0.
    const bool walking = d < WalkDistance;
    if (anim) {
      anim->SetBool("walk", walking);
      anim->SetBool("run", !walking);
    }
    if (nav) nav->speed = walking ? 1.5f : 4.0f;
  }
  if (!alive) return;
  switch (state) {
    case CHASE:
      GoTo(player);
      break;
    case INJURED:
      // Its own position as destination makes the agent stay where it is.
      GoTo(me);
      if (anim) anim->SetBool("Injured", true);
      break;
    case IDLE:
      GoTo(me);
      break;
  }
}

// A destination the agent already has is not asked for again: a new one
// would only plan the same path once more.
void Hostages::GoTo(const glm::vec3& destination) {
  ls::NavMeshAgent* nav = agent.get();
  if (!nav) return;
  if (nav->hasDestination() && glm::distance(nav->destination(), destination) < 0.05f) return;
  nav->SetDestination(destination);
}

void Hostages::GetHit() {
  ls::SceneObject* bar = EnemyHealthBar.get();
  if (bar) bar->SetActive(true);
  // The wait outlasts barDelay by 0.1 s, so the countdown has run out when it ends. If another hit
  // comes at 2 s, a wait from the first hit would end with about 1.9 s still on barDelay and leave
  // the bar showing.
  StartSequence(hideBar(3.1f), "hideBar");
  barDelay = 3.0f;
  health -= getDamage;
  // With the defaults of 100 health and 50 per hit, the second hit kills.
  if (health <= 0) {
    alive = false;
    if (ls::Animator* anim = Anim.get()) anim->SetTrigger("dead");
    ls::Destroy(object(), 3.0f);
  }
  if (bar && bar->transform().childCount() > 0)
    if (auto* slider = bar->transform().GetChild(0)->object().GetComponent<ls::Slider>())
      slider->SetValue(float(health));
}

ls::TimedSequence Hostages::hideBar(float duration) {
  co_await ls::WaitSeconds(duration);
  if (barDelay <= 0.0f)
    if (ls::SceneObject* bar = EnemyHealthBar.get()) bar->SetActive(false);
}

void Hostages::Describe(ls::ClassBuilder<Hostages>& c) {
  c("EnemyHealthBar", &Hostages::EnemyHealthBar)("WalkDistance", &Hostages::WalkDistance)(
      "FollowRange", &Hostages::FollowRange)("RescueRange", &Hostages::RescueRange)(
      "agent", &Hostages::agent)("health", &Hostages::health)("rescue", &Hostages::rescue)(
      "alive", &Hostages::alive)("getDamage", &Hostages::getDamage)(
      "barDelay", &Hostages::barDelay)("Target", &Hostages::Target)("state", &Hostages::state)
      .op("GetHit", &Hostages::GetHit);
}
LS_REGISTER_CLASS(Hostages);
