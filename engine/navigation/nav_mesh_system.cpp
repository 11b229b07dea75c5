/*
 * Bakes and updates a world's navigation mesh, answers queries on it and moves agents over it with
 * a Detour crowd. PreUpdate drives a frame: links and obstacles change the mesh, Follow takes the
 * owner's moves into the crowd, the crowd steps, then Traverse crosses links and Publish writes
 * the transforms. Impl::SetMesh swaps the mesh together with its query and crowd, so the crowd
 * indices and carve refs kept in the components are reset there. Agents, obstacles and links are
 * listed by raw pointer and point back through system_, so both sides must be cleared together.
 */
#include "engine/navigation/nav_mesh_system.h"

#include <DetourCommon.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/log/debug.h"
#include "engine/math/mathf.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_modifier.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/nav_mesh_system_impl.h"
#include "engine/navigation/navigation_settings.h"
#include "engine/navigation/off_mesh_link.h"
#include "engine/object/layer_mask.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/runtime/world.h"

namespace engine {

namespace {

// Crowd slots, shared by the agents and the circles of avoided obstacles; addAgent returns -1 when
// none is free.
constexpr int kMaxAgents = 1024;
// Radii are clamped to this because the crowd sizes its neighbour grid from the same value at
// init.
constexpr float kMaxAgentRadius = 2.0f;
// Search nodes of the query. A search that runs out still succeeds with the way to the best node
// found, which CalculatePath reports as partial.
constexpr int kQueryNodes = 4096;
constexpr int kMaxPathPolys = 1024;
constexpr int kMaxCorners = 256;
// Requests per tile-cache batch: a batch may touch at most 64 tiles.
constexpr int kObstacleBatch = 4;
// How far from the mesh points are still taken as on it (agents, destinations, path ends).
constexpr float kPlaceExtents[3] = {2.0f, 4.0f, 2.0f};
// An obstacle's circle joins the crowd this far beyond an agent's query range, so that on its
// first frame in the crowd no agent sees it yet (its velocity is known from then on), and
// leaves a metre further out, so that it does not come and go at the edge.
constexpr float kProxyJoinMargin = 2.0f;
constexpr float kProxyLeaveMargin = 3.0f;
constexpr float kReachCell = 4.0f;
// One pool entry is used per grid cell an agent covers, so what counts is agents times cells, not
// agents alone.
constexpr int kReachPool = 32768;

// Detour takes positions as three floats. This relies on x, y and z lying next to each other in
// Vector3, and the pointer lasts no longer than the vector.
inline const float* F(const Vector3& v) { return &v.x; }
inline Vector3 V(const float* f) { return Vector3(f[0], f[1], f[2]); }

// The crowd animates an agent over a link by itself and keeps that state private. The system
// crosses links itself (so an agent can wait on one or finish it at once), so it switches the
// crowd's animation off; the member is reached the one way the language leaves open.
using AnimsMember = dtCrowdAgentAnimation* dtCrowd::*;
AnimsMember CrowdAnims();
// Access rules are not applied to the arguments of an explicit instantiation, so the private
// member can be named there. Instantiating the template defines the friend CrowdAnims() declared
// above, which hands the member pointer out.
template <AnimsMember M>
struct CrowdAnimsAccess {
  friend AnimsMember CrowdAnims() { return M; }
};
template struct CrowdAnimsAccess<&dtCrowd::m_agentAnims>;

// Metres (at least) a link end may lie off the mesh and still be joined to it.
constexpr float kMinLinkRadius = 1.0f;
// A link end that moved less than this stays where it was built.
constexpr float kLinkMoveThreshold = 0.01f;

// True from the moment a target is asked for until its path is ready or has failed.
bool IsPending(unsigned char state) {
  return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

}  // namespace

// ---------------------------------------------------------------- system

NavMeshSystem::NavMeshSystem(World& world) : impl_(std::make_unique<Impl>(world)) {
  // There is no mesh or crowd yet, so these calls just store values; SetMesh and FilterSlot copy
  // the costs into the crowd's filters later. A refused cost leaves the area's initial one in
  // place.
  SetAvoidanceQuality(NavigationSettings::LoadAvoidanceQuality());
  std::vector<float> costs = NavigationSettings::LoadAreaCosts();
  for (size_t i = 0; i < costs.size() && i < 16; ++i) SetAreaCost(static_cast<int>(i), costs[i]);
}

void NavMeshSystem::SetAreaCost(int area, float cost) {
  // Written as !(cost >= 1) so that NaN is refused too. Costs below 1 would make the straight-line
  // estimate of the path search too high, and it could miss the cheapest path.
  if (area < 0 || area >= NavMesh::MaxAreas || !(cost >= 1) || !std::isfinite(cost)) {
    Debug::LogWarning("Navigation: area cost {0} for area {1} refused (areas 0..{2}, costs from 1)", cost, area,
                      NavMesh::MaxAreas - 1);
    return;
  }
  Impl& m = *impl_;
  m.areaCosts[area] = cost;
  // Updates the filter slots handed out so far; a slot opened later gets its costs from
  // ApplyCosts. Corridors that are already planned are not planned again here.
  if (m.crowd)
    for (size_t i = 0; i < m.filterMasks.size(); ++i) m.crowd->getEditableFilter(static_cast<int>(i))->setAreaCost(area, cost);
}

float NavMeshSystem::GetAreaCost(int area) const {
  // An accepted cost is at least 1, so 0 can stand for an area out of range.
  return area >= 0 && area < NavMesh::MaxAreas ? impl_->areaCosts[area] : 0;
}

ObstacleAvoidanceType NavMeshSystem::AvoidanceQuality() const {
  return static_cast<ObstacleAvoidanceType>(impl_->avoidanceQuality);
}

void NavMeshSystem::SetAvoidanceQuality(ObstacleAvoidanceType quality) {
  // A ceiling for the agents' own setting: ParamsOf takes the lower of the two. Follow sends the
  // parameters every frame, so a change reaches the agents on the next one.
  impl_->avoidanceQuality = std::clamp(static_cast<int>(quality), 0, 4);
}

// Components can outlive the system. Clearing system_ keeps their later removal from calling into
// it, and the indices and refs are dropped because they mean nothing without this crowd and tile
// cache.
NavMeshSystem::~NavMeshSystem() {
  for (auto* a : impl_->agents) {
    a->system_ = nullptr;
    a->crowdIndex_ = -1;
  }
  for (auto* o : impl_->obstacles) {
    o->system_ = nullptr;
    o->carveRefs_.clear();
    o->proxies_.clear();
  }
  for (auto* l : impl_->links) {
    l->system_ = nullptr;
    l->inMesh_ = false;
  }
}

bool NavMeshSystem::Bake(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                         const std::vector<int>& triangleAreas, const NavMeshBuildSettings& settings) {
  // Marks the mesh as baked by code, so a later scene without geometry does not drop it;
  // BakeFromPhysics sets the flag again afterwards. Clearing lateBake stops EnsureBaked from
  // replacing this mesh next frame.
  impl_->fromPhysics = false;
  impl_->lateBake = false;
  NavMeshBuildSettings s = settings.Validated();
  // Must be set before TakeLinks, which derives the links' radius from settings.agentRadius.
  impl_->settings = s;
  auto mesh = nav::BuildTiledNavMesh(vertices, triangles, triangleAreas, s, impl_->TakeLinks());
  bool ok = mesh != nullptr;
  impl_->settings = s;
  // A failed build passes null here, so the old mesh is dropped as well and the links TakeLinks
  // had just marked as built are unmarked.
  impl_->SetMesh(std::move(mesh));
  return ok;
}

void NavMeshSystem::Clear() { impl_->SetMesh(nullptr); }

bool NavMeshSystem::HasNavMesh() const { return impl_->mesh != nullptr; }

const NavMeshBuildSettings& NavMeshSystem::BuildSettings() const { return impl_->settings; }

int NavMeshSystem::TileCount() const {
  if (!impl_->mesh) return 0;
  const dtNavMesh& nm = *impl_->mesh->navMesh;
  int n = 0;
  // The mesh has a fixed number of tile slots; a slot without a header is empty.
  for (int i = 0; i < nm.getMaxTiles(); ++i)
    if (const dtMeshTile* t = nm.getTile(i); t && t->header) ++n;
  return n;
}

int NavMeshSystem::PolygonCount() const {
  if (!impl_->mesh) return 0;
  const dtNavMesh& nm = *impl_->mesh->navMesh;
  int n = 0;
  // Detour stores each off-mesh link as a polygon of its tile, so links count here too.
  for (int i = 0; i < nm.getMaxTiles(); ++i)
    if (const dtMeshTile* t = nm.getTile(i); t && t->header) n += t->header->polyCount;
  return n;
}

void NavMeshSystem::SceneLoaded(SceneData&) { BakeFromPhysics(); }

void NavMeshSystem::EnsureBaked() {
  if (!impl_->lateBake) return;
  // Cleared before the attempt, so a bake that finds no geometry is not tried again every frame.
  impl_->lateBake = false;
  BakeFromPhysics();
}

bool NavMeshSystem::BakeFromPhysics() {
  impl_->lateBake = false;
  PhysicsWorld* physics = impl_->world.FindSystem<PhysicsWorld>();
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  std::vector<const Collider*> sources;
  if (physics) physics->CollectStaticGeometry(vertices, triangles, LayerMask::Everything, &sources);
  // Each source's area from the nearest modifier above it; ignored sources are dropped.
  std::vector<int> areas;
  areas.reserve(sources.size());
  // Triangles are compacted in place, which works because kept never passes t. With three
  // triangles and the second ignored, indices 6..8 move to 3..5 and the list is cut to 6.
  size_t kept = 0;
  // Triangles of one collider that follow each other share a single walk up the hierarchy.
  const Collider* last = nullptr;
  int lastArea = 0;
  for (size_t t = 0; t < sources.size() && t * 3 + 2 < triangles.size(); ++t) {
    if (sources[t] != last) {
      last = sources[t];
      lastArea = 0;
      // The walk starts at the collider's own object, and the first enabled modifier decides; a
      // disabled one is passed over as if it were absent.
      for (const Transform* p = &last->transform(); p; p = p->Parent()) {
        const auto* mod = p->gameObject().GetComponent<NavMeshModifier>();
        if (!mod || !mod->Enabled()) continue;
        // Ignoring wins over an area. An enabled modifier that does neither gives area 0 and still
        // ends the walk, which shields the object from modifiers further up.
        lastArea = mod->ignoreFromBuild ? -1 : mod->overrideArea ? mod->area : 0;
        break;
      }
    }
    if (lastArea < 0) continue;
    for (int k = 0; k < 3; ++k) triangles[kept * 3 + k] = triangles[t * 3 + k];
    areas.push_back(lastArea);
    ++kept;
  }
  triangles.resize(kept * 3);
  if (triangles.empty()) {
    // A scene without static geometry: drop a mesh baked from an earlier scene, keep one baked by code.
    if (impl_->fromPhysics) Clear();
    return false;
  }
  bool ok = Bake(vertices, triangles, areas, NavigationSettings::Load());
  // Has to follow Bake, which clears the flag.
  impl_->fromPhysics = true;
  return ok;
}

// A time step of 0 cuts and closes holes at once without adding to the time obstacles have stood
// still.
void NavMeshSystem::UpdateObstacles() { impl_->UpdateObstacles(0); }

void NavMeshSystem::UpdateLinks() { impl_->SyncLinks(); }

// The order matters: the mesh is brought up to date before agents are moved on it, and Follow runs
// before the proxies because AgentNear reads the positions it may have changed. With a deltaTime
// of 0 the crowd is not stepped, but moves by the owner and mesh changes are still taken in.
void NavMeshSystem::PreUpdate(float deltaTime) {
  EnsureBaked();
  Impl& m = *impl_;
  if (!m.mesh) return;
  m.SyncLinks();
  m.UpdateObstacles(deltaTime);
  for (auto* a : m.agents) m.Follow(*a);
  m.SyncAllProxies(deltaTime);
  if (deltaTime > 0) m.crowd->update(deltaTime, nullptr);
  for (auto* a : m.agents) {
    const dtCrowdAgent* ag = m.CrowdAgent(*a);
    // The crowd sets this state when an agent reaches a link. onLink_ is still false on the first
    // such frame, so StartLink runs once per crossing.
    if (ag && ag->state == DT_CROWDAGENT_STATE_OFFMESH) {
      if (!a->onLink_) m.StartLink(*a);
      m.Traverse(*a, deltaTime);
    }
    m.Publish(*a, deltaTime);
  }
}

void NavMeshSystem::AddAgent(NavMeshAgent& agent) {
  // Adding an agent twice is ignored and leaves its path alone.
  if (std::find(impl_->agents.begin(), impl_->agents.end(), &agent) != impl_->agents.end()) return;
  impl_->agents.push_back(&agent);
  agent.system_ = this;
  impl_->ClearLink(agent);
  agent.written_ = false;
  agent.hasPath_ = false;
  agent.hasDestination_ = false;
  // The transform sits baseOffset above the mesh: at height 3 with an offset of 1, the mesh is
  // looked for around height 2. Without a mesh the agent is just listed, and SetMesh places it
  // later.
  if (impl_->mesh) impl_->Place(agent, agent.transform().Position() - Vector3::up * agent.baseOffset);
}

void NavMeshSystem::RemoveAgent(NavMeshAgent& agent) {
  // Frees the crowd slot while crowdIndex_ is still known; a slot left behind would go on being
  // avoided by the others.
  impl_->RemoveFromCrowd(agent);
  impl_->ClearLink(agent);
  auto& v = impl_->agents;
  v.erase(std::remove(v.begin(), v.end(), &agent), v.end());
  agent.system_ = nullptr;
  agent.hasPath_ = false;
  agent.hasDestination_ = false;
  agent.velocity_ = agent.desiredVelocity_ = Vector3::zero;
}

void NavMeshSystem::AddObstacle(NavMeshObstacle& obstacle) {
  auto& v = impl_->obstacles;
  if (std::find(v.begin(), v.end(), &obstacle) == v.end()) v.push_back(&obstacle);
  obstacle.system_ = this;
  // Makes the next UpdateObstacles treat it as having stood still long enough, so a re-enabled
  // obstacle carves without waiting.
  obstacle.tracked_ = false;
}

void NavMeshSystem::RemoveObstacle(NavMeshObstacle& obstacle) {
  auto& v = impl_->obstacles;
  // Taken off the list first, or the UpdateObstacles below would cut its hole again.
  v.erase(std::remove(v.begin(), v.end(), &obstacle), v.end());
  obstacle.system_ = nullptr;
  obstacle.avoided_ = false;
  impl_->RemoveProxies(obstacle);
  if (!obstacle.carveRefs_.empty() && impl_->mesh) {
    for (auto ref : obstacle.carveRefs_) impl_->mesh->tileCache->removeObstacle(ref);
    obstacle.carveRefs_.clear();
    // Runs the queued removals now, so the hole is closed when this returns.
    impl_->UpdateObstacles(0);
  }
  obstacle.carveRefs_.clear();
}

void NavMeshSystem::AddLink(OffMeshLink& link) {
  auto& v = impl_->links;
  if (std::find(v.begin(), v.end(), &link) != v.end()) return;
  v.push_back(&link);
  link.system_ = this;
  // Ids count up, so an id read back from the mesh leads LinkById to this link. The link enters
  // the mesh at the next SyncLinks or bake.
  link.id_ = impl_->nextLinkId++;
  link.inMesh_ = false;
}

void NavMeshSystem::RemoveLink(OffMeshLink& link) {
  auto& v = impl_->links;
  // Must come before TakeLinks, which collects whatever is still listed.
  v.erase(std::remove(v.begin(), v.end(), &link), v.end());
  link.system_ = nullptr;
  if (link.inMesh_ && impl_->mesh) {
    // Gone now: a destroyed link must not stay in paths until the next frame.
    link.inMesh_ = false;
    // The tile is rebuilt from this list, so it has to be replaced before the rebuild.
    impl_->mesh->process.links = impl_->TakeLinks();
    impl_->mesh->RebuildTileAt(link.builtStart_);
  }
  link.inMesh_ = false;
}

// ---------------------------------------------------------------- queries

bool NavMeshSystem::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) const {
  hit = NavMeshHit{};
  const Impl& m = *impl_;
  // The negated comparison also refuses a NaN distance, and the sum is not finite if one
  // coordinate is not.
  if (!m.mesh || !(maxDistance > 0) || !std::isfinite(source.x + source.y + source.z)) return false;
  float ext[3] = {maxDistance, maxDistance, maxDistance};
  dtPolyRef ref = 0;
  Vector3 nearest;
  if (!m.FindNearest(source, ext, m.Filter(areaMask), ref, nearest)) return false;
  float d = Vector3::Distance(source, nearest);
  // The search covers a box, whose corners lie further off than maxDistance. With a distance of 2,
  // a point 1.5 away on both x and z is inside the box but 2.12 away, so it is refused.
  if (d > maxDistance) return false;
  unsigned char area = 0;
  m.mesh->navMesh->getPolyArea(ref, &area);
  hit.position = nearest;
  hit.normal = Vector3::up;
  hit.distance = d;
  // One bit for the area, in the form area masks use: area 3 gives 8.
  hit.mask = 1 << area;
  hit.hit = true;
  return true;
}

// Both ends are first moved onto the mesh, a polygon corridor is searched between them, and the
// corridor is then pulled straight into corners. When an end is off the mesh or the search fails,
// the path stays empty and PathInvalid.
bool NavMeshSystem::CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) const {
  path.corners.clear();
  path.status = NavMeshPathStatus::PathInvalid;
  const Impl& m = *impl_;
  if (!m.mesh) return false;
  dtQueryFilter filter = m.Filter(areaMask);
  dtPolyRef startRef = 0, endRef = 0;
  Vector3 start, end;
  if (!m.FindNearest(source, kPlaceExtents, filter, startRef, start) ||
      !m.FindNearest(target, kPlaceExtents, filter, endRef, end))
    return false;
  std::vector<dtPolyRef> polys(kMaxPathPolys);
  int npolys = 0;
  dtStatus st = m.query->findPath(startRef, endRef, F(start), F(end), &filter, polys.data(), &npolys, kMaxPathPolys);
  if (dtStatusFailed(st) || npolys == 0) return false;
  // If the target cannot be reached, findPath still succeeds with a corridor to the polygon
  // nearest it, so the last polygon tells the two cases apart.
  bool partial = polys[npolys - 1] != endRef;
  Vector3 goal = end;
  // The corners must end inside the corridor, so the goal is pulled back to the last polygon's
  // point nearest the target.
  if (partial) m.query->closestPointOnPoly(polys[npolys - 1], F(end), &goal.x, nullptr);
  std::vector<float> corners(kMaxCorners * 3);
  int ncorners = 0;
  m.query->findStraightPath(F(start), F(goal), polys.data(), npolys, corners.data(), nullptr, nullptr, &ncorners,
                            kMaxCorners);
  for (int i = 0; i < ncorners; ++i) path.corners.push_back(V(&corners[i * 3]));
  path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
  return true;
}

