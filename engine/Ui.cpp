/*
 * Registers the interface components with the reflection layer and gives behaviour to those that
 * react to input. The Describe functions name the members reflection can reach; colours and the
 * events themselves are not among them. Input enters through Press, PointerDown, PointerUp and
 * SetValue, which check or clamp first, update any state they keep, and then invoke a
 * ConfiguredEvent, so listeners see the new state.
 */
#include "engine/Ui.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Register.h"

LS_ENUM_NAMES(ls::RenderMode, {"overlay", 0}, {"camera", 1});

namespace ls {

void RectLayout::Describe(ClassBuilder<RectLayout>& c) {
  c("anchor", &RectLayout::anchor)("pivot", &RectLayout::pivot)("offset", &RectLayout::offset)(
      "size", &RectLayout::size);
}
LS_REGISTER_CLASS(RectLayout);

void Label::Describe(ClassBuilder<Label>& c) {
  c("text", &Label::text)("fontSize", &Label::fontSize);
}
LS_REGISTER_CLASS(Label);

void Image::Describe(ClassBuilder<Image>& c) {
  c("sprite", &Image::sprite)("overrideSprite", &Image::overrideSprite)("fillAmount",
                                                                        &Image::fillAmount);
}
LS_REGISTER_CLASS(Image);

void Slider::SetValue(float v) {
  v = std::clamp(v, minValue, maxValue);
  // Comparing after the clamp keeps a value pushed past the end silent: with a range of 0..1,
  // SetValue(1.5) stores 1 and notifies, and a following SetValue(2) clamps to 1 again and returns
  // here.
  if (v == value_) return;
  value_ = v;
  onValueChanged.Invoke(Value(v));
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = std::clamp(v, minValue, maxValue);
}

void Slider::Describe(ClassBuilder<Slider>& c) {
  // Writing "value" goes through SetValue, so it is clamped to the range held at that moment and
  // may run onValueChanged.
  c("minValue", &Slider::minValue)("maxValue", &Slider::maxValue)("interactable",
                                                                  &Slider::interactable)
      .property<float>(
          "value", [](Slider& s) { return s.value(); }, [](Slider& s, float v) { s.SetValue(v); })
      .op("SetValue", &Slider::SetValue);
}
LS_REGISTER_CLASS(Slider);

bool Button::Press() {
  if (!interactable || !enabled() || !object() || !object()->activeInHierarchy()) return false;
  onClick.Invoke();
  return true;
}

void Button::Describe(ClassBuilder<Button>& c) {
  c("interactable", &Button::interactable).op("Press", &Button::Press);
}
LS_REGISTER_CLASS(Button);

void PointerHandler::PointerDown() {
  if (!enabled() || !object() || !object()->activeInHierarchy()) return;
  pointerIsDown = true;
  onPointerDown.Invoke();
}

void PointerHandler::PointerUp() {
  // Enabled and active are not checked here: a press that began before the control was switched
  // off still gets its onPointerUp. A release without a press does nothing.
  if (!pointerIsDown) return;
  pointerIsDown = false;
  onPointerUp.Invoke();
}

void PointerHandler::Describe(ClassBuilder<PointerHandler>& c) {
  c("pointerIsDown", &PointerHandler::pointerIsDown)
      .op("PointerDown", &PointerHandler::PointerDown)
      .op("PointerUp", &PointerHandler::PointerUp);
}
LS_REGISTER_CLASS(PointerHandler);

void UiAnimation::Describe(ClassBuilder<UiAnimation>& c) {
  c("playing", &UiAnimation::playing).op("Stop", &UiAnimation::Stop).op("Play", &UiAnimation::Play);
}
LS_REGISTER_CLASS(UiAnimation);

void Canvas::Describe(ClassBuilder<Canvas>& c) {
  c("renderMode", &Canvas::renderMode)("sortingOrder", &Canvas::sortingOrder);
}
LS_REGISTER_CLASS(Canvas);

EventSystem* EventSystem::current() {
  // Looked up anew on each call; the result is null when there is no current engine.
  Engine* engine = Engine::Current();
  return engine ? engine->FindObjectOfType<EventSystem>() : nullptr;
}

void EventSystem::Describe(ClassBuilder<EventSystem>&) {}
LS_REGISTER_CLASS(EventSystem);

}  // namespace ls
