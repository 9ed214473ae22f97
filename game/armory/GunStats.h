#pragma once
// One rifle of the sniper shop's catalogue and its five upgrade tracks. The
// screen fills them from the catalogue data; a track's arrays are indexed by
// the track's level, which the profile keeps per rifle.
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/SceneObject.h"

namespace ls {
template <class T>
class Fields;
}

// A track's three arrays, whatever the track calls its statistic.
struct TrackTables {
  const std::vector<int>& LevelNum;  // the track may rise from L while LevelNum[L] < its size
  const std::vector<int>& price;     // price[L]: cash to rise from L to L + 1
  const std::vector<float>& value;   // value[L]: the statistic at level L, in percent

  // A track at its highest level rises no further.
  bool AtCap(int level) const { return LevelNum[size_t(level)] >= int(LevelNum.size()); }
};

struct GunDamage {
  std::vector<int> LevelNum;
  std::vector<int> price;
  std::vector<float> Damage;
  TrackTables tables() const { return {LevelNum, price, Damage}; }
  static void Describe(ls::Fields<GunDamage>& f);
};

struct GunRange {
  std::vector<int> LevelNum;
  std::vector<int> price;
  std::vector<float> Range;
  TrackTables tables() const { return {LevelNum, price, Range}; }
  static void Describe(ls::Fields<GunRange>& f);
};

struct GunStability {
  std::vector<int> LevelNum;
  std::vector<int> price;
  std::vector<float> Stability;
  TrackTables tables() const { return {LevelNum, price, Stability}; }
  static void Describe(ls::Fields<GunStability>& f);
};

struct Gunmagazines {
  std::vector<int> LevelNum;
  std::vector<int> price;
  std::vector<float> Magazines;
  TrackTables tables() const { return {LevelNum, price, Magazines}; }
  static void Describe(ls::Fields<Gunmagazines>& f);
};

struct GunScope {
  std::vector<int> LevelNum;
  std::vector<int> price;
  std::vector<float> Scope;
  TrackTables tables() const { return {LevelNum, price, Scope}; }
  static void Describe(ls::Fields<GunScope>& f);
};

struct GunStats {
  std::string GunName;
  ls::Ref<ls::SceneObject> GunModel;  // the rifle on the stand; one is shown at a time
  int GunPrice = 0;
  bool Silencer = false;  // mirrors the stored silencer switch once the rifle was selected
  int SilencePrice = 0;
  ls::Ref<ls::SceneObject> InnerImage;  // shown while the silencer is not bought
  GunDamage gunDamages;
  GunRange gunRanges;
  GunStability gunStabilities;
  Gunmagazines gunmagazines;
  GunScope gunScopes;

  // The track an upgrade button names: 0 damage, 1 range, 2 stability,
  // 3 magazines, 4 scope.
  TrackTables Track(int spec) const;
  static constexpr int kTracks = 5;

  static void Describe(ls::Fields<GunStats>& f);
};
