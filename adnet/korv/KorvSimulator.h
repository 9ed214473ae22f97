#pragma once
// The controls of simulated network K, for the application and tests: the
// game itself never includes this.
#include <string>
#include <vector>

#include "adnet/Simulation.h"
#include "adnet/korv/Korv.h"

namespace korv {

// The simulated network behind the API.
class Simulator {
 public:
  static adnet::Simulation& Network();
  static void SetReady(const std::string& placement, bool ready);
  // Whether initialisation, once asked for, succeeds.
  static void SetInitialises(bool ok);
  // The shown placement ends with this result; false when it is not shown.
  static bool Finish(const std::string& placement, ShowResult result);
  static std::string Showing();
  static int InitializeCalls();
  // How many listeners the network calls.
  static int ListenerCount();
  static std::vector<MetaData> MetaDataGiven();
  static BannerPosition bannerPosition();
  static bool BannerVisible();
  // Back to an application that has just started; readiness and the
  // initialisation setting stay.
  static void Reset();
};

}  // namespace korv
