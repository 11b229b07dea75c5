/*
 * Keeps one loaded filter per world and gives callers static functions that work before it is
 * ready. Start runs Load, which registers the proxy, awaits the word lists and then creates the
 * filter; until then the static functions log a warning and fall back.
 */
#include "online/bad_words_filter_proxy.h"

#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world.h"
#include "engine/runtime/world_local.h"

namespace TZ::BadWordsFilter {

namespace {
struct Current {
  engine::Ref<BadWordsFilterProxy> proxy;
};
}  // namespace

BadWordsFilterProxy* BadWordsFilterProxy::Instance() { return engine::WorldLocal<Current>().proxy.Get(); }

void BadWordsFilterProxy::Start() { StartRoutine(Load()); }

void BadWordsFilterProxy::OnDestroy() {
  Current& current = engine::WorldLocal<Current>(gameObject().world());
  // A duplicate is destroyed too, and must not unregister the proxy in charge.
  if (current.proxy.Get() == this) current.proxy.Reset(nullptr);
}

engine::Routine BadWordsFilterProxy::Load() {
  const float started = engine::Time::realtimeSinceStartup();
  Current& current = engine::WorldLocal<Current>(gameObject().world());
  if (current.proxy) {
    engine::Destroy(gameObject());
    co_return;
  }
  // Registered before the first await, so a proxy starting while the lists still load finds this
  // one and removes itself.
  current.proxy.Reset(this);
  engine::DontDestroyOnLoad(gameObject());
  BadWordsStorage storage;
  co_await storage.LoadDataAsync();
  // Set last: isInitialized() tests this pointer, so callers don't see a half-loaded storage.
  filter = std::make_unique<BadWordsFilter>(std::move(storage), u'*');
  engine::Debug::Log("BadWordsFilterProxy initialized in {0:0.00}s", engine::Time::realtimeSinceStartup() - started);
}

std::string BadWordsFilterExtensions::ReplaceBadWords(std::string_view text) {
  return CheckProxyInitialized() ? Proxy()->ReplaceAllBadWords(text) : std::string(text);
}

bool BadWordsFilterExtensions::ContainsBadWords(std::string_view text) {
  return CheckProxyInitialized() && Proxy()->TextContainsBadWords(text);
}

bool BadWordsFilterExtensions::CheckProxyInitialized() {
  BadWordsFilterProxy* proxy = Proxy();
  if (proxy && proxy->isInitialized()) return true;
  engine::Debug::LogWarning("BadWordsFilterProxy is not initialized");
  return false;
}

}  // namespace TZ::BadWordsFilter
