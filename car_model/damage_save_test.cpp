/*
 * Checks the dent record in two ways: a table of single hits against empty and full records, and a
 * round trip through the flat float list. The table compares every slot with a copy taken before
 * the hit, so a change in the wrong slot fails too.
 */
#include "car_model/damage_save.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;

DamageSave Full() {
  DamageSave save = DamageSave::NewSave();
  // Points lie 0.5 apart on x, from 0 to 9.5, well beyond the merge distance, so each takes its
  // own slot and slot i sits at x = 0.5 * i.
  for (int i = 0; i < DamageSave::MAX_POINTS; ++i) EXPECT_TRUE(save.AddPoint({0.5f * i, 0.4f, 1}, {0, 0, -0.1f}, 0.3f));
  return save;
}

TEST(DamageSave, AddPointMergesNearPointsUntilTheLimitAndRefusesOnlyNewOnesWhenFull) {
  struct Case {
    const char* name;
    DamageSave start;
    Vector3 point;
    bool answer;
    int slot;         // the slot that changes, -1 for none
    // For example, the hit at (1.6, 0.45, 1) is 0.1 and 0.05 off slot 3 at (1.5, 0.4, 1): squared
    // distance 0.0125 is under 0.04, so the push doubles to -0.2.
    Vector3 push;     // its push afterwards
  } cases[] = {
      {"first into slot 0", DamageSave::NewSave(), {1, 0.4f, 2}, true, 0, {0, 0, -0.1f}},
      {"full, far", Full(), {0.25f, 0.4f, 1}, false, -1, {}},
      {"full, near slot 3", Full(), {1.6f, 0.45f, 1}, true, 3, {0, 0, -0.2f}},
      {"full, near a slot at the limit", [] {
         DamageSave s = Full();
         s.forceWithCos[5] = {0, 0, -0.3f};
         return s;
       }(), {2.5f, 0.4f, 1.1f}, true, 5, {0, 0, -0.3f}},
      {"just outside 0.2", Full(), {1.5f, 0.4f, 1.2f}, false, -1, {}},
  };
  for (Case& c : cases) {
    DamageSave before = c.start;
    EXPECT_EQ(c.start.AddPoint(c.point, {0, 0, -0.1f}, 0.3f), c.answer) << c.name;
    for (int i = 0; i < DamageSave::MAX_POINTS; ++i) {
      if (i == c.slot) {
        EXPECT_EQ(c.start.forceWithCos[i], c.push) << c.name;
      } else {
        EXPECT_EQ(c.start.forceWithCos[i], before.forceWithCos[i]) << c.name << " slot " << i;
        EXPECT_EQ(c.start.collisionPoint[i], before.collisionPoint[i]) << c.name << " slot " << i;
      }
    }
  }
}

TEST(DamageSave, FloatsListThePointsThenThePushesAndReadBack) {
  DamageSave save = DamageSave::NewSave();
  save.collisionPoint[1] = {1, 2, 3};
  save.forceWithCos[19] = {4, 5, 6};
  const std::vector<float> floats = save.ToFloat();
  ASSERT_EQ(floats.size(), 120u);
  // Slot 1 starts at float 3, after the three floats of slot 0; the push of slot 19 is the last
  // vector of the list.
  EXPECT_EQ(std::vector<float>(floats.begin() + 3, floats.begin() + 6), (std::vector<float>{1, 2, 3}));
  EXPECT_EQ(std::vector<float>(floats.end() - 3, floats.end()), (std::vector<float>{4, 5, 6}));
  DamageSave back = DamageSave::NewSave();
  back.FromFloat(floats);
  EXPECT_EQ(back.collisionPoint, save.collisionPoint);
  EXPECT_EQ(back.forceWithCos, save.forceWithCos);
  back.ClearSave();
  EXPECT_EQ(back.ToFloat(), std::vector<float>(120, 0.f));
}

}  // namespace
