/*
 * Turns the command line into Options, opens the player's profile, and builds or tears down the
 * engine with its physics, navigation and input. The profile has to be open before a GameApp is
 * constructed, because Start reads the settings from it. The constructor loads the game data once
 * and then calls Start; Restart runs Stop and Start again on the same data. GameApp owns the
 * parts, which refer to one another by raw pointer or reference, so the order of building and
 * destroying them matters.
 */
#include "app/GameApp.h"

#include <cstdlib>
#include <cstring>

#include "content/BuildTable.h"
#include "content/GameData.h"
#include "content/Resources.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/SqlitePrefStorage.h"
#include "engine/Time.h"
#include "game/settings/DesktopSettings.h"

namespace app {

// Returns a string literal, so the caller must not free it. The text is kept in step with
// ParseOptions by hand.
const char* Usage() {
  return "usage: longshot [--headless] [--script FILE] [--profile PATH] [--data DIR] [--demo] "
         "[--offline]\n"
         "                [--scene NAME] [--level N] [--screenshot PATH --frames N|--seconds S]\n"
         "                [--bench-frames N] [--autoplay [--mode M --level N | --all]] [--watch]\n"
         "  (no option)      play in a window\n"
         "  --headless       run without a window\n"
         "  --script FILE    play a scenario script headless and exit with its result\n"
         "  --profile PATH   use this profile database instead of the player's own\n"
         "  --data DIR       read the game data from DIR instead of the build's content/data\n"
         "  --demo           play the proving ground's round on a virtual clock\n"
         "  --offline        start with the device offline\n"
         "  --scene NAME     open the window at this scene (the privacy gate by default)\n"
         "  --level N        play mission level N (0-based)\n"
         "  --screenshot P   with --frames N: write frame N to the PNG file P and exit\n"
         "  --seconds S      with --screenshot: write the first frame drawn S seconds in\n"
         "  --bench-frames N draw N frames and print the median frame time and the\n"
         "                   drawing thread's parts of it (with --seconds S: the N\n"
         "                   frames from S seconds in)\n"
         "  --autoplay       with --headless: a bot plays missions and prints each result\n"
         "  --mode M         with --autoplay: 1 rescue, 2 campaign, 3 night\n"
         "  --all            with --autoplay: every level of every mode (the default)\n"
         "  --watch          in the window, the bot plays each mission opened (with\n"
         "                   --scene and --level, or from the menus), on a fresh\n"
         "                   profile unless --profile names one\n"
         "  --help           this text\n";
}

// Doesn't print or exit: a bad command line is reported through the error field, which the caller
// must check before using the rest.
Options ParseOptions(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    // Captures i by reference, so fetching a value also steps the loop past it. The next word is
    // taken as it stands, even if it begins with dashes.
    auto value = [&](const char* name) -> std::string {
      // With nothing left to read, the empty result still reaches the option's field, but error is
      // set and the loop ends.
      if (i + 1 >= argc) {
        o.error = std::string(name) + " needs a value";
        return "";
      }
      return argv[++i];
    };
    if (!std::strcmp(arg, "--headless"))
      o.headless = true;
    else if (!std::strcmp(arg, "--demo"))
      o.demo = true;
    else if (!std::strcmp(arg, "--autoplay"))
      o.autoplay = true;
    else if (!std::strcmp(arg, "--watch"))
      o.watch = true;
    else if (!std::strcmp(arg, "--all"))
      o.all = true;
    else if (!std::strcmp(arg, "--mode")) {
      const std::string mode = value("--mode");
      // Just these one-character strings pass, so subtracting '0' gives the number: "2" becomes 2.
      // If the value was missing, the message already set by the lambda is kept.
      if (mode == "1" || mode == "2" || mode == "3")
        o.mode = mode[0] - '0';
      else if (o.error.empty())
        o.error = "--mode takes 1 (rescue), 2 (campaign) or 3 (night), not " + mode;
    } else if (!std::strcmp(arg, "--offline"))
      o.offline = true;
    else if (!std::strcmp(arg, "--help") || !std::strcmp(arg, "-h"))
      o.help = true;
    else if (!std::strcmp(arg, "--script"))
      o.script = value("--script");
    else if (!std::strcmp(arg, "--profile"))
      o.profile = value("--profile");
    else if (!std::strcmp(arg, "--data"))
      o.data = value("--data");
    else if (!std::strcmp(arg, "--scene"))
      o.scene = value("--scene");
    else if (!std::strcmp(arg, "--level"))
      o.level = std::atoi(value("--level").c_str());
    else if (!std::strcmp(arg, "--screenshot"))
      o.screenshot = value("--screenshot");
    else if (!std::strcmp(arg, "--frames"))
      o.frames = std::atol(value("--frames").c_str());
    else if (!std::strcmp(arg, "--seconds"))
      o.seconds = std::atof(value("--seconds").c_str());
    else if (!std::strcmp(arg, "--bench-frames"))
      o.benchFrames = std::atol(value("--bench-frames").c_str());
    else
      o.error = std::string("unknown option ") + arg;
    // Stops at the first error, so a later one can't replace its message.
    if (!o.error.empty()) break;
  }
  return o;
}

