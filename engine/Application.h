#pragma once
// Services of the application and the device: opening addresses, quitting,
// the game's own identifier, internet reachability and the platform.
#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace ls {

enum class Reachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork
};
enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer };

class Application {
 public:
  // The game's own identifier (its store listing uses it).
  static inline std::string identifier = "games.longshot.sniper";
  static inline RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  static inline bool isFocused = true;

  static Reachability internetReachability() { return reachability_; }
  static void SetInternetReachable(bool reachable);

  // Opens an address in the browser or the store. Only the allowed schemes
  // (http, https and those added with AllowScheme) are opened; anything else
  // is logged and dropped. The opener receives the address as one argument.
  static void OpenURL(const std::string& url);
  static void AllowScheme(const std::string& scheme);
  static void SetOpener(std::function<void(const std::string&)> opener) {
    opener_ = std::move(opener);
  }
  // Addresses opened so far (kept for tests and scenarios).
  static const std::vector<std::string>& openedUrls() { return opened_; }
  static void ClearOpenedUrls() { opened_.clear(); }

  static void Quit() { quitRequested_ = true; }
  static bool quitRequested() { return quitRequested_; }

  // Back to the state of a fresh start.
  static void Reset();

 private:
  // Read by the ad networks' threads too.
  static inline std::atomic<Reachability> reachability_ =
      Reachability::ReachableViaLocalAreaNetwork;
  static inline std::vector<std::string> allowedSchemes_ = {"http", "https"};
  static inline std::function<void(const std::string&)> opener_;
  static inline std::vector<std::string> opened_;
  static inline bool quitRequested_ = false;
};

}  // namespace ls
