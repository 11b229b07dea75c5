#include "car_model/dashboard.h"

#include <cmath>
#include <string>

#include "driving/vexa_car_controller_v3.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/fields.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace {

/// A fraction for the scale: 0..1, and 0 for what cannot be read (a NaN from a zero maximum).
float Fraction(float value) { return std::isnan(value) ? 0.0f : engine::Mathf::Clamp01(value); }

/// The value truncated toward zero as decimal text; a value beyond any gauge reads at its limit.
std::string Truncated(float value) {
  if (std::isnan(value)) return "0";
  const double limit = 9.0e18;
  const double v = std::fmax(-limit, std::fmin(limit, std::trunc(static_cast<double>(value))));
  return std::to_string(static_cast<long long>(v));
}

}  // namespace

void Dashboard::Controller::Show(float fraction, float value) const {
  if (transform) transform->SetLocalRotation(engine::Quaternion::Euler(0, 0, minAngle + (maxAngle - minAngle) * fraction));
  if (text) text->text = Truncated(value);
}

void Dashboard::Controller::Describe(engine::Fields& f) {
  f("transform", transform);
  f("minAngle", minAngle);
  f("maxAngle", maxAngle);
  f("text", text);
}

void Dashboard::Awake() { car_ = GetComponentInParent<Vexa_CarControllerV3>(); }

void Dashboard::LateUpdate() {
  if (!car_ || !car_->canControl) return;
  const Vexa_CarControllerV3& c = *car_;
  // Over a maximum of zero or less the scale has no meaning: the needles rest at the start.
  const float revs = c.maxEngineRPM > 0 ? Fraction(c.RpmDot()) : 0.0f;
  const float speedFraction = c.maxspeed > 0 ? Fraction(c.speed / c.maxspeed) : 0.0f;
  rpm.Show(revs, c.engineRPM);
  speed.Show(speedFraction, c.speed);
  if (rpmFillImage) rpmFillImage->SetFillAmount(minFillValue + (maxFillValue - minFillValue) * revs);
}

void Dashboard::Describe(engine::Fields& f) {
  engine::Behaviour::Describe(f);
  f("rpm", rpm);
  f("speed", speed);
  f("rpmFillImage", rpmFillImage);
  f("minFillValue", minFillValue);
  f("maxFillValue", maxFillValue);
}
