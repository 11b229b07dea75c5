#pragma once
// The nesting limit of scene, prefab and asset files. The JSON library and the object builder
// recurse once per level, so text nested deeper is refused before either sees it. No file the
// game ships comes near the limit.
#include <string_view>

namespace engine {

/// The deepest nesting of arrays and objects a file may have.
inline constexpr int kMaxJsonDepth = 512;

/// True when the arrays and objects of a JSON text nest at most maxDepth levels (brackets inside
/// strings do not count). Malformed text is left for the parser to report.
bool JsonDepthWithin(std::string_view text, int maxDepth = kMaxJsonDepth);

}  // namespace engine
