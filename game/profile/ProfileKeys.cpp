/*
 * Builds the numbered profile keys; changing a spelling here would cut players off from values
 * already saved.
 */
#include "game/profile/ProfileKeys.h"

namespace keys {

std::string Gun(int n) {
  return "Gun" + std::to_string(n);
}

std::string Gun(int n, const char* suffix) {
  return "Gun" + std::to_string(n) + suffix;
}

std::string Sniper(int d, SniperUpgrade upgrade) {
  // The enum value is the repeat count, so Sniper(2, Range) gives "Sniper222". d must be a single
  // digit.
  return "Sniper" + std::string(static_cast<size_t>(upgrade), char('0' + d));
}

std::string SniperSilencerSwitch(int d) {
  return d == 0 ? std::string("EnableDisable") : "EnableDisable" + std::to_string(d);
}

}  // namespace keys
