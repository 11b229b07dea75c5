#pragma once
// The car camera's seven views, and their stored names ("TPS", "FPS", ...).
#include <string_view>

enum class CameraMode { TPS = 0, FPS = 1, WHEEL = 2, FIXED = 3, CINEMATIC = 4, TOP = 5, ORBIT = 6 };

/// Number of modes; the camera button cycles through them in order.
inline constexpr int CAMERA_MODE_COUNT = 7;

/// The stored name of a mode ("TPS", "FPS", ...); "TPS" for a value outside the enumeration.
const char* CameraModeName(CameraMode mode);
/// Reads a stored name, case ignored; false (out untouched) for anything else, the empty text too.
bool TryParseCameraMode(std::string_view text, CameraMode& out);
