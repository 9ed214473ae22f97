#pragma once
// Start-up shared by the front ends: command line, log, profile, engine and
// the build table.
#include <memory>
#include <optional>
#include <string>

#include "adnet/Networks.h"
#include "engine/Engine.h"
#include "engine/nav/RecastNavigation.h"
#include "engine/physics/BulletPhysics.h"
#include "kits/input/VirtualInput.h"

namespace app {

struct Options {
  bool headless = false;
  bool demo = false;
  bool offline = false;
  bool help = false;
  bool autoplay = false;               // --autoplay: the bot plays missions
  bool watch = false;                  // --watch: the bot plays in the window
  int mode = 0;                        // --mode M: the mission mode it plays (0: every mode)
  bool all = false;                    // --all: every level of every mode
  std::string script;                  // --script FILE
  std::optional<std::string> profile;  // --profile PATH
  std::optional<std::string> data;     // --data DIR
  std::string scene;                   // --scene NAME: the window opens at it
  int level = -1;                      // --level N: the mission level to play
  std::string screenshot;              // --screenshot PATH: write the last frame
  long frames = 0;                     // --frames N: stop after N frames
  double seconds = 0;                  // --seconds S: stop at the first frame S seconds in
  long benchFrames = 0;                // --bench-frames N: print the median frame time
  std::string error;                   // set when the command line is wrong
};

Options ParseOptions(int argc, char** argv);
const char* Usage();

// The profile a run uses: the named file, the player's own file, or (for
// scripts and the demo) a fresh in-memory profile. Returns a notice for the
// player when the file could not be used as it was.
std::string OpenProfile(const std::optional<std::string>& path, bool in_memory_by_default);

class GameApp {
 public:
  // Reads the game data; throws content::DataError when a file is bad.
  explicit GameApp(const Options& options);
  ~GameApp();

  ls::Engine& engine() { return *engine_; }
  // The scripted source of the touch-input kit (scenario hold, tap, axis).
  input::ScriptedInput& scriptedInput() { return *scripted_; }
  input::VirtualInput& input() { return *input_; }
  // Replaces the engine with a new one, as a closed and reopened game would.
  void Restart();

 private:
  void Start();
  void Stop();
  std::unique_ptr<ls::Engine> engine_;
  std::unique_ptr<ls::BulletPhysics> physics_;
  std::unique_ptr<ls::RecastNavigation> navigation_;
  std::unique_ptr<input::VirtualInput> input_;
  std::unique_ptr<input::ScriptedInput> scripted_;
  adnet::NetworkClock networks_;
};

// Names of the scenes of the build table, by build position.
std::string SceneList();

}  // namespace app