// Returns true when an edge of the mesh stops the ray. False means either a clear ray or no
// answer: a clear ray fills in position and distance, a failed one leaves the hit at its defaults.
bool NavMeshSystem::Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, int areaMask) const {
  hit = NavMeshHit{};
  const Impl& m = *impl_;
  if (!m.mesh) return false;
  dtQueryFilter filter = m.Filter(areaMask);
  dtPolyRef startRef = 0;
  Vector3 start;
  if (!m.FindNearest(source, kPlaceExtents, filter, startRef, start)) return false;
  float t = 0;
  Vector3 normal;
  dtPolyRef polys[kMaxPathPolys];
  int npolys = 0;
  if (dtStatusFailed(m.query->raycast(startRef, F(start), F(target), &filter, &t, &normal.x, polys, &npolys,
                                      kMaxPathPolys)) ||
      npolys == 0)
    return false;
  // Detour sets t to a huge value when the target is reached, otherwise to the fraction travelled:
  // 0.25 on an 8 m ray stops it 2 m from the start.
  bool blocked = t <= 1.0f;
  Vector3 end = blocked ? Vector3::Lerp(start, target, t) : target;
  // The ray runs in the plane; put the end back on the surface of the polygon it ended in.
  float h = end.y;
  if (dtStatusSucceed(m.query->getPolyHeight(polys[npolys - 1], F(end), &h))) end.y = h;
  unsigned char area = 0;
  m.mesh->navMesh->getPolyArea(polys[npolys - 1], &area);
  hit.position = end;
  hit.normal = blocked ? normal : Vector3::zero;
  hit.distance = Vector3::Distance(start, end);
  hit.mask = 1 << area;
  hit.hit = blocked;
  return blocked;
}

