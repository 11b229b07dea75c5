#include "engine/widgets/graphic.h"

#include "engine/runtime/time.h"

namespace engine {

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha) {
  Color to = target;
  if (!useAlpha) to.a = fade_.a;
  if (duration <= 0) {
    fade_ = to;
    fading_ = false;
    return;
  }
  from_ = fade_;
  to_ = to;
  elapsed_ = 0;
  duration_ = duration;
  ignoreTimeScale_ = ignoreTimeScale;
  fading_ = true;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  Color to = fade_;
  if (fading_) to = to_;
  to.a = alpha;
  CrossFadeColor(to, duration, ignoreTimeScale, true);
}

void Graphic::Update() {
  if (!fading_) return;
  elapsed_ += ignoreTimeScale_ ? Time::unscaledDeltaTime() : Time::deltaTime();
  float t = elapsed_ / duration_;
  fade_ = Color::Lerp(from_, to_, t);
  if (t >= 1) fading_ = false;
}

}  // namespace engine
