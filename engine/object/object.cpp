/*
 * Numbers objects from 1 upward and nulls their lifeline on destruction.
 */
#include "engine/object/object.h"

namespace engine {
namespace {
int nextInstanceId = 1;
}

Object::Object() : id_(nextInstanceId++) {}

Object::~Object() {
  if (life_) life_->object = nullptr;
}

}  // namespace engine