// ---------------------------------------------------------------- impl

void NavMeshSystem::Impl::SetMesh(std::unique_ptr<nav::TiledNavMesh> newMesh) {
  // With a new mesh the flags stay, because TakeLinks has just set them for it.
  if (!newMesh)
    for (auto* l : links) l->inMesh_ = false;
  for (auto* a : agents) {
    ClearLink(*a);
    // The slots are not handed back one by one, as the whole crowd goes below. A stale index would
    // point at a stranger in the new one.
    a->crowdIndex_ = -1;
    a->remainingKnown_ = false;
  }
  for (auto* o : obstacles) {
    o->carveRefs_.clear();
    o->proxies_.clear();
    o->proxyPositions_.clear();
  }
  // The crowd and the query hold raw pointers to the mesh, so they go before it.
  crowd.reset();
  query.reset();
  mesh = std::move(newMesh);
  filterMasks.clear();
  if (!mesh) {
    // hasDestination_ is kept, so agents set off again for their old destination once another mesh
    // comes.
    for (auto* a : agents) {
      a->hasPath_ = false;
      a->velocity_ = a->desiredVelocity_ = Vector3::zero;
    }
    return;
  }
  query.reset(dtAllocNavMeshQuery());
  query->init(mesh->navMesh.get(), kQueryNodes);
  crowd.reset(dtAllocCrowd());
  crowd->init(kMaxAgents, kMaxAgentRadius, mesh->navMesh.get());
  // Avoidance quality levels, low to high.
  const unsigned char divs[4] = {5, 5, 7, 7}, rings[4] = {2, 2, 2, 3}, depth[4] = {1, 2, 2, 3};
  // Set i serves quality i + 1; quality 0 switches avoidance off in ParamsOf.
  for (int i = 0; i < 4; ++i) {
    dtObstacleAvoidanceParams p = *crowd->getObstacleAvoidanceParams(0);
    p.velBias = 0.5f;
    p.adaptiveDivs = divs[i];
    p.adaptiveRings = rings[i];
    p.adaptiveDepth = depth[i];
    crowd->setObstacleAvoidanceParams(i, &p);
  }
  // Slot 0 walks every area. It is what FilterSlot returns for a full mask and what the obstacles'
  // circles use.
  filterMasks.push_back(-1);
  crowd->getEditableFilter(0)->setIncludeFlags(0xffff);
  ApplyCosts(*crowd->getEditableFilter(0));
  // Carve the new mesh, then put every agent on it again, keeping destinations.
  UpdateObstacles(0);
  for (auto* a : agents) {
    // Place drops the crowd's target, and RequestDestination overwrites destination_, so both
    // values are read first.
    bool had = a->hasDestination_;
    Vector3 dest = a->destination_;
    a->hasPath_ = false;
    a->written_ = false;
    if (Place(*a, a->transform().Position() - Vector3::up * a->baseOffset) && had) RequestDestination(*a, dest);
  }
}

