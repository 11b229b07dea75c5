#pragma once
// Programmer errors: a broken API contract (a null owner, a destroyed object used, no current
// world) stops the program with the place and the reason. Bad data never goes through here; it
// gets a log line and a safe value instead.
//
// On in every build we test and play (debug, sanitizer, RelWithDebInfo); a shipping build may
// define DRIVO_NO_ASSERT to compile the checks out.
#include <cstdio>
#include <cstdlib>

namespace engine::detail {
/// Prints the failed contract and aborts; used by ENGINE_ASSERT only.
[[noreturn]] inline void AssertFailed(const char* condition, const char* message, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: engine assertion failed: %s (%s)\n", file, line, message, condition);
  std::fflush(stderr);
  std::abort();
}
}  // namespace engine::detail

#ifdef DRIVO_NO_ASSERT
#define ENGINE_ASSERT(condition, message) ((void)0)
#else
#define ENGINE_ASSERT(condition, message) \
  ((condition) ? (void)0 : ::engine::detail::AssertFailed(#condition, message, __FILE__, __LINE__))
#endif
