/*
 * Turns collisions into dents, replays them and undoes them. Awake captures the rest vertices
 * through PrepareMeshes; after that OnCollisionEnter adds a point and a push to localSave and has
 * DeformMesh move the vertices. LoadDeform feeds a stored or received record through the same
 * DeformMesh. Everything leans on originalMeshes_: its first entry gives the frame the points are
 * kept in, and its rest vertices bound the displacement and are the goal of both repairs. While it
 * is empty, collisions, replays and repairs do nothing.
 */
#include "car_model/car_damage.h"

#include <cmath>

#include "car_model/damage_part.h"
#include "car_model/tuning_controller.h"
#include "car_model/vector_array_store.h"
#include "engine/log/debug.h"
#include "engine/log/format.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/net/network.h"
#include "engine/net/network_view.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world_local.h"
#include "engine/store/key_value_store.h"

namespace {
// The state behind DamageEnable, one per world and off at first. The static DamageEnable object
// holds nothing itself, so switching damage in one world leaves the others as they are.
struct DamageSwitch {
  bool enabled = false;
};

// One NaN or infinite component rejects the whole list. An empty list passes, which is why
// ValidStoredList checks the size as well.
bool AllFinite(const std::vector<engine::Vector3>& values) {
  for (const engine::Vector3& v : values) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return false;
  }
  return true;
}

/// A stored list is usable when it holds exactly one finite vector per slot.
bool ValidStoredList(const std::vector<engine::Vector3>& values) {
  return values.size() == static_cast<std::size_t>(DamageSave::MAX_POINTS) && AllFinite(values);
}

void LogBadList(const std::string& key, std::size_t count) {
  engine::Debug::LogError("Cannot read the dents {0}: {1} vectors, {2} finite ones expected", key, count,
                          DamageSave::MAX_POINTS);
}
}  // namespace

CarDamage::EnableSwitch CarDamage::DamageEnable;

CarDamage::EnableSwitch::operator bool() const { return engine::WorldLocal<DamageSwitch>().enabled; }

CarDamage::EnableSwitch& CarDamage::EnableSwitch::operator=(bool on) {
  engine::WorldLocal<DamageSwitch>().enabled = on;
  return *this;
}

// Only the authored settings are listed; the record, the damage value and the repair flags are not
// among them.
void CarDamage::Describe(engine::Fields& f) {
  f("useDamage", useDamage);
  f("deformableMeshFilters", deformableMeshFilters);
  f("damageRadius", damageRadius);
  f("maximumDamage", maximumDamage);
  f("damageMultiplier", damageMultiplier);
  f("heightDamage", heightDamage);
  f("randomHeight", randomHeight);
  f("lengthsEllipse", lengthsEllipse);
  f("widthsEllipse", widthsEllipse);
  f("centerOffset", centerOffset);
  f("minimumVertDistanceForDamagedMesh", minimumVertDistanceForDamagedMesh);
  f("minimumCollisionForce", minimumCollisionForce);
  f("drawGizmos", drawGizmos);
}

void CarDamage::Handlers(engine::HandlerTable& h) {
  h("Repair", &CarDamage::Repair);
  h("FastRepair", &CarDamage::FastRepair);
  h("FindMeshFilters", &CarDamage::FindMeshFilters);
}

void CarDamage::Awake() {
  if (auto* view = GetComponentInParent<engine::net::NetworkView>(true)) {
    view_.Reset(view);
    // The handler keeps a Ref and tests it on each call, because it is registered with a view that
    // may sit on a parent and outlive this component.
    view->RegisterRpc<std::vector<float>>(REMOTE_LOAD, [self = engine::Ref<CarDamage>(this)](std::vector<float> floats) {
      if (!self) return;
      // The owner's copy has the only record of its dents; another player cannot replace it.
      if (self->IsLocalCopy()) {
        engine::Debug::LogWarning("Ignored dents of {0} from another player: the car is this player's",
                                  self->gameObject().Name());
        return;
      }
      self->NexuDamageLoad(floats);
    });
  }
  // Runs before the early returns below, since a copy of another player's car needs its rest
  // vertices too when NexuDamageLoad arrives.
  PrepareMeshes();
  if (!IsOnline()) {
    // A car made offline starts undamaged and clears what was stored for its id.
    localSave = DamageSave::NewSave();
    damageValue_ = 0;
    Save();
    return;
  }
  if (!IsLocalCopy()) return;
  if (DamageEnable) {
    // Set here so that the next Update sees no change of the switch and does not replay the same
    // dents a second time.
    damageActive_ = true;
    Load();
    LoadDeform();
    SendRecord();
  }
}

