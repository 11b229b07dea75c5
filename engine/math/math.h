#pragma once
// The whole math module.
#include "engine/math/animation_curve.h"
#include "engine/math/color.h"
#include "engine/math/color_utility.h"
#include "engine/math/gradient.h"
#include "engine/math/mathf.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
