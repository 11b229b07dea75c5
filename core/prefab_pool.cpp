/*
 * Keeps the copies it makes in entries, listed under their template's instance id, and switches
 * them between in use and idle. InstantiatePooledObj takes an idle copy or makes one; Destroy
 * finds the copy, and Return marks it idle and schedules its expiry; Update destroys the copies
 * whose time has run out. The pool reference and the expiry records are world state rather than
 * members, so records can outlast a pool and the next one's Update works through them.
 */
#include "core/prefab_pool.h"

#include <algorithm>

#include "engine/assets/prefab.h"
#include "engine/log/debug.h"
#include "engine/object/game_object.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world.h"
#include "engine/runtime/world_local.h"

using engine::GameObject;

namespace {
// A world's pool and every pending expiry of its pools.
struct PoolState {
  engine::Ref<PrefabPool> instance;
  std::vector<PrefabPool::ToDelete> toDelete;
};
PoolState& StateOf(engine::World& world) { return engine::WorldLocal<PoolState>(world); }
PoolState& State() { return StateOf(engine::World::Current()); }

// A pool whose object is already marked for destruction counts as none, so a new one can take its
// place.
bool IsLive(const PrefabPool* pool) { return pool && !pool->gameObject().IsDestroyRequested(); }

// Prefabs and live objects take different Instantiate overloads. Another kind of object is logged
// and gives null, which InstantiatePooledObj passes on without adding an entry.
GameObject* MakeCopy(PrefabPool::Template prefab, const engine::Vector3& position, const engine::Quaternion& rotation,
                     engine::Transform* root) {
  if (auto* p = dynamic_cast<const engine::Prefab*>(prefab)) return engine::Instantiate(*p, position, rotation, root);
  if (auto* go = dynamic_cast<const GameObject*>(prefab)) return engine::Instantiate(*go, position, rotation, root);
  engine::Debug::LogError("PrefabPool: {0} is neither a prefab nor an object", prefab->Name());
  return nullptr;
}
}  // namespace

PrefabPool* PrefabPool::Instance() {
  PrefabPool* p = State().instance.Get();
  return IsLive(p) ? p : nullptr;
}

PrefabPool* PrefabPool::Create() {
  GameObject* go = GameObject::Create("PrefabPool");
  auto& pool = go->AddComponent<PrefabPool>();
  // Set here as well, so that Instance finds the pool whether or not Awake has run yet.
  StateOf(go->world()).instance.Reset(&pool);
  return &pool;
}

PrefabPool& PrefabPool::Live() {
  PrefabPool* p = Instance();
  return p ? *p : *Create();
}

// The first live pool stays: a later one destroys its whole object, not just the component.
void PrefabPool::Awake() {
  engine::Ref<PrefabPool>& instance = StateOf(gameObject().world()).instance;
  if (IsLive(instance.Get()) && instance.Get() != this) {
    engine::Destroy(&gameObject());
    return;
  }
  instance.Reset(this);
}

void PrefabPool::OnDestroy() {
  engine::Ref<PrefabPool>& instance = StateOf(gameObject().world()).instance;
  // A surplus pool that removes itself must not clear the reference to the one in use.
  if (instance.Get() == this) instance.Reset();
}

const std::vector<PrefabPool::ToDelete>& PrefabPool::ExpiryRecords() { return State().toDelete; }

const std::map<int, std::vector<PrefabPool::PooledObject>>& PrefabPool::Entries() {
  // A shared empty map, so that a reference can be returned even without a pool.
  static const std::map<int, std::vector<PooledObject>> none;
  PrefabPool* p = Instance();
  return p ? p->entries : none;
}

// The result points into the template's list and holds only until copies are added to or removed
// from it.
PrefabPool::PooledObject* PrefabPool::Find(int templateId, const GameObject& obj) {
  auto it = entries.find(templateId);
  if (it == entries.end()) return nullptr;
  for (auto& pooled : it->second)
    if (pooled.obj.Get() == &obj) return &pooled;
  return nullptr;
}

// Only looks: the instance stays idle and keeps its expiry until InstantiatePooledObj claims it.
GameObject* PrefabPool::GetObject(Template prefab) {
  if (!prefab) return nullptr;
  PrefabPool* p = Instance();
  if (!p) return nullptr;
  auto it = p->entries.find(prefab->GetInstanceID());
  if (it == p->entries.end()) return nullptr;
  for (auto& pooled : it->second) {
    GameObject* go = pooled.obj.Get();
    // Idle means given back; being inactive as well guards against a user reactivating it.
    if (go && pooled.idle && !go->ActiveSelf()) return go;
  }
  return nullptr;
}

