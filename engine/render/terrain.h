#pragma once
// A terrain's detail settings as the game sets them (nothing is drawn): the height map's pixel
// error, the distances of the base map, trees and detail objects, and the detail density.
#include "engine/object/behaviour.h"

namespace engine {

class Terrain final : public Behaviour {
 public:
  void Describe(Fields& f) override;

  float heightmapPixelError = 5.0f;
  float basemapDistance = 1000.0f;
  float treeDistance = 5000.0f;
  float detailObjectDistance = 80.0f;
  float detailObjectDensity = 1.0f;
};

}  // namespace engine
