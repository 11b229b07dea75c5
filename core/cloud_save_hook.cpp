/*
 * Holds one process-wide set of calls and forwards to them, checking each for being set before it
 * is used.
 */
#include "core/cloud_save_hook.h"

#include <utility>

namespace {
CloudSaveHook::Calls& Hook() {
  static CloudSaveHook::Calls calls;
  return calls;
}
}  // namespace

void CloudSaveHook::Install(Calls calls) { Hook() = std::move(calls); }

// The save call alone decides this; the other two may be unset.
bool CloudSaveHook::Installed() { return static_cast<bool>(Hook().save); }

bool CloudSaveHook::RequestInProgress() { return Hook().requestInProgress && Hook().requestInProgress(); }

void CloudSaveHook::Save(const std::vector<std::uint8_t>& bytes, bool ignoreSavePeriod) {
  if (Hook().save) Hook().save(bytes, ignoreSavePeriod);
}

CloudSaveHook::Unbind CloudSaveHook::ListenSaveEnded(std::function<void()> handler) {
  if (!Hook().listenSaveEnded) return [] {};
  Unbind unbind = Hook().listenSaveEnded(std::move(handler));
  // Calling an empty std::function throws, so callers get a callable that does nothing instead.
  return unbind ? unbind : Unbind([] {});
}
