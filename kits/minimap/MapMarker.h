#pragma once
// The mini-map kit's marker: the icon a target shows on the mini-map.
#include "engine/Component.h"

namespace minimap {

class MapMarker : public ls::Component {
 public:
  bool iconShown = true;
  void HideIcon() { iconShown = false; }
  static void Describe(ls::ClassBuilder<MapMarker>& c);
};

}  // namespace minimap
