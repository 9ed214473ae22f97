#pragma once
// The game's sounds, made in code from a clip's name, length and pitch: no
// sound file is needed. Names choose the recipe:
//   "shot-silenced"           a muffled puff
//   "shot-Knife"              a swish
//   "shot-…"                  a gunshot: crack, body and echo, its weight
//                             from the clip's pitch (each weapon its own)
//   "impact-flesh", "impact-…" a hit on a body, or a hard crack on the ground
//   "step…"                   a footstep
//   "…-break", "typing"       a hard crack (a crate breaking, a key's click)
//   "wind", "rain", "…-rain"  weather that loops without a seam
//   "explosion", "…-blast"    a blast with its rumble
//   "…music…"                 a tune of the clip's length that loops: major
//                             for the menus, minor and tense for missions
//   "level-failed"            falling notes; "level-complete", "victory"
//                             rising ones
//   "voice-…"                 murmured speech
//   anything else             a bell at the clip's pitch
#include <string>
#include <vector>

namespace ls {

enum class Recipe {
  Silenced,
  Swish,
  Shot,
  Impact,
  Crack,
  Step,
  Wind,
  Rain,
  Blast,
  Music,
  Falling,
  Rising,
  Voice,
  Bell
};
// Which of the recipes above a clip's name chooses.
Recipe RecipeOf(const std::string& name);

// Mono samples from -1 to 1 at `rate` per second, the clip's length long (weather a
// little shorter: its last quarter second is folded into its start, to loop).
std::vector<float> Synthesize(const std::string& name, float seconds, float hertz, int rate);

}  // namespace ls