// A polygon passes when its flags share a bit with the mask, so a mask whose low 16 bits are 0
// matches nothing.
dtQueryFilter NavMeshSystem::Impl::Filter(int areaMask) const {
  dtQueryFilter f;
  f.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
  f.setExcludeFlags(0);
  ApplyCosts(f);
  return f;
}

void NavMeshSystem::Impl::ApplyCosts(dtQueryFilter& f) const {
  for (int i = 0; i < NavMesh::MaxAreas; ++i) f.setAreaCost(i, areaCosts[i]);
}

// The crowd has a fixed set of filters, so agents with the same mask share one. Masks 0xffff, 5, 5
// and 3 get slots 0, 1, 1 and 2. Slots are given back only when SetMesh starts over.
int NavMeshSystem::Impl::FilterSlot(int areaMask) {
  int mask = areaMask & 0xffff;
  if (mask == 0xffff) return 0;
  for (size_t i = 0; i < filterMasks.size(); ++i)
    if ((filterMasks[i] & 0xffff) == mask) return static_cast<int>(i);
  if (filterMasks.size() >= DT_CROWD_MAX_QUERY_FILTER_TYPE) {
    // ParamsOf asks for a slot every frame, so without the flag this would be logged every frame.
    if (!filterSlotsWarned)
      Debug::LogWarning("NavMeshAgent: more than {0} different area masks; extra masks walk every area",
                        DT_CROWD_MAX_QUERY_FILTER_TYPE);
    filterSlotsWarned = true;
    return 0;
  }
  int slot = static_cast<int>(filterMasks.size());
  filterMasks.push_back(mask);
  crowd->getEditableFilter(slot)->setIncludeFlags(static_cast<unsigned short>(mask));
  ApplyCosts(*crowd->getEditableFilter(slot));
  return slot;
}

bool NavMeshSystem::Impl::FindNearest(const Vector3& p, const float* halfExtents, const dtQueryFilter& filter,
                                      dtPolyRef& ref, Vector3& nearest) const {
  ref = 0;
  if (!query || !std::isfinite(p.x + p.y + p.z)) return false;
  float out[3];
  // Detour reports success even when nothing lies in the box, leaving ref at 0, so both are
  // checked. On failure nearest is left as it was.
  if (dtStatusFailed(query->findNearestPoly(F(p), halfExtents, &filter, &ref, out)) || ref == 0) return false;
  nearest = V(out);
  return true;
}

const dtCrowdAgent* NavMeshSystem::Impl::CrowdAgent(const NavMeshAgent& agent) const {
  if (!crowd || agent.crowdIndex_ < 0) return nullptr;
  return crowd->getAgent(agent.crowdIndex_);
}

// Built anew from the component's fields each frame; unusable values are replaced here rather than
// passed to the crowd, where a NaN would spread into positions.
dtCrowdAgentParams NavMeshSystem::Impl::ParamsOf(NavMeshAgent& a) {
  dtCrowdAgentParams p{};
  p.radius = Mathf::Clamp(std::isfinite(a.radius) ? a.radius : 0.5f, 0.01f, kMaxAgentRadius);
  p.height = std::isfinite(a.height) && a.height > 0.01f ? a.height : 0.01f;
  p.maxAcceleration = std::isfinite(a.acceleration) && a.acceleration > 0 ? a.acceleration : 0;
  // A stopped or arrived agent gets top speed 0 instead of losing its target, so it keeps its path
  // and can go on without planning again.
  p.maxSpeed = a.stopped_ || a.arrived_ || !std::isfinite(a.speed) || a.speed < 0 ? 0 : a.speed;
  // Both ranges grow with the agent: a radius of 0.5 sees neighbours within 6 m and shortens its
  // path up to 15 m ahead.
  p.collisionQueryRange = std::max(p.radius * 12.0f, 1.0f);
  p.pathOptimizationRange = std::max(p.radius * 30.0f, 5.0f);
  p.separationWeight = 2.0f;
  // An agent set to 4 under a ceiling of 2 gets 2, which is parameter set 1. At 0 the avoidance
  // flag stays off and the set goes unused.
  int quality = std::min(static_cast<int>(a.obstacleAvoidanceType), avoidanceQuality);
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
  if (quality > 0) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
  p.obstacleAvoidanceType = static_cast<unsigned char>(std::clamp(quality - 1, 0, 3));
  p.queryFilterType = static_cast<unsigned char>(FilterSlot(a.areaMask));
  p.userData = &a;
  return p;
}

// Puts the agent on the mesh near a point, with no target and no speed. False means it is not in
// the crowd: there is no mesh nearby, or no free slot.
bool NavMeshSystem::Impl::Place(NavMeshAgent& a, const Vector3& position) {
  a.remainingKnown_ = false;
  ClearLink(a);
  if (!mesh) return false;
  // Comes before the search because it picks the filter slot the search uses.
  dtCrowdAgentParams params = ParamsOf(a);
  dtPolyRef ref = 0;
  Vector3 nearest;
  if (!FindNearest(position, kPlaceExtents, *crowd->getFilter(params.queryFilterType), ref, nearest)) {
    if (!a.warnedOffMesh_)
      Debug::LogWarning("NavMeshAgent '{0}': no navigation mesh near ({1}, {2}, {3})", a.Name(), position.x,
                        position.y, position.z);
    a.warnedOffMesh_ = true;
    // An agent left in the crowd would keep walking from its old spot.
    RemoveFromCrowd(a);
    return false;
  }
  if (a.crowdIndex_ < 0) {
    a.crowdIndex_ = crowd->addAgent(F(nearest), &params);
    if (a.crowdIndex_ < 0) {
      Debug::LogWarning("NavMeshAgent '{0}': the crowd is full ({1} agents)", a.Name(), kMaxAgents);
      return false;
    }
    return true;
  }
  // Already in the crowd: start over from the new point (what addAgent does), keeping the slot.
  dtCrowdAgent* ag = crowd->getEditableAgent(a.crowdIndex_);
  ag->corridor.reset(ref, F(nearest));
  ag->boundary.reset();
  ag->partial = false;
  ag->topologyOptTime = 0;
  ag->targetReplanTime = 0;
  ag->nneis = 0;
  dtVset(ag->dvel, 0, 0, 0);
  dtVset(ag->nvel, 0, 0, 0);
  dtVset(ag->vel, 0, 0, 0);
  dtVcopy(ag->npos, F(nearest));
  ag->desiredSpeed = 0;
  ag->state = DT_CROWDAGENT_STATE_WALKING;
  // The crowd forgets the target here, so callers that want to keep the destination request it
  // again afterwards.
  ag->targetState = DT_CROWDAGENT_TARGET_NONE;
  ag->ncorners = 0;
  return true;
}

// Leaves hasDestination_ and destination_ alone, so Follow can take up the journey when the agent
// is back on the mesh.
void NavMeshSystem::Impl::RemoveFromCrowd(NavMeshAgent& a) {
  a.remainingKnown_ = false;
  ClearLink(a);
  if (crowd && a.crowdIndex_ >= 0) crowd->removeAgent(a.crowdIndex_);
  a.crowdIndex_ = -1;
}

