// The engine's class-wide values, reachable by name from scripts and the
// inspector: Time.timeScale, Application.targetFrameRate, AudioListener.pause.
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Register.h"
#include "engine/Time.h"

// Publishes static values of the clock, the application and the audio listener as three named
// roots. Each struct holds no data of its own: Describe ties names to static members of engine
// classes, and instance() supplies the one object those names hang on. Registration takes place
// while the constant at the end is initialised, before anything here is called by name.
LS_ENUM_NAMES(ls::Reachability, {"NotReachable", 0}, {"ReachableViaCarrierDataNetwork", 1},
              {"ReachableViaLocalAreaNetwork", 2});

namespace ls {
namespace {

struct TimeValues {
  static void Describe(Fields<TimeValues>& f) {
    f.classWide("timeScale", &Time::timeScale)
        .classWide("deltaTime", &Time::deltaTime)
        .classWide("unscaledDeltaTime", &Time::unscaledDeltaTime)
        .classWide("smoothDeltaTime", &Time::smoothDeltaTime)
        .classWide("fixedDeltaTime", &Time::fixedDeltaTime)
        .classWide("time", &Time::time)
        .classWide("realtimeSinceStartup", &Time::realtimeSinceStartup);
  }
  static TimeValues* instance() {
    // Built on the first call, so the pointer can be taken during static initialisation and stays
    // valid afterwards.
    static TimeValues values;
    return &values;
  }
};

struct ApplicationValues {
  static void Describe(Fields<ApplicationValues>& f) {
    // The frame rate is stored in Time but published under Application. The two properties ignore
    // the object they are given and ask Application afresh on each read.
    f.classWide("targetFrameRate", &Time::targetFrameRate)
        .classWide("identifier", &Application::identifier)
        .classWide("isFocused", &Application::isFocused)
        .property<Reachability>(
            "internetReachability",
            [](ApplicationValues&) { return Application::internetReachability(); })
        .property<bool>("quitRequested",
                        [](ApplicationValues&) { return Application::quitRequested(); });
  }
  static ApplicationValues* instance() {
    static ApplicationValues values;
    return &values;
  }
};

struct AudioListenerValues {
  static void Describe(Fields<AudioListenerValues>& f) {
    f.classWide("pause", &AudioListener::pause)
        .classWide("volume", &AudioListener::volume)
        .classWide("musicVolume", &AudioListener::musicVolume)
        .classWide("effectsVolume", &AudioListener::effectsVolume);
  }
  static AudioListenerValues* instance() {
    static AudioListenerValues values;
    return &values;
  }
};

// Nothing reads the constant; its initialiser is there to run the calls. They go in order, and one
// that returns false stops those after it.
[[maybe_unused]] const bool registered =
    RegisterRoot<TimeValues>("Time", &TimeValues::instance) &&
    RegisterRoot<ApplicationValues>("Application", &ApplicationValues::instance) &&
    RegisterRoot<AudioListenerValues>("AudioListener", &AudioListenerValues::instance);

}  // namespace
}  // namespace ls
