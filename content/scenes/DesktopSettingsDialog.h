#pragma once
// The desktop settings on the main menu's settings panel, and the controls
// panel of bindings that it opens (DesktopSettingsPanel).
#include "engine/SceneObject.h"

namespace content {

// Adds the desktop settings to `settings` (the menu's settings panel) and a
// controls panel beside it under `canvas`.
void BuildDesktopSettings(ls::SceneObject& canvas, ls::SceneObject& settings);

}  // namespace content