// Fails without touching the current destination if the agent is not in the crowd, no mesh lies
// near the target or the crowd refuses it.
bool NavMeshSystem::Impl::RequestDestination(NavMeshAgent& a, const Vector3& target) {
  a.remainingKnown_ = false;
  const dtCrowdAgent* ag = CrowdAgent(a);
  if (!ag) return false;
  const dtQueryFilter& filter = *crowd->getFilter(ag->params.queryFilterType);
  dtPolyRef ref = 0;
  Vector3 nearest;
  if (!FindNearest(target, kPlaceExtents, filter, ref, nearest)) return false;
  dtCrowdAgent* edit = crowd->getEditableAgent(a.crowdIndex_);
  bool slid = false;
  // Sliding needs a finished path whose end is less than 2 m away. A target chased at 0.3 m a
  // frame slides; one that jumps 5 m is planned anew. If a wall keeps the slid end 5 cm or more
  // from the wanted point, the request is planned as well.
  if (a.hasDestination_ && ag->targetState == DT_CROWDAGENT_TARGET_VALID && ag->corridor.getPathCount() > 0 &&
      dtVdist(ag->targetPos, F(nearest)) < 2.0f) {
    // A destination that moved a little (one set every frame, a chased target): slide the end of
    // the planned path over the surface instead of planning again.
    if (edit->corridor.moveTargetPosition(F(nearest), query.get(), &filter) &&
        dtVdist2D(edit->corridor.getTarget(), F(nearest)) < 0.05f) {
      // The crowd replans towards these fields when its corridor breaks, so they must match the
      // slid end.
      dtVcopy(edit->targetPos, edit->corridor.getTarget());
      edit->targetRef = edit->corridor.getLastPoly();
      nearest = V(edit->corridor.getTarget());
      slid = true;
    }
  }
  if (!slid && !crowd->requestMoveTarget(a.crowdIndex_, ref, F(nearest))) return false;
  a.hasDestination_ = true;
  // The point on the mesh is stored, not the one asked for, so RemainingDistance can come down to
  // 0.
  a.destination_ = nearest;
  a.arrived_ = false;
  return true;
}

void NavMeshSystem::Impl::Follow(NavMeshAgent& a) {
  a.remainingKnown_ = false;
  if (a.updatePosition) {
    Vector3 p = a.transform().Position();
    // Publish notes what it wrote, so a difference of over 0.1 mm (1e-8 squared) means somebody
    // else moved the object. written_ is false for a newly added agent, which counts as moved.
    bool moved = !a.written_ || Vector3::SqrMagnitude(p - a.lastWritten_) > 1e-8f;
    if (moved) {
      Vector3 base = p - Vector3::up * a.baseOffset;
      const dtCrowdAgent* ag = CrowdAgent(a);
      bool followed = false;
      if (ag && ag->state == DT_CROWDAGENT_STATE_WALKING && ag->corridor.getPathCount() > 0) {
        // A small move by the owner: slide over the surface so the path is kept.
        dtCrowdAgent* edit = crowd->getEditableAgent(a.crowdIndex_);
        const dtQueryFilter* filter = crowd->getFilter(ag->params.queryFilterType);
        if (edit->corridor.movePosition(F(base), query.get(), filter)) {
          const float* np = edit->corridor.getPos();
          float dx = np[0] - base.x, dz = np[2] - base.z;
          // The slide stops at edges. It is accepted if it ends within 5 cm of the wanted point in
          // the plane and 4 m in height; otherwise the move is taken as a teleport.
          if (dx * dx + dz * dz < 0.05f * 0.05f && std::fabs(np[1] - base.y) < kPlaceExtents[1]) {
            dtVcopy(edit->npos, np);
            followed = true;
          }
        }
      }
      // Also reached when the owner moves an agent that is on a link: Place ends the crossing.
      if (!followed) {
        bool had = a.hasDestination_;
        Vector3 dest = a.destination_;
        if (Place(a, base)) {
          a.hasPath_ = false;
          if (had) RequestDestination(a, dest);
        }
      }
      // Noted even if Place failed, so an agent off the mesh is not searched for again until it
      // moves.
      a.lastWritten_ = p;
      a.written_ = true;
    }
  }
  if (a.crowdIndex_ >= 0) {
    dtCrowdAgentParams params = ParamsOf(a);
    crowd->updateAgentParameters(a.crowdIndex_, &params);
  }
}

void NavMeshSystem::Impl::Publish(NavMeshAgent& a, float deltaTime) {
  a.remainingKnown_ = false;
  const dtCrowdAgent* ag = CrowdAgent(a);
  if (!ag) {
    a.velocity_ = a.desiredVelocity_ = Vector3::zero;
    return;
  }
  a.velocity_ = V(ag->vel);
  a.desiredVelocity_ = V(ag->nvel);
  if (a.hasDestination_) {
    // The states in between change nothing, so an agent keeps hasPath_ while a new path is being
    // planned.
    if (ag->targetState == DT_CROWDAGENT_TARGET_VALID) a.hasPath_ = true;
    if (ag->targetState == DT_CROWDAGENT_TARGET_FAILED) a.hasPath_ = false;
  }
  // The crowd has lost the mesh under this agent, so its position is not worth writing.
  if (ag->state == DT_CROWDAGENT_STATE_INVALID) return;
  Transform& t = a.transform();
  // Position and turn go to the transform in one write: each write re-marks the whole hierarchy
  // below (a pedestrian's bones). Only real moves are written: a move reads as a teleport to physics.
  Vector3 position = t.Position();
  bool moved = false;
  if (a.updatePosition) {
    Vector3 p = V(ag->npos) + Vector3::up * a.baseOffset;
    moved = Vector3::SqrMagnitude(p - position) > 1e-12f;
    if (moved) position = p;
  }
  Quaternion rotation = t.Rotation();
  bool turned = false;
  if (a.updateRotation && deltaTime > 0) {
    Vector3 flat(ag->vel[0], 0, ag->vel[2]);
    // Below 0.01 m/s the direction is mostly noise, so the agent keeps its facing.
    if (flat.sqrMagnitude() > 1e-4f) {
      rotation = Quaternion::RotateTowards(rotation, Quaternion::LookRotation(flat), a.angularSpeed * deltaTime);
      turned = true;
    }
  }
  if (moved && turned)
    t.SetPositionAndRotation(position, rotation);
  else if (moved)
    t.SetPosition(position);
  else if (turned)
    t.SetRotation(rotation);
  if (a.updatePosition) {
    // Read back rather than copied from position, so that rounding in the transform does not look
    // like a move by the owner in Follow.
    a.lastWritten_ = t.Position();
    a.written_ = true;
  }
  // Takes effect through ParamsOf, which gives an arrived agent speed 0 next frame. With a
  // stopping distance of 2 it halts at 1.8, and if pushed out to 2.5 it sets off again. A stopping
  // distance of 0 leaves the halt to the crowd.
  a.arrived_ = a.hasPath_ && a.stoppingDistance > 0 && !IsPending(ag->targetState) &&
               a.RemainingDistance() <= a.stoppingDistance;
}

bool NavMeshSystem::Impl::Pending(const NavMeshAgent& a) const {
  const dtCrowdAgent* ag = CrowdAgent(a);
  return ag && a.hasDestination_ && IsPending(ag->targetState);
}

// Infinity means the agent is not on the mesh, 0 that it has nowhere to go or no corridor.
float NavMeshSystem::Impl::RemainingDistance(const NavMeshAgent& a) const {
  const dtCrowdAgent* ag = CrowdAgent(a);
  if (!ag || ag->state == DT_CROWDAGENT_STATE_INVALID) return std::numeric_limits<float>::infinity();
  if (!a.hasDestination_ || ag->corridor.getPathCount() == 0) return 0;
  // Along the crowd's look-ahead corners, then a straight line to the path's end: exact once the
  // end is among the corners, a lower bound while it is out of sight (never a search of the whole
  // corridor, which the game asks for every frame).
  Vector3 prev = V(ag->npos);
  // With a corner 3 m off, the corridor's end 4 m past it and the destination another 2 m beyond,
  // the result is 9.
  float d = 0;
  if (ag->targetState == DT_CROWDAGENT_TARGET_VALID)
    for (int i = 0; i < ag->ncorners; ++i) {
      Vector3 c = V(&ag->cornerVerts[i * 3]);
      d += Vector3::Distance(prev, c);
      prev = c;
    }
  d += Vector3::Distance(prev, V(ag->corridor.getTarget()));
  // Still planning, or the path stops short: what is left is at least the straight line.
  d += Vector3::Distance(V(ag->corridor.getTarget()), a.destination_);
  return d;
}

