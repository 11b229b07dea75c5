#include "engine/object/object.h"

namespace engine {
namespace {
int nextInstanceId = 1;
}

Object::Object() : id_(nextInstanceId++), life_(std::make_shared<Lifeline>()) { life_->object = this; }

Object::~Object() { life_->object = nullptr; }

}  // namespace engine
