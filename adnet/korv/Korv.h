#pragma once
// Network K: named placements with readiness, a listener for ready, error,
// start and finish, a banner, and consent metadata. Listeners are called on
// the network's own thread.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace korv {

enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };
enum class BannerPosition { TopCenter, BottomCenter };

class Listener {
 public:
  virtual ~Listener() = default;
  virtual void OnReady(const std::string& placement) = 0;
  virtual void OnDidError(const std::string& message) = 0;
  virtual void OnDidStart(const std::string& placement) = 0;
  virtual void OnDidFinish(const std::string& placement, ShowResult result) = 0;
};

struct MetaData {
  explicit MetaData(std::string name) : category(std::move(name)) {}
  void Set(const std::string& key, const std::string& value) { values.emplace_back(key, value); }
  std::string category;
  std::vector<std::pair<std::string, std::string>> values;
};

class Advertisement {
 public:
  // The default interstitial placement's id.
  static constexpr char kDefaultPlacement[] = "defaultInterstitial";

  static bool isSupported();
  static bool isInitialized();
  static void Initialize(const std::string& game_id, bool test_mode);
  static void AddListener(std::shared_ptr<Listener> listener);
  // Stops calling a listener; events already under way may still reach it.
  static void RemoveListener(const std::shared_ptr<Listener>& listener);
  static bool IsReady();
  static bool IsReady(const std::string& placement);
  static void Show();
  static void Show(const std::string& placement);
  static void SetMetaData(const MetaData& meta);

  class Banner {
   public:
    static void SetPosition(BannerPosition position);
    static void Show(const std::string& placement);
    static bool isLoaded();
    static void Hide(bool destroy = false);
  };
};

}  // namespace korv
