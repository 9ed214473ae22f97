/*
 * Registers the marker class and exposes its icon flag by name.
 */
#include "kits/minimap/MapMarker.h"

#include "engine/Register.h"

namespace minimap {

void MapMarker::Describe(ls::ClassBuilder<MapMarker>& c) {
  c("iconShown", &MapMarker::iconShown);
}

}  // namespace minimap

using minimap::MapMarker;
LS_REGISTER_CLASS(MapMarker);
