/*
 * Plays keyed clips on the parts of a figure, chosen by a state machine. Clips and controllers are
 * built first and only read while playing; each Animator keeps its own parameter values, state and
 * clocks. Advance does a frame's work: it binds to a new controller, takes at most one transition,
 * moves the clocks and lets Pose write the local transforms. Inverse kinematics then corrects the
 * limbs on top of that pose, so ApplyIK has to follow Advance, or the pose overwrites it. Goals
 * are set between BeginIK, which clears their weights, and ApplyIK.
 */
#include "engine/Animator.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/Register.h"
#include "engine/SceneObject.h"

LS_ENUM_NAMES(ls::AnimatorParameterType, {"Float", 0}, {"Int", 1}, {"Bool", 2}, {"Trigger", 3});

namespace ls {
namespace {

// The list is created at its first use, so an Animator made during static initialisation already
// finds it.
std::vector<Animator*>& Animators() {
  static std::vector<Animator*> animators;
  return animators;
}

// glm takes the angles in radians and applies the turn about x first, then y, then z.
glm::quat Turn(const glm::vec3& euler_degrees) {
  return glm::quat(glm::radians(euler_degrees));
}

// The shortest turn that takes direction `from` onto `to` (both unit length).
glm::quat Swing(const glm::vec3& from, const glm::vec3& to) {
  // Rounding can carry the dot product of unit vectors just past 1, where acos gives no number.
  const float cosine = std::clamp(glm::dot(from, to), -1.0f, 1.0f);
  glm::vec3 axis = glm::cross(from, to);
  // Parallel directions have no cross product to turn about. The same direction needs no turn; the
  // opposite one needs a half turn about any axis square to it. From (0, -1, 0) to (0, 1, 0) the
  // axis becomes (0, 0, 1). The y axis replaces x when `from` lies close to x, where the product
  // would vanish again.
  if (glm::length(axis) < 1e-6f) {
    if (cosine > 0.0f) return glm::quat(1, 0, 0, 0);
    axis = glm::cross(from, std::abs(from.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0));
  }
  return glm::angleAxis(std::acos(cosine), glm::normalize(axis));
}

}  // namespace

// ---------------------------------------------------------------------------
// Clips
// ---------------------------------------------------------------------------
AnimationClip& AnimationClip::Key(std::string_view part, float time, glm::vec3 euler,
                                  glm::vec3 offset) {
  // The first key for a part creates its track, so parts need no declaring. The clip's length is
  // not changed by its keys.
  auto track =
      std::find_if(tracks_.begin(), tracks_.end(), [&](const Track& t) { return t.part == part; });
  if (track == tracks_.end()) {
    tracks_.push_back(Track{std::string(part), {}});
    // Adding to the vector may have moved it, so the iterator is taken afresh.
    track = tracks_.end() - 1;
  }
  PartKey key{time, Turn(euler), offset};
  // Keeps the keys sorted by time whatever order they are added in, as Sample requires. A key at a
  // time already present goes after the earlier one, which makes a jump at that moment.
  auto at = std::upper_bound(track->keys.begin(), track->keys.end(), time,
                             [](float t, const PartKey& k) { return t < k.time; });
  track->keys.insert(at, key);
  return *this;
}

// A looping clip wraps the time, so 5.5 s in a clip of 2 s samples 1.5 s, and a negative time
// counts as 0. Other clips hold at their ends. A track without keys gives the default key.
AnimationClip::PartKey AnimationClip::Sample(const Track& track, float seconds) const {
  const auto& keys = track.keys;
  if (keys.empty()) return {};
  float t = seconds;
  if (loop && length > 0.0f)
    t = std::fmod(std::max(t, 0.0f), length);
  else
    t = std::clamp(t, 0.0f, length);
  // Outside the keys the nearest one holds; a loop does not blend its last key into its first.
  // These returns also ensure that the search below finds a key with another before it.
  if (t <= keys.front().time) return keys.front();
  if (t >= keys.back().time) return keys.back();
  auto next = std::upper_bound(keys.begin(), keys.end(), t,
                               [](float v, const PartKey& k) { return v < k.time; });
  const PartKey& b = *next;
  const PartKey& a = *(next - 1);
  const float span = b.time - a.time;
  // The share of the way from a to b: with keys at 0.4 and 0.8, a time of 0.5 gives 0.25.
  const float f = span > 0.0f ? (t - a.time) / span : 1.0f;
  return PartKey{t, glm::slerp(a.turn, b.turn, f), glm::mix(a.offset, b.offset, f)};
}

// ---------------------------------------------------------------------------
// Controllers
// ---------------------------------------------------------------------------
AnimatorTransition& AnimatorTransition::When(std::string parameter, AnimatorConditionMode mode,
                                             float threshold) {
  // Conditions add up: Holds asks for all of them.
  conditions.push_back(AnimatorCondition{mode, std::move(parameter), threshold});
  return *this;
}

void AnimatorController::AddParameter(std::string name, AnimatorParameterType type, float initial) {
  parameters_.push_back(Parameter{std::move(name), type, initial});
}

// The index returned is the state's lasting number, and the first state added is the one an
// animator starts in.
int AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                                 float speed) {
  states_.push_back(State{std::move(name), std::move(clip), speed});
  return int(states_.size()) - 1;
}

