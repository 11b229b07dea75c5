/*
 * Moves a label's object along y and fades its canvas group from one share of elapsed time each
 * frame, while a routine begun in Start destroys the object after maxLifeTime seconds.
 */
#include "core/floating_message.h"

#include "engine/math/mathf.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"
#include "engine/runtime/world.h"

void FloatingMessage::Start() {
  cGroup = GetComponent<engine::CanvasGroup>();
  if (!cGroup) cGroup = &gameObject().AddComponent<engine::CanvasGroup>();
  myRectTransform = GetComponent<engine::RectTransform>();
  myText = GetComponent<engine::Text>();
  transform().SetLocalPosition(engine::Vector3::zero);
  originalLocalPos = engine::Vector3::zero;
  offset = 0;
  lifeTime = 0;
  alpha = 1;
  StartRoutine(Run());
}

engine::Routine FloatingMessage::Run() {
  co_await engine::Wait::Seconds(maxLifeTime);
  engine::Destroy(gameObject());
}

void FloatingMessage::Update() {
  if (!cGroup) return;
  lifeTime += engine::Time::deltaTime();
  // A life time of 0 would divide by zero: such a message is at its end at once.
  float share = maxLifeTime > 0 ? lifeTime / maxLifeTime : 1.0f;
  // Squaring makes drift and fade start slowly and speed up: at half the life u is 0.25, so the
  // default offset is 25 and alpha 0.75.
  float u = share * share;
  offset = engine::Mathf::Lerp(0, maxOffset, u);
  alpha = engine::Mathf::Lerp(1, 0, u);
  float dy = direction == Direction::UP ? offset : -offset;
  transform().SetLocalPosition(originalLocalPos + engine::Vector3(0, dy, 0));
  cGroup->alpha = alpha;
}
