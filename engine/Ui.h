#pragma once
// Interface components. They hold state only: the desktop front end lays them
// out and draws them, and clicks reach buttons through Button::Press.
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/Component.h"
#include "engine/ConfiguredEvent.h"

namespace ls {

// Where a widget sits on the screen: its pivot (0..1 of its own size) is put
// at the anchor (0..1 of the screen) plus an offset, in pixels of a 1280×720
// screen (scaled with the real one). A widget without one follows its parent.
class RectLayout : public Component {
 public:
  static constexpr float kReferenceHeight = 720.0f;
  glm::vec2 anchor{0.0f};
  glm::vec2 pivot{0.0f};
  glm::vec2 offset{0.0f};
  glm::vec2 size{0.0f};  // 0: as large as the content
  static void Describe(ClassBuilder<RectLayout>& c);
};

class Label : public Component {
 public:
  std::string text;
  int fontSize = 24;
  glm::vec4 color{1.0f};
  static void Describe(ClassBuilder<Label>& c);
};

class Image : public Component {
 public:
  std::string sprite;          // name of the picture
  std::string overrideSprite;  // shown instead of sprite when not empty
  float fillAmount = 1.0f;     // 0..1, for rings and bars
  glm::vec4 color{1.0f};
  // The picture shown: the override when one is set.
  const std::string& shownSprite() const {
    return overrideSprite.empty() ? sprite : overrideSprite;
  }
  static void Describe(ClassBuilder<Image>& c);
};

class Slider : public Component {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool interactable = true;  // false: a read-out (a health bar), not a control
  ConfiguredEvent onValueChanged;
  float value() const { return value_; }
  // Clamps to the range; a change runs onValueChanged with the new value.
  void SetValue(float v);
  // Sets the value without running onValueChanged.
  void SetValueWithoutNotify(float v);
  static void Describe(ClassBuilder<Slider>& c);

 private:
  float value_ = 0.0f;
};

class Button : public Component {
 public:
  bool interactable = true;
  ConfiguredEvent onClick;
  // A click: runs the listeners when the button is interactable, enabled and
  // its object is active. Returns whether it ran them.
  bool Press();
  static void Describe(ClassBuilder<Button>& c);
};

// Pointer down and up on a control (a sprint control held by a finger).
class PointerHandler : public Component {
 public:
  ConfiguredEvent onPointerDown;
  ConfiguredEvent onPointerUp;
  bool pointerIsDown = false;
  void PointerDown();
  void PointerUp();
  static void Describe(ClassBuilder<PointerHandler>& c);
};

// A looping interface animation (a pulsing hint).
class UiAnimation : public Component {
 public:
  bool playing = true;
  void Stop() { playing = false; }
  void Play() { playing = true; }
  static void Describe(ClassBuilder<UiAnimation>& c);
};

enum class RenderMode { overlay, camera };

class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::overlay;
  int sortingOrder = 0;
  static void Describe(ClassBuilder<Canvas>& c);
};

// Routes clicks and touches to the interface; while it is disabled, the
// interface takes no input (bullet time switches it off).
class EventSystem : public Component {
 public:
  static EventSystem* current();
  static void Describe(ClassBuilder<EventSystem>& c);
};

}  // namespace ls
