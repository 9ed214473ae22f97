#include "content/Resources.h"

#include "engine/MeshShape.h"
#include "engine/Ui.h"
#include "game/actors/FloatingReward.h"

namespace content {

void RegisterResources(ls::Engine& engine) {
  for (int amount : {50, 100, 150, 200, 250, 300}) {
    engine.RegisterResource(std::to_string(amount), [amount](ls::SceneObject& effect) {
      effect.transform().localPosition = {0.0f, 2.5f, 4.0f};
      effect.AddComponent<ls::Label>()->text = "+" + std::to_string(amount);
      effect.AddComponent<FloatingReward>();
    });
  }
}

}  // namespace content
