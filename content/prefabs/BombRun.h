#pragma once
// The bomb run of a night level, from the drop to the blast: the scene of
// the bomb falling where the last kill leaves the way clear, the bomb on the
// ground that the player picks up, the plant site with its view, and the
// blast that ends the mission. And the bomb panel of the mission screen.
#include <string>

#include "content/NightData.h"
#include "content/prefabs/CutScene.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "game/mission/BombHandler.h"

namespace content {

struct BombRun {
  // "BombDrop n", on the place the bomb falls: the bomb falling, seen from
  // nearby, until its view ends or is skipped. Hidden until played.
  ls::SceneObject* drop = nullptr;
  // "Bomb", under the level's root on the same place: a "bombpick" volume
  // centred on it, which shows once the drop scene has ended.
  ls::SceneObject* pickup = nullptr;
  // "PlantSite n": a "plant" volume centred on it beside the depot, and a
  // first look at it (its child "View") as the player sets off. Hidden
  // until the bomb is picked up.
  ls::SceneObject* plantSite = nullptr;
  // "Depot", under the level's root: what the bomb is for.
  ls::SceneObject* depot = nullptr;
  // "Blast n": the depot going up, seen from a distance. Hidden. Its child
  // "Detonation" switches off the scene's BlastRefHolder entry for the
  // level, which should be the depot.
  ls::SceneObject* blast = nullptr;
};

// Level `number`'s bomb run: its scenes under `parent`, the pickup under the
// level's `root`; the scenes' ends and skips call `mission`'s
// bombPickedSkip and BombPlantSkip.
BombRun BuildBombRun(ls::SceneObject& parent, ls::SceneObject& root, const NightLevel& level,
                     int number, const NightSceneLengths& lengths, ls::Component* mission);

struct BombPanel {
  ls::SceneObject* panel = nullptr;  // "BombPanel", hidden
  BombHandler* handler = nullptr;    // on the canvas, beside the panel
  ls::Label* picked = nullptr;       // "BombPicked", the message once the bomb is in hand, hidden
};

// The bomb panel on `canvas`: the planting caption (and a defusing one), the
// ring and the button that plants; a finished planting calls `mission`'s
// bombBlastScene.
BombPanel BuildBombPanel(ls::SceneObject& canvas, ls::Component* mission);

}  // namespace content
