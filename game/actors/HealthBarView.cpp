/*
 * Works the facing and the fill out again each frame from the slider's current value, so nothing
 * has to tell it of a change.
 */
#include "game/actors/HealthBarView.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Register.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"

void HealthBarView::Update() {
  if (ls::Camera* eye = ls::Camera::main()) transform().LookAt(eye->transform().position());
  if (transform().childCount() == 0) return;
  ls::Transform& bar = *transform().GetChild(0);
  const auto* slider = bar.object().GetComponent<ls::Slider>();
  if (!slider || bar.childCount() == 0) return;
  // A range of 0 to 100 with value 25 gives 0.25; an empty or inverted range gives 0 and avoids
  // dividing by zero.
  const float span = slider->maxValue - slider->minValue;
  const float full =
      span > 0.0f ? std::clamp((slider->value() - slider->minValue) / span, 0.0f, 1.0f) : 0.0f;
  ls::Transform& fill = *bar.GetChild(0);
  fill.localScale.x = std::max(full, 1e-3f);
  // The fill scales about its centre, so it is shifted to hold its left end: 0.25 full at length
  // 0.8 moves it by -0.3.
  fill.localPosition.x = -(1.0f - full) * length * 0.5f;
}

void HealthBarView::Describe(ls::ClassBuilder<HealthBarView>& c) {
  c("length", &HealthBarView::length);
}
LS_REGISTER_CLASS(HealthBarView);