std::string OpenProfile(const std::optional<std::string>& path, bool in_memory_by_default) {
  // A named path wins even when the caller prefers memory, so a script run with --profile uses
  // that file.
  if (!path && in_memory_by_default) {
    ls::PrefStore::OpenInMemory();
    return "";
  }
  auto opened = ls::SqlitePrefStorage::Open(path ? std::filesystem::path(*path)
                                                 : ls::SqlitePrefStorage::DefaultPath());
  ls::PrefStore::Open(std::move(opened.storage));
  // The notice is both logged and returned, letting the front end show it as well.
  if (!opened.notice.empty()) ls::Log::Write(opened.notice);
  return opened.notice;
}

GameApp::GameApp(const Options& options) {
  // Must come first: the store scheme below and the build table in Start are taken from the loaded
  // content.
  content::Load(options.data ? std::filesystem::path(*options.data) : content::DefaultDataFolder());
  ls::Application::AllowScheme(content::Data().store.scheme);
  // Set here and not in Start, so Restart doesn't apply the option again.
  if (options.offline) ls::Application::SetInternetReachable(false);
  Start();
}

GameApp::~GameApp() {
  // Needed for the order: left to themselves, members would be destroyed in reverse of
  // declaration, with scripted_ going before input_ and physics_ before engine_, which still point
  // to them.
  Stop();
}

// Releases users before what they use: input_ refers to the engine and scripted_, and the engine
// holds plain pointers to physics_ and navigation_. The restart hooks run last, once these objects
// are gone.
void GameApp::Stop() {
  input_.reset();
  scripted_.reset();
  engine_.reset();
  physics_.reset();
  navigation_.reset();
  ls::ClassRegistry::RunRestartHooks();
}

void GameApp::Start() {
  // Time, input, audio pause and random state are static and outlive an engine, so they are put
  // back before a new one is built.
  ls::Time::Reset();
  ls::Input::Reset();
  ls::AudioListener::pause = false;
  // The fixed seed makes each start begin with the same random sequence.
  ls::Random::InitState(12345u);
  DesktopSettings::instance();  // read from the profile now, volumes applied
  engine_ = std::make_unique<ls::Engine>();
  engine_->SetBuildTable(content::BuildTable());
  content::RegisterResources(*engine_);
  // networks_ is a direct member that Stop leaves alone, so the same object is added to each new
  // engine.
  engine_->AddService(&networks_);
  physics_ = std::make_unique<ls::BulletPhysics>();
  // The engine gets a borrowed pointer; GameApp keeps ownership, as it does for navigation_ and
  // scripted_ below.
  engine_->SetPhysics(physics_.get());
  navigation_ = std::make_unique<ls::RecastNavigation>();
  engine_->SetNavigation(navigation_.get());
  input_ = std::make_unique<input::VirtualInput>(*engine_);
  scripted_ = std::make_unique<input::ScriptedInput>();
  input_->AddSource(scripted_.get());
}

// References obtained earlier from engine(), input() or scriptedInput() dangle after this and must
// be fetched again.
void GameApp::Restart() {
  Stop();
  Start();
}

std::string SceneList() {
  std::string list;
  auto table = content::BuildTable();
  // Numbers count from 0, one scene per line, such as "  #0 " and the name. An empty table gives
  // an empty string.
  for (size_t i = 0; i < table.size(); ++i)
    list += "  #" + std::to_string(i) + " " + table[i].name + "\n";
  return list;
}

}  // namespace app
