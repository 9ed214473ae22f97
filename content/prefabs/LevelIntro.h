#pragma once
// The mission screen's opening notes: as play starts, the level's own note
// shows and goes again after a few seconds; the first level's note also
// brings in the aim hint and then the shoot hint. Each level's opening cut
// scene shows its note as it hands over, and the intro's timer hides the
// note of the level being played (the scene's BlastRefHolder, by level).
#include <string>
#include <vector>

#include "engine/SceneObject.h"

namespace content {

struct LevelIntro {
  ls::SceneObject* root = nullptr;      // "LevelIntro", on the mission screen
  std::vector<ls::SceneObject*> notes;  // one per level, hidden
  ls::SceneObject* aimText = nullptr;   // the first level's hints, hidden
  ls::SceneObject* shootText = nullptr;
};

// Seconds after play starts: the aim hint, the shoot hint, the note gone.
inline constexpr float kAimHintDelay = 2.0f;
inline constexpr float kShootHintDelay = 4.0f;
inline constexpr float kLevelNoteSeconds = 8.0f;

// The notes on `screen`, one per opening cut scene (`openings`, by level),
// each opening showing its level's note when it is switched off.
LevelIntro BuildLevelIntro(ls::SceneObject& screen, const std::vector<ls::SceneObject*>& openings,
                           const std::vector<std::string>& captions);

}  // namespace content
