#include "adnet/Networks.h"

#include "adnet/korv/KorvSimulator.h"
#include "adnet/pellan/PellanSimulator.h"
#include "engine/Reflection.h"

namespace adnet {

void NetworkClock::Advance(double realtime) {
  pellan::Simulator::Network().Advance(realtime);
  korv::Simulator::Network().Advance(realtime);
}

void ResetNetworks() {
  pellan::Simulator::Reset();
  korv::Simulator::Reset();
}

}  // namespace adnet

namespace {
// A restarted application starts with no ad objects and no listeners.
[[maybe_unused]] const bool networks_reset =
    (ls::ClassRegistry::OnRestart(&adnet::ResetNetworks), true);
}  // namespace
