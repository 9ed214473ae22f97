#include "content/Resources.h"

#include "content/scenes/Pieces.h"
#include "engine/Ui.h"
#include "game/actors/FloatingReward.h"
#include "game/ui/textanim.h"

namespace content {

// How far a kill reward's amount floats up the screen, in reference pixels.
constexpr float kRewardFloat = 90.0f;

void RegisterResources(ls::Engine& engine) {
  // A kill reward's amount: a canvas of its own with the amount, which
  // floats up and fades, then goes with its canvas.
  for (int amount : {50, 100, 150, 200, 250, 300}) {
    engine.RegisterResource(std::to_string(amount), [amount](ls::SceneObject& effect) {
      effect.AddComponent<ls::Canvas>()->sortingOrder = 5;
      ls::Label* label = AddLabel(effect, "Amount", "+" + std::to_string(amount));
      label->fontSize = 32;
      label->color = {1.0f, 0.86f, 0.25f, 1.0f};
      Place(*label->object(), {0.5f, 0.42f}, {0.5f, 0.5f});
      label->object()->AddComponent<textanim>()->yValue = kRewardFloat;
      label->object()->AddComponent<FloatingReward>()->lifetime = textanim::kSeconds;
    });
  }
}

}  // namespace content