AnimatorTransition& AnimatorController::AddTransition(std::string_view from, std::string_view to,
                                                      float duration) {
  AnimatorTransition t;
  // A state the controller lacks, at either end, makes a transition that is
  // never taken (not one from any state).
  t.from = from.empty() ? -1 : FindState(from);
  if (!from.empty() && t.from < 0) t.from = AnimatorTransition::kNoState;
  // Names are looked up at once, so both states must be added before the transition. An unknown
  // target stays -1, which Holds turns down.
  t.to = FindState(to);
  t.duration = duration;
  transitions_.push_back(std::move(t));
  return transitions_.back();
}

// Where names repeat, the first state added is found.
int AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return int(i);
  return -1;
}

// ---------------------------------------------------------------------------
// The animator
// ---------------------------------------------------------------------------
Animator::Animator() {
  Animators().push_back(this);
}

// A copy shares the controller and takes the parameter values, and finds its
// own parts (those of the copied figure) when it first runs.
Animator::Animator(const Animator& other)
    : Component(other), controller(other.controller), speed(other.speed), values_(other.values_) {
  // The state playing and the inverse kinematics goals are not copied; they begin at their
  // defaults.
  for (int i = 0; i < 4; ++i) ikLimbs[i] = other.ikLimbs[i];
  Animators().push_back(this);
}

Animator::~Animator() {
  std::erase(Animators(), this);
}

// This is the live list, which changes as animators are made and destroyed, so do neither while
// walking it.
const std::vector<Animator*>& Animator::All() {
  return Animators();
}

// Gives a place to write to only if the controller has a parameter of both this name and this
// type; otherwise the setters do nothing. The entry is made on first use from the parameter's
// initial value.
float* Animator::Value(std::string_view name, AnimatorParameterType type) {
  if (controller)
    for (const auto& p : controller->parameters())
      if (p.name == name && p.type == type) {
        auto it = values_.find(name);
        if (it == values_.end()) it = values_.emplace(std::string(name), p.initial).first;
        return &it->second;
      }
  return nullptr;
}

// Reading ignores the type and stores nothing: a value that was set comes first, then the
// controller's initial one. Values are kept when the controller is replaced.
const float* Animator::Value(std::string_view name) const {
  auto it = values_.find(name);
  if (it != values_.end()) return &it->second;
  if (controller)
    for (const auto& p : controller->parameters())
      if (p.name == name) return &p.initial;
  return nullptr;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (float* v = Value(name, AnimatorParameterType::Bool)) *v = value ? 1.0f : 0.0f;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (float* v = Value(name, AnimatorParameterType::Float)) *v = value;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (float* v = Value(name, AnimatorParameterType::Int)) *v = float(value);
}
// The trigger stays raised until a transition that asks for it is taken or ResetTrigger clears it.
void Animator::SetTrigger(std::string_view name) {
  if (float* v = Value(name, AnimatorParameterType::Trigger)) *v = 1.0f;
}
void Animator::ResetTrigger(std::string_view name) {
  if (float* v = Value(name, AnimatorParameterType::Trigger)) *v = 0.0f;
}
// An unknown name reads as false, and a parameter of any type reads as true when it is not 0.
bool Animator::GetBool(std::string_view name) const {
  const float* v = Value(name);
  return v && *v != 0.0f;
}
float Animator::GetFloat(std::string_view name) const {
  const float* v = Value(name);
  return v ? *v : 0.0f;
}
int Animator::GetInteger(std::string_view name) const {
  const float* v = Value(name);
  return v ? int(std::lround(*v)) : 0;
}

// Counts in clip lengths and is not wrapped: 3 s into a looping clip of 2 s gives 1.5. A state
// without a clip, or with one of no length, counts as finished at 1, so an exit time up to 1 does
// not hold it.
float Animator::normalizedTime() const {
  if (!controller || state_ < 0) return 0.0f;
  const auto& clip = controller->states()[size_t(state_)].clip;
  return clip && clip->length > 0.0f ? time_ / clip->length : 1.0f;
}

