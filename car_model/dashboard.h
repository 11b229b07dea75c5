#pragma once
// The car's cabin gauges: a rev counter and a speedometer, each a needle and a number, and a bar
// filled by the revs, following the vehicle controller while it accepts the player's input.
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

class Vexa_CarControllerV3;

class Dashboard : public engine::Behaviour {
 public:
  /// One gauge: a needle turned about its local z axis and a number, each optional.
  struct Controller {
    engine::Ref<engine::Transform> transform;
    /// Needle angles in degrees at the empty and the full end of the scale.
    float minAngle = 0;
    float maxAngle = 100;
    engine::Ref<engine::Text> text;

    /// Turns the needle to `fraction` (0..1) of its scale and shows `value` truncated.
    void Show(float fraction, float value) const;
    void Describe(engine::Fields& f);
  };

  Controller rpm;
  Controller speed;
  /// A bar filled by the revs; optional.
  engine::Ref<engine::Image> rpmFillImage;
  /// The bar's fill at no revs and at full revs.
  float minFillValue = 0;
  float maxFillValue = 1;

  /// The vehicle controller above the gauges, found at creation.
  Vexa_CarControllerV3* car() const { return car_.Get(); }

  void Awake() override;
  void LateUpdate() override;
  void Describe(engine::Fields& f) override;

 private:
  engine::Ref<Vexa_CarControllerV3> car_;
};
