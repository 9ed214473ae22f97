#pragma once
// What a downed aircraft's shooter does each frame: its objects to hide go,
// and with a next stage its objects to show come.
#include <vector>

#include "engine/SceneObject.h"

namespace attackers {

inline void SwitchToFollowUp(const std::vector<ls::Ref<ls::SceneObject>>& hide,
                             const std::vector<ls::Ref<ls::SceneObject>>& show, bool has_next) {
  for (const auto& o : hide)
    if (ls::SceneObject* hidden = o.get()) hidden->SetActive(false);
  if (has_next)
    for (const auto& o : show)
      if (ls::SceneObject* shown = o.get()) shown->SetActive(true);
}

}  // namespace attackers