// Moves just the crowd's agent, kept on the surface, and leaves the transform alone. Does nothing
// while the agent is on a link.
void NavMeshSystem::Impl::MoveSimulated(NavMeshAgent& a, const Vector3& position) {
  a.remainingKnown_ = false;
  const dtCrowdAgent* ag = CrowdAgent(a);
  if (!ag || ag->state != DT_CROWDAGENT_STATE_WALKING || ag->corridor.getPathCount() == 0) return;
  dtCrowdAgent* edit = crowd->getEditableAgent(a.crowdIndex_);
  if (edit->corridor.movePosition(F(position), query.get(), crowd->getFilter(ag->params.queryFilterType)))
    dtVcopy(edit->npos, edit->corridor.getPos());
}

// ---------------------------------------------------------------- links

bool NavMeshSystem::Impl::WantedLink(OffMeshLink& l, nav::LinkSpec& spec) const {
  // Fills the spec in either case; the result says whether the link belongs in the mesh at all.
  spec.userId = l.id_;
  spec.area = l.area;
  spec.bidirectional = l.biDirectional;
  // A wider agent keeps its mesh further from walls, so the reach grows with it: radius 0.3 gives
  // 1 m, 0.8 gives 1.6 m.
  spec.radius = std::max(kMinLinkRadius, 2 * settings.agentRadius);
  // A built link that does not follow its transforms reports the ends it was built with, so moving
  // them causes no rebuild.
  bool follow = l.autoUpdatePositions || l.positionsWanted_ || !l.inMesh_;
  if (follow && l.startTransform && l.endTransform) {
    spec.start = l.startTransform->Position();
    spec.end = l.endTransform->Position();
  } else {
    spec.start = l.builtStart_;
    spec.end = l.builtEnd_;
  }
  bool ends = l.startTransform && l.endTransform && std::isfinite(spec.start.x + spec.start.y + spec.start.z) &&
              std::isfinite(spec.end.x + spec.end.y + spec.end.z);
  return ends && l.IsActiveAndEnabled() && l.activated && l.area >= 0 && l.area < NavMesh::MaxAreas;
}

// Lists the links for the next build and records them as built, so the caller must put the list
// into a mesh. SyncLinks compares against the ends, area and direction noted here.
std::vector<nav::LinkSpec> NavMeshSystem::Impl::TakeLinks() {
  std::vector<nav::LinkSpec> specs;
  for (auto* l : links) {
    nav::LinkSpec spec;
    bool want = WantedLink(*l, spec);
    l->positionsWanted_ = false;
    l->inMesh_ = want;
    if (!want) continue;
    l->builtStart_ = spec.start;
    l->builtEnd_ = spec.end;
    l->builtArea_ = spec.area;
    l->builtBidirectional_ = spec.bidirectional;
    specs.push_back(spec);
  }
  return specs;
}

void NavMeshSystem::Impl::SyncLinks() {
  if (!mesh || links.empty()) return;
  std::vector<Vector3> dirty;
  for (auto* l : links) {
    nav::LinkSpec spec;
    bool want = WantedLink(*l, spec);
    // Neither built nor wanted, so the mesh has nothing to change.
    if (!want && !l->inMesh_) continue;
    bool same = want && l->inMesh_ && Vector3::Distance(spec.start, l->builtStart_) <= kLinkMoveThreshold &&
                Vector3::Distance(spec.end, l->builtEnd_) <= kLinkMoveThreshold && spec.area == l->builtArea_ &&
                spec.bidirectional == l->builtBidirectional_;
    if (same) {
      l->positionsWanted_ = false;
      continue;
    }
    // A link that moved makes both places dirty: the old tile has to lose it and the new one to
    // gain it.
    if (l->inMesh_) dirty.push_back(l->builtStart_);
    if (want) dirty.push_back(spec.start);
  }
  if (dirty.empty()) return;
  mesh->process.links = TakeLinks();
  // Detour keeps a link in the tile of its start point, so the end's tile needs no rebuild.
  for (const Vector3& p : dirty) mesh->RebuildTileAt(p);
}

// Null when the link has been removed since the mesh was built.
OffMeshLink* NavMeshSystem::Impl::LinkById(unsigned int id) const {
  for (auto* l : links)
    if (l->id_ == id) return l;
  return nullptr;
}

void NavMeshSystem::Impl::StartLink(NavMeshAgent& a) {
  dtCrowdAgentAnimation& anim = (crowd.get()->*CrowdAnims())[a.crowdIndex_];
  // An inactive animation is skipped by the crowd, which leaves the agent in the off-mesh state
  // for Traverse to move.
  anim.active = false;
  dtCrowdAgent* ag = crowd->getEditableAgent(a.crowdIndex_);
  // The crowd already took this frame's first step towards the link; the crossing starts here.
  dtVcopy(ag->npos, anim.initPos);
  a.onLink_ = true;
  // False is the walk to the link's start, true the crossing itself.
  a.linkLeg_ = false;
  a.linkData_ = OffMeshLinkData{};
  a.linkData_.valid = true;
  a.linkData_.activated = true;
  a.linkData_.startPos = V(anim.startPos);
  a.linkData_.endPos = V(anim.endPos);
  if (const dtOffMeshConnection* con = mesh->navMesh->getOffMeshConnectionByRef(anim.polyRef))
    a.linkData_.offMeshLink = LinkById(con->userId);
}

void NavMeshSystem::Impl::Traverse(NavMeshAgent& a, float deltaTime) {
  dtCrowdAgent* ag = crowd->getEditableAgent(a.crowdIndex_);
  // Cleared before the early return, so an agent waiting at a link reports that it stands still.
  dtVset(ag->vel, 0, 0, 0);
  dtVset(ag->nvel, 0, 0, 0);
  dtVset(ag->dvel, 0, 0, 0);
  if (!a.autoTraverseOffMeshLink || a.stopped_ || !(deltaTime > 0)) return;
  // A straight line to the link's start, then over it, at the agent's speed.
  float step = std::isfinite(a.speed) && a.speed > 0 ? a.speed * deltaTime : 0;
  Vector3 p = V(ag->npos);
  Vector3 from = p;
  // At most two rounds, one per leg. With a step of 0.35 and the start 0.1 away, the agent reaches
  // the start and spends the other 0.25 on the link.
  while (step > 0) {
    Vector3 goal = a.linkLeg_ ? a.linkData_.endPos : a.linkData_.startPos;
    float d = Vector3::Distance(p, goal);
    if (d > step) {
      p = Vector3::MoveTowards(p, goal, step);
      break;
    }
    p = goal;
    step -= d;
    if (a.linkLeg_) {
      // Sets the final position itself, so what is left of the step is dropped.
      FinishLink(a);
      return;
    }
    a.linkLeg_ = true;
  }
  dtVcopy(ag->npos, F(p));
  // The distance really covered, so that Publish turns the agent along the link and reports its
  // speed.
  Vector3 v = (p - from) / deltaTime;
  dtVcopy(ag->vel, F(v));
  dtVcopy(ag->nvel, F(v));
}

void NavMeshSystem::Impl::FinishLink(NavMeshAgent& a) {
  const dtCrowdAgent* cur = CrowdAgent(a);
  // Copied out because ClearLink resets linkData_.
  Vector3 end = a.linkData_.endPos;
  ClearLink(a);
  a.remainingKnown_ = false;
  if (!cur || cur->state != DT_CROWDAGENT_STATE_OFFMESH) return;
  dtCrowdAgent* ag = crowd->getEditableAgent(a.crowdIndex_);
  dtVcopy(ag->npos, F(end));
  dtVset(ag->vel, 0, 0, 0);
  dtVset(ag->nvel, 0, 0, 0);
  dtVset(ag->dvel, 0, 0, 0);
  ag->ncorners = 0;
  // Gives the agent back to the crowd. Its corridor was moved past the link when the crossing
  // began, so it walks on from the far end.
  ag->state = DT_CROWDAGENT_STATE_WALKING;
  a.velocity_ = a.desiredVelocity_ = Vector3::zero;
  if (a.updatePosition) {
    a.transform().SetPosition(end + Vector3::up * a.baseOffset);
    // Noted as the system's own write, or Follow would take the jump for a teleport.
    a.lastWritten_ = a.transform().Position();
    a.written_ = true;
  }
}

