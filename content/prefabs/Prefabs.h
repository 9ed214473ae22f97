#pragma once
// The pieces a mission scene is composed of; each builder returns the
// handles the mission controller and the other behaviours are wired to.
#include "content/prefabs/CutScene.h"
#include "content/prefabs/Enemy.h"
#include "content/prefabs/LevelIntro.h"
#include "content/prefabs/LevelRoot.h"
#include "content/prefabs/MissionPanels.h"
#include "content/prefabs/MissionScreen.h"
#include "content/prefabs/PlayerRig.h"
