/*
 * Lists the projector's settings under the names used in records.
 */
#include "engine/render/projector.h"

#include "engine/reflect/fields.h"
#include "engine/render/material.h"

namespace engine {

void Projector::Describe(Fields& f) {
  Behaviour::Describe(f);
  f("material", material);
  // The mask goes through a plain int and is assigned back, so a value that f reads in reaches
  // ignoreLayers.
  int ignore = ignoreLayers.value;
  f("ignoreLayers", ignore);
  ignoreLayers = ignore;
  f("nearClipPlane", nearClipPlane);
  f("farClipPlane", farClipPlane);
  f("fieldOfView", fieldOfView);
  f("aspectRatio", aspectRatio);
  f("orthographic", orthographic);
  f("orthographicSize", orthographicSize);
}

}  // namespace engine
