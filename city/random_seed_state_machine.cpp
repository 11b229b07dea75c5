#include "city/random_seed_state_machine.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/reflect/fields.h"

void RandomSeedStateMachine::Describe(engine::Fields& f) {
  f("state", state);
  f("seedParameterName", seedParameterName);
  f("maxSeed", maxSeed);
}

void RandomSeedStateMachine::OnEnable() {
  animator = GetComponent<engine::Animator>();
  if (!animator) return;
  engine::Ref<RandomSeedStateMachine> self(this);
  token_ = animator->onStateEnter.Subscribe([self](const std::string& entered) {
    if (self) self->OnStateEnter(entered);
  });
  // The animator may have entered the state before this behaviour was enabled.
  if (animator->CurrentState() == state) OnStateEnter(state);
}

void RandomSeedStateMachine::OnDisable() {
  if (animator) animator->onStateEnter.Unsubscribe(token_);
  animator.Reset();
}

void RandomSeedStateMachine::OnStateEnter(const std::string& entered) {
  if (entered != state || !animator || maxSeed <= 0) return;
  // A visual variant: drawn from the cosmetic stream, never feeding a gameplay decision.
  animator->SetInteger(seedParameterName, engine::Random::Cosmetic().Range(0, maxSeed));
}
