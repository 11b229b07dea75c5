#pragma once
// The decoder a loaded audio file is meant for, named by its container (the file's own header
// decides in the end; the type is what the caller expects).

namespace engine {

enum class AudioType { UNKNOWN = 0, WAV, MPEG, AIFF, OGGVORBIS };

}  // namespace engine
