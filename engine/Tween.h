#pragma once
// A small tween kit: easing curves, and sequences of timed steps that move an
// object, drive a value, wait or call back, on scaled or real time.
//
//   ls::Tweens::MoveBy(*label, {0, 80, 0}, 2.0f).OnComplete(this, "onComplete");
//   ls::Tweens::Sequence(*panel, ls::TweenClock::Real)
//       .Move({0, -40, 0}, 0.3f, ls::Ease::OutBack)
//       .Interval(1.0f)
//       .Value(1, 0, 0.5f, ls::Ease::Linear, [image](float a) { image->color.a = a; });
//
// A sequence lives on its object (a Tweener component added on first use)
// and advances in that object's frame hook: it stands still while the object
// is inactive, and a sequence on scaled time stands still while the game is
// paused, one on real time goes on. A relative move of a widget (an object
// with a RectLayout) moves it on the screen, x right and y up, in pixels of
// the reference screen; anything else moves its local position.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Behaviour.h"
#include "engine/ConfiguredEvent.h"

namespace ls {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  OutBack,
  OutElastic,
  OutBounce,
};
// The kit's curve when a caller names none.
constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased progress for t in 0..1 (clamped): 0 at 0 and 1 at 1 for every
// curve; OutBack and OutElastic overshoot in between.
float Evaluate(Ease ease, float t);

enum class TweenClock { Scaled, Real };

class TweenSequence {
 public:
  // Moves the object by `offset` from wherever it is when the step begins.
  TweenSequence& Move(glm::vec3 offset, float seconds, Ease ease = kDefaultEase);
  // Drives a value from `from` to `to`.
  TweenSequence& Value(float from, float to, float seconds, Ease ease,
                       std::function<void(float)> apply);
  TweenSequence& Interval(float seconds);
  TweenSequence& Call(std::function<void()> call);
  // Calls a registered operation of `target` once the last step has ended.
  TweenSequence& OnComplete(Component* target, std::string operation);

  TweenClock clock() const { return clock_; }
  bool finished() const { return finished_; }
  // Ends the sequence where it is; no completion call.
  void Kill() { killed_ = true; }

 private:
  friend class Tweener;
  struct Step {
    float seconds = 0.0f;
    Ease ease = Ease::Linear;
    std::function<void()> begin;
    std::function<void(float)> apply;  // eased progress 0..1
  };
  // Advances by `seconds` of the sequence's clock; true once it has ended.
  bool Advance(float seconds);

  SceneObject* object_ = nullptr;
  TweenClock clock_ = TweenClock::Scaled;
  std::vector<Step> steps_;
  size_t current_ = 0;
  float elapsed_ = 0.0f;
  bool begun_ = false;
  bool finished_ = false;
  bool killed_ = false;
  ConfiguredEvent onComplete_;
};

// The sequences running on one object. A copy of the object starts with none.
class Tweener : public Behaviour {
 public:
  Tweener() = default;
  Tweener(const Tweener& other) : Behaviour(other) {}

  TweenSequence& Add(TweenClock clock);
  size_t running() const;
  void KillAll();

  void Update() override;
  static void Describe(ClassBuilder<Tweener>& c);

 private:
  std::vector<std::unique_ptr<TweenSequence>> sequences_;
};

struct Tweens {
  // A new, empty sequence on `object`.
  static TweenSequence& Sequence(SceneObject& object, TweenClock clock = TweenClock::Scaled);
  // A sequence of one relative move.
  static TweenSequence& MoveBy(SceneObject& object, glm::vec3 offset, float seconds,
                               Ease ease = kDefaultEase, TweenClock clock = TweenClock::Scaled);
};

}  // namespace ls
