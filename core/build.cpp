/*
 * Hands the configured cap to the application at Awake: 30 stays 30, 0 becomes -1.
 */
#include "core/build.h"

#include "engine/reflect/fields.h"
#include "engine/runtime/application.h"

void Build::Describe(engine::Fields& f) { f("maxFrameRate", maxFrameRate); }

void Build::Awake() { engine::Application::SetTargetFrameRate(maxFrameRate <= 0 ? -1 : maxFrameRate); }
