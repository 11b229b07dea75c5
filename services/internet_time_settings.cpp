/*
 * Decides where time requests go: a process-wide override comes first, then the settings asset
 * cached per world, then a default object kept beside it.
 */
#include "services/internet_time_settings.h"

#include "engine/assets/resources.h"
#include "engine/object/ref.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/world_local.h"

namespace {

struct SettingsCache {
  engine::Ref<InternetTimeSettings> settings;
  InternetTimeSettings fallback;
};

std::optional<std::string>& ServerOverride() {
  static std::optional<std::string> address;
  return address;
}

}  // namespace

void InternetTimeSettings::Describe(engine::Fields& f) {
  f("address", address);
  f("timeout", timeout);
}

InternetTimeSettings* InternetTimeSettings::Instance() {
  SettingsCache& cache = engine::WorldLocal<SettingsCache>();
  // A failed load leaves the reference empty, so the next call tries again.
  if (!cache.settings) cache.settings.Reset(engine::Resources::Load<InternetTimeSettings>(RESOURCE_NAME));
  if (cache.settings) return cache.settings.Get();
  return &cache.fallback;
}

std::string InternetTimeSettings::Address() {
  // An override that holds an empty string still counts as set; only nullopt falls through to the
  // asset.
  if (ServerOverride()) return *ServerOverride();
  return Instance()->address;
}

void InternetTimeSettings::UseServer(std::optional<std::string> address) { ServerOverride() = std::move(address); }
