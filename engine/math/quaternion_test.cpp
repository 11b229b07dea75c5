/*
 * Pins down Quaternion's rotation conventions and edge cases with known vectors, angle triples and
 * seeded random rotations. Results are checked through the vectors they rotate, through
 * ExpectSameRotation where q and -q must both pass, or through EXPECT_EQ, which uses Quaternion's
 * own tolerant but sign-sensitive operator==. Each test builds its own values, so the tests share
 * no state and can run in any order.
 */
#include "engine/math/quaternion.h"

#include <gtest/gtest.h>

#include "engine/math/random.h"

namespace engine {
namespace {

// The tolerance applies to each component, not to the distance. Each message adds the other two
// components of a, so one failure shows the whole vector.
void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol) << "y " << a.y << " z " << a.z;
  EXPECT_NEAR(a.y, b.y, tol) << "x " << a.x << " z " << a.z;
  EXPECT_NEAR(a.z, b.z, tol) << "x " << a.x << " y " << a.y;
}

// Same rotation, either sign of the quaternion.
void ExpectSameRotation(const Quaternion& a, const Quaternion& b, float tol = 1e-3f) {
  // For unit quaternions the dot is the cosine of half the angle between them, so tol is not in
  // degrees: 1e-3 admits about 5 degrees, 1e-5 about 0.5 and 1e-6 about 0.16. Both inputs are
  // normalised first, so a wrong length does not show up here.
  EXPECT_NEAR(std::fabs(Quaternion::Dot(a.normalized(), b.normalized())), 1.0f, tol)
      << a.x << " " << a.y << " " << a.z << " " << a.w << " vs " << b.x << " " << b.y << " " << b.z
      << " " << b.w;
}

TEST(Quaternion, RotatesVectorsLeftHanded) {
  // Yaw 90 turns forward to the right; pitch 90 turns forward down; roll 90 turns right up.
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward, Vector3::right);
  // Worked through operator*: q is about (0.707, 0, 0, 0.707), so t = (0, -1.414, 0), and (0,0,1)
  // + (0,-1,0) + (0,0,-1) = (0,-1,0), which is down.
  ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward, Vector3::down);
  ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right, Vector3::up);
  ExpectNear(Quaternion::AngleAxis(90, Vector3::up) * Vector3::forward, Vector3::right);
  EXPECT_EQ(Quaternion::identity * Vector3(1, 2, 3), Vector3(1, 2, 3));
  EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero), Quaternion::identity);
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
  const Quaternion q = Quaternion::Euler(30, 40, 50);
  // The rightmost factor acts first, so z stands last in the product.
  const Quaternion composed =
      Quaternion::AngleAxis(40, Vector3::up) * Quaternion::AngleAxis(30, Vector3::right) *
      Quaternion::AngleAxis(50, Vector3::forward);
  ExpectSameRotation(q, composed, 1e-6f);
  const Vector3 v(0.3f, -1.2f, 2.0f);
  // Nesting the vector products checks that composing and then rotating agrees with rotating step
  // by step.
  ExpectNear(q * v, Quaternion::AngleAxis(40, Vector3::up) *
                        (Quaternion::AngleAxis(30, Vector3::right) *
                         (Quaternion::AngleAxis(50, Vector3::forward) * v)));
}

TEST(Quaternion, EulerAnglesRoundTrip) {
  struct Case { Vector3 in; Vector3 expected; };
  // Angles come back in [0, 360); x is read in [-90, 90] so some inputs come back as an
  // equivalent triple.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{10, 20, 30}, {10, 20, 30}},
      {{-10, -20, -30}, {350, 340, 330}},
      {{45, 135, 270}, {45, 135, 270}},
      {{89, 10, 20}, {89, 10, 20}},
      {{-89.5f, 200, 5}, {270.5f, 200, 5}},
      {{0, 360, 720}, {0, 0, 0}},
      {{120, 0, 0}, {60, 180, 180}},
      {{180, 0, 0}, {0, 180, 180}},
  };
  // The first check fixes which of the equivalent triples comes back, the second that it still
  // means the input rotation. For 120 about x, the reading is 180 - 120 = 60 with y and z each
  // turned by 180.
  for (const Case& c : cases) {
    const Vector3 e = Quaternion::Euler(c.in).eulerAngles();
    SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
    ExpectNear(e, c.expected, 2e-3f);
    ExpectSameRotation(Quaternion::Euler(e), Quaternion::Euler(c.in));
  }
}