void CarDamage::Update() {
  const bool enable = DamageEnable;
  // Work is done only when the switch changes. Turning it off repairs in memory and leaves the
  // store alone, so the local copy can load its saved dents when the switch comes on again.
  if (damageActive_ == enable) return;
  damageActive_ = enable;
  if (!enable) {
    FastRepair();
  } else if (IsLocalCopy()) {
    Load();
    LoadDeform();
  }
}

void CarDamage::OnDisable() {
  // Its routines end with it; a later repair must be able to start again.
  repairNow = false;
}

void CarDamage::OnCollisionEnter(const engine::Collision& collision) {
  if (!useDamage || !damageActive_ || !HasDeformableMeshes() || collision.contactCount() == 0) return;
  const engine::ContactPoint contact = collision.GetContact(0);
  const engine::Vector3 n = contact.normal;
  const engine::Vector3 up = transform().Up();
  // Hits from above or below count less, a purely vertical contact not at all.
  const engine::Vector3 v = collision.relativeVelocity() * (1 - std::abs(engine::Vector3::Dot(up, n)));
  float massRatio = 1;
  if (engine::Rigidbody* other = collision.rigidbody()) {
    auto* own = GetComponent<engine::Rigidbody>();
    if (own && own->mass > 0) massRatio = other->mass / own->mass;
  }
  // Worked with the default settings: a level head-on hit at speed 10 between equal masses gives b
  // = 1 and strength 10, so the damage value grows by 10 / 2 = 5 and the push is 10 * 0.6 / 50 =
  // 0.12 long. At 60 degrees from the normal b is 0.5, which halves all three.
  const float b = std::abs(engine::Vector3::Dot(n, v.normalized())) * massRatio;
  const float strength = v.magnitude() * b;
  // The finite test is needed besides the comparison: NaN < minimumCollisionForce is false, so a
  // NaN strength would otherwise go on into the damage value.
  if (!std::isfinite(strength) || strength < minimumCollisionForce) return;
  damageValue_ += strength / minimumCollisionForce;
  localForce = transform().InverseTransformDirection(v) * (b * (damageMultiplier / 50));

  engine::MeshFilter* reference = originalMeshes_.front().filter.Get();
  if (!reference) return;
  // Kept in the reference mesh's frame, the point stays valid for a replay after the car has
  // moved.
  engine::Vector3 point = reference->transform().InverseTransformPoint(contact.point);
  // The contact's own height is dropped. With the defaults each dent lies between 0.35 and 0.45 in
  // the reference mesh's frame.
  point.y = heightDamage + engine::Random::Cosmetic().Range(-randomHeight, randomHeight);
  // A point the record does not take moves no vertex either, though the damage value has already
  // counted the hit.
  if (!localSave.AddPoint(point, localForce, maximumDamage)) return;

  // Back to world space, because each mesh has its own frame and DeformMesh converts the point for
  // each of them.
  const engine::Vector3 world = reference->transform().TransformPoint(point);
  const std::vector<Dent> dent = {{world, localForce}};
  for (OriginalMeshVerts& mesh : originalMeshes_) DeformMesh(mesh, dent);
  // A copy of another player's car dents on screen but stores nothing.
  if (IsLocalCopy()) Save();
}

