#pragma once
// A limit of a configurable joint.
namespace engine {

class Fields;

/// A limit: a distance in metres (linear) or an angle in degrees (angular).
struct SoftJointLimit {
  float limit = 0;
  float bounciness = 0;
  float contactDistance = 0;
  void Describe(Fields& f);
};

}  // namespace engine
