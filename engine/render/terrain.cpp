/*
 * Passes the terrain's detail settings to the field visitor, each under the name of its member.
 */
#include "engine/render/terrain.h"

#include "engine/reflect/fields.h"

namespace engine {

void Terrain::Describe(Fields& f) {
  f("heightmapPixelError", heightmapPixelError);
  f("basemapDistance", basemapDistance);
  f("treeDistance", treeDistance);
  f("detailObjectDistance", detailObjectDistance);
  f("detailObjectDensity", detailObjectDensity);
}

}  // namespace engine
