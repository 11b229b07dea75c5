/*
 * Starts a delayed write of the animator parameter on each enable, and reads the stage value only
 * when the delay ends, so a change made during the wait still counts.
 */
#include "core/static_animator_stage.h"

#include "core/coroutine_utility.h"
#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/reflect/fields.h"

void StaticAnimatorStage::Describe(engine::Fields& f) {
  Behaviour::Describe(f);
  f("stage", stage);
  f("delaySeconds", delaySeconds);
  f("randomDelay", randomDelay);
}

void StaticAnimatorStage::OnEnable() {
  const float wait = randomDelay ? engine::Random::Cosmetic().Range(0.0f, delaySeconds) : delaySeconds;
  CoroutineUtility::Do(
      *this,
      [self = engine::Ref<StaticAnimatorStage>(this)] {
        // The object may have been destroyed during the wait.
        if (!self) return;
        if (auto* animator = self->GetComponent<engine::Animator>()) animator->SetInteger(STAGE_PARAMETER, self->stage);
      },
      wait);
}
