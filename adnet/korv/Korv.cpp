/*
 * Simulates an ad network whose whole state sits in one World behind a mutex. Calls from the game
 * change that state at once, while the listener calls they cause are queued on
 * Simulator::Network() and run on its worker when the clock is advanced. Placements become
 * available once Initialize has got through, Show occupies the single showing slot, and
 * Simulator::Finish frees it again. The mutex is not recursive, so it is released before listeners
 * are called.
 */
#include "adnet/korv/Korv.h"

#include "adnet/korv/KorvSimulator.h"

#include <mutex>

#include "engine/Application.h"

namespace korv {
namespace {

// Every field is read and written under the mutex. An empty showing means that no ad is on screen.
struct World {
  std::mutex mutex;
  bool initialises = true;
  bool initialized = false;
  bool initializing = false;
  int initializeCalls = 0;
  // Looked up with [], which adds a missing name as false, so a placement nobody has named before
  // counts as filled.
  std::map<std::string, bool> unready;  // placements that have no fill
  std::vector<std::shared_ptr<Listener>> listeners;
  std::string showing;
  std::vector<MetaData> meta;
  BannerPosition bannerPosition = BannerPosition::BottomCenter;
  bool bannerLoaded = false;
  bool bannerVisible = false;
};

World& TheWorld() {
  static World world;
  return world;
}

// Returns a copy, so that listeners run without the mutex and may call Advertisement themselves.
// The copied pointers also keep a listener alive if it is removed during the round.
std::vector<std::shared_ptr<Listener>> Listeners() {
  std::lock_guard lock(TheWorld().mutex);
  return TheWorld().listeners;
}

// How a placement appears in the record of shown ads.
std::string ShownName(const std::string& placement) {
  return placement == Advertisement::kDefaultPlacement ? "K default" : "K " + placement;
}

}  // namespace

adnet::Simulation& Simulator::Network() {
  static adnet::Simulation network("K");
  return network;
}

bool Advertisement::isSupported() {
  return true;
}

bool Advertisement::isInitialized() {
  std::lock_guard lock(TheWorld().mutex);
  return TheWorld().initialized;
}

// Each call is counted, even one that is then ignored because initialisation is done, under way or
// switched off. A failed attempt tells the listeners nothing; it shows only in isInitialized
// staying false.
void Advertisement::Initialize(const std::string&, bool) {
  {
    std::lock_guard lock(TheWorld().mutex);
    ++TheWorld().initializeCalls;
    if (!TheWorld().initialises || TheWorld().initialized || TheWorld().initializing) return;
    TheWorld().initializing = true;
  }
  Simulator::Network().Schedule(Simulator::Network().latency, [] {
    std::vector<std::string> ready;
    {
      std::lock_guard lock(TheWorld().mutex);
      // Cleared before the checks below, so that a failed attempt does not block the next call.
      TheWorld().initializing = false;
      // Offline, initialisation does not get through; the game asks again.
      if (!TheWorld().initialises ||
          ls::Application::internetReachability() == ls::Reachability::NotReachable)
        return;
      TheWorld().initialized = true;
      // Names are gathered under the mutex and announced after it is released.
      for (const char* p : {Advertisement::kDefaultPlacement, "video", "rewardedVideo"})
        if (!TheWorld().unready[p]) ready.push_back(p);
    }
    for (auto& listener : Listeners())
      for (const auto& placement : ready) listener->OnReady(placement);
  });
}

void Advertisement::AddListener(std::shared_ptr<Listener> listener) {
  std::lock_guard lock(TheWorld().mutex);
  TheWorld().listeners.push_back(std::move(listener));
}

// Removes every entry for this listener, so one that was added twice is gone after a single call.
void Advertisement::RemoveListener(const std::shared_ptr<Listener>& listener) {
  std::lock_guard lock(TheWorld().mutex);
  std::erase(TheWorld().listeners, listener);
}

bool Advertisement::IsReady() {
  return IsReady(kDefaultPlacement);
}

// While one placement is showing, none is ready, not even a different one.
bool Advertisement::IsReady(const std::string& placement) {
  if (ls::Application::internetReachability() == ls::Reachability::NotReachable) return false;
  std::lock_guard lock(TheWorld().mutex);
  return TheWorld().initialized && !TheWorld().unready[placement] && TheWorld().showing.empty();
}

void Advertisement::Show() {
  Show(kDefaultPlacement);
}

// A refusal is reported through OnDidError on the worker, not to the caller. On success the slot
// is taken before OnDidStart is raised, so a second Show straight after is refused until Finish
// clears the slot.
void Advertisement::Show(const std::string& placement) {
  if (!IsReady(placement)) {
    Simulator::Network().Schedule(0.0, [placement] {
      for (auto& listener : Listeners())
        listener->OnDidError("placement " + placement + " is not ready");
    });
    return;
  }
  {
    std::lock_guard lock(TheWorld().mutex);
    TheWorld().showing = placement;
  }
  adnet::ShownLog::Add(ShownName(placement));
  Simulator::Network().Schedule(0.0, [placement] {
    for (auto& listener : Listeners()) listener->OnDidStart(placement);
  });
}

void Advertisement::SetMetaData(const MetaData& meta) {
  std::lock_guard lock(TheWorld().mutex);
  TheWorld().meta.push_back(meta);
}

void Advertisement::Banner::SetPosition(BannerPosition position) {
  std::lock_guard lock(TheWorld().mutex);
  TheWorld().bannerPosition = position;
}

// The banner counts as visible at once but as loaded only after the latency. One that was hidden
// without being destroyed is still loaded, so it reappears with no new load and no new log entry.
void Advertisement::Banner::Show(const std::string&) {
  {
    std::lock_guard lock(TheWorld().mutex);
    TheWorld().bannerVisible = true;
    if (TheWorld().bannerLoaded) return;
  }
  adnet::ShownLog::Add("K banner");
  Simulator::Network().Schedule(Simulator::Network().latency, [] {
    std::lock_guard lock(TheWorld().mutex);
    TheWorld().bannerLoaded = true;
  });
}

bool Advertisement::Banner::isLoaded() {
  std::lock_guard lock(TheWorld().mutex);
  return TheWorld().bannerLoaded;
}

void Advertisement::Banner::Hide(bool destroy) {
  std::lock_guard lock(TheWorld().mutex);
  TheWorld().bannerVisible = false;
  if (destroy) TheWorld().bannerLoaded = false;
}

void Simulator::SetReady(const std::string& placement, bool ready) {
  bool announce = false;
  {
    std::lock_guard lock(TheWorld().mutex);
    const std::string id = placement == "default" ? Advertisement::kDefaultPlacement : placement;
    // Reads the old value before the next line overwrites it: only a change from unready to ready
    // is announced, so a repeated SetReady(true) stays silent. Before initialisation nothing is
    // announced here, as the job in Initialize reports its own placements.
    announce = ready && TheWorld().unready[id] && TheWorld().initialized;
    TheWorld().unready[id] = !ready;
  }
  if (announce)
    Network().Schedule(Network().latency, [placement] {
      for (auto& listener : Listeners()) listener->OnReady(placement);
    });
}

void Simulator::SetInitialises(bool ok) {
  std::lock_guard lock(TheWorld().mutex);
  TheWorld().initialises = ok;
}

// The slot is freed at once, so another placement can be shown before the listeners hear
// OnDidFinish.
bool Simulator::Finish(const std::string& placement, ShowResult result) {
  const std::string id = placement == "default" ? Advertisement::kDefaultPlacement : placement;
  {
    std::lock_guard lock(TheWorld().mutex);
    if (TheWorld().showing != id) return false;
    TheWorld().showing.clear();
  }
  Network().Schedule(0.0, [id, result] {
    for (auto& listener : Listeners()) listener->OnDidFinish(id, result);
  });
  return true;
}

std::string Simulator::Showing() {
  std::lock_guard lock(TheWorld().mutex);
  return TheWorld().showing;
}

int Simulator::InitializeCalls() {
  std::lock_guard lock(TheWorld().mutex);
  return TheWorld().initializeCalls;
}

int Simulator::ListenerCount() {
  std::lock_guard lock(TheWorld().mutex);
  return int(TheWorld().listeners.size());
}

std::vector<MetaData> Simulator::MetaDataGiven() {
  std::lock_guard lock(TheWorld().mutex);
  return TheWorld().meta;
}

BannerPosition Simulator::bannerPosition() {
  std::lock_guard lock(TheWorld().mutex);
  return TheWorld().bannerPosition;
}

bool Simulator::BannerVisible() {
  std::lock_guard lock(TheWorld().mutex);
  return TheWorld().bannerVisible;
}

void Simulator::Reset() {
  // Comes before the lock: it waits for a running job, and that job may need World's mutex, so
  // waiting with the mutex held could deadlock. It also drops a pending initialisation that would
  // otherwise set initialized again after the fields below are cleared.
  Network().Reset();
  std::lock_guard lock(TheWorld().mutex);
  World& w = TheWorld();
  w.initialized = w.initializing = false;
  w.initializeCalls = 0;
  w.listeners.clear();
  w.showing.clear();
  w.meta.clear();
  w.bannerPosition = BannerPosition::BottomCenter;
  w.bannerLoaded = w.bannerVisible = false;
}

}  // namespace korv