void NavMeshSystem::Impl::ClearLink(NavMeshAgent& a) {
  a.onLink_ = false;
  a.linkLeg_ = false;
  a.linkData_ = OffMeshLinkData{};
}

// ---------------------------------------------------------------- carving

namespace {

struct CarveShape {
  NavMeshObstacleShape kind;
  Vector3 position;  // world centre of the shape
  Vector3 extents;   // box: half size; capsule: (radius, height, radius)
  float yaw;         // radians
};

// Brings the obstacle into world space with scale applied and signs dropped. Only the turn about
// the vertical axis is kept, so a tilted box is cut as if it stood upright.
CarveShape ShapeOf(const NavMeshObstacle& o) {
  const Transform& t = o.transform();
  Vector3 s = t.LossyScale();
  s = Vector3(std::fabs(s.x), std::fabs(s.y), std::fabs(s.z));
  CarveShape c;
  c.kind = o.shape;
  c.position = t.TransformPoint(o.center);
  Vector3 f = t.Forward();
  c.yaw = std::atan2(f.x, f.z);
  if (o.shape == NavMeshObstacleShape::Box) {
    c.extents = Vector3(std::fabs(o.size.x) * s.x, std::fabs(o.size.y) * s.y, std::fabs(o.size.z) * s.z) * 0.5f;
  } else {
    float r = std::fabs(o.radius) * std::max(s.x, s.z);
    // A capsule is at least as high as it is wide: radius 0.5 and height 2 scaled by 3 on x give
    // radius 1.5 and height 3. Note that y is the full height here but half of it for a box.
    c.extents = Vector3(r, std::max(std::fabs(o.height) * s.y, 2 * r), r);
  }
  return c;
}

}  // namespace

// For each obstacle: measure how long it has stood still, decide between hole and avoidance, take
// out a hole that no longer fits, then cut the new one.
void NavMeshSystem::Impl::UpdateObstacles(float deltaTime) {
  if (!mesh) return;
  dtTileCache& tc = *mesh->tileCache;
  const float radius = settings.agentRadius, height = settings.agentHeight;
  const float tileWorld = settings.tileSize * settings.cellSize;
  int queued = 0;
  auto flush = [&] {
    bool upToDate = false;
    // One tile per call; bounded in case the library never reports done.
    for (int i = 0; i < 4096 && !upToDate; ++i) tc.update(0, mesh->navMesh.get(), &upToDate);
    queued = 0;
  };
  // Four requests of at most 8 tiles each touch 32, which stays under the 64 a batch may hold.
  auto request = [&] {
    if (++queued >= kObstacleBatch) flush();
  };
  for (auto* o : obstacles) {
    bool active = o->IsActiveAndEnabled();
    CarveShape shape = ShapeOf(*o);
    float reachNow = std::max(shape.extents.x, shape.extents.z);
    // A turn counts by the way the outer edge travels: 3 degrees at a reach of 2 m is about 0.105
    // m, just over the default threshold of 0.1. DeltaAngle keeps a turn across 360 degrees small.
    float swung = std::fabs(Mathf::DeltaAngle(shape.yaw * Mathf::Rad2Deg, o->stillYaw_ * Mathf::Rad2Deg)) * Mathf::Deg2Rad;
    if (!o->tracked_) {
      // A new obstacle counts as standing still.
      o->tracked_ = true;
      o->stillPosition_ = shape.position;
      o->stillYaw_ = shape.yaw;
      o->stillTime_ = o->carvingTimeToStationary;
    } else if (Vector3::Distance(shape.position, o->stillPosition_) > o->carvingMoveThreshold ||
               swung * reachNow > o->carvingMoveThreshold) {
      o->stillPosition_ = shape.position;
      o->stillYaw_ = shape.yaw;
      o->stillTime_ = 0;
    } else {
      o->stillTime_ += deltaTime;
    }
    bool still = !o->carveOnlyStationary || o->stillTime_ >= o->carvingTimeToStationary;
    bool want = active && o->carving && still;
    o->avoided_ = active && !want;
    // Circles left in the crowd would have agents dodge an obstacle that their paths already go
    // around.
    if (!o->avoided_) RemoveProxies(*o);
    if (!o->carveRefs_.empty()) {
      float reach = std::max(o->carvedExtents_.x, o->carvedExtents_.z);
      float turned = std::fabs(Mathf::DeltaAngle(shape.yaw * Mathf::Rad2Deg, o->carvedYaw_ * Mathf::Rad2Deg)) * Mathf::Deg2Rad;
      // Compared with the shape the hole was cut from, not with last frame, so slow creeping adds
      // up until it passes the threshold. Turning a capsule changes nothing in its round
      // footprint.
      bool changed = shape.kind != o->carvedShape_ ||
                     Vector3::Distance(shape.position, o->carvedPosition_) > o->carvingMoveThreshold ||
                     Vector3::Distance(shape.extents, o->carvedExtents_) > 1e-3f ||
                     (shape.kind == NavMeshObstacleShape::Box && turned * reach > o->carvingMoveThreshold);
      if (want && !changed) continue;
      for (auto ref : o->carveRefs_) {
        tc.removeObstacle(ref);
        request();
      }
      o->carveRefs_.clear();
    }
    if (!want) continue;
    o->carvedShape_ = shape.kind;
    o->carvedPosition_ = shape.position;
    o->carvedExtents_ = shape.extents;
    o->carvedYaw_ = shape.yaw;
    // Standing is measured from the hole from now on: a car that settles or creeps within the
    // threshold keeps its hole instead of losing it and cutting it again half a second later.
    o->stillPosition_ = shape.position;
    o->stillYaw_ = shape.yaw;
    // Widened by the agents' radius, and reaching an agent's height below so that the floor
    // under an obstacle that floats a little (a car body) is cut too.
    bool full = false;
    auto add = [&](dtStatus st, dtObstacleRef ref) {
      if (dtStatusFailed(st)) {
        // Stops the remaining pieces; those already cut stay and are kept in carveRefs_, so they
        // can be removed later.
        full = true;
        return;
      }
      o->carveRefs_.push_back(ref);
      request();
    };
    if (shape.kind == NavMeshObstacleShape::Box) {
      float hx = shape.extents.x + radius, hz = shape.extents.z + radius;
      // Pieces whose bounding square (the library's test) fits in one tile width.
      int nx = std::clamp(static_cast<int>(std::ceil(2.83f * hx / tileWorld)), 1, 8);
      int nz = std::clamp(static_cast<int>(std::ceil(2.83f * hz / tileWorld)), 1, 8);
      float px = hx / nx, pz = hz / nz;
      float c = std::cos(shape.yaw), sn = std::sin(shape.yaw);
      for (int i = 0; i < nx && !full; ++i) {
        for (int j = 0; j < nz && !full; ++j) {
          // Centres of equal pieces around the middle: two pieces of half width 2.5 lie at -2.5
          // and 2.5.
          float lx = (2 * i + 1 - nx) * px, lz = (2 * j + 1 - nz) * pz;
          // Lowering the centre and growing the half height by the same amount keeps the top in
          // place. A box from 0 to 2 with 2 m agents is cut from -2 to 2.
          float centre[3] = {shape.position.x + lx * c + lz * sn, shape.position.y - height * 0.5f,
                             shape.position.z - lx * sn + lz * c};
          float half[3] = {px, shape.extents.y + height * 0.5f, pz};
          dtObstacleRef ref = 0;
          dtStatus st = tc.addBoxObstacle(centre, half, shape.yaw, &ref);
          add(st, ref);
        }
      }
    } else {
      // The cylinder is given by its bottom, so half the capsule's height comes off as well as the
      // agent's.
      float bottom[3] = {shape.position.x, shape.position.y - shape.extents.y * 0.5f - height, shape.position.z};
      dtObstacleRef ref = 0;
      dtStatus st = tc.addObstacle(bottom, shape.extents.x + radius, shape.extents.y + height, &ref);
      add(st, ref);
    }
    if (full) {
      if (!obstaclesWarned)
        Debug::LogWarning("NavMeshObstacle '{0}': too many carving obstacles (at most {1} pieces)", o->Name(),
                          mesh->maxObstacles);
      obstaclesWarned = true;
    }
  }
  // Handles the requests left over from the last batch, so the mesh is up to date on return.
  flush();
}

