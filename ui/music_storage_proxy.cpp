#include "ui/music_storage_proxy.h"

#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/runtime/world_local.h"

namespace {
struct CurrentLibrary {
  engine::Ref<MusicStorageProxy> library;
};
}  // namespace

MusicStorageProxy* MusicStorageProxy::Instance() { return engine::WorldLocal<CurrentLibrary>().library.Get(); }

void MusicStorageProxy::CreateInstance() {
  if (Instance()) return;
  engine::GameObject::Create("MusicStorageProxy")->AddComponent<MusicStorageProxy>();
}

void MusicStorageProxy::Awake() {
  auto& current = engine::WorldLocal<CurrentLibrary>(gameObject().world()).library;
  if (!current) current.Reset(this);
}

void MusicStorageProxy::OnDestroy() {
  auto& current = engine::WorldLocal<CurrentLibrary>(gameObject().world()).library;
  if (current.Get() == this) current.Reset();
}