void CarDamage::PrepareMeshes() {
  if (meshesPrepared_) return;
  // Set before the checks, so a car without usable filters logs its error once and is not tried
  // again.
  meshesPrepared_ = true;
  std::vector<engine::MeshFilter*> filters;
  for (auto& filter : deformableMeshFilters) {
    if (filter && filter->mesh()) filters.push_back(filter.Get());
  }
  if (filters.empty()) {
    engine::Debug::LogError("Empty Deformable MeshFilters of " + gameObject().Name() + ", click FindMeshFilters");
    return;
  }
  engine::Transform& car = transform();
  const engine::Quaternion rotation = car.Rotation();
  // The ellipse is measured along the world x and z axes, so the car is turned to line up with
  // them. The rotation is put back at the end; a return added in between would leave the car
  // turned.
  car.SetRotation(engine::Quaternion::identity);

  engine::MeshFilter* reference = filters.front();
  engine::Vector3 center;
  if (auto* renderer = reference->GetComponent<engine::Renderer>()) {
    // Renderer bounds are already in world space, while the mesh bounds used in the other branch
    // are local and must be transformed.
    center = renderer->bounds().center;
  } else {
    center = reference->transform().TransformPoint(reference->mesh()->bounds().center);
  }
  center += car.Forward() * centerOffset;
  const float w2 = widthsEllipse * widthsEllipse;
  const float l2 = lengthsEllipse * lengthsEllipse;

  for (engine::MeshFilter* filter : filters) {
    OriginalMeshVerts rest;
    rest.filter.Reset(filter);
    engine::Mesh* mesh = filter->mesh();
    mesh->MarkDynamic();
    // These become the rest positions, so they have to be read before the first dent moves
    // anything.
    rest.meshVerts = mesh->Vertices();
    for (int i = 0; i < static_cast<int>(rest.meshVerts.size()); ++i) {
      const engine::Vector3 w = filter->transform().TransformPoint(rest.meshVerts[i]);
      const float dx = w.x - center.x;
      const float dz = w.z - center.z;
      // The measure is 1 on the ellipse's edge and grows outward: with a width of 0.9, dx = 0.9
      // and dz = 0 give 1, and dx = 1.8 gives 4. A zero axis yields infinity or NaN, which the
      // test below leaves out.
      const float e = dx * dx / w2 + dz * dz / l2;
      // Vertices inside the ellipse seen from above never move.
      if (e >= 1 && std::isfinite(e)) {
        // The two lists grow together: entry k of ellipseValue belongs to the vertex at entry k of
        // usableVerts, and DeformMesh relies on that.
        rest.usableVerts.push_back(i);
        rest.ellipseValue.push_back(e);
      }
    }
    originalMeshes_.push_back(std::move(rest));
  }
  car.SetRotation(rotation);
}

void CarDamage::DeformMesh(OriginalMeshVerts& rest, const std::vector<Dent>& dents) {
  engine::MeshFilter* filter = rest.filter.Get();
  // A radius of zero or less stops here, ahead of the division by damageRadius below.
  if (!filter || !filter->mesh() || damageRadius <= 0) return;
  engine::Mesh* mesh = filter->mesh();
  std::vector<engine::Vector3> verts = mesh->Vertices();
  // usableVerts holds indices into the captured vertices; in a mesh of another size they could
  // point past the end.
  if (verts.size() != rest.meshVerts.size()) return;
  for (const Dent& dent : dents) {
    const engine::Vector3 q = filter->transform().InverseTransformPoint(dent.worldPoint);
    for (std::size_t k = 0; k < rest.usableVerts.size(); ++k) {
      const int index = rest.usableVerts[k];
      engine::Vector3& x = verts[index];
      const engine::Vector3& r = rest.meshVerts[index];
      // Distance is taken from the vertex's current place, not its rest place, so earlier dents
      // affect later ones and their order matters.
      const float d = engine::Vector3::Distance(q, x);
      if (d >= damageRadius) continue;
      // The allowed displacement grows with distance from the ellipse: with maximumDamage 0.3, a
      // measure of 1 allows none, 1.5 allows 0.15 and 3 allows 0.6.
      const float limit = maximumDamage * (rest.ellipseValue[k] - 1);
      if ((x - r).magnitude() >= limit) continue;
      // The push fades linearly to zero at the radius: with radius 0.3, a vertex 0.15 away takes
      // half of it, 0.06 of a 0.12 push.
      x += dent.push * ((damageRadius - d) / damageRadius);
      const engine::Vector3 offset = x - r;
      // Pulls an overshooting vertex back onto the sphere of radius limit around its rest
      // position.
      if (offset.magnitude() > limit) x = r + offset.normalized() * limit;
    }
  }
  mesh->SetVertices(std::move(verts));
  mesh->RecalculateNormals();
}