bool Animator::Holds(const AnimatorTransition& t) const {
  if (t.to < 0) return false;
  // Without this, a transition from any state would restart its own target on every frame its
  // conditions held.
  if (t.from == -1 && t.to == state_ && !t.toSelf) return false;
  // A negative exit time means no waiting. The small allowance keeps rounding from delaying the
  // exit by a frame.
  if (t.exitTime >= 0.0f && normalizedTime() + 1e-5f < t.exitTime) return false;
  for (const AnimatorCondition& c : t.conditions) {
    // A parameter nobody knows counts as 0, so If fails on it and IfNot passes.
    const float* v = Value(c.parameter);
    const float value = v ? *v : 0.0f;
    bool ok = false;
    switch (c.mode) {
      case AnimatorConditionMode::If:
        ok = value != 0.0f;
        break;
      case AnimatorConditionMode::IfNot:
        ok = value == 0.0f;
        break;
      case AnimatorConditionMode::Greater:
        ok = value > c.threshold;
        break;
      case AnimatorConditionMode::Less:
        ok = value < c.threshold;
        break;
      case AnimatorConditionMode::Equals:
        ok = value == c.threshold;
        break;
      case AnimatorConditionMode::NotEqual:
        ok = value != c.threshold;
        break;
    }
    if (!ok) return false;
  }
  return true;
}

// Needs a controller and a valid index. A blend starts only when there is a state to leave and a
// duration above 0, so Pose never divides by zero. If a blend is already running, its older state
// is dropped and the new blend starts from the current state's clip alone.
void Animator::Enter(int state, float duration) {
  if (state_ >= 0 && duration > 0.0f) {
    previous_ = state_;
    previousTime_ = time_;
    blending_ = true;
    blendElapsed_ = 0.0f;
    blendDuration_ = duration;
  } else {
    blending_ = false;
    previous_ = -1;
  }
  state_ = state;
  time_ = 0.0f;
  stateName_ = controller->states()[size_t(state)].name;
}

// Parts are shared between clips: a path already known gives the same index, and an empty path
// means the animator's own object. The pose a part has when it is first found is taken as its
// rest, so the figure should be at rest when Bind runs. A missing part gives -1, which Pose skips.
int Animator::PartIndex(const std::string& path) {
  for (size_t i = 0; i < parts_.size(); ++i)
    if (partPaths_[i] == path) return int(i);
  Transform* found = path.empty() ? &transform() : transform().Find(path);
  if (!found) return -1;
  Part part;
  part.object = &found->object();
  part.restPosition = found->localPosition;
  part.restRotation = found->localRotation;
  parts_.push_back(part);
  partPaths_.push_back(path);
  return int(parts_.size()) - 1;
}

// Finds the parts every clip of the controller moves, below this object.
void Animator::Bind() {
  bound_ = controller.get();
  parts_.clear();
  partPaths_.clear();
  trackParts_.clear();
  // The lists run parallel to the states and to their clips' tracks, with an empty one for a state
  // without a clip. States or tracks added later would have no entry here, so the controller must
  // be complete before it is first played.
  for (const auto& state : controller->states()) {
    std::vector<int> indices;
    if (state.clip)
      for (const auto& track : state.clip->tracks()) indices.push_back(PartIndex(track.part));
    trackParts_.push_back(std::move(indices));
  }
}

void Animator::Advance(float seconds) {
  if (!controller || controller->states().empty()) return;
  if (bound_ != controller.get()) {
    Bind();
    // Clearing the state first makes Enter start state 0 without blending from an index of the old
    // controller.
    state_ = -1;
    Enter(0, 0.0f);
  }
  const float dt = seconds * speed;
  // The first transition that holds is taken; the triggers it asked for are used up.
  for (int pass = 0; pass < 2; ++pass)
    for (const AnimatorTransition& t : controller->transitions()) {
      // The first pass looks only at transitions from any state, the second at those from the
      // current one, so the former win whatever order they were added in. Setting pass to 2 ends
      // the outer loop, so a second transition waits for the next call.
      const bool from_any = t.from == -1;
      if ((pass == 0) != from_any || (!from_any && t.from != state_)) continue;
      if (!Holds(t)) continue;
      // Only the triggers named by the transition taken are cleared; others stay raised for later
      // frames.
      for (const AnimatorCondition& c : t.conditions)
        for (const auto& p : controller->parameters())
          if (p.name == c.parameter && p.type == AnimatorParameterType::Trigger)
            values_[p.name] = 0.0f;
      Enter(t.to, t.duration);
      pass = 2;
      break;
    }
  // A state just entered already moves on by this frame's time.
  time_ += dt * controller->states()[size_t(state_)].speed;
  if (blending_) {
    // The state being left keeps playing at its own speed while it fades.
    previousTime_ += dt * controller->states()[size_t(previous_)].speed;
    blendElapsed_ += dt;
    if (blendElapsed_ >= blendDuration_) {
      blending_ = false;
      previous_ = -1;
    }
  }
  Pose();
}

