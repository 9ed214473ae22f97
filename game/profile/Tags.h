#pragma once
// The tags that scene content carries and the game's code tests.

namespace tags {

inline constexpr char kPlayer[] = "Player";
inline constexpr char kMusic[] = "sound";  // the menus' music, which missions stop
inline constexpr char kWin[] = "Win";      // a rescue mission's end goal
inline constexpr char kBombPick[] = "bombpick";
inline constexpr char kPlant[] = "plant";
inline constexpr char kWaypoint[] = "waypoint";

}  // namespace tags