// Adds the dents to the vertices as they stand, without returning them to rest first. All used
// slots go in one list, so each mesh is read, written and given new normals once.
void CarDamage::LoadDeform() {
  if (!HasDeformableMeshes()) return;
  engine::MeshFilter* reference = originalMeshes_.front().filter.Get();
  if (!reference) return;
  std::vector<Dent> dents;
  for (int i = 0; i < DamageSave::MAX_POINTS; ++i) {
    if (!localSave.IsUsed(i)) continue;
    dents.push_back({reference->transform().TransformPoint(localSave.collisionPoint[i]), localSave.forceWithCos[i]});
  }
  if (dents.empty()) return;
  for (OriginalMeshVerts& mesh : originalMeshes_) DeformMesh(mesh, dents);
}

void CarDamage::NexuDamageLoad(const std::vector<float>& floats) {
  bool finite = floats.size() == static_cast<std::size_t>(DamageSave::FLOAT_COUNT);
  // A wrong size skips the scan. Both checks come before localSave is touched, so a refused
  // message leaves the current record in place.
  for (std::size_t i = 0; finite && i < floats.size(); ++i) finite = std::isfinite(floats[i]);
  if (!finite) {
    engine::Debug::LogWarning("Ignored dents of {0}: {1} floats, {2} finite ones expected", gameObject().Name(),
                              floats.size(), DamageSave::FLOAT_COUNT);
    return;
  }
  localSave = DamageSave::NewSave();
  localSave.FromFloat(floats);
  LoadDeform();
}

void CarDamage::FastRepair() {
  if (!HasDeformableMeshes() || damageValue_ == 0) return;
  localSave.ClearSave();
  damageValue_ = 0;
  PutAtRest();
}

void CarDamage::PutAtRest() {
  for (OriginalMeshVerts& rest : originalMeshes_) {
    engine::MeshFilter* filter = rest.filter.Get();
    if (!filter || !filter->mesh()) continue;
    engine::Mesh* mesh = filter->mesh();
    std::vector<engine::Vector3> verts = mesh->Vertices();
    if (verts.size() != rest.meshVerts.size()) continue;
    // The other vertices were never moved and need no reset.
    for (int index : rest.usableVerts) verts[index] = rest.meshVerts[index];
    mesh->SetVertices(std::move(verts));
    mesh->RecalculateNormals();
  }
}

void CarDamage::Repair() {
  if (!HasDeformableMeshes()) return;
  StartRoutine(RepairRoutine());
}

engine::Routine CarDamage::RepairRoutine() {
  // A second call during a running repair ends here, so two routines never pull at the same
  // vertices.
  if (repairNow) co_return;
  localSave.ClearSave();
  damageValue_ = 0;
  // Stored before the flow begins, so a repair cut short still leaves the stored dents cleared.
  Save();
  // Must be false before the loop, or its first check would snap the meshes to rest without any
  // flow.
  repaired = false;
  repairNow = true;
  while (true) {
    if (repaired) {
      // Removes the small remainder the flow leaves and recomputes the normals, which the flowing
      // frames do not do.
      PutAtRest();
      repairNow = false;
      co_return;
    }
    // Each frame closes this share of the remaining gap, so the motion slows toward the end. At 60
    // frames a second the share is 1/12, and a 0.06 dent falls below 0.002 after 40 frames.
    const float step = 5 * engine::Time::deltaTime();
    bool all = true;
    for (OriginalMeshVerts& rest : originalMeshes_) {
      engine::MeshFilter* filter = rest.filter.Get();
      if (!filter || !filter->mesh()) continue;
      engine::Mesh* mesh = filter->mesh();
      std::vector<engine::Vector3> verts = mesh->Vertices();
      if (verts.size() != rest.meshVerts.size()) continue;
      for (int index : rest.usableVerts) {
        engine::Vector3& x = verts[index];
        const engine::Vector3& r = rest.meshVerts[index];
        x += (r - x) * step;
        // One vertex still too far off keeps the repair going for all meshes; a mesh skipped above
        // does not hold it up.
        if ((x - r).magnitude() > minimumVertDistanceForDamagedMesh) all = false;
      }
      mesh->SetVertices(std::move(verts));
    }
    repaired = all;
    co_await engine::Wait::NextFrame();
  }
}