void Animator::Pose() {
  // Scratch poses kept between frames: posing allocates nothing once warm.
  auto& now = now_;
  auto& before = before_;
  // Every part starts from the default key, so one that the current clip does not move takes no
  // value from an earlier frame.
  now.assign(parts_.size(), AnimationClip::PartKey{});
  before.assign(parts_.size(), AnimationClip::PartKey{});
  auto sample = [&](int state, float t, std::vector<AnimationClip::PartKey>& out) {
    const auto& clip = controller->states()[size_t(state)].clip;
    if (!clip) return;
    const auto& tracks = clip->tracks();
    for (size_t k = 0; k < tracks.size(); ++k)
      if (int part = trackParts_[size_t(state)][k]; part >= 0)
        out[size_t(part)] = clip->Sample(tracks[k], t);
  };
  sample(state_, time_, now);
  // The weight of the new state: 0.05 s into a blend of 0.2 s it is 0.25, so three quarters of the
  // old pose still show.
  const float w = blending_ ? std::clamp(blendElapsed_ / blendDuration_, 0.0f, 1.0f) : 1.0f;
  if (blending_) sample(previous_, previousTime_, before);
  for (size_t i = 0; i < parts_.size(); ++i) {
    SceneObject* o = parts_[i].object.get();
    // A part whose object can no longer be reached is passed over; the others still move.
    if (!o) continue;
    glm::quat turn = now[i].turn;
    glm::vec3 offset = now[i].offset;
    if (w < 1.0f) {
      turn = glm::slerp(before[i].turn, turn, w);
      offset = glm::mix(before[i].offset, offset, w);
    }
    // Keys are relative to the rest pose. The turn is applied within the part's own resting axes,
    // while the offset is added in its parent's.
    o->transform().localRotation = parts_[i].restRotation * turn;
    o->transform().localPosition = parts_[i].restPosition + offset;
  }
}

// ---------------------------------------------------------------------------
// Inverse kinematics
// ---------------------------------------------------------------------------
void Animator::SetIKPosition(AvatarIKGoal goal, const glm::vec3& world_position) {
  // The goal's number picks both this entry and the limb of the same index in ikLimbs. Nothing
  // moves until ApplyIK runs.
  goals_[int(goal)].position = world_position;
}
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
  goals_[int(goal)].positionWeight = std::clamp(weight, 0.0f, 1.0f);
}
void Animator::SetIKRotation(AvatarIKGoal goal, const glm::quat& world_rotation) {
  goals_[int(goal)].rotation = world_rotation;
}
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
  goals_[int(goal)].rotationWeight = std::clamp(weight, 0.0f, 1.0f);
}

// Clears the weights but keeps the positions and rotations, so a goal not given a weight again
// this frame has no effect.
void Animator::BeginIK() {
  for (Goal& g : goals_) g.positionWeight = g.rotationWeight = 0.0f;
}

// A limb swings at its root to point at its goal; its end (the limb's first
// child: a hand or a foot) takes the goal's rotation.
void Animator::ApplyIK() {
  for (int i = 0; i < 4; ++i) {
    const Goal& g = goals_[i];
    // A limb without a path, or with both weights at 0, keeps the pose from its clip.
    if (ikLimbs[i].empty() || (g.positionWeight <= 0.0f && g.rotationWeight <= 0.0f)) continue;
    Transform* limb = transform().Find(ikLimbs[i]);
    if (!limb) continue;
    if (g.positionWeight > 0.0f) {
      // A limb is taken to point along its own -y axis. It only turns at the root and neither
      // bends nor stretches, so the distance to the goal does not matter.
      const glm::vec3 along = limb->TransformDirection(glm::vec3(0, -1, 0));
      const glm::vec3 wanted = g.position - limb->position();
      // Normalising a vector of no length would give no numbers, as when the goal sits on the
      // limb's root.
      if (glm::length(wanted) > 1e-4f && glm::length(along) > 1e-4f) {
        const glm::quat swing = Swing(glm::normalize(along), glm::normalize(wanted));
        // The weight shortens the turn: half of a 60 degree swing is 30 degrees.
        const glm::quat partial = glm::slerp(glm::quat(1, 0, 0, 0), swing, g.positionWeight);
        // The swing was worked out in world space, so it goes on the left of the world rotation.
        limb->SetRotation(partial * limb->rotation());
      }
    }
    // Done after the swing, which carries the end along with it; set earlier, the rotation would
    // be turned away from the goal's.
    if (g.rotationWeight > 0.0f && limb->childCount() > 0) {
      Transform* end = limb->GetChild(0);
      end->SetRotation(glm::slerp(end->rotation(), g.rotation, g.rotationWeight));
    }
  }
}

void Animator::Describe(ClassBuilder<Animator>& c) {
  c("speed", &Animator::speed)("stateName", &Animator::stateName_);
}
LS_REGISTER_CLASS(Animator);

}  // namespace ls