// Must run while the crowd that gave out the indices exists; SetMesh clears the lists itself
// instead.
void NavMeshSystem::Impl::RemoveProxies(NavMeshObstacle& o) {
  if (crowd)
    for (int idx : o.proxies_)
      if (idx >= 0) crowd->removeAgent(idx);
  o.proxies_.clear();
  o.proxyPositions_.clear();
}

void NavMeshSystem::Impl::SyncAllProxies(float deltaTime) {
  if (!crowd) return;
  bool any = false;
  for (auto* o : obstacles) any = any || o->avoided_;
  if (!any) return;
  if (!agentReach) {
    agentReach.reset(dtAllocProximityGrid());
    if (!agentReach || !agentReach->init(kReachPool, kReachCell)) {
      agentReach.reset();
      Debug::LogError("NavMeshSystem: no memory for the agents' reach; obstacles join the crowd everywhere");
    }
  }
  // Without a grid, AgentNear answers yes everywhere: more circles join the crowd, but none is
  // missed.
  agentReachFull = !agentReach;
  if (agentReach) {
    // Each agent covers the cells its query range (and the leave margin) reaches.
    agentReach->clear();
    int used = 0;
    for (auto* a : agents) {
      const dtCrowdAgent* ag = CrowdAgent(*a);
      if (!ag) continue;
      // The wider of the two margins, so one grid serves both the joining and the leaving test.
      float r = ag->params.collisionQueryRange + kProxyLeaveMargin;
      float x0 = ag->npos[0] - r, z0 = ag->npos[2] - r, x1 = ag->npos[0] + r, z1 = ag->npos[2] + r;
      // Counts cells as the grid does. An agent of radius 0.5 reaches 6 + 3 = 9 m, so its 18 m
      // square covers at most 6 by 6 cells, 36 entries.
      int cells = (static_cast<int>(std::floor(x1 / kReachCell)) - static_cast<int>(std::floor(x0 / kReachCell)) + 1) *
                  (static_cast<int>(std::floor(z1 / kReachCell)) - static_cast<int>(std::floor(z0 / kReachCell)) + 1);
      // The grid silently drops what does not fit, which would hide agents from AgentNear.
      if (used + cells > kReachPool) {
        agentReachFull = true;
        break;
      }
      used += cells;
      agentReach->addItem(static_cast<unsigned short>(a->crowdIndex_), x0, z0, x1, z1);
    }
  }
  for (auto* o : obstacles)
    if (o->avoided_) SyncProxies(*o, deltaTime);
}

bool NavMeshSystem::Impl::AgentNear(const Vector3& p, bool near) {
  if (agentReachFull) return true;
  constexpr int kMaxIds = 64;
  unsigned short ids[kMaxIds];
  int n = agentReach->queryItems(p.x, p.z, p.x, p.z, ids, kMaxIds);
  // An agent with a query range of 6 m brings a circle in at 8 m and lets it go beyond 9 m.
  float margin = near ? kProxyLeaveMargin : kProxyJoinMargin;
  for (int i = 0; i < n; ++i) {
    const dtCrowdAgent* ag = crowd->getAgent(ids[i]);
    float dx = ag->npos[0] - p.x, dz = ag->npos[2] - p.z, reach = ag->params.collisionQueryRange + margin;
    if (dx * dx + dz * dz <= reach * reach) return true;
  }
  return n == kMaxIds;  // the list may be cut short: count it as near
}

void NavMeshSystem::Impl::SyncProxies(NavMeshObstacle& o, float deltaTime) {
  // The footprint as a row of circles along its long side (at most 8; no allocation per frame).
  CarveShape shape = ShapeOf(o);
  std::array<Vector3, 8> centres;
  size_t count = 0;
  float r = shape.extents.x;
  float bottom = shape.position.y - (shape.kind == NavMeshObstacleShape::Box ? shape.extents.y : shape.extents.y * 0.5f);
  if (shape.kind == NavMeshObstacleShape::Box) {
    bool alongX = shape.extents.x >= shape.extents.z;
    float lng = alongX ? shape.extents.x : shape.extents.z, shrt = alongX ? shape.extents.z : shape.extents.x;
    // A box with half sides 2 and 0.5 becomes 4 circles of radius 0.5 at -1.5, -0.5, 0.5 and 1.5.
    // At half sides 10 and 0.5 the limit of 8 applies, and the radius grows to 1.25 so that the
    // row has no gaps.
    int n = std::clamp(static_cast<int>(std::ceil(lng / std::max(shrt, 0.05f))), 1, 8);
    r = std::max(shrt, lng / n);
    float c = std::cos(shape.yaw), sn = std::sin(shape.yaw);
    for (int i = 0; i < n; ++i) {
      float off = (2 * i + 1 - n) * lng / n;
      float lx = alongX ? off : 0, lz = alongX ? 0 : off;
      centres[count++] = Vector3(shape.position.x + lx * c + lz * sn, bottom, shape.position.z - lx * sn + lz * c);
    }
  } else {
    centres[count++] = Vector3(shape.position.x, bottom, shape.position.z);
  }
  r = Mathf::Clamp(r, 0.05f, kMaxAgentRadius);
  // Indices belong to circles by place in the row, so a different count starts the row over,
  // outside the crowd.
  if (o.proxies_.size() != count) {
    RemoveProxies(o);
    o.proxies_.assign(count, -1);
    o.proxyPositions_.assign(centres.begin(), centres.begin() + count);
  }
  // Speed, acceleration and flags stay 0: the crowd does not steer these entries, their position
  // is set below each frame.
  dtCrowdAgentParams p{};
  p.radius = r;
  p.height = std::max(shape.extents.y * 2, 0.1f);
  p.collisionQueryRange = r * 2;
  p.pathOptimizationRange = 1;
  p.queryFilterType = 0;
  for (size_t i = 0; i < count; ++i) {
    int& idx = o.proxies_[i];
    if (!AgentNear(centres[i], idx >= 0)) {
      if (idx >= 0) crowd->removeAgent(idx);
      idx = -1;
      o.proxyPositions_[i] = centres[i];
      continue;
    }
    dtPolyRef ref = 0;
    Vector3 nearest;
    bool on = FindNearest(centres[i], kPlaceExtents, *crowd->getFilter(0), ref, nearest);
    if (idx < 0) {
      idx = on ? crowd->addAgent(F(nearest), &p) : -1;
      // Storing the entry point makes the velocity below 0 on the first frame, instead of a jump
      // from an old position.
      o.proxyPositions_[i] = on ? nearest : centres[i];
      if (idx < 0) continue;  // off the mesh or no room: nothing to avoid
    } else {
      crowd->updateAgentParameters(idx, &p);
    }
    // The obstacle has left the mesh but an agent is still near, so its circle stays where it last
    // was.
    if (!on) continue;
    dtCrowdAgent* ag = crowd->getEditableAgent(idx);
    // Agents predict where a circle will be from this: 0.2 m in 0.02 s reads as 10 m/s.
    Vector3 v = deltaTime > 0 ? (nearest - o.proxyPositions_[i]) / deltaTime : Vector3::zero;
    // The corridor is moved along with the position, or the crowd would pull the circle back to
    // its old polygon.
    ag->corridor.reset(ref, F(nearest));
    dtVcopy(ag->npos, F(nearest));
    dtVcopy(ag->vel, F(v));
    dtVcopy(ag->nvel, F(v));
    dtVcopy(ag->dvel, F(v));
    ag->state = DT_CROWDAGENT_STATE_WALKING;
    o.proxyPositions_[i] = nearest;
  }
}

}  // namespace engine
