/*
 * Holds the shared clips, the two controllers that choose among them, the builder of the body they
 * pose, and a behaviour that sets gait flags from movement. Clips address body parts by the paths
 * in `part`, so the child names made by the builder must spell out those same paths. Clips and
 * controllers are made on first use and then shared as const data by the figures, while each
 * figure has its own Animator. A change to a joint, a part's name or a clip therefore shows on
 * everyone who uses it.
 */
#include "content/prefabs/Figure.h"

#include "content/scenes/Pieces.h"
#include "engine/Register.h"
#include "engine/Time.h"

namespace content {
namespace {

using ls::AnimationClip;
using ls::AnimatorConditionMode;
using ls::AnimatorController;
using ls::AnimatorParameterType;

// Turning a hanging limb by −x swings it forward; turning the torso by +x
// leans it forward.
std::shared_ptr<const AnimationClip> Idle() {
  // The torso leans 2 degrees by the middle and is back at 0 at the end, so the loop closes
  // without a jump. The arms have one key each and hold still.
  auto c = std::make_shared<AnimationClip>("idle", 2.0f, true);
  c->Key(part::kTorso, 0, {0, 0, 0})
      .Key(part::kTorso, 1, {2, 0, 0})
      .Key(part::kTorso, 2, {0, 0, 0});
  c->Key(part::kArmR, 0, {-20, 0, 0});
  c->Key(part::kArmL, 0, {-8, 0, -4});
  return c;
}

// Legs and the free arm swing in opposition; the hips bob twice a stride.
std::shared_ptr<AnimationClip> Stride(const char* name, float period, float legs, float arms,
                                      float lean, float bob, bool armed) {
  // For the walk, the period is 1, h is 0.5 and q is 0.25. The left leg starts at -25, which is
  // forward, reaches 25 at 0.5 and returns to -25 at 1, with the right leg its mirror. The left
  // arm starts at +18, which is back, so it opposes its own leg. First and last keys match so that
  // the loop has no seam.
  auto c = std::make_shared<AnimationClip>(name, period, true);
  const float h = period / 2, q = period / 4;
  c->Key(part::kLegL, 0, {-legs, 0, 0})
      .Key(part::kLegL, h, {legs, 0, 0})
      .Key(part::kLegL, period, {-legs, 0, 0});
  c->Key(part::kLegR, 0, {legs, 0, 0})
      .Key(part::kLegR, h, {-legs, 0, 0})
      .Key(part::kLegR, period, {legs, 0, 0});
  c->Key(part::kArmL, 0, {arms, 0, -4})
      .Key(part::kArmL, h, {-arms, 0, -4})
      .Key(part::kArmL, period, {arms, 0, -4});
  // An armed figure's right arm carries the rifle, so it only rocks between -30 and -36 degrees. A
  // free one swings by the full `arms`, opposite to the left arm.
  if (armed)
    c->Key(part::kArmR, 0, {-30, 0, 0})
        .Key(part::kArmR, h, {-36, 0, 0})
        .Key(part::kArmR, period, {-30, 0, 0});
  else
    c->Key(part::kArmR, 0, {-arms, 0, 4})
        .Key(part::kArmR, h, {arms, 0, 4})
        .Key(part::kArmR, period, {-arms, 0, 4});
  c->Key(part::kTorso, 0, {lean, 0, 0});
  // The hips are lowest when the legs are furthest apart, at 0, h and the period, and rise by
  // `bob` at the quarters between, when the legs pass each other.
  c->Key(part::kHips, 0, {0, 0, 0})
      .Key(part::kHips, q, {0, 0, 0}, {0, bob, 0})
      .Key(part::kHips, h, {0, 0, 0})
      .Key(part::kHips, h + q, {0, 0, 0}, {0, bob, 0})
      .Key(part::kHips, period, {0, 0, 0});
  return c;
}

// The rifle raised to the shoulder, the other hand under it.
void AimPose(AnimationClip& c, float t, float recoil = 0) {
  // Writes one set of keys at time t, so a clip can be built from several calls. A recoil of 14
  // lifts the arm from -90 to -104 and tips the torso back by 4.2 degrees.
  c.Key(part::kArmR, t, {-90 - recoil, 0, 0});
  c.Key(part::kArmL, t, {-78, 0, 0});
  c.Key(part::kTorso, t, {-recoil * 0.3f, 0, 0});
  c.Key(part::kHead, t, {4, 0, 0});
}

// Clips are filled in through a non-const pointer here and stored as pointers to const, so nobody
// can alter them through FigureClips afterwards.
FigureClips MakeClips() {
  FigureClips clips;
  clips.idle = Idle();
  clips.walk = Stride("walk", 1.0f, 25, 18, 3, 0.035f, true);
  clips.run = Stride("run", 0.6f, 45, 40, 14, 0.06f, true);
  clips.follow = Stride("follow", 1.1f, 22, 18, 6, 0.03f, false);
  auto aim = std::make_shared<AnimationClip>("aim", 1.0f, true);
  AimPose(*aim, 0);
  clips.aim = aim;
  // Starts and ends in the plain aim pose, with the kick at 0.06 seconds, so that blending from
  // Aim and back again changes nothing but the recoil.
  auto shoot = std::make_shared<AnimationClip>("shoot", 0.25f, false);
  AimPose(*shoot, 0);
  AimPose(*shoot, 0.06f, 14);
  AimPose(*shoot, 0.25f);
  clips.shoot = shoot;
  // A flinch that starts and ends at rest for torso, head and hips, peaking at 0.1 seconds. The
  // arms are keyed at the peak alone.
  auto hit = std::make_shared<AnimationClip>("hit", 0.45f, false);
  hit->Key(part::kTorso, 0, {0, 0, 0})
      .Key(part::kTorso, 0.1f, {-22, 0, 6})
      .Key(part::kTorso, 0.45f, {0, 0, 0});
  hit->Key(part::kHead, 0, {0, 0, 0})
      .Key(part::kHead, 0.1f, {-18, 0, 0})
      .Key(part::kHead, 0.45f, {0, 0, 0});
  hit->Key(part::kHips, 0, {0, 0, 0})
      .Key(part::kHips, 0.1f, {0, 0, 0}, {0, -0.05f, -0.08f})
      .Key(part::kHips, 0.45f, {0, 0, 0});
  hit->Key(part::kArmL, 0.1f, {-10, 0, -35}).Key(part::kArmR, 0.1f, {-40, 0, 10});
  clips.hit = hit;
  // Falls on its back: the hips drop and tip over, the legs go out in front.
  auto die = std::make_shared<AnimationClip>("die", 1.1f, false);
  // The hips rest 0.95 above the feet, so a drop of 0.8 leaves them 0.15 above the ground. They
  // tip to -88 and settle at -86. The clip doesn't loop, as a loop would stand the body up again.
  die->Key(part::kHips, 0, {0, 0, 0})
      .Key(part::kHips, 0.35f, {-20, 0, 0}, {0, -0.45f, 0})
      .Key(part::kHips, 0.8f, {-88, 0, 0}, {0, -0.8f, -0.1f})
      .Key(part::kHips, 1.1f, {-86, 0, 0}, {0, -0.8f, -0.1f});
  die->Key(part::kTorso, 0, {0, 0, 0}).Key(part::kTorso, 0.8f, {-4, 0, 0});
  die->Key(part::kHead, 0, {0, 0, 0}).Key(part::kHead, 0.8f, {-10, 12, 0});
  die->Key(part::kArmL, 0, {-10, 0, 0}).Key(part::kArmL, 0.8f, {-150, 0, -30});
  die->Key(part::kArmR, 0, {-30, 0, 0}).Key(part::kArmR, 0.8f, {-120, 0, 35});
  die->Key(part::kLegL, 0, {0, 0, 0}).Key(part::kLegL, 0.8f, {0, 0, -8});
  die->Key(part::kLegR, 0, {0, 0, 0}).Key(part::kLegR, 0.8f, {-14, 0, 6});
  clips.die = die;
  // Down on one knee, hunched, a hand on the wound.
  auto kneel = std::make_shared<AnimationClip>("kneel", 3.0f, true);
  // The left leg goes forward and the right one back, while the hips sink 0.42 to bring the body
  // down to them. Only the hips move, by 2 degrees and 0.01 over three seconds, like slow
  // breathing.
  kneel->Key(part::kHips, 0, {8, 0, 0}, {0, -0.42f, 0})
      .Key(part::kHips, 1.5f, {10, 0, 0}, {0, -0.43f, 0})
      .Key(part::kHips, 3.0f, {8, 0, 0}, {0, -0.42f, 0});
  kneel->Key(part::kLegL, 0, {-55, 0, 0});
  kneel->Key(part::kLegR, 0, {40, 0, 0});
  kneel->Key(part::kTorso, 0, {18, 0, 0});
  kneel->Key(part::kHead, 0, {22, 0, 0});
  kneel->Key(part::kArmL, 0, {-35, 0, -25});
  kneel->Key(part::kArmR, 0, {-15, 0, 8});
  clips.kneel = kneel;
  return clips;
}

}  // namespace

// The static is built on the first call and stays for the rest of the program, so the returned
// reference can be kept.
const FigureClips& Clips() {
  static const FigureClips clips = MakeClips();
  return clips;
}

// The enemies share this one controller. The names of its parameters are what code passes to the
// Animator, so a rename has to be made on both sides.
std::shared_ptr<const AnimatorController> EnemyController() {
  static const std::shared_ptr<const AnimatorController> controller = [] {
    const FigureClips& k = Clips();
    auto c = std::make_shared<AnimatorController>();
    for (const char* b : {"walk", "run", "aim"}) c->AddParameter(b, AnimatorParameterType::Bool);
    for (const char* t : {"shoot", "hit", "dead"})
      c->AddParameter(t, AnimatorParameterType::Trigger);
    c->AddState("Idle", k.idle);
    c->AddState("Walk", k.walk);
    c->AddState("Run", k.run);
    c->AddState("Aim", k.aim);
    c->AddState("Shoot", k.shoot);
    c->AddState("Hit", k.hit);
    c->AddState("Die", k.die);
    c->AddTransition("", "Die", 0.1f).When("dead");
    c->AddTransition("", "Hit", 0.05f).When("hit");
    // Run outranks Walk: the way to Walk requires that run is off. A fast figure may have both
    // flags set, and from Idle that leads to Run alone. Idle needs both flags off. The name checks
    // keep a state from getting a transition to itself.
    for (const char* moving : {"Idle", "Walk", "Run"}) {
      c->AddTransition(moving, "Aim", 0.2f).When("aim");
      if (std::string_view(moving) != "Run") c->AddTransition(moving, "Run", 0.2f).When("run");
      if (std::string_view(moving) != "Walk")
        c->AddTransition(moving, "Walk", 0.2f).Unless("run").When("walk");
      if (std::string_view(moving) != "Idle")
        c->AddTransition(moving, "Idle", 0.25f).Unless("run").Unless("walk");
    }
    c->AddTransition("Aim", "Shoot", 0.03f).When("shoot");
    // With aim off, the last of these three holds whether or not the figure moves, so it is the
    // fallback and is added after the two that name a gait.
    c->AddTransition("Aim", "Run", 0.2f).Unless("aim").When("run");
    c->AddTransition("Aim", "Walk", 0.2f).Unless("aim").When("walk");
    c->AddTransition("Aim", "Idle", 0.25f).Unless("aim");
    // A shot plays to its end and returns to Aim, even if aim has been cleared meanwhile; leaving
    // Aim is then up to the transitions above.
    c->AddTransition("Shoot", "Aim", 0.08f).AtExit();
    // The flinch also plays out first. There is no way from Hit straight to Walk: a walking enemy
    // passes through Idle, whose own transition then takes it on.
    c->AddTransition("Hit", "Aim", 0.15f).AtExit().When("aim");
    c->AddTransition("Hit", "Run", 0.15f).AtExit().When("run");
    c->AddTransition("Hit", "Idle", 0.15f).AtExit();
    return c;
  }();
  return controller;
}

std::shared_ptr<const AnimatorController> HostageController() {
  static const std::shared_ptr<const AnimatorController> controller = [] {
    const FigureClips& k = Clips();
    auto c = std::make_shared<AnimatorController>();
    for (const char* b : {"Injured", "walk", "run"})
      c->AddParameter(b, AnimatorParameterType::Bool);
    c->AddParameter("dead", AnimatorParameterType::Trigger);
    c->AddState("Idle", k.idle);
    c->AddState("Injured", k.kneel);
    c->AddState("Follow", k.follow);
    c->AddState("Run", k.run);
    c->AddState("Die", k.die);
    c->AddTransition("", "Die", 0.1f).When("dead");
    // Only Idle leads to the kneeling state, so a hostage that is following or running has to stop
    // before it can kneel. Every way back up to another gait needs the Injured flag cleared.
    c->AddTransition("Idle", "Injured", 0.3f).When("Injured");
    c->AddTransition("Injured", "Run", 0.4f).Unless("Injured").When("run");
    c->AddTransition("Injured", "Follow", 0.4f).Unless("Injured").When("walk");
    c->AddTransition("Injured", "Idle", 0.4f).Unless("Injured");
    c->AddTransition("Idle", "Run", 0.2f).When("run");
    c->AddTransition("Idle", "Follow", 0.2f).When("walk");
    c->AddTransition("Follow", "Run", 0.2f).When("run");
    c->AddTransition("Follow", "Idle", 0.25f).Unless("walk").Unless("run");
    c->AddTransition("Run", "Follow", 0.2f).Unless("run").When("walk");
    c->AddTransition("Run", "Idle", 0.25f).Unless("run").Unless("walk");
    return c;
  }();
  return controller;
}

// Creates joints as plain objects and hangs the visible shapes from them, so turning a joint moves
// all that is below it. The names given to the joints are the ones the clips look up.
Figure BuildFigure(ls::SceneObject& o, const FigureLook& look,
                   std::shared_ptr<const ls::AnimatorController> controller) {
  Figure f;
  const glm::vec4 boots{0.12f, 0.1f, 0.08f, 1};
  f.hips = &o.CreateChild("Hips");
  // The height fits the legs: a boot is centred 0.9 below the hips and is 0.09 high, so its sole
  // ends up 0.005 above the figure's origin.
  f.hips->transform().localPosition = {0, 0.95f, 0};
  Shape(*f.hips, "Belt", ls::Primitive::Box, {0, 0.02f, 0}, {0.36f, 0.14f, 0.22f}, look.trousers);

  f.torso = &f.hips->CreateChild("Torso");
  f.torso->transform().localPosition = {0, 0.02f, 0};
  Shape(*f.torso, "Chest", ls::Primitive::Box, {0, 0.3f, 0}, {0.42f, 0.56f, 0.24f}, look.clothes);

  f.head = &f.torso->CreateChild("Head");
  f.head->transform().localPosition = {0, 0.56f, 0};
  Shape(*f.head, "Neck", ls::Primitive::Cylinder, {0, 0.02f, 0}, {0.1f, 0.08f, 0.1f}, look.skin);
  Shape(*f.head, "Face", ls::Primitive::Sphere, {0, 0.12f, 0}, glm::vec3(0.25f), look.skin);
  Shape(*f.head, "Cap", ls::Primitive::Sphere, {0, 0.2f, -0.03f}, {0.26f, 0.12f, 0.26f},
        look.headgear);
  for (float side : {-1.0f, 1.0f})
    Shape(*f.head, side < 0 ? "EyeL" : "EyeR", ls::Primitive::Sphere, {side * 0.05f, 0.14f, 0.115f},
          glm::vec3(0.035f), {0.1f, 0.08f, 0.06f, 1});

  // `side` is -1 for left and 1 for right and mirrors the shoulder's x. The returned pointer stays
  // good after the lambda ends because the child belongs to the scene.
  auto arm = [&](const char* name, float side) {
    ls::SceneObject& a = f.torso->CreateChild(name);
    a.transform().localPosition = {side * 0.27f, 0.5f, 0};
    // The hand first: a hand goal's turn goes to the arm's first child.
    ls::SceneObject& hand = a.CreateChild("Hand");
    hand.transform().localPosition = {0, -0.62f, 0};
    Shape(hand, "Palm", ls::Primitive::Sphere, {0, 0, 0}, glm::vec3(0.1f), look.skin);
    Shape(a, "Sleeve", ls::Primitive::Capsule, {0, -0.3f, 0}, {0.12f, 0.62f, 0.12f}, look.clothes);
    return &a;
  };
  f.armL = arm("ArmL", -1);
  f.armR = arm("ArmR", 1);
  // An unarmed figure gets no weapon object, so callers must check the look before using `weapon`.
  // BuildEnemy relies on FigureLook being armed by default.
  if (look.armed) {
    // The rifle lies along the hand's −y, its muzzle past the fingers.
    f.weapon = &f.armR->transform().Find("Hand")->object().CreateChild("Weapon");
    f.weapon->transform().localPosition = {0, 0, 0.04f};
    const glm::vec4 steel{0.12f, 0.12f, 0.13f, 1}, stock{0.32f, 0.2f, 0.1f, 1};
    Shape(*f.weapon, "Barrel", ls::Primitive::Box, {0, -0.3f, 0}, {0.05f, 0.6f, 0.07f}, steel);
    Shape(*f.weapon, "Stock", ls::Primitive::Box, {0, 0.12f, -0.01f}, {0.05f, 0.24f, 0.1f}, stock);
    Shape(*f.weapon, "Magazine", ls::Primitive::Box, {0, -0.12f, -0.07f}, {0.04f, 0.08f, 0.12f},
          steel);
  }

  auto leg = [&](const char* name, float side) {
    ls::SceneObject& l = f.hips->CreateChild(name);
    l.transform().localPosition = {side * 0.11f, 0, 0};
    Shape(l, "Trouser", ls::Primitive::Capsule, {0, -0.45f, 0}, {0.16f, 0.9f, 0.16f},
          look.trousers);
    Shape(l, "Boot", ls::Primitive::Box, {0, -0.9f, 0.04f}, {0.14f, 0.09f, 0.26f}, boots);
    return &l;
  };
  f.legL = leg("LegL", -1);
  f.legR = leg("LegR", 1);

  f.animator = o.AddComponent<ls::Animator>();
  f.animator->controller = std::move(controller);
  // The goals name whole arms and legs, since a limb here is a single rigid part with no elbow or
  // knee to bend.
  f.animator->ikLimbs[int(ls::AvatarIKGoal::LeftHand)] = part::kArmL;
  f.animator->ikLimbs[int(ls::AvatarIKGoal::RightHand)] = part::kArmR;
  f.animator->ikLimbs[int(ls::AvatarIKGoal::LeftFoot)] = part::kLegL;
  f.animator->ikLimbs[int(ls::AvatarIKGoal::RightFoot)] = part::kLegR;
  return f;
}

// Taking the position afresh keeps a move made while disabled from counting as one huge step in
// the next Update.
void FigureGait::OnEnable() {
  last_ = transform().position();
  animator_ = object()->GetComponent<ls::Animator>();
}

// Measures speed from the change in position, so it works whatever moves the object. Height is
// left out, so falling or a lift doesn't start a walk. A step of 0.1 in 0.02 seconds is 5 metres
// per second and sets both flags, and the controllers let run win.
void FigureGait::Update() {
  const glm::vec3 at = transform().position();
  const glm::vec3 step = at - last_;
  // Stored before the early return, so a frame without an animator or with no elapsed time drops
  // its step instead of adding it to the next.
  last_ = at;
  ls::Animator* animator = animator_.get();
  if (!animator || !(ls::Time::deltaTime > 0.0f)) return;
  const float speed = glm::length(glm::vec3(step.x, 0.0f, step.z)) / ls::Time::deltaTime;
  animator->SetBool("walk", speed > walkFrom);
  animator->SetBool("run", speed > runFrom);
}

void FigureGait::Describe(ls::ClassBuilder<FigureGait>& c) {
  c("walkFrom", &FigureGait::walkFrom)("runFrom", &FigureGait::runFrom);
}

LS_REGISTER_CLASS(FigureGait);

}  // namespace content
