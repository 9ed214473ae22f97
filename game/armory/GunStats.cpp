/*
 * Names the fields of the catalogue records for the field reader and picks one upgrade track's
 * tables by number.
 */
#include "game/armory/GunStats.h"

#include "engine/Register.h"

// In each track the first two names are the same and the third is the statistic's own; tables()
// then presents that third array as value, so the shop handles the tracks alike.
void GunDamage::Describe(ls::Fields<GunDamage>& f) {
  f("LevelNum", &GunDamage::LevelNum)("price", &GunDamage::price)("Damage", &GunDamage::Damage);
}
void GunRange::Describe(ls::Fields<GunRange>& f) {
  f("LevelNum", &GunRange::LevelNum)("price", &GunRange::price)("Range", &GunRange::Range);
}
void GunStability::Describe(ls::Fields<GunStability>& f) {
  f("LevelNum", &GunStability::LevelNum)("price", &GunStability::price)("Stability",
                                                                        &GunStability::Stability);
}
void Gunmagazines::Describe(ls::Fields<Gunmagazines>& f) {
  f("LevelNum", &Gunmagazines::LevelNum)("price", &Gunmagazines::price)("Magazines",
                                                                        &Gunmagazines::Magazines);
}
void GunScope::Describe(ls::Fields<GunScope>& f) {
  f("LevelNum", &GunScope::LevelNum)("price", &GunScope::price)("Scope", &GunScope::Scope);
}

// The result holds references into this GunStats, so it must not be used after the rifle is
// destroyed or moved, for example when the catalogue vector grows. A spec outside 0 to 3, even a
// negative one, gives the scope track.
TrackTables GunStats::Track(int spec) const {
  switch (spec) {
    case 0:
      return gunDamages.tables();
    case 1:
      return gunRanges.tables();
    case 2:
      return gunStabilities.tables();
    case 3:
      return gunmagazines.tables();
    default:
      return gunScopes.tables();
  }
}

void GunStats::Describe(ls::Fields<GunStats>& f) {
  f("GunName", &GunStats::GunName)("GunModel", &GunStats::GunModel)(
      "GunPrice", &GunStats::GunPrice)("Silencer", &GunStats::Silencer)(
      "SilencePrice", &GunStats::SilencePrice)("InnerImage", &GunStats::InnerImage)(
      "gunDamages", &GunStats::gunDamages)("gunRanges", &GunStats::gunRanges)(
      "gunStabilities", &GunStats::gunStabilities)("gunmagazines", &GunStats::gunmagazines)(
      "gunScopes", &GunStats::gunScopes);
}
