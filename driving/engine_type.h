#pragma once
// The kind of engine a car has; chooses its torque curve, sound and fuel.

enum class EngineType { Petrol = 0, Electric = 1 };