// An empty result makes Save and Load return without touching the store. The flag limits the
// warning to one per component.
std::string CarDamage::CarId() {
  auto* tuning = GetComponentInParent<TuningController>(true);
  if (tuning && !tuning->carId.empty()) return tuning->carId;
  if (!warnedNoId_) {
    warnedNoId_ = true;
    engine::Debug::LogWarning("Dents of {0} are not stored: no car id", gameObject().Name());
  }
  return {};
}

void CarDamage::Save() {
  const std::string id = CarId();
  if (id.empty()) return;
  const std::string points = VectorArrayStore::Encode(localSave.collisionPoint);
  const std::string forces = VectorArrayStore::Encode(localSave.forceWithCos);
  // The three values change together.
  engine::KeyValueStore::Instance().Apply([&](engine::KeyValueStore::Batch& batch) {
    batch.SetString(engine::Format(POINTS_KEY, id), points);
    batch.SetString(engine::Format(FORCES_KEY, id), forces);
    batch.SetFloat(engine::Format(VALUE_KEY, id), damageValue_);
  });
}

void CarDamage::Load() {
  const std::string id = CarId();
  if (id.empty()) return;
  // Emptied before reading, so each failure below leaves an empty record and not the previous one.
  localSave = DamageSave::NewSave();
  const std::string pointsKey = engine::Format(POINTS_KEY, id);
  const auto points = VectorArrayStore::ReadVector3Array(pointsKey);
  if (!points || points->empty()) return;  // an unreadable text has logged its line
  if (!ValidStoredList(*points)) {
    LogBadList(pointsKey, points->size());
    return;
  }
  // Pushes that cannot be used read as none: the points and the value still count.
  const std::string forcesKey = engine::Format(FORCES_KEY, id);
  auto forces = VectorArrayStore::ReadVector3Array(forcesKey);  // an unreadable text has logged its line
  if (forces && !forces->empty() && !ValidStoredList(*forces)) {
    LogBadList(forcesKey, forces->size());
    forces.reset();
  }
  localSave.Copy(*points, forces.value_or(std::vector<engine::Vector3>{}));
  const float value = engine::KeyValueStore::Instance().GetFloat(engine::Format(VALUE_KEY, id), 0);
  // A NaN or infinite value would survive every later addition, so it is read as 0.
  damageValue_ = std::isfinite(value) ? value : 0;
}

// The same measure as in PrepareMeshes, taken from the origin of the point's frame without
// centerOffset. With a width of 0.9, x = 0.45 and z = 0 give 0.25, which is inside; the edge
// itself counts as outside.
std::pair<bool, float> CarDamage::PointInEllips(const engine::Vector3& point) const {
  const float measure = point.x * point.x / (widthsEllipse * widthsEllipse) +
                        point.z * point.z / (lengthsEllipse * lengthsEllipse);
  return {measure < 1, measure};
}

// The combined part goes first because the first filter becomes the reference mesh. Only the first
// combined part is considered. Once PrepareMeshes has run, a new list no longer changes which
// meshes deform.
void CarDamage::FindMeshFilters() {
  deformableMeshFilters.clear();
  const std::vector<DamagePart*> parts = GetComponentsInChildren<DamagePart>(true);
  for (DamagePart* part : parts) {
    if (!part->combinedMesh) continue;
    if (auto* filter = part->GetComponent<engine::MeshFilter>()) deformableMeshFilters.emplace_back(filter);
    break;
  }
  for (DamagePart* part : parts) {
    if (part->combinedMesh) continue;
    if (auto* filter = part->GetComponent<engine::MeshFilter>()) deformableMeshFilters.emplace_back(filter);
  }
}

bool CarDamage::IsOnline() const { return engine::net::Network::IsConnected(); }

// When connected, a car without a network view does not count as local, so its collisions are not
// stored.
bool CarDamage::IsLocalCopy() const { return !IsOnline() || (view_ && view_->IsMine()); }

// Flattens the record into the float list that NexuDamageLoad checks and unpacks on the other
// side; without a view nothing is sent.
void CarDamage::SendRecord() {
  if (view_) view_->RPC(REMOTE_LOAD, engine::net::RpcTarget::OthersBuffered, {localSave.ToFloat()});
}