GameObject* PrefabPool::InstantiatePooledObj(Template prefab, const engine::Vector3& position,
                                             const engine::Quaternion& rotation, engine::Transform* root) {
  if (!prefab) {
    engine::Debug::LogError("PrefabPool: cannot instantiate a missing template");
    return nullptr;
  }
  PrefabPool& pool = Live();
  const int id = prefab->GetInstanceID();
  GameObject* obj = GetObject(prefab);
  if (obj) {
    // Find cannot fail here, as GetObject just took obj from this pool's list for the same id.
    pool.Find(id, *obj)->idle = false;
    std::vector<ToDelete>& records = StateOf(pool.gameObject().world()).toDelete;
    // The old expiry must go with the claim: for a copy returned at 100 s with 10 s of cache and
    // reused at 105 s, it would strike at 110 s.
    auto rec = std::find_if(records.begin(), records.end(), [&](const ToDelete& r) { return r.obj.Get() == obj; });
    if (rec != records.end()) records.erase(rec);
  } else {
    obj = MakeCopy(prefab, position, rotation, root);
    if (!obj) return nullptr;
    pool.entries[id].push_back({engine::Ref<GameObject>(obj), false});
  }
  // A reused copy still hangs under the pool in its old pose, so parent and pose are set before it
  // becomes active.
  obj->transform().SetParent(root, true);
  obj->transform().SetPositionAndRotation(position, rotation);
  obj->SetActive(true);
  return obj;
}

GameObject* PrefabPool::InstantiatePooledObj(Template prefab) {
  return InstantiatePooledObj(prefab, engine::Vector3::zero, engine::Quaternion::identity, nullptr);
}

void PrefabPool::Return(PooledObject& pooled, float cacheTime) {
  GameObject* obj = pooled.obj.Get();
  if (pooled.idle) {
    engine::Debug::LogWarning("PrefabPool: {0} is already back in the pool", obj->Name());
    return;
  }
  pooled.idle = true;
  obj->transform().SetParent(&transform(), true);
  obj->SetActive(false);
  // A negative cache time counts as 0, which makes the copy due at the next Update.
  const double deleteTime = engine::Time::realtimeSinceStartupAsDouble() + std::max(0.0f, cacheTime);
  StateOf(gameObject().world()).toDelete.push_back({pooled.obj, deleteTime});
}

void PrefabPool::Destroy(Template, GameObject* obj, float cacheTime) {
  // Found by the instance: when a scene closes, its templates may be unloaded before the
  // behaviours that hand their instances back are disabled.
  Destroy(obj, cacheTime);
}

void PrefabPool::Destroy(GameObject* obj, float cacheTime) {
  if (!obj) return;
  PrefabPool& pool = Live();
  // Looks through the lists of all templates until the instance turns up, so the cost grows with
  // the number of copies.
  for (auto& [id, list] : pool.entries)
    for (auto& pooled : list)
      if (pooled.obj.Get() == obj) {
        pool.Return(pooled, cacheTime);
        return;
      }
  engine::Destroy(obj);
}

void PrefabPool::Update() {
  std::vector<ToDelete>& toDelete = StateOf(gameObject().world()).toDelete;
  if (toDelete.empty()) return;
  const double now = engine::Time::realtimeSinceStartupAsDouble();
  // Runs backwards because erasing record i shifts only the records behind it, which have been
  // visited already.
  for (std::size_t i = toDelete.size(); i-- > 0;) {
    GameObject* obj = toDelete[i].obj.Get();
    // A record whose instance went with an earlier scene (or world) has nothing left to do.
    if (obj && toDelete[i].deleteTime > now) continue;
    if (obj) {
      // The entry goes first, so GetObject cannot hand out a copy that is about to be destroyed.
      // The template's key stays, with an empty list if this was its last copy.
      for (auto& [id, list] : entries)
        std::erase_if(list, [obj](const PooledObject& p) { return p.obj.Get() == obj; });
      engine::Destroy(obj);
    }
    toDelete.erase(toDelete.begin() + static_cast<std::ptrdiff_t>(i));
  }
}
