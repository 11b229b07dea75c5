#pragma once
// The on-screen objective marker. So far only its class-wide closest distance exists: the
// distance under which a marker treats its target as reached, which the thumb controller and the
// player on foot set.
class CameraTargetV2 {
 public:
  /// Metres under which an on-screen marker fades out.
  static inline float ClosestDistance = 1.4f;
};
