#pragma once
// Both simulated networks as one service of the frame: each frame moves
// their clock to the game's real time, so that what came due is raised
// before the frame hands queued events to the main thread.
#include "engine/Engine.h"

namespace adnet {

class NetworkClock final : public ls::ClockedService {
 public:
  void Advance(double realtime) override;
};

// Back to a freshly started application (both networks).
void ResetNetworks();

}  // namespace adnet
