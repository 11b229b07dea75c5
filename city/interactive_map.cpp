#include "city/interactive_map.h"

#include "engine/object/transform.h"
#include "engine/reflect/fields.h"

void InteractiveMap::Describe(engine::Fields& f) { f("target", target); }