TEST(Quaternion, EulerAnglesAtGimbalLockKeepTheRotation) {
  // At x = +-90 only y - z (or y + z) is defined: z comes back 0 and y carries the turn.
  struct Case { Vector3 in; Vector3 expected; };
  // With x at 90 the result is y - z, so 30 and 10 give 20; at -90 it is y + z, giving 40. The
  // 89.99 and -89.995 rows show that the lock treatment starts a little before the pole, while
  // 89.5 in the round-trip test still keeps its z.
  const Case cases[] = {
      {{90, 30, 0}, {90, 30, 0}},
      {{90, 30, 10}, {90, 20, 0}},
      {{-90, 30, 10}, {270, 40, 0}},
      {{89.99f, 50, 20}, {89.99f, 30, 0}},
      {{-89.995f, 0, 45}, {270.005f, 45, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
    const Quaternion q = Quaternion::Euler(c.in);
    const Vector3 e = q.eulerAngles();
    // The range check is strict at the top: an angle that rounds up to 360 must come back as 0.
    for (float a : {e.x, e.y, e.z}) {
      EXPECT_GE(a, 0.0f);
      EXPECT_LT(a, 360.0f);
    }
    ExpectSameRotation(Quaternion::Euler(e), q, 1e-6f);
    ExpectNear(e, c.expected, 0.05f);
  }
}

TEST(Quaternion, EulerAnglesRoundTripForRandomRotations) {
  Random::Generator rng(7);
  for (int i = 0; i < 2000; ++i) {
    const Quaternion q = rng.rotation();
    // Comparing a rotated probe vector rather than the quaternions makes the sign of q irrelevant.
    // The fixed seed repeats the same 2000 rotations on each run, so the index printed on failure
    // identifies the case.
    const Quaternion back = Quaternion::Euler(q.eulerAngles());
    const Vector3 probe(0.4f, -0.7f, 1.3f);
    ASSERT_LT(Vector3::Distance(back * probe, q * probe), 1e-3f) << i;
  }
}

TEST(Quaternion, LookRotation) {
  const Vector3 directions[] = {Vector3::forward, Vector3::back, Vector3::right, Vector3(1, 2, 3),
                                Vector3(-4, 0.5f, -1), Vector3::up, Vector3::down};
  // The up and down entries are parallel to the default up vector, so they exercise the fallback;
  // the horizontal-right check below leaves them out because the up vector cannot fix the roll
  // there.
  for (const Vector3& d : directions) {
    SCOPED_TRACE(testing::Message() << d.x << "," << d.y << "," << d.z);
    const Quaternion q = Quaternion::LookRotation(d);
    ExpectNear(q * Vector3::forward, d.normalized());
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    // Up stays in the plane of the world up and forward: right stays horizontal.
    if (std::fabs(d.normalized().y) < 0.99f) {
      EXPECT_NEAR((q * Vector3::right).y, 0.0f, 1e-5f);
    }
  }
  ExpectNear(Quaternion::LookRotation(Vector3::right) * Vector3::up, Vector3::up);
  // Here the requested up is perpendicular to forward, so it must be met exactly and not just
  // approached.
  ExpectNear(Quaternion::LookRotation(Vector3::forward, Vector3::right) * Vector3::up, Vector3::right);
  EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
  ExpectSameRotation(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0, 90, 0));
}

TEST(Quaternion, FromToRotation) {
  const Vector3 pairs[][2] = {{Vector3::forward, Vector3::right},
                              {Vector3(1, 2, 3), Vector3(-3, 0.5f, 2)},
                              {Vector3::up, Vector3::down},
                              {Vector3::right, Vector3::left},
                              {Vector3(1, 1, 0), Vector3(2, 2, 0)}};
  // The up/down and right/left pairs are opposite, where the cross product vanishes and many axes
  // would do, so only the landing direction is checked. Inputs are normalised because a rotation
  // keeps length.
  for (const auto& p : pairs) {
    ExpectNear(Quaternion::FromToRotation(p[0], p[1]) * p[0].normalized(), p[1].normalized());
  }
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero, Vector3::up), Quaternion::identity);
}

TEST(Quaternion, InverseAngleAndAxis) {
  const Quaternion q = Quaternion::Euler(10, 70, -30);
  EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::identity);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::AngleAxis(70, Vector3(1, 1, 0))),
              70.0f, 1e-3f);
  // An exact comparison: taking twice the acos of a dot one float step below 1 would already give
  // about 0.04 degrees.
  EXPECT_EQ(Quaternion::Angle(q, q), 0.0f);
  float angle = 0;
  Vector3 axis;
  // The axis has length 5, so it must come back as (0, 3/5, 4/5).
  Quaternion::AngleAxis(120, Vector3(0, 3, 4)).ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 120.0f, 1e-3f);
  ExpectNear(axis, Vector3(0, 0.6f, 0.8f));
  EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity);
  // Bounds the tolerance of operator== from above: for 1 degree the dot is cos(0.5 degrees), about
  // 0.99996, below the 0.999999 limit.
  EXPECT_NE(Quaternion::Euler(0, 1, 0), Quaternion::identity);
}

TEST(Quaternion, InterpolationTakesTheShortArc) {
  const Quaternion a = Quaternion::Euler(0, 10, 0);
  const Quaternion b = Quaternion::Euler(0, 350, 0);
  // 10 and 350 degrees are 20 apart through 0, so the midpoint is identity; the long way round
  // would give 180. By symmetry both methods agree at one half, so one loop can serve them.
  for (auto f : {&Quaternion::Slerp, &Quaternion::Lerp}) {
    ExpectSameRotation(f(a, b, 0.5f), Quaternion::identity, 1e-5f);
    ExpectSameRotation(f(a, b, 0.0f), a, 1e-6f);
    ExpectSameRotation(f(a, b, 1.0f), b, 1e-6f);
    ExpectSameRotation(f(a, b, 3.0f), b, 1e-6f);  // clamped
  }
  ExpectSameRotation(Quaternion::SlerpUnclamped(Quaternion::identity, Quaternion::Euler(0, 30, 0), 2.0f),
                     Quaternion::Euler(0, 60, 0), 1e-5f);
  const Quaternion slerped =
      Quaternion::Slerp(Quaternion::identity, Quaternion::Euler(0, 120, 0), 0.25f);
  // A quarter of 120 degrees is 30. Normalised linear interpolation would give about 27.8, so this
  // tells the two methods apart.
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, slerped), 30.0f, 1e-2f);
}

TEST(Quaternion, RotateTowards) {
  const Quaternion to = Quaternion::Euler(0, 90, 0);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity,
                                Quaternion::RotateTowards(Quaternion::identity, to, 30.0f)),
              30.0f, 1e-2f);
  // A step of 200 exceeds the 90 available, so the turn must stop at the target, with the target's
  // sign as well.
  EXPECT_EQ(Quaternion::RotateTowards(Quaternion::identity, to, 200.0f), to);
}

}  // namespace
}  // namespace engine
