#pragma once
// Effect settings set in the editor; nothing reads them at run time.
#include "engine/reflect/fields.h"

struct MySettings {
  float particlesRate = 100;

  void Describe(engine::Fields& f) { f("particlesRate", particlesRate); }
};
