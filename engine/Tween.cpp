/*
 * Runs chains of timed steps on scene objects. Tweens::Sequence finds or adds the object's
 * Tweener, which owns the sequences, and the building calls append steps to the one returned. Each
 * Tweener::Update moves the sequences forward by the frame's scaled or real duration and then
 * drops the finished ones, so a reference to a sequence must not be kept beyond its end.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/Register.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Ui.h"

namespace ls {

namespace {

constexpr float kPi = 3.14159265f;

// Four parabolas joined end to end; the later ones first shift t to their own lowest point. For t
// = 0.5 the second applies: t becomes -0.045 and the result is about 0.766.
float OutBounce(float t) {
  const float n = 7.5625f, d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) return t -= 1.5f / d, n * t * t + 0.75f;
  if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
  return t -= 2.625f / d, n * t * t + 0.984375f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // Returns both ends exactly, since a curve may miss them: the OutElastic formula would give
  // about 1.0005 at t = 1.
  if (t <= 0.0f || t >= 1.0f) return t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic:
      return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(2.0f - 2.0f * t, 3.0f) / 2.0f;
    case Ease::OutBack: {
      const float c1 = 1.70158f, c3 = c1 + 1.0f;
      // Goes past 1 before settling, about 1.088 at t = 0.5, so steps using it overshoot their
      // target for a while.
      return 1.0f + c3 * std::pow(t - 1.0f, 3.0f) + c1 * std::pow(t - 1.0f, 2.0f);
    }
    case Ease::OutElastic:
      return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * kPi / 3.0f)) +
             1.0f;
    case Ease::OutBounce:
      return OutBounce(t);
  }
  return t;
}

// ---------------------------------------------------------------------------
// Sequences
// ---------------------------------------------------------------------------
TweenSequence& TweenSequence::Move(glm::vec3 offset, float seconds, Ease ease) {
  // Only the change of each frame is applied, so moves in a row add up and
  // whatever else moves the object keeps its part.
  auto moved = std::make_shared<glm::vec3>(0.0f);  // applied so far
  SceneObject* object = object_;
  Step step;
  step.seconds = seconds;
  step.ease = ease;
  step.begin = [moved] { *moved = glm::vec3(0.0f); };
  step.apply = [object, offset, moved](float progress) {
    const glm::vec3 target = offset * progress;
    // With an offset of 10, progress 0.25 and then 0.6 adds 2.5 and then 3.5. When progress falls
    // back, the change is negative.
    const glm::vec3 delta = target - *moved;
    *moved = target;
    if (RectLayout* layout = object->GetComponent<RectLayout>()) {
      layout->offset.x += delta.x;
      layout->offset.y -= delta.y;  // the screen's y grows downwards
    } else {
      object->transform().localPosition += delta;
    }
  };
  steps_.push_back(std::move(step));
  return *this;
}

TweenSequence& TweenSequence::Value(float from, float to, float seconds, Ease ease,
                                    std::function<void(float)> apply) {
  Step step;
  step.seconds = seconds;
  step.ease = ease;
  step.apply = [from, to, apply = std::move(apply)](float progress) {
    apply(from + (to - from) * progress);
  };
  steps_.push_back(std::move(step));
  return *this;
}

TweenSequence& TweenSequence::Interval(float seconds) {
  Step step;
  step.seconds = seconds;
  steps_.push_back(std::move(step));
  return *this;
}

TweenSequence& TweenSequence::Call(std::function<void()> call) {
  Step step;
  // Placed in `begin`, the call runs once, when the sequence reaches this step.
  step.begin = std::move(call);
  steps_.push_back(std::move(step));
  return *this;
}

TweenSequence& TweenSequence::OnComplete(Component* target, std::string operation) {
  onComplete_.Add(target, std::move(operation));
  return *this;
}

// Spends the frame's time over as many steps as it covers and returns true once the sequence is
// over. With steps of 0.3 and 0.5 seconds, an advance of 0.4 ends the first and puts the second at
// 0.1, a progress of 0.2 before easing. A killed sequence ends without raising its completion
// event.
bool TweenSequence::Advance(float seconds) {
  if (killed_) return finished_ = true;
  float left = seconds;
  while (current_ < steps_.size()) {
    Step& step = steps_[current_];
    if (!begun_) {
      begun_ = true;
      elapsed_ = 0.0f;
      if (step.begin) step.begin();
      // The step's own `begin` may have killed the sequence, so this is checked before anything is
      // applied.
      if (killed_) return finished_ = true;
    }
    const float room = step.seconds - elapsed_;
    // Being strict, this test sends a step of zero length to the branch below, so the division
    // never has a zero divisor.
    if (left < room) {
      elapsed_ += left;
      if (step.apply) step.apply(Evaluate(step.ease, elapsed_ / step.seconds));
      return false;
    }
    left -= std::max(room, 0.0f);
    // Ends each step at exactly its full value, whatever the frame lengths were.
    if (step.apply) step.apply(1.0f);
    ++current_;
    begun_ = false;
  }
  // Set before the event, so that handlers already find the sequence finished.
  finished_ = true;
  onComplete_.Invoke();
  return true;
}

// ---------------------------------------------------------------------------
// The component
// ---------------------------------------------------------------------------
TweenSequence& Tweener::Add(TweenClock clock) {
  // Allocated singly, so the returned reference stays valid when the list grows.
  auto sequence = std::make_unique<TweenSequence>();
  sequence->object_ = object();
  sequence->clock_ = clock;
  sequences_.push_back(std::move(sequence));
  return *sequences_.back();
}

size_t Tweener::running() const {
  return size_t(std::count_if(sequences_.begin(), sequences_.end(),
                              [](const auto& s) { return !s->finished(); }));
}

void Tweener::KillAll() {
  for (auto& s : sequences_) s->Kill();
}

void Tweener::Update() {
  // A completion may start another sequence here: walk by index.
  for (size_t i = 0; i < sequences_.size(); ++i) {
    TweenSequence& s = *sequences_[i];
    if (s.finished()) continue;
    s.Advance(s.clock() == TweenClock::Real ? Time::unscaledDeltaTime : Time::deltaTime);
  }
  // Removal waits until the walk is over, as erasing inside it would shift the indexes.
  std::erase_if(sequences_, [](const auto& s) { return s->finished(); });
}

void Tweener::Describe(ClassBuilder<Tweener>& c) {
  c.op("KillAll", &Tweener::KillAll);
}
LS_REGISTER_CLASS(Tweener);

TweenSequence& Tweens::Sequence(SceneObject& object, TweenClock clock) {
  Tweener* tweener = object.GetComponent<Tweener>();
  if (!tweener) tweener = object.AddComponent<Tweener>();
  return tweener->Add(clock);
}

TweenSequence& Tweens::MoveBy(SceneObject& object, glm::vec3 offset, float seconds, Ease ease,
                              TweenClock clock) {
  return Sequence(object, clock).Move(offset, seconds, ease);
}

}  // namespace ls
