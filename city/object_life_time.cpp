#include "city/object_life_time.h"

#include "core/coroutine_utility.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"
#include "engine/runtime/world.h"

void ObjectLifeTime::Describe(engine::Fields& f) {
  f("type", type);
  f("lifeTime", lifeTime);
}

// Each enabling starts a full lifeTime: the call scheduled by the previous one ends with it.
void ObjectLifeTime::OnEnable() {
  engine::Ref<ObjectLifeTime> self(this);
  CoroutineUtility::Do(
      *this,
      [self] {
        if (self) self->LifeEnd();
      },
      lifeTime);
}

void ObjectLifeTime::OnDisable() { StopAllRoutines(); }

void ObjectLifeTime::LifeEnd() {
  if (type == Type::DESTROY)
    engine::Destroy(&gameObject());
  else
    gameObject().SetActive(false);
}
