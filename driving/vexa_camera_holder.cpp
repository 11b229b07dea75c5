/*
 * Adds the holder's camera reference to the fields Behaviour describes.
 */
#include "driving/vexa_camera_holder.h"

#include "engine/reflect/fields.h"

void Vexa_CameraHolder::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("Camera", Camera);
}
