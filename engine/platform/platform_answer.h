#pragma once
// How the in-process platform services answer: on the main thread, on the next frame or once
// some real seconds have passed, like a platform whose work ends on its own threads.
#include <functional>

namespace engine {

/// Runs `answer` on the main thread after `delaySeconds` of the current world's real time
/// (next frame for 0 or less).
void PostPlatformAnswer(float delaySeconds, std::function<void()> answer);

}  // namespace engine
