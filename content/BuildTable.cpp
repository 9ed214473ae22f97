#include "content/BuildTable.h"

#include "content/scenes/Scenes.h"

namespace content {

std::vector<ls::SceneEntry> BuildTable() {
  // The game's screens and missions join this table as they are built, at
  // the build positions the game loads them by.
  return {
      {kProvingGround, BuildProvingGround},
  };
}

}  // namespace content
