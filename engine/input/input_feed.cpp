/*
 * Queues axis values in call order; the last for a name wins.
 */
#include "engine/input/input_feed.h"

#include "engine/math/mathf.h"

namespace engine {

void InputFeed::SetAxis(std::string name, float value) { axes_.emplace_back(std::move(name), Mathf::Clamp(value, -1.0f, 1.0f)); }

}  // namespace engine
