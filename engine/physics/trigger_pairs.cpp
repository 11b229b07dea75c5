/*
 * Replaces Bullet's contact generation with a yes-or-no touch test for convex pairs that involve a
 * trigger. The dispatcher picks the algorithm when Bullet asks for one for a pair; the algorithm
 * then refreshes its manifold each time the pair is processed. Everything else falls through to
 * the base dispatcher.
 */
#include "engine/physics/trigger_pairs.h"

#include "engine/physics/body_records.h"
#include "engine/physics/trigger_touch.h"

namespace engine::detail {
namespace {

bool IsTrigger(const btCollisionObjectWrapper* w) {
  const ObjectInfo* info = InfoOf(w->getCollisionObject());
  // An object without info counts as no trigger.
  return info && info->kind == ObjectInfo::Kind::Trigger;
}

class TriggerPairAlgorithm final : public btCollisionAlgorithm {
 public:
  TriggerPairAlgorithm(const btCollisionAlgorithmConstructionInfo& info)
      : btCollisionAlgorithm(info), manifold_(info.m_manifold) {}
  ~TriggerPairAlgorithm() override {
    // A manifold passed in by the caller is not released here, only one made by this algorithm.
    if (ownManifold_ && manifold_) m_dispatcher->releaseManifold(manifold_);
  }

  void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                        const btDispatcherInfo&, btManifoldResult* result) override {
    // Made at the first test, as Bullet's convex algorithms make theirs: the dispatcher's list of
    // manifolds, whose order the solver follows, stays as it was with them.
    if (!manifold_) {
      manifold_ = m_dispatcher->getNewManifold(body0->getCollisionObject(), body1->getCollisionObject());
      ownManifold_ = true;
    }
    result->setPersistentManifold(manifold_);
    // Emptied before the test, so a pair that has moved apart loses its old point when the early
    // return is taken.
    if (ownManifold_) manifold_->clearManifold();
    const auto& a = *static_cast<const btConvexShape*>(body0->getCollisionShape());
    const auto& b = *static_cast<const btConvexShape*>(body1->getCollisionShape());
    if (!ConvexShapesTouch(a, body0->getWorldTransform(), b, body1->getWorldTransform())) return;
    // Of a trigger's point the report reads only its distance (and its place, for which any
    // point will do); at distance 0 the normal moves nothing.
    result->addContactPoint(btVector3(0, 1, 0), body1->getWorldTransform().getOrigin(), 0);
  }

  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    // A fraction of 1 means no impact within the motion, so these pairs never shorten it.
    return 1;
  }

  void getAllContactManifolds(btManifoldArray& manifolds) override {
    if (manifold_ && ownManifold_) manifolds.push_back(manifold_);
  }

 private:
  btPersistentManifold* manifold_;
  bool ownManifold_ = false;
};

}  // namespace

btCollisionAlgorithm* TriggerPairDispatcher::findAlgorithm(const btCollisionObjectWrapper* body0,
                                                          const btCollisionObjectWrapper* body1,
                                                          btPersistentManifold* sharedManifold,
                                                          ebtDispatcherQueryType queryType) {
  // Both shapes must be convex because processCollision casts them to btConvexShape unchecked; a
  // mesh or compound goes to Bullet's algorithm.
  if (queryType == BT_CONTACT_POINT_ALGORITHMS && body0->getCollisionShape()->isConvex() &&
      body1->getCollisionShape()->isConvex() && (IsTrigger(body0) || IsTrigger(body1))) {
    btCollisionAlgorithmConstructionInfo info;
    info.m_dispatcher1 = this;
    info.m_manifold = sharedManifold;
    // Built in the dispatcher's own memory, so it is destroyed by an explicit destructor call and
    // freeCollisionAlgorithm, not by delete.
    return new (allocateCollisionAlgorithm(sizeof(TriggerPairAlgorithm))) TriggerPairAlgorithm(info);
  }
  return btCollisionDispatcher::findAlgorithm(body0, body1, sharedManifold, queryType);
}

}  // namespace engine::detail
