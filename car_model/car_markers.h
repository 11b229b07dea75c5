#pragma once
// Plain markers on car templates, without behaviour.
#include "engine/object/component.h"
#include "engine/reflect/fields.h"

class CarWheel final : public engine::Component {};
class RaycastPoint final : public engine::Component {};
